#include "tdmodal.h"

#include "tdapptitle.h"
#include "tddialog.h"
#include "tdqtfiledialog.h"
#include "tdqtwindow.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QMessageBox>
#include <QPushButton>

void ConfigureTdFileDialog(QFileDialog& dlg, const CTdFileRequest& request) {
    dlg.setOption(QFileDialog::DontUseNativeDialog);
    dlg.setAcceptMode(request.bSave ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // The question before replacing a file is asked by the program, through
    // its own message boxes.
    if (request.bSave)
        dlg.setOption(QFileDialog::DontConfirmOverwrite);
    // A new file may be named too: the dialog does not demand that it exist.
    dlg.setFileMode(QFileDialog::AnyFile);
    dlg.setDefaultSuffix(QString::fromStdString(request.strDefaultSuffix));
    // Patterns match regardless of case, so *.AWL also finds .awl files on
    // case-sensitive file systems.
    dlg.setFilter(dlg.filter() & ~QDir::CaseSensitive);
    QStringList astrFilters;
    for (const std::string& strFilter : request.astrFilters)
        astrFilters << QString::fromStdString(strFilter);
    dlg.setNameFilters(astrFilters);
    // A pattern such as "*.*" is read literally and would hide files without
    // an extension; the dialog's own list model is told to show them all.
    // Qt offers no public way to widen one filter's listing.
    const int nAllFiles = request.nAllFiles;
    QObject::connect(
        &dlg, &QFileDialog::filterSelected, &dlg, [&dlg, nAllFiles](const QString& strFilter) {
            auto* pModel = dlg.findChild<QFileSystemModel*>();
            if (pModel && nAllFiles >= 0 && dlg.nameFilters().indexOf(strFilter) == nAllFiles)
                pModel->setNameFilters({QStringLiteral("*")});
        });
    if (!request.strFolder.empty()) {
        dlg.setDirectory(QString::fromStdString(request.strFolder));
        if (!request.strName.empty())
            dlg.selectFile(QString::fromStdString(request.strName));
    }
}

namespace {

class CTdQtModalHandler : public CTdModalHandler {
public:
    int RunMessageBox(const CTdMsgBoxRequest& request) override {
        // A box belongs to the window the user is working in, so that it
        // stays in front of the wizard and is centred on it.
        QWidget* pParent = QApplication::activeModalWidget();
        if (!pParent)
            pParent = QApplication::activeWindow();
        QMessageBox box(pParent);
        box.setWindowTitle(QString::fromStdString(request.strCaption));
        box.setText(QString::fromStdString(request.strText));
        box.setTextFormat(Qt::PlainText);
        switch (request.nType & TDMB_ICONMASK) {
        case TDMB_ICONSTOP:
            box.setIcon(QMessageBox::Critical);
            break;
        case TDMB_ICONQUESTION:
            box.setIcon(QMessageBox::Question);
            break;
        case TDMB_ICONEXCLAMATION:
            box.setIcon(QMessageBox::Warning);
            break;
        default:
            box.setIcon(QMessageBox::NoIcon);
            break;
        }
        if ((request.nType & TDMB_BUTTONMASK) == TDMB_YESNO) {
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            box.setDefaultButton(QMessageBox::Yes);
            // Closing the box without an answer means No.
            box.setEscapeButton(QMessageBox::No);
        } else {
            box.setStandardButtons(QMessageBox::Ok);
            box.setEscapeButton(QMessageBox::Ok);
        }
        const int nButton = box.exec();
        if (nButton == QMessageBox::Yes)
            return TDID_YES;
        if (nButton == QMessageBox::No)
            return TDID_NO;
        return TDID_OK;
    }

    bool RunFileRequest(const CTdFileRequest& request, std::string& strPath) override;

    int RunDialog(CTdDialog& dlg) override { return GetTdQtDialog(dlg)->exec(); }
};

bool CTdQtModalHandler::RunFileRequest(const CTdFileRequest& request, std::string& strPath) {
    // Qt's own dialog, the same on every platform, over the window the user
    // is working in.
    QFileDialog dlg(QApplication::activeModalWidget());
    ConfigureTdFileDialog(dlg, request);
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return false;
    strPath = QDir::toNativeSeparators(dlg.selectedFiles().constFirst()).toStdString();
    return true;
}

CTdQtModalHandler g_defaultHandler;
CTdModalHandler* g_pHandler = nullptr;

CTdModalHandler& Handler() {
    return g_pHandler ? *g_pHandler : g_defaultHandler;
}

} // namespace

CTdModalHandler* SetTdModalHandler(CTdModalHandler* pHandler) {
    CTdModalHandler* pOld = g_pHandler;
    g_pHandler = pHandler;
    return pOld;
}

int TdMessageBox(const std::string& strText, unsigned nType) {
    return TdMessageBox(strText, GetTdAppTitle(), nType);
}

int TdMessageBox(const std::string& strText, const std::string& strCaption, unsigned nType) {
    return Handler().RunMessageBox(CTdMsgBoxRequest{strText, strCaption, nType});
}

bool TdAskFile(const CTdFileRequest& request, std::string& strPath) {
    return Handler().RunFileRequest(request, strPath);
}

int TdRunModal(CTdDialog& dlg) {
    return Handler().RunDialog(dlg);
}
