// Draws each page of the wizard, as the user first sees it when started
// without a file argument, into OUTDIR/page1.png .. page7.png, and the
// Embedded Data dialog into OUTDIR/embedded.png. With an AWL file, the pages
// show that configuration, as after picking the file on page 1, and the
// dialog shows the first field of its messages.
#include "tdcfgmessage.h"
#include "tdcfgwizard.h"
#include "tdembeddeddatadlg.h"
#include "tdmodal.h"
#include "tdqtresources.h"
#include "tdqtwindow.h"
#include "tdresources.h"
#include "tdtranslation.h"

#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QPixmap>

#include <cstdio>

namespace {

bool SaveWidget(QWidget& widget, const QString& strPath) {
    QCoreApplication::processEvents();
    if (!widget.grab().save(strPath)) {
        std::fprintf(stderr, "tdrender: cannot write %s\n", qPrintable(strPath));
        return false;
    }
    std::printf("%s\n", qPrintable(strPath));
    return true;
}

// Shows a modal dialog just long enough to draw it.
class CTdRenderHandler : public CTdModalHandler {
public:
    explicit CTdRenderHandler(QString strPath) : m_strPath(std::move(strPath)) {}
    bool m_bSaved = false;

    int RunMessageBox(const CTdMsgBoxRequest&) override { return TDID_OK; }
    bool RunFileRequest(const CTdFileRequest&, std::string&) override { return false; }
    int RunDialog(CTdDialog& dlg) override {
        QDialog* pDialog = GetTdQtDialog(dlg);
        pDialog->show();
        m_bSaved = SaveWidget(*pDialog, m_strPath);
        pDialog->hide();
        return QDialog::Rejected;
    }

private:
    QString m_strPath;
};

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: tdrender OUTDIR [FILE.AWL]\n");
        return 2;
    }
    InitTdResources();
    // The pages in the language that the locale chooses, as the wizard shows them.
    const CTdTranslationScope translation(GetTdUiLanguages());
    const QDir outDir(QString::fromLocal8Bit(argv[1]));
    if (!outDir.mkpath(QStringLiteral(".")))
        return 1;

    bool bDone = true;
    CTdCfgData data;
    if (argc == 3 && !data.ReadAwlFile(argv[2])) {
        std::fprintf(stderr, "tdrender: cannot read %s\n", argv[2]);
        return 1;
    }
    {
        CTdCfgWizard sheet(true);
        sheet.m_data = data;
        GetTdQtSheet(sheet)->show();
        for (int i = 0; i < sheet.GetPageCount(); ++i) {
            sheet.SetActivePage(i);
            bDone &= SaveWidget(*GetTdQtSheet(sheet),
                                outDir.filePath(QStringLiteral("page%1.png").arg(i + 1)));
        }
    }
    CTdRenderHandler handler(outDir.filePath(QStringLiteral("embedded.png")));
    CTdModalHandler* pPrevious = SetTdModalHandler(&handler);
    CTdEmbeddedDataDlg dlg;
    uint16_t wField = 0;
    int nMsgAddress = data.GetMsgAddress(0);
    int nFieldPos = 0;
    int nRoom = 2;
    bool bMsgAck = false;
    for (int v = 0; v < data.m_nMsgCount && !wField; ++v) {
        for (int p = 0; p < data.m_nMsgChars && !wField; ++p) {
            const CTdCfgFieldLocation field = LocateField(data.m_abMsgText[v], p);
            if (field.m_bFound) {
                wField = field.m_wHead;
                nMsgAddress = data.GetMsgAddress(v);
                nFieldPos = field.m_nStart;
                nRoom = field.m_nRoom;
                bMsgAck = data.m_abMsgAck[v] != 0;
            }
        }
    }
    dlg.EditField(wField,
                  {nMsgAddress, nFieldPos, nRoom, data.m_bPassword, data.m_nPassword, bMsgAck});
    SetTdModalHandler(pPrevious);
    return bDone && handler.m_bSaved ? 0 : 1;
}
