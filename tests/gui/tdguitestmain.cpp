#include "tdresources.h"

#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv) {
    // Every GUI test runs without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    InitTdResources();
    return RUN_ALL_TESTS();
}
