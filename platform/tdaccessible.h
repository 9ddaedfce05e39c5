#pragma once

#include <string>

class CTdDlgBase;

// What screen readers are told of a page's or dialog's controls beyond what
// they show, by control id.

// Label nValueId shows the value that label nCaptionId names: read as
// "Caption: value", with the caption as its label.
void TieTdCaption(const CTdDlgBase& dlg, int nCaptionId, int nValueId);

// Screen readers call control nId strName rather than what it shows, which
// the screen keeps.
void NameTdDlgItem(const CTdDlgBase& dlg, int nId, const std::string& strName);

// What control nById shows is the description of control nId, such as the
// unit after a number.
void DescribeTdDlgItem(const CTdDlgBase& dlg, int nId, int nById);

// Screen readers say strText now, as a change in the page or dialog dlg,
// without moving the focus.
void AnnounceTdText(const CTdDlgBase& dlg, const std::string& strText);
