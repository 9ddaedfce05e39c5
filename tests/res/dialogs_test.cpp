// Checks of the dialog template tables: the faults that creep in when
// controls are typed in by hand (a repeated id, a control outside its
// dialog, a spin away from its edit, a list without entries, a lost tab
// stop) and the ids that page code refers to by name.

#include "dlgtemplate.h"
#include "resource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

// Every template that the checks below loop over; a template missing from this list is not
// checked.
constexpr int kAllDialogs[] = {IDD_PAGE1, IDD_PAGE2, IDD_PAGE3, IDD_PAGE4,
                               IDD_PAGE5, IDD_PAGE6, IDD_PAGE7, IDD_EMBEDDED_DATA};

// Height of a closed drop-down list; the template height includes the list.
constexpr int kClosedListHeight = 14;

// Kinds that take the keyboard focus and so need a tab stop of their own. Radio buttons are
// handled per group. Statics, group boxes, pictures and spins must have none.
bool IsFocusable(CtlKind eKind) {
    return eKind == CtlKind::Edit || eKind == CtlKind::Button || eKind == CtlKind::Check ||
           eKind == CtlKind::DropList;
}

// The message grid's cells are reached through the one tab stop that the
// page gives the cell under the cursor, not through tab stops of their own.
bool IsGridCell(int nDlg, int nId) {
    // Only page 7's cells are exempt from the tab-stop rule; a cell id found in any other dialog
    // is checked as usual.
    return nDlg == IDD_PAGE7 && std::find(std::begin(IDC_P7_CELLS), std::end(IDC_P7_CELLS), nId) !=
                                    std::end(IDC_P7_CELLS);
}

// A linear search that returns the first control with the id, or nullptr. For IDC_STATIC, which
// many labels share, only the first one is found.
const CtlTemplate* FindControl(const DlgTemplate& dlg, int nId) {
    for (const CtlTemplate& ctl : dlg.aControls) {
        if (ctl.nId == nId) {
            return &ctl;
        }
    }
    return nullptr;
}

