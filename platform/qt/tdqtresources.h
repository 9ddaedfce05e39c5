#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

// String nId of the string table in the language in force, as Qt text.
QString LoadTdQString(int nId);

// Icon nId (128: the application icon, drawn for each size from 16 to 256
// pixels, so that it is sharp at 1x and 2x scaling alike).
QIcon LoadTdIcon(int nId);

// Bitmap nId (136: the wizard picture); a null pixmap when unknown. With a
// device pixel ratio above 1, the picture drawn at twice the resolution,
// whose device pixel ratio is 2.
QPixmap LoadTdBitmap(int nId, qreal dDevicePixelRatio = 1.0);
