#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

// Registers the compiled-in artwork; call once before the first window.
void InitTdResources();

// String nId of the string table (255-character limit), as a QString.
QString LoadTdQString(int nId);

// Icon nId (128: the application icon in its 32 and 16 pixel images).
QIcon LoadTdIcon(int nId);

// Bitmap nId (136: the wizard picture); a null pixmap when unknown.
QPixmap LoadTdBitmap(int nId);
