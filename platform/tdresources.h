#pragma once

#include "tdcfgformat.h"

#include <QIcon>
#include <QPixmap>
#include <QString>

#include <initializer_list>

// Registers the compiled-in artwork; call once before the first window.
void InitTdResources();

// String nId of the string table (255-character limit), as a QString in the
// language in force; a comment template of the generated file always as it
// stands.
QString LoadTdQString(int nId);

// String nId with its %d, %s, %x conversions filled from args in order.
QString FormatTdQString(int nId, std::initializer_list<CTdArg> args);

// Icon nId (128: the application icon, drawn for each size from 16 to 256
// pixels, so that it is sharp at 1x and 2x scaling alike).
QIcon LoadTdIcon(int nId);

// Bitmap nId (136: the wizard picture); a null pixmap when unknown. With a
// device pixel ratio above 1, the picture drawn at twice the resolution,
// whose device pixel ratio is 2.
QPixmap LoadTdBitmap(int nId, qreal dDevicePixelRatio = 1.0);