TEST(DialogTemplates, AreWellFormed) {
    for (int nDlg : kAllDialogs) {
        SCOPED_TRACE("dialog " + std::to_string(nDlg));
        const DlgTemplate* pDlg = FindDlgTemplate(nDlg);
        ASSERT_NE(pDlg, nullptr);
        EXPECT_EQ(pDlg->nId, nDlg);
        EXPECT_STREQ(pDlg->pszFont, "MS Sans Serif");
        EXPECT_EQ(pDlg->nPointSize, 8);
        // The embedded-data dialog has its own size and caption; every page shares 400 by 185 and
        // the caption "Dispomat".
        if (nDlg != IDD_EMBEDDED_DATA) {
            EXPECT_EQ(pDlg->cx, 400);
            EXPECT_EQ(pDlg->cy, 185);
            EXPECT_STREQ(pDlg->pszTitle, "Dispomat");
        }
        ASSERT_FALSE(pDlg->aControls.empty());

        std::set<int> ids;
        int nPictures = 0;
        for (size_t i = 0; i < pDlg->aControls.size(); ++i) {
            const CtlTemplate& ctl = pDlg->aControls[i];
            const CtlTemplate* pPrev = i > 0 ? &pDlg->aControls[i - 1] : nullptr;
            SCOPED_TRACE("control " + std::to_string(i) + ", id " + std::to_string(ctl.nId));

            ASSERT_NE(ctl.pszText, nullptr);
            // IDC_STATIC may repeat across labels, so only the other ids must be unique in a
            // dialog.
            if (ctl.nId != IDC_STATIC) {
                EXPECT_TRUE(ids.insert(ctl.nId).second) << "id used twice";
            }

            // A drop list's cy includes the opened list, which may hang below the dialog; only the
            // closed height must fit. For example, y 170 with cy 60 passes, since 170 + 14 = 184
            // is at most 185.
            const int nHeight = ctl.eKind == CtlKind::DropList ? kClosedListHeight : ctl.cy;
            EXPECT_GT(ctl.cx, 0);
            EXPECT_GT(ctl.cy, 0);
            EXPECT_GE(ctl.x, 0);
            EXPECT_GE(ctl.y, 0);
            EXPECT_LE(ctl.x + ctl.cx, pDlg->cx);
            EXPECT_LE(ctl.y + nHeight, pDlg->cy);

            // With the edit at x 60 and width 40, a spin passes at any x from 61 to 104 with the
            // same y. It must also follow the edit directly in the table.
            if (ctl.eKind == CtlKind::Spin) {
                // A spin attaches to the edit right before it, at its right edge.
                ASSERT_NE(pPrev, nullptr);
                EXPECT_EQ(pPrev->eKind, CtlKind::Edit);
                EXPECT_EQ(ctl.y, pPrev->y);
                EXPECT_GT(ctl.x, pPrev->x);
                EXPECT_LE(ctl.x, pPrev->x + pPrev->cx + 4);
                EXPECT_TRUE(ctl.nStyle & CS_ARROWKEYS);
            }

            if (ctl.eKind == CtlKind::DropList) {
                EXPECT_FALSE(ctl.aEntries.empty());
                for (const char* pszEntry : ctl.aEntries) {
                    ASSERT_NE(pszEntry, nullptr);
                    EXPECT_STRNE(pszEntry, "");
                }
            } else {
                EXPECT_TRUE(ctl.aEntries.empty());
            }

            // The keyboard reaches every control that takes input, and a radio
            // group once, through its first button.
            const bool bGroupStart =
                ctl.eKind == CtlKind::Radio && (pPrev == nullptr || pPrev->eKind != CtlKind::Radio);
            // A group starts at a radio whose predecessor is not a radio, and it needs both
            // CS_GROUP and CS_TABSTOP. Later radios in the run fall to the last branch and must
            // have no tab stop. Two groups with no control between them therefore count as one
            // run.
            if (bGroupStart) {
                EXPECT_EQ(ctl.nStyle & (CS_GROUP | CS_TABSTOP), CS_GROUP | CS_TABSTOP);
            } else if (IsFocusable(ctl.eKind) && !IsGridCell(pDlg->nId, ctl.nId)) {
                // Focusable kinds outside the message grid must be tab stops; everything else,
                // including grid cells and later radios, must not be.
                EXPECT_TRUE(ctl.nStyle & CS_TABSTOP);
            } else {
                EXPECT_FALSE(ctl.nStyle & CS_TABSTOP);
            }

            // Style bits that only mean something for one kind.
            if (ctl.eKind != CtlKind::Edit) {
                EXPECT_FALSE(ctl.nStyle & (CS_DIGITS | CS_HSCROLL));
            }
            if (ctl.eKind != CtlKind::Spin) {
                EXPECT_FALSE(ctl.nStyle & CS_ARROWKEYS);
            }
            if (ctl.eKind != CtlKind::Button) {
                EXPECT_FALSE(ctl.nStyle & CS_DEFAULT);
            }
            // Each page must hold exactly one picture, sunken and bordered; the embedded-data
            // dialog must hold none.
            if (ctl.eKind == CtlKind::Picture) {
                ++nPictures;
                EXPECT_EQ(ctl.nStyle & (CS_SUNKEN | CS_BORDER), CS_SUNKEN | CS_BORDER);
            }
        }
        EXPECT_EQ(nPictures, nDlg == IDD_EMBEDDED_DATA ? 0 : 1);
    }

    // Ids that must find no template, including 0 and a negative one.
    for (int nOther : {0, 103, 111, 128, 136, -1}) {
        EXPECT_EQ(FindDlgTemplate(nOther), nullptr) << nOther;
    }
}

