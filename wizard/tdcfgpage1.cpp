#include "tdcfgpage1.h"

#include "resource.h"
#include "tdcfgfilecheck.h"
#include "tdcfgwizard.h"
#include "tdddx.h"
#include "tdmodal.h"
#include "tdresources.h"
#include "tdspin.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>

namespace {

// Shortest path that counts as a file name.
constexpr size_t kMinFileNameChars = 4;
// The data block number the spin keeps to.
constexpr int kMinDbNumber = 1;
constexpr int kMaxDbNumber = 32;
// The numbers a data block can have.
constexpr int kMaxDbNumberAny = 65535;

} // namespace

CTdCfgPage1::CTdCfgPage1(bool bNoFileArg) : CTdCfgPage(IDD_PAGE1, bNoFileArg) {}

void CTdCfgPage1::DoDataExchange(CTdDataExchange& dx) {
    TdDdxText(dx, IDC_P1_FILENAME, m_strFileName);
    TdDdxText(dx, IDC_P1_DBNUMBER, m_nDbNumber);
}

void CTdCfgPage1::OnInitPage() {
    OnClicked(IDC_P1_BROWSE, [this] { OnBrowse(); });
    OnSpinDelta(IDC_P1_DBSPIN, [this](int nDelta) { OnDeltaposSpin(nDelta); });
}

bool CTdCfgPage1::OnSetActive() {
    GetSheet()->SetWizardButtons(TDWIZB_NEXT);
    CTdCfgData& data = GetData();
    m_strFileName = data.m_strFileName;
    m_nDbNumber = data.m_nDbNumber;
    if (!GetWizard().m_bNoFileArg) {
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
    if (!UpdateData(true))
        return false;
    const bool bNoFileArg = GetWizard().m_bNoFileArg;
    if (bNoFileArg && m_strFileName.size() < kMinFileNameChars) {
        TdMessageBox(LoadTdQString(IDS_NO_FILE), TDMB_OK | TDMB_ICONSTOP);
        SetFocusTo(IDC_P1_BROWSE);
        return false;
    }
    // An existing path is replaced on Finish; a new one must be creatable.
    if (!TdCfgPathExists(m_strFileName) && !TestTdCfgFileCreatable(m_strFileName)) {
        TdMessageBox(LoadTdQString(IDS_CANNOT_CREATE), TDMB_OK | TDMB_ICONSTOP);
        // Without a file argument the user picks another file; with one
        // the browse button is hidden and the focus stays where it was.
        if (bNoFileArg)
            SetFocusTo(IDC_P1_BROWSE);
        return false;
    }
    // A number from a file is shown as read and refused only here, so that
    // the spin can still step it into range.
    const int nNumberCtl =
        GetDlgItem(IDC_P1_DBNUMBER)->isEnabled() ? IDC_P1_DBNUMBER : IDC_P1_DBSPIN;
    if (!TdDdvMinMaxInt(*this, nNumberCtl, m_nDbNumber, kMinDbNumber, kMaxDbNumberAny))
        return false;
    CTdCfgData& data = GetData();
    data.m_nDbNumber = m_nDbNumber;
    if (bNoFileArg)
        data.m_strFileName = m_strFileName;
    return CTdCfgPage::OnKillActive();
}

void CTdCfgPage1::OnBrowse() {
    QFileDialog dlg(GetSheet());
    // Qt's own dialog, the same on every platform (and scriptable in tests).
    dlg.setOption(QFileDialog::DontUseNativeDialog);
    dlg.setAcceptMode(QFileDialog::AcceptOpen);
    // A new file may be named too: the dialog does not demand that it exist.
    dlg.setFileMode(QFileDialog::AnyFile);
    dlg.setDefaultSuffix(QString());
    // Patterns match regardless of case, so *.AWL also finds .awl files on
    // case-sensitive file systems.
    dlg.setFilter(dlg.filter() & ~QDir::CaseSensitive);
    dlg.setNameFilters({QCoreApplication::translate("CTdCfgPage1", "AWL files (*.AWL) "),
                        QCoreApplication::translate("CTdCfgPage1", "All files (*.*) ")});
    // "*.*" stands for every file, but Qt reads it literally and would hide
    // files without an extension; "All files" lists them all.
    QObject::connect(&dlg, &QFileDialog::filterSelected, &dlg, [&dlg](const QString& strFilter) {
        auto* pModel = dlg.findChild<QFileSystemModel*>();
        if (pModel && dlg.nameFilters().indexOf(strFilter) == 1)
            pModel->setNameFilters({QStringLiteral("*")});
    });
    if (TdRunModal(dlg) != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return;
    m_strFileName = QDir::toNativeSeparators(dlg.selectedFiles().constFirst()).toStdString();
    if (!TdCfgPathExists(m_strFileName)) {
        // A new file: the path shows, nothing is read.
        UpdateData(false);
        return;
    }
    CTdCfgData& data = GetData();
    // Read into a copy, so that the configuration in hand survives when the
    // user turns the picked file down.
    CTdCfgData read = data;
    if (read.ReadAwlFile(m_strFileName)) {
        data = read;
        m_nDbNumber = data.m_nDbNumber;
        UpdateData(false);
        return;
    }
    if (TdMessageBox(LoadTdQString(IDS_NOT_AWL), TDMB_YESNO | TDMB_ICONQUESTION) == TDID_NO)
        return;
    // Going on with the file starts from what the failed read left.
    data = read;
    UpdateData(false);
}

void CTdCfgPage1::OnDeltaposSpin(int nDelta) {
    // A text that is no integer is reported; the number last taken is used.
    UpdateData(true);
    m_nDbNumber = StepTdNumber(m_nDbNumber, nDelta, kMinDbNumber, kMaxDbNumber);
    UpdateData(false);
}
