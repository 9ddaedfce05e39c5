/*
 * Maps resource ids to compiled-in artwork paths and string-table text; ids without artwork give
 * an empty icon or pixmap.
 */
#include "tdresources.h"

#include "dlgtemplate.h"
#include "tdcfgstrings.h"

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
    return QString::fromStdString(LoadTdString(nId));
}

QIcon LoadTdIcon(int nId) {
    QIcon icon;
    // The icon carries both sizes, so Qt can pick 16 or 32 pixels for each place it is shown.
    if (nId == IDI_APP) {
        icon.addFile(QStringLiteral(":/res/icon32.png"), QSize(32, 32));
        icon.addFile(QStringLiteral(":/res/icon16.png"), QSize(16, 16));
    }
    return icon;
}

QPixmap LoadTdBitmap(int nId) {
    if (nId == IDB_WIZARD)
        return QPixmap(QStringLiteral(":/res/wizard.png"));
    return QPixmap();
}
