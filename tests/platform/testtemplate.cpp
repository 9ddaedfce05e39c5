/*
 * Defines kTestDlg, the 280 by 140 page declared in testtemplate.h, with one control of each kind.
 * The table order is the order in which Tab visits the controls. The spin follows its edit,
 * IDC_T_NUMBER, and sits at that edit's right edge: 60 + 40 = 100.
 */
#include "testtemplate.h"

namespace {

// The entries of the drop list IDC_T_LIST.
const char* const kEntries[] = {"One", "Two", "Three"};

// Each row gives id, kind, x, y, width, height, text and style. Each radio group starts at its
// CS_GROUP button, which carries the group's only tab stop.
const CtlTemplate kControls[] = {
    {IDC_T_GROUP, CtlKind::GroupBox, 4, 4, 150, 100, "Frame", 0},
    {IDC_STATIC, CtlKind::Static, 10, 12, 40, 8, "Name", CS_RIGHT},
    {IDC_T_NAME, CtlKind::Edit, 60, 10, 80, 14, "", CS_BORDER | CS_HSCROLL | CS_TABSTOP},
    {IDC_STATIC, CtlKind::Static, 10, 30, 40, 8, "Number", CS_RIGHT},
    {IDC_T_NUMBER, CtlKind::Edit, 60, 28, 40, 14, "", CS_BORDER | CS_DIGITS | CS_TABSTOP},
    {IDC_T_SPIN, CtlKind::Spin, 100, 28, 11, 14, "", CS_ARROWKEYS},
    {IDC_STATIC, CtlKind::Static, 10, 44, 100, 6, "Which A?", 0},
    {IDC_T_A1, CtlKind::Radio, 10, 50, 40, 10, "A one", CS_GROUP | CS_TABSTOP},
    {IDC_T_A2, CtlKind::Radio, 60, 50, 40, 10, "A two", 0},
    {IDC_T_B1, CtlKind::Radio, 10, 64, 40, 10, "B one", CS_GROUP | CS_TABSTOP},
    {IDC_T_B2, CtlKind::Radio, 60, 64, 40, 10, "B two", 0},
    {IDC_T_B3, CtlKind::Radio, 110, 64, 40, 10, "B three", 0},
    {IDC_T_CHECK, CtlKind::Check, 10, 78, 80, 10, "Tick", CS_TABSTOP},
    {IDC_T_LIST, CtlKind::DropList, 160, 10, 60, 60, "", CS_TABSTOP, kEntries},
    {IDC_T_BUTTON, CtlKind::Button, 160, 80, 40, 14, "Go", CS_TABSTOP},
    {IDC_T_HIDDEN, CtlKind::Static, 160, 100, 40, 8, "Hidden", CS_HIDDEN},
    {IDC_T_OFF, CtlKind::Edit, 160, 112, 40, 14, "", CS_BORDER | CS_DISABLED | CS_TABSTOP},
    {IDC_T_INFO, CtlKind::Static, 10, 120, 100, 8, "", 0},
    {IDC_STATIC, CtlKind::Picture, 230, 4, 40, 70, "", CS_SUNKEN | CS_BORDER},
};

} // namespace

const DlgTemplate kTestDlg{IDD_TEST, 280, 140, "Test page", "MS Sans Serif", 8, kControls};
