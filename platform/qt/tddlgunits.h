#pragma once

#include <QFont>
#include <QRect>

struct DlgTemplate;

// Converts dialog units into pixels with the base units of a dialog font: a
// horizontal unit is a quarter of the font's average character width, a
// vertical unit an eighth of its height. Layouts in dialog units therefore
// scale with the font.
class CTdDlgUnits {
public:
    explicit CTdDlgUnits(const QFont& font);

    int GetBaseX() const { return m_nBaseX; }
    int GetBaseY() const { return m_nBaseY; }
    int ToPixelsX(int nDlu) const;
    int ToPixelsY(int nDlu) const;
    QRect ToPixels(int x, int y, int cx, int cy) const;

private:
    int m_nBaseX;
    int m_nBaseY;
};

// The font a template names, at its point size; the platform substitutes a
// family it has when the named one is missing.
QFont MakeTdDialogFont(const DlgTemplate& dlg);
