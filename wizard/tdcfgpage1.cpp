#include "tdcfgpage1.h"

#include "resource.h"
#include "tdaccessible.h"
#include "tdcfgdata.h"
#include "tdcfgfilecheck.h"
#include "tdcfgtrmark.h"
#include "tdcfgvalidation.h"
#include "tdddx.h"
#include "tdfiledlg.h"
#include "tdmodal.h"
#include "tdresources.h"
#include "tdspin.h"
#include "tdtranslation.h"
#include "tdwizardsheet.h"

namespace {

// Shortest path that counts as a file name.
constexpr size_t kMinFileNameChars = 4;
// The lowest data block number; the highest is the model's kMaxDbNumber.
constexpr int kMinDbNumber = 1;
// The highest number the spin steps to; a higher one is typed.
constexpr int kMaxSpinDbNumber = 32;

} // namespace

CTdCfgPage1::CTdCfgPage1(CTdCfgData& data, bool bNoFileArg)
    : CTdCfgPage(IDD_PAGE1, data, bNoFileArg) {}

void CTdCfgPage1::DoDataExchange(CTdDataExchange& dx) {
    TdDdxText(dx, IDC_P1_FILENAME, m_strFileName);
    TdDdxText(dx, IDC_P1_DBNUMBER, m_nDbNumber);
}

void CTdCfgPage1::OnInitPage() {
    OnClicked(IDC_P1_BROWSE, [this] { OnBrowse(); });
    NameTdDlgItem(*this, IDC_P1_BROWSE,
                  TranslateTd("CTdCfgPage1", TD_TR("CTdCfgPage1", "Browse...")));
    OnSpinDelta(IDC_P1_DBSPIN, [this](int nDelta) { OnDeltaposSpin(nDelta); });
}

bool CTdCfgPage1::OnSetActive() {
    GetSheet()->SetWizardButtons(TDWIZB_NEXT);
    CTdCfgData& data = GetData();
    m_strFileName = data.m_strFileName;
    m_nDbNumber = data.m_nDbNumber;
    if (!IsNoFileArg()) {
        // The path was fixed at start-up; the number can still be stepped.
        ShowDlgItem(IDC_P1_FILE_LABEL, false);
        ShowDlgItem(IDC_P1_FILENAME, false);
        ShowDlgItem(IDC_P1_BROWSE, false);
        EnableDlgItem(IDC_P1_DBNUMBER, false);
    }
    UpdateData(false);
    return CTdCfgPage::OnSetActive();
}

bool CTdCfgPage1::OnKillActive() {
    if (!CTdCfgPage::OnKillActive())
        return false;
    const bool bNoFileArg = IsNoFileArg();
    if (bNoFileArg && m_strFileName.size() < kMinFileNameChars) {
        TdMessageBox(LoadTdText(IDS_NO_FILE), TDMB_OK | TDMB_ICONSTOP);
        SetFocusTo(IDC_P1_BROWSE);
        return false;
    }
    // An existing path is replaced on Finish; a new one must be creatable.
    if (!TdCfgPathExists(m_strFileName) && !TestTdCfgFileCreatable(m_strFileName)) {
        TdMessageBox(LoadTdText(IDS_CANNOT_CREATE), TDMB_OK | TDMB_ICONSTOP);
        // Without a file argument the user picks another file; with one
        // the browse button is hidden and the focus stays where it was.
        if (bNoFileArg)
            SetFocusTo(IDC_P1_BROWSE);
        return false;
    }
    // A number from a file is shown as read and refused only here, so that
    // the spin can still step it into range.
    const int nNumberCtl = IsDlgItemEnabled(IDC_P1_DBNUMBER) ? IDC_P1_DBNUMBER : IDC_P1_DBSPIN;
    if (!TdDdvMinMaxInt(*this, nNumberCtl, m_nDbNumber, kMinDbNumber, kMaxDbNumber))
        return false;
    CTdCfgData& data = GetData();
    data.m_nDbNumber = m_nDbNumber;
    if (bNoFileArg)
        data.m_strFileName = m_strFileName;
    return true;
}

void CTdCfgPage1::OnBrowse() {
    // "*.*" stands for every file: "All files" lists them all.
    const std::string strPath =
        AskTdOpenFileName({TranslateTd("CTdCfgPage1", TD_TR("CTdCfgPage1", "AWL files (*.AWL) ")),
                           TranslateTd("CTdCfgPage1", TD_TR("CTdCfgPage1", "All files (*.*) "))},
                          1);
    if (strPath.empty())
        return;
    m_strFileName = strPath;
    if (!TdCfgPathExists(m_strFileName)) {
        // A new file: the path shows, nothing is read.
        UpdateData(false);
        return;
    }
    CTdCfgData& data = GetData();
    // Read into a copy, so that the configuration in hand survives when the
    // user turns the picked file down. A pipe or a device is refused
    // unopened, so that the page never waits on it.
    CTdCfgData read = data;
    if (read.ReadAwlFile(m_strFileName, nullptr, ETdCfgOpenMode::RegularFileOnly)) {
        data = read;
        m_nDbNumber = data.m_nDbNumber;
        UpdateData(false);
        return;
    }
    if (TdMessageBox(LoadTdText(IDS_NOT_AWL), TDMB_YESNO | TDMB_ICONQUESTION) == TDID_NO)
        return;
    // Going on with the file starts from what the failed read left.
    data = read;
    UpdateData(false);
}

void CTdCfgPage1::OnDeltaposSpin(int nDelta) {
    // A text that is no integer is reported; the number last taken is used.
    UpdateData(true);
    m_nDbNumber = StepTdNumber(m_nDbNumber, nDelta, kMinDbNumber, kMaxSpinDbNumber);
    UpdateData(false);
}
