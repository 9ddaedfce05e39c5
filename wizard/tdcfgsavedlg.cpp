#include "tdcfgsavedlg.h"

#include "tdmodal.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

bool AskTdCfgSavePath(QWidget* pParent, const std::string& strFailed, std::string& strPath) {
    QFileDialog dlg(pParent);
    // Qt's own dialog, the same on every platform (and scriptable in tests).
    dlg.setOption(QFileDialog::DontUseNativeDialog);
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    dlg.setFileMode(QFileDialog::AnyFile);
    dlg.setDefaultSuffix(QStringLiteral("awl"));
    // *.awl also finds .AWL files on case-sensitive file systems.
    dlg.setFilter(dlg.filter() & ~QDir::CaseSensitive);
    dlg.setNameFilters({QCoreApplication::translate("CTdCfgSaveDlg", "AWL files (*.awl)"),
                        QCoreApplication::translate("CTdCfgSaveDlg", "All files (*)")});
    const QFileInfo failed(QString::fromStdString(strFailed));
    const QDir folder = failed.absoluteDir();
    if (!strFailed.empty() && folder.exists()) {
        dlg.setDirectory(folder);
        // The failed name is offered again, unless it names a folder.
        if (!failed.isDir())
            dlg.selectFile(failed.fileName());
    }
    if (TdRunModal(dlg) != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return false;
    strPath = QDir::toNativeSeparators(dlg.selectedFiles().constFirst()).toStdString();
    return true;
}
