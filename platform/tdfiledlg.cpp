#include "tdfiledlg.h"

#include "tdmodal.h"

#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>

QString AskTdOpenFileName(QWidget* pParent, const QStringList& astrFilters, int nAllFiles) {
    QFileDialog dlg(pParent);
    dlg.setOption(QFileDialog::DontUseNativeDialog);
    dlg.setAcceptMode(QFileDialog::AcceptOpen);
    // A new file may be named too: the dialog does not demand that it exist.
    dlg.setFileMode(QFileDialog::AnyFile);
    dlg.setDefaultSuffix(QString());
    // Patterns match regardless of case, so *.AWL also finds .awl files on
    // case-sensitive file systems.
    dlg.setFilter(dlg.filter() & ~QDir::CaseSensitive);
    dlg.setNameFilters(astrFilters);
    // A pattern such as "*.*" is read literally and would hide files without
    // an extension; the dialog's own list model is told to show them all.
    // Qt offers no public way to widen one filter's listing.
    QObject::connect(
        &dlg, &QFileDialog::filterSelected, &dlg, [&dlg, nAllFiles](const QString& strFilter) {
            auto* pModel = dlg.findChild<QFileSystemModel*>();
            if (pModel && nAllFiles >= 0 && dlg.nameFilters().indexOf(strFilter) == nAllFiles)
                pModel->setNameFilters({QStringLiteral("*")});
        });
    if (TdRunModal(dlg) != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return {};
    return QDir::toNativeSeparators(dlg.selectedFiles().constFirst());
}