// Every id that page code names is the control it means in its dialog.
TEST(DialogTemplates, NamedIdsAreTheirControls) {
    // nEntries defaults to 0, so only drop-list rows give a count, and every other kind must have
    // no entries.
    struct Case {
        int nDlg;
        int nId;
        CtlKind eKind;
        size_t nEntries = 0;
    };
    using enum CtlKind;
    const Case aCases[] = {
        {IDD_PAGE1, IDC_P1_FILENAME, Edit},
        {IDD_PAGE1, IDC_P1_BROWSE, Button},
        {IDD_PAGE1, IDC_P1_DBNUMBER, Edit},
        {IDD_PAGE1, IDC_P1_DBSPIN, Spin},
        {IDD_PAGE1, IDC_P1_FILE_LABEL, Static},
        {IDD_PAGE2, IDC_P2_RT22_LANGUAGE, DropList, 6},
        {IDD_PAGE2, IDC_P2_CHARSET, DropList, 6},
        {IDD_PAGE2, IDC_P2_CHARSET_INFO, Static},
        {IDD_PAGE2, IDC_P2_ZR08_LANGUAGE, DropList, 2},
        {IDD_PAGE2, IDC_P2_ZR08, Radio},
        {IDD_PAGE2, IDC_P2_RT22, Radio},
        {IDD_PAGE2, IDC_P2_CHARSET_TEXT, Static},
        {IDD_PAGE2, IDC_P2_CHARSET_LABEL, Static},
        {IDD_PAGE3, IDC_P3_FORCE_YES, Radio},
        {IDD_PAGE3, IDC_P3_FORCE_NO, Radio},
        {IDD_PAGE3, IDC_P3_PASSWORD_YES, Radio},
        {IDD_PAGE3, IDC_P3_PASSWORD_NO, Radio},
        {IDD_PAGE3, IDC_P3_PASSWORD, Edit},
        {IDD_PAGE3, IDC_P3_TIMEOFDAY_YES, Radio},
        {IDD_PAGE3, IDC_P3_TIMEOFDAY_NO, Radio},
        {IDD_PAGE3, IDC_P3_PASSWORD_LABEL, Static},
        {IDD_PAGE4, IDC_P4_UPDATE, DropList, 16},
        {IDD_PAGE4, IDC_P4_MBYTE, Edit},
        {IDD_PAGE4, IDC_P4_MBYTE_SPIN, Spin},
        {IDD_PAGE5, IDC_P5_MODE20, Radio},
        {IDD_PAGE5, IDC_P5_MODE40, Radio},
        {IDD_PAGE5, IDC_P5_COUNT, Edit},
        {IDD_PAGE5, IDC_P5_COUNT_SPIN, Spin},
        {IDD_PAGE6, IDC_P6_ENABLE, Edit},
        {IDD_PAGE6, IDC_P6_ENABLE_SPIN, Spin},
        {IDD_PAGE6, IDC_P6_MSG, Edit},
        {IDD_PAGE6, IDC_P6_MSG_SPIN, Spin},
        {IDD_PAGE6, IDC_P6_BLOCK, Edit},
        {IDD_PAGE6, IDC_P6_BLOCK_SPIN, Spin},
        {IDD_PAGE6, IDC_P6_BLOCK_LABEL, Static},
        {IDD_PAGE6, IDC_P6_BLOCK_INTRO, Static},
        {IDD_PAGE6, IDC_P6_MSG_INTRO, Static},
        {IDD_PAGE6, IDC_P6_ENABLE_INTRO, Static},
        {IDD_PAGE7, IDC_P7_EMBEDDED, Button},
        {IDD_PAGE7, IDC_P7_PREVIOUS, Button},
        {IDD_PAGE7, IDC_P7_NEXT, Button},
        {IDD_PAGE7, IDC_P7_MODE, Static},
        {IDD_PAGE7, IDC_P7_MSG_ADDRESS, Static},
        {IDD_PAGE7, IDC_P7_ENABLE_BIT, Static},
        {IDD_PAGE7, IDC_P7_GROUP, GroupBox},
        {IDD_PAGE7, IDC_P7_INTRO, Static},
        {IDD_EMBEDDED_DATA, IDC_ED_OK, Button},
        {IDD_EMBEDDED_DATA, IDC_ED_CANCEL, Button},
        {IDD_EMBEDDED_DATA, IDC_ED_NONE, Radio},
        {IDD_EMBEDDED_DATA, IDC_ED_WORD, Radio},
        {IDD_EMBEDDED_DATA, IDC_ED_DWORD, Radio},
        {IDD_EMBEDDED_DATA, IDC_ED_ACK, Check},
        {IDD_EMBEDDED_DATA, IDC_ED_EDIT, Check},
        {IDD_EMBEDDED_DATA, IDC_ED_DELETE, Button},
        {IDD_EMBEDDED_DATA, IDC_ED_DIGITS, Edit},
        {IDD_EMBEDDED_DATA, IDC_ED_DIGITS_SPIN, Spin},
        {IDD_EMBEDDED_DATA, IDC_ED_EDIT_PASSWORD, Check},
        {IDD_EMBEDDED_DATA, IDC_ED_EDITBIT_LABEL, Static},
        {IDD_EMBEDDED_DATA, IDC_ED_EDITBIT, Static},
        {IDD_EMBEDDED_DATA, IDC_ED_ADDRESS_LABEL, Static},
        {IDD_EMBEDDED_DATA, IDC_ED_ADDRESS, Static},
        {IDD_EMBEDDED_DATA, IDC_ED_PASSWORD_LABEL, Static},
        {IDD_EMBEDDED_DATA, IDC_ED_PASSWORD, Static},
        {IDD_EMBEDDED_DATA, IDC_ED_SIGNED, Radio},
        {IDD_EMBEDDED_DATA, IDC_ED_UNSIGNED, Radio},
        {IDD_EMBEDDED_DATA, IDC_ED_REAL, Radio},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE("dialog " + std::to_string(c.nDlg) + ", id " + std::to_string(c.nId));
        const DlgTemplate* pDlg = FindDlgTemplate(c.nDlg);
        ASSERT_NE(pDlg, nullptr);
        const CtlTemplate* pCtl = FindControl(*pDlg, c.nId);
        ASSERT_NE(pCtl, nullptr);
        EXPECT_EQ(pCtl->eKind, c.eKind);
        // Checks the entry count exactly, so a drop list that gains or loses an entry fails here.
        EXPECT_EQ(pCtl->aEntries.size(), c.nEntries);
    }

    // The selected index of the interval list is the update code: entry n
    // waits n seconds.
    const auto aIntervals = FindControl(*FindDlgTemplate(IDD_PAGE4), IDC_P4_UPDATE)->aEntries;
    EXPECT_STREQ(aIntervals[0], "As fast as possible");
    EXPECT_STREQ(aIntervals[1], "Every 1 second");
    // From index 2 on the text is built from the index. The interval list has 16 entries, so the
    // last, index 15, must read "Every 15 seconds".
    for (size_t n = 2; n < aIntervals.size(); ++n) {
        EXPECT_EQ(aIntervals[n], "Every " + std::to_string(n) + " seconds");
    }
}

