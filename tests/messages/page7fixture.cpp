#include "page7fixture.h"

#include "resource.h"
#include "tdmodalscript.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cstring>

CTdCfgPage7& Page7Test::Open(const std::function<void(CTdCfgData&)>& fnSetUp) {
    CTdCfgWizard& wizard = Start();
    wizard.m_data.m_nMsgChars = 40;
    wizard.m_data.m_nMsgCount = 3;
    wizard.m_data.m_strFileName = PathOf("out.awl");
    if (fnSetUp)
        fnSetUp(wizard.m_data);
    wizard.SetActivePage(6);
    ProcessTdEvents();
    return wizard.m_page7;
}

void Page7Test::Press(std::string_view strKeys) {
    static const struct {
        std::string_view strToken;
        Qt::Key eKey;
    } kTokens[] = {{"<L>", Qt::Key_Left},
                   {"<R>", Qt::Key_Right},
                   {"<B>", Qt::Key_Backspace},
                   {"<D>", Qt::Key_Delete},
                   {"<I>", Qt::Key_Insert}};
    while (!strKeys.empty()) {
        QWidget* pFocus = QApplication::focusWidget();
        ASSERT_NE(pFocus, nullptr);
        bool bToken = false;
        for (const auto& token : kTokens) {
            if (strKeys.starts_with(token.strToken)) {
                QTest::keyClick(pFocus, token.eKey);
                strKeys.remove_prefix(token.strToken.size());
                bToken = true;
                break;
            }
        }
        if (!bToken) {
            TypeKey(static_cast<unsigned char>(strKeys.front()));
            strKeys.remove_prefix(1);
        }
    }
}

void Page7Test::TypeKey(char16_t ch) {
    QWidget* pFocus = QApplication::focusWidget();
    ASSERT_NE(pFocus, nullptr);
    const QChar qch(ch);
    QTest::sendKeyEvent(QTest::Click, pFocus, static_cast<Qt::Key>(qch.toUpper().unicode()),
                        QString(qch), Qt::NoModifier);
}

void Page7Test::ClickCell(int nIndex) const {
    QTest::mouseClick(Cell(nIndex), Qt::LeftButton);
}

std::string Page7Test::Shown() const {
    const TdConstMessage msg = Page().GetWorkingMessage();
    return std::string(msg.begin(), msg.end());
}

std::string Page7Test::Saved(int i) const {
    return std::string(reinterpret_cast<const char*>(Data().m_abMsgText[i]), kMessageBytes);
}

void Page7Test::ScriptFieldDialog(CTdModalScript& script,
                                  const std::function<void(CTdEmbeddedDataDlg&)>& fnAct) {
    script.OnTdDialog([fnAct](CTdDialog& dlg) {
        auto* pDlg = dynamic_cast<CTdEmbeddedDataDlg*>(&dlg);
        EXPECT_NE(pDlg, nullptr);
        QTimer::singleShot(0, QtOf(dlg), [pDlg, fnAct] {
            if (pDlg)
                fnAct(*pDlg);
            if (pDlg && QtOf(*pDlg)->isVisible()) {
                ADD_FAILURE() << "the script left the dialog open";
                QtOf(*pDlg)->done(-1);
            }
        });
        return QtOf(dlg)->exec();
    });
}

void Page7Test::ClickIn(CTdEmbeddedDataDlg& dlg, int nId) {
    QWidget* pControl = GetTdQtDlgItem(dlg, nId);
    ASSERT_NE(pControl, nullptr) << nId;
    ASSERT_TRUE(pControl->isVisible()) << nId;
    QTest::mouseClick(pControl, Qt::LeftButton);
}

void Page7Test::Reactivate() const {
    QtOf(*m_pWizard)->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(QtOf(*m_pWizard)));
}

void Page7Test::EmbeddedDataAt(int nIndex) {
    ClickCell(nIndex);
    QTest::mouseClick(Button(IDC_P7_EMBEDDED), Qt::LeftButton);
    Reactivate();
}

std::string Msg(std::string_view strRow1, std::string_view strRow2) {
    std::string strMsg(kMessageBytes, ' ');
    for (size_t i = 0; i < strRow1.size() && i < kRowBytes; ++i)
        strMsg[i] = strRow1[i] == '~' ? '\0' : strRow1[i];
    for (size_t i = 0; i < strRow2.size() && i < kRowBytes; ++i)
        strMsg[kRowBytes + i] = strRow2[i] == '~' ? '\0' : strRow2[i];
    return strMsg;
}

void SetMsg(CTdCfgData& data, int i, const std::string& strMsg) {
    std::memcpy(data.m_abMsgText[i], strMsg.data(), kMessageBytes);
}

std::string Readable(const std::string& strMsg) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string strOut;
    for (size_t i = 0; i < strMsg.size(); ++i) {
        const auto b = static_cast<unsigned char>(strMsg[i]);
        if (i == kRowBytes)
            strOut += '|';
        if (b >= 0x20 && b < 0x7F) {
            strOut += static_cast<char>(b);
        } else {
            strOut += '<';
            strOut += kHex[b >> 4];
            strOut += kHex[b & 15];
            strOut += '>';
        }
    }
    return strOut;
}
