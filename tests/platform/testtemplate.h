#pragma once

#include "dlgtemplate.h"

// A small page template with one control of every kind, for the platform's
// own tests.
enum : int {
    IDD_TEST = 900,
    IDC_T_NAME = 2001,   // edit, tab stop
    IDC_T_NUMBER = 2002, // edit, digits only, tab stop
    IDC_T_SPIN = 2003,   // spin of IDC_T_NUMBER with arrow keys
    IDC_T_A1 = 2004,     // radio group A, tab stop
    IDC_T_A2 = 2005,     //
    IDC_T_B1 = 2006,     // radio group B
    IDC_T_B2 = 2007,     //
    IDC_T_B3 = 2008,     //
    IDC_T_CHECK = 2009,  // check box, tab stop
    IDC_T_LIST = 2010,   // drop-down list, tab stop
    IDC_T_BUTTON = 2011, // push button, tab stop
    IDC_T_HIDDEN = 2012, // hidden static
    IDC_T_OFF = 2013,    // disabled edit, tab stop
    IDC_T_GROUP = 2014,  // group box
    IDC_T_INFO = 2015,   // static showing a member
};

extern const DlgTemplate kTestDlg;
