/*
 * Reads and sets the system clipboard's plain text, passing it as UTF-8 std::string.
 */
#include "tdclipboard.h"

#include <QClipboard>
#include <QGuiApplication>

std::string GetTdClipboardText() {
    return QGuiApplication::clipboard()->text().toStdString();
}

void SetTdClipboardText(const std::string& strText) {
    QGuiApplication::clipboard()->setText(QString::fromStdString(strText));
}
