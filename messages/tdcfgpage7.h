#pragma once

#include "tdcfgdata.h"
#include "tdcfgmessage.h"
#include "tdcfgmsgundo.h"
#include "tdcfgpage.h"

#include <QString>
#include <QUndoStack>

#include <array>
#include <cstdint>
#include <string>

class CTdCharEdit;
class QKeyEvent;
class QWidget;
struct CtlTemplate;

// Page 7: the message editor, the last page. A grid of 40 one-character
// cells, laid out like the display's two rows of 20, edits a working copy of
// one message at a time with the byte rules of the message model; the
// Embedded Data dialog places, changes and removes fields; Finish saves the
// message on screen and writes the configuration to the destination file.
class CTdCfgPage7 : public CTdCfgPage {
public:
    CTdCfgPage7(CTdCfgData& data, bool bNoFileArg);

    bool OnSetActive() override;
    bool OnKillActive() override;
    bool OnWizardFinish() override;

    // Title, addresses, mode and step buttons of message m_nCurMsg, then LoadMessage.
    void ShowMessage();
    // Copies message m_nCurMsg and its acknowledgement flag into the working
    // copy, sets up the grid with the cursor on cell 0 and redraws it.
    void LoadMessage();
    // Copies the working copy (all 40 bytes) and its flag back into the record.
    void SaveMessage();
    // Shows the working copy: a character in an editable cell, a field as a
    // run of blank read-only cells as long as the field.
    void RefreshGrid();

    // Calls from the cells, each with the index 0..39 of the cell concerned.
    void OnCellText(int nIndex, const QString& strText);
    void OnCellBackspace(int nIndex);
    void OnCellDelete(int nIndex);
    void OnCellMoveLeft(int nIndex);
    void OnCellMoveRight(int nIndex);
    // Moves the cursor to cell nIndex and gives that cell the focus.
    void MoveCursorTo(int nIndex);
    void OnCellFocus(int nIndex);
    void OnCellPaste(int nIndex);
    void OnCellCopy() const;
    void OnToggleInsert();
    // Ctrl+Z, and Ctrl+Y or Ctrl+Shift+Z: one step back or forward in the
    // page's history, which may step to another message first.
    void Undo();
    void Redo();
    // Puts message nMsg into the state a step of the history recorded: steps
    // to that message as "Next message >" would, then shows it with the
    // cursor where the change was.
    void RestoreMessage(int nMsg, const CTdCfgMsgState& state);

    // Types strText from the cursor on, character by character under the
    // typing mode in force, up to the end of the message, a line break or the
    // first character that typing refuses; redraws the grid once.
    void PasteText(const QString& strText);
    // The text of the working copy (20 or 40 characters), a field as blanks.
    QString GetMessageText() const;

    // The Embedded Data dialog for the field under the cursor, or for a new
    // field at the cursor; OK places or changes the field, Delete removes it.
    void OnEmbeddedData();
    void OnPreviousMessage();
    void OnNextMessage();
    // Page Up (nStep -1) and Page Down (+1) in the grid: what the matching
    // step button does, and nothing while that button is disabled.
    void OnStepMessageKey(int nStep);

    // The byte a typed or pasted character stands for; false when the grid
    // refuses it. The one filter for both ways in, so that they cannot differ.
    bool ToMessageByte(QChar ch, uint8_t& nByte) const;
    // A key press that reaches the grid: false for an auto-repeat of a key
    // whose press started outside the grid, such as Space held on a step
    // button, which must not type into the message shown next.
    bool TakeGridKey(const QKeyEvent& key);
    // A key released, or the focus gone from the grid: no key is held there.
    void ReleaseGridKey(const QKeyEvent* pKey);

    TdConstMessage GetWorkingMessage() const { return TdConstMessage(m_abMsg); }
    bool GetWorkingAck() const { return m_bMsgAck; }
    const QUndoStack& GetHistory() const { return m_history; }
    int GetCurCell() const { return m_nCurCell; }
    int GetCurMsg() const { return m_nCurMsg; }
    bool IsInsertMode() const { return m_bInsert; }
    CTdCharEdit* GetCell(int nIndex) const { return m_aCells[nIndex]; }

protected:
    void DoDataExchange(CTdDataExchange& dx) override;
    // The cells: a CTdCharEdit for each, through the Qt window's factory.
    QWidget* CreateCustomControl(const CtlTemplate& ctl, QWidget* pParent);
    void OnInitPage() override;

private:
    // Cells in use: 20 or 40.
    int GetCellCount() const;
    // "INS" or "OVR" for the typing mode in force.
    std::string GetModeText() const;
    // "Insert" or "Overwrite": the mode in words, as screen readers say it.
    QString GetModeName() const;
    // Names the mode for screen readers, and tells the cursor's cell the
    // message, its addresses and the mode, which a screen reader speaks.
    void AnnounceContext();
    // Messages that can be shown: the configured count, kept within 1..80.
    int GetMsgCount() const;
    // TypeChar at cell nIndex under the mode in force; true when stored.
    bool TypeAt(int nIndex, uint8_t nByte);
    // The working copy with the cursor, as the history records it.
    CTdCfgMsgState GetState() const;
    // Records the change from before to the working copy as one step, when
    // there is one; typing continues the word typed before it.
    void RecordChange(TdMsgChange eKind, const CTdCfgMsgState& before);
    // Discards the history when the record no longer holds the messages as
    // the page left them: another count or size, or a file read meanwhile.
    void DiscardStaleHistory();

    std::string m_strEnableBit;
    std::string m_strMsgAddress;
    std::string m_strMode;
    std::array<CTdCharEdit*, kMessageBytes> m_aCells{};
    int m_nCurCell = 0;
    uint8_t m_abMsg[kMessageBytes];
    bool m_bInsert = false;
    int m_nCurMsg = 0;
    bool m_bMsgAck = false;
    int m_nGridKey = 0; // the key whose press started in the grid, 0 for none

    QUndoStack m_history;
    // Typed characters join the last step until the cursor moves, the mode
    // switches or another change is made.
    bool m_bWordOpen = false;
    // The record's messages as the page last left them.
    int m_nLeftMsgCount = 0;
    int m_nLeftMsgChars = 0;
    uint8_t m_abLeftAck[kMaxMessages]{};
    uint8_t m_abLeftText[kMaxMessages][kMessageBytes]{};
};
