#include "tdcfgsavedlg.h"

#include "tdcfgfilecheck.h"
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
    // The question before replacing a file is asked below, through the
    // program's own message boxes.
    dlg.setOption(QFileDialog::DontConfirmOverwrite);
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
    for (;;) {
        if (TdRunModal(dlg) != QDialog::Accepted || dlg.selectedFiles().isEmpty())
            return false;
        const QString strChosen = QDir::toNativeSeparators(dlg.selectedFiles().constFirst());
        strPath = strChosen.toStdString();
        if (!TdCfgPathExists(strPath))
            return true;
        const QString strAsk =
            QCoreApplication::translate("CTdCfgSaveDlg",
                                        "%1 already exists.\nDo you want to replace it?")
                .arg(strChosen);
        if (TdMessageBox(strAsk, TDMB_YESNO | TDMB_ICONEXCLAMATION) == TDID_YES)
            return true;
    }
}
