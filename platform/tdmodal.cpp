/*
 * Routes message boxes and modal dialogs through a replaceable handler: SetTdModalHandler stores a
 * pointer, and while it is null a Qt handler shows real windows. The TdMessageBox overloads and
 * TdRunModal only forward to whichever handler is in force at call time, so a handler installed by
 * a test takes effect on the next call.
 */
#include "tdmodal.h"

#include "tdapptitle.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>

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
        box.setWindowTitle(request.strCaption);
        box.setText(request.strText);
        box.setTextFormat(Qt::PlainText);
        // Only the icon bits choose the icon; any value other than the three known ones shows no
        // icon.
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
        // Only TDMB_YESNO gets two buttons; every other button value falls back to a single OK.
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
        // OK, and any other result of exec, maps to TDID_OK.
        return TDID_OK;
    }

    int RunDialog(QDialog& dlg) override { return dlg.exec(); }
};

CTdQtModalHandler g_defaultHandler;
CTdModalHandler* g_pHandler = nullptr;

CTdModalHandler& Handler() {
    // The installed handler is not owned here, so it must outlive its installation.
    return g_pHandler ? *g_pHandler : g_defaultHandler;
}

} // namespace

CTdModalHandler* SetTdModalHandler(CTdModalHandler* pHandler) {
    CTdModalHandler* pOld = g_pHandler;
    g_pHandler = pHandler;
    return pOld;
}

int TdMessageBox(const QString& strText, unsigned nType) {
    return TdMessageBox(strText, GetTdAppTitle(), nType);
}

int TdMessageBox(const QString& strText, const QString& strCaption, unsigned nType) {
    return Handler().RunMessageBox(CTdMsgBoxRequest{strText, strCaption, nType});
}

int TdRunModal(QDialog& dlg) {
    return Handler().RunDialog(dlg);
}
