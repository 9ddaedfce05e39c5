#include "tddlgunits.h"

#include "dlgtemplate.h"

#include <QFontMetrics>

namespace {

// Rounded nValue * nNum / nDen for non-negative and negative values alike.
int ScaleRounded(int nValue, int nNum, int nDen) {
    const long long n = static_cast<long long>(nValue) * nNum;
    return static_cast<int>(n >= 0 ? (n + nDen / 2) / nDen : -((-n + nDen / 2) / nDen));
}

} // namespace

CTdDlgUnits::CTdDlgUnits(const QFont& font) {
    const QFontMetrics metrics(font);
    // The average width is taken over the 52 Latin letters, rounded.
    const int nLetters = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    m_nBaseX = std::max(1, (nLetters + 26) / 52);
    m_nBaseY = std::max(1, metrics.height());
}

int CTdDlgUnits::ToPixelsX(int nDlu) const {
    return ScaleRounded(nDlu, m_nBaseX, 4);
}

int CTdDlgUnits::ToPixelsY(int nDlu) const {
    return ScaleRounded(nDlu, m_nBaseY, 8);
}

QRect CTdDlgUnits::ToPixels(int x, int y, int cx, int cy) const {
    return QRect(ToPixelsX(x), ToPixelsY(y), ToPixelsX(cx), ToPixelsY(cy));
}

QFont MakeTdDialogFont(const DlgTemplate& dlg) {
    QFont font(QString::fromUtf8(dlg.pszFont), dlg.nPointSize);
    // A bitmap-era sans family is found on no current system; ask for the
    // platform's sans serif instead of whatever the first fallback is.
    font.setStyleHint(QFont::SansSerif);
    return font;
}
