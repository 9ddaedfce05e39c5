#pragma once

#include "tdcfgwizard.h"
#include "tdguitest.h"

#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <string>

class QLineEdit;
class QPushButton;

// A wizard on screen, files in a temporary folder, and helpers to drive the
// sheet's buttons.
class WizardTest : public CTdGuiTest {
protected:
    void TearDown() override { m_pWizard.reset(); }

    // Builds and shows the wizard as the application would with these
    // start-up arguments (no file argument when strFileArg is empty);
    // fnSetup (when given) changes the record before the first page shows.
    // A file argument that cannot be read asks first; declined, the wizard
    // is not shown.
    CTdCfgWizard& Start(const std::string& strFileArg = {},
                        const std::function<void(CTdCfgData&)>& fnSetup = {});

    // A path in the temporary folder.
    std::string PathOf(const char* pszName) const;
    // Writes a wizard file with data block nDbNumber and nMsgCount messages.
    void WriteWizardFile(const std::string& strPath, int nDbNumber, int nMsgCount) const;
    static void WriteText(const std::string& strPath, const char* pszText);
    static std::string ReadText(const std::string& strPath);

    // The driver that the tests work the wizard with.
    static CTdTestDriver& Driver();
    QLineEdit* Edit(int nId) const;
    QPushButton* Button(int nId) const;
    // Clicks Next, Back or Finish with the mouse and lets the posted button
    // requests run.
    void Next();
    void Back();
    void Finish();
    // Replaces the text of an edit: keys sent to the edit itself, even
    // while it is hidden or disabled.
    void TypeInto(int nId, const std::string& strText);
    // Replaces the text of an edit as the user would, through the driver:
    // the focus on it, its text selected by keys and typed over.
    static void TypeOver(int nId, const std::string& strText);

    QTemporaryDir m_tempDir;
    std::unique_ptr<CTdCfgWizard> m_pWizard;
};
