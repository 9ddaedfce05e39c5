#include "tdapptitle.h"

#include <QCoreApplication>
#include <QFileInfo>

std::string GetTdAppTitle() {
    // Only the last extension goes: "td.wizard.exe" is titled "td.wizard".
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName().toStdString();
}
