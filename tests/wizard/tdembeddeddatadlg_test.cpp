/*
 * Checks that the Embedded Data dialog, run modally, returns the id of whichever of its OK, Cancel
 * and Delete buttons is clicked, with its title and the real-number choice in place.
 */
#include "resource.h"
#include "tdembeddeddatadlg.h"
#include "tdguitest.h"
#include "tdmodalscript.h"

#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

namespace {

using EmbeddedDataDlgTest = CTdGuiTest;

// The dialog is built from its template and ends with OK, Cancel or Delete.
TEST_F(EmbeddedDataDlgTest, EndsWithTheButtonPressed) {
    for (const int nButton : {IDC_ED_OK, IDC_ED_CANCEL, IDC_ED_DELETE}) {
        CTdModalScript script;
        QString strTitle;
        bool bRealOffered = false;
        script.OnDialog([&](QDialog& dlg) {
            // Queued before exec starts, this runs inside the dialog's own event loop; a missing
            // button rejects instead, so the loop still ends.
            QTimer::singleShot(0, &dlg, [&] {
                strTitle = dlg.windowTitle();
                bRealOffered = FindControl<QRadioButton>(&dlg, IDC_ED_REAL) != nullptr;
                if (auto* pButton = FindControl<QPushButton>(&dlg, nButton))
                    QTest::mouseClick(pButton, Qt::LeftButton);
                else
                    dlg.reject();
            });
            return dlg.exec();
        });
        CTdEmbeddedDataDlg dlg;
        EXPECT_EQ(dlg.DoModal(), nButton);
        EXPECT_EQ(strTitle, "Embedded Data");
        EXPECT_TRUE(bRealOffered);
    }
}

} // namespace
