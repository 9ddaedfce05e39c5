#include "tdresources.h"

#include "tdqtresources.h"

#include "dlgtemplate.h"
#include "tdqttranslation.h"
#include "tdstrings.h"

// Outside any namespace, as the resource registration requires.
static void InitTdArt() {
#ifdef TDWIZARD_HAVE_ART
    Q_INIT_RESOURCE(res);
#endif
}

void InitTdResources() {
    InitTdArt();
}

QString LoadTdQString(int nId) {
    const std::string strText = LoadTdString(nId);
    // A translation keeps to the table's limit, counted in characters.
    return TranslateTdQ(GetTdStringContext(nId), strText.c_str()).left(kMaxStringChars);
}

std::string LoadTdText(int nId) {
    return LoadTdQString(nId).toStdString();
}

std::string FormatTdText(int nId, std::initializer_list<CTdArg> args) {
    return FormatTd(LoadTdText(nId), args);
}

QIcon LoadTdIcon(int nId) {
    QIcon icon;
    if (nId == IDI_APP) {
        for (int nSize : {16, 22, 24, 32, 44, 48, 64, 96, 128, 256})
            icon.addFile(QStringLiteral(":/res/icon%1.png").arg(nSize), QSize(nSize, nSize));
    }
    return icon;
}

QPixmap LoadTdBitmap(int nId, qreal dDevicePixelRatio) {
    if (nId != IDB_WIZARD)
        return QPixmap();
    // The reader sets a device pixel ratio of 2 from the "@2x" in the name.
    return QPixmap(dDevicePixelRatio > 1.0 ? QStringLiteral(":/res/wizard@2x.png")
                                           : QStringLiteral(":/res/wizard.png"));
}