// Tab visits the controls in template order; the message grid's cells stand
// in cell order through both display rows.
TEST(DialogTemplates, TabOrderAndMessageGrid) {
    // Page 7's tab stops are its three buttons only; the 40 cells take none.
    const std::vector<int> aPage7Tabs = {IDC_P7_EMBEDDED, IDC_P7_PREVIOUS, IDC_P7_NEXT};
    const struct {
        int nDlg;
        std::vector<int> aTabs;
    } aCases[] = {
        {IDD_PAGE1, {IDC_P1_FILENAME, IDC_P1_BROWSE, IDC_P1_DBNUMBER}},
        {IDD_PAGE2, {IDC_P2_ZR08, IDC_P2_RT22_LANGUAGE, IDC_P2_ZR08_LANGUAGE, IDC_P2_CHARSET}},
        {IDD_PAGE3, {IDC_P3_TIMEOFDAY_YES, IDC_P3_FORCE_YES, IDC_P3_PASSWORD_YES, IDC_P3_PASSWORD}},
        {IDD_PAGE4, {IDC_P4_MBYTE, IDC_P4_UPDATE}},
        {IDD_PAGE5, {IDC_P5_MODE20, IDC_P5_COUNT}},
        {IDD_PAGE6, {IDC_P6_BLOCK, IDC_P6_ENABLE, IDC_P6_MSG}},
        {IDD_PAGE7, aPage7Tabs},
        {IDD_EMBEDDED_DATA,
         {IDC_ED_OK, IDC_ED_CANCEL, IDC_ED_SIGNED, IDC_ED_NONE, IDC_ED_DIGITS, IDC_ED_ACK,
          IDC_ED_EDIT, IDC_ED_EDIT_PASSWORD, IDC_ED_DELETE}},
    };
    for (const auto& c : aCases) {
        SCOPED_TRACE("dialog " + std::to_string(c.nDlg));
        std::vector<int> aTabs;
        // Collects the tab stops in template order, which is the order Tab visits. A radio group
        // appears once, through its first button.
        for (const CtlTemplate& ctl : FindDlgTemplate(c.nDlg)->aControls) {
            if (ctl.nStyle & CS_TABSTOP) {
                aTabs.push_back(ctl.nId);
            }
        }
        EXPECT_EQ(aTabs, c.aTabs);
    }

    const DlgTemplate& page7 = *FindDlgTemplate(IDD_PAGE7);
    // 40 cells in two rows of 20. Cell k sits at x = 126 + 13 * (k % 20), with y 59 for k below 20
    // and 87 after. For example, cell 25 is at x 191, y 87. A width of 12 at a pitch of 13 leaves
    // a gap of one unit between cells.
    for (int k = 0; k < 40; ++k) {
        SCOPED_TRACE("cell " + std::to_string(k));
        const CtlTemplate* pCell = FindControl(page7, IDC_P7_CELLS[k]);
        ASSERT_NE(pCell, nullptr);
        EXPECT_EQ(pCell->eKind, CtlKind::Edit);
        EXPECT_EQ(pCell->x, 126 + 13 * (k % 20));
        EXPECT_EQ(pCell->y, k < 20 ? 59 : 87);
        EXPECT_EQ(pCell->cx, 12);
        EXPECT_EQ(pCell->cy, 14);
        EXPECT_EQ(pCell->nStyle & CS_BORDER, CS_BORDER);
        // The pointer difference is the cell's index in the control table, so the cells must come
        // right after the first two controls and in order, with cell k at index k + 2.
        EXPECT_EQ(pCell - page7.aControls.data(), k + 2) << "cells out of order";
    }
}

} // namespace
