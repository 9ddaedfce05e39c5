// libFuzzer target for typing and paste, the third way outside bytes reach a
// configuration. The input is a file of the writer up to END_DATA_BLOCK,
// followed by a script: which message to edit, then operations as the
// message page applies them (type, paste, Delete, Backspace, Insert mode,
// place or remove a field, step the cursor), through the model's message
// operations and its typeable rule. After every step the message must have
// no field cut by its row's end, only typeable bytes or bytes it held before
// outside its fields, its fields' bytes as placed, and it must be written and
// read back unchanged.

#include "tdcfgdata.h"
#include "tdcfgmessage.h"
#include "tdcfgsamecontent.h"
#include "tdcfgvalidation.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

namespace {

void Check(bool bOk, const char* pszWhat) {
    if (!bOk) {
        std::fprintf(stderr, "check failed: %s\n", pszWhat);
        std::abort();
    }
}

// The script's bytes, read one by one; zero once they are used up.
class CScript {
public:
    explicit CScript(std::string_view str) : m_str(str) {}
    bool IsDone() const { return m_nPos >= m_str.size(); }
    uint8_t Take() { return IsDone() ? 0 : static_cast<uint8_t>(m_str[m_nPos++]); }

private:
    std::string_view m_str;
    size_t m_nPos = 0;
};

// Every field of the first nCells bytes, each as its bytes, in order.
std::vector<std::vector<uint8_t>> GetFields(TdConstMessage msg, int nCells) {
    std::vector<std::vector<uint8_t>> aFields;
    for (int p = 0; p < nCells; ++p) {
        const CTdCfgFieldLocation loc = LocateField(msg, p);
        if (loc.m_bFound && loc.m_nStart == p)
            aFields.emplace_back(msg.begin() + p, msg.begin() + p + loc.m_nLength);
    }
    std::sort(aFields.begin(), aFields.end());
    return aFields;
}

class CMessageRun {
public:
    CMessageRun(CTdCfgData& d, int v) : m_d(d), m_v(v), m_nCells(d.m_nMsgChars) {
        std::memcpy(m_ab.data(), d.m_abMsgText[v], kMessageBytes);
        for (int k = 0; k < m_nCells; ++k)
            m_abWasThere[m_ab[k]] = true;
        m_aExpected = GetFields(Msg(), m_nCells);
    }

    void Step(CScript& script) {
        const uint8_t nOp = script.Take();
        switch (nOp % 8) {
        case 0: // a typed character takes the path of a paste of one
            Paste(std::string(1, static_cast<char>(script.Take())));
            break;
        case 1: {
            std::string str(script.Take() % 48, ' ');
            for (char& ch : str)
                ch = static_cast<char>(script.Take());
            Paste(str);
            break;
        }
        case 2:
            DeleteChar(Row(), Column());
            break;
        case 3:
            if (BackspaceChar(Row(), Column()) && m_nCursor > 0)
                --m_nCursor;
            break;
        case 4:
            m_bInsert = !m_bInsert;
            break;
        case 5:
            PlaceAtCursor(script.Take(), script.Take());
            break;
        case 6:
            RemoveAtCursor();
            break;
        default:
            m_nCursor = script.Take() % m_nCells;
            break;
        }
        CheckInvariants();
    }

private:
    TdMessage Msg() { return TdMessage(m_ab); }
    TdRow Row() { return GetMessageRow(Msg(), m_nCursor / kRowBytes); }
    int Column() const { return m_nCursor % kRowBytes; }

    // As the message page pastes: from the cursor up to the message's end
    // or the first byte that cannot be typed, each byte typed in the mode in
    // force; the cursor stops on the last cell.
    void Paste(const std::string& str) {
        const int nLast = m_nCells - 1;
        int k = m_nCursor;
        for (const char ch : str) {
            const auto nByte = static_cast<uint8_t>(ch);
            if (!IsTypeableByte(nByte, m_d.m_nCharSet))
                break;
            if (!TypeChar(GetMessageRow(Msg(), k / kRowBytes), k % kRowBytes, nByte, m_bInsert) ||
                k == nLast)
                break;
            ++k;
        }
        m_nCursor = k;
    }

    // As the Embedded Data dialog places a field: one of the six formats
    // with up to 7 digits, the bits the dialog offers, and only where it fits.
    void PlaceAtCursor(uint8_t nFormatSeed, uint8_t nControlSeed) {
        const CTdCfgFieldLocation loc = LocateField(Msg(), m_nCursor);
        const auto nFormat =
            MakeFormatByte(nFormatSeed % 6, (nFormatSeed >> 4) % (kMaxFieldDigits + 1));
        const auto nControl =
            static_cast<uint8_t>(nControlSeed & (kCtrlEdit | kCtrlPassword | kCtrlAck));
        if (FieldLength(nFormat) > loc.m_nRoom)
            return;
        if (loc.m_bFound)
            Forget(loc);
        const auto wHead = static_cast<uint16_t>(nControl << 8 | nFormat);
        const bool bAck = PlaceField(Msg(), loc.m_nStart, loc.m_nLength, wHead) != 0;
        std::vector<uint8_t> abField(static_cast<size_t>(FieldLength(nFormat)), 0);
        abField[0] = nControl;
        abField[1] = nFormat;
        m_aExpected.push_back(abField);
        // Every field of the message takes the new field's acknowledgement.
        for (std::vector<uint8_t>& ab : m_aExpected)
            ab[0] = static_cast<uint8_t>(bAck ? ab[0] | kCtrlAck : ab[0] & ~kCtrlAck);
        std::sort(m_aExpected.begin(), m_aExpected.end());
    }

    void RemoveAtCursor() {
        const CTdCfgFieldLocation loc = LocateField(Msg(), m_nCursor);
        if (!loc.m_bFound)
            return;
        Forget(loc);
        RemoveField(Msg(), loc.m_nStart, loc.m_nLength);
    }

    void Forget(const CTdCfgFieldLocation& loc) {
        const std::vector<uint8_t> abField(m_ab.begin() + loc.m_nStart,
                                           m_ab.begin() + loc.m_nStart + loc.m_nLength);
        const auto it = std::find(m_aExpected.begin(), m_aExpected.end(), abField);
        Check(it != m_aExpected.end(), "a field found is one expected");
        m_aExpected.erase(it);
    }

    void CheckInvariants() {
        Check(m_nCursor >= 0 && m_nCursor < m_nCells, "cursor on a cell");
        for (int k = 0; k < m_nCells; ++k) {
            const CTdCfgFieldLocation loc = LocateField(Msg(), k);
            if (loc.m_bFound) {
                const auto nFormat = static_cast<uint8_t>(loc.m_wHead & 0xFF);
                Check(loc.m_nLength == FieldLength(nFormat), "no field cut by its row's end");
            } else {
                Check(IsTypeableByte(m_ab[k], m_d.m_nCharSet) || m_abWasThere[m_ab[k]],
                      "a byte outside the fields is typeable or was there before");
            }
        }
        Check(GetFields(Msg(), m_nCells) == m_aExpected, "the fields' bytes are intact");

        std::memcpy(m_d.m_abMsgText[m_v], m_ab.data(), kMessageBytes);
        m_d.m_abMsgAck[m_v] = HasMessageAck(Msg(), m_nCells) ? 1 : 0;
        Check(ValidateConfig(m_d).empty(), "the message passes the file's judgement");
        const std::string strText = WriteToString(m_d);
        Check(!strText.empty(), "the writer accepts the message");
        CTdCfgData again;
        Check(again.ReadAwl(strText), "the file reads back");
        Check(std::memcmp(again.m_abMsgText[m_v], m_ab.data(), static_cast<size_t>(m_nCells)) == 0,
              "the message reads back unchanged");
        Check(again.m_abMsgAck[m_v] == m_d.m_abMsgAck[m_v], "its acknowledgement reads back");
    }

    CTdCfgData& m_d;
    int m_v;
    int m_nCells;
    std::array<uint8_t, kMessageBytes> m_ab{};
    std::array<bool, 256> m_abWasThere{};
    std::vector<std::vector<uint8_t>> m_aExpected;
    int m_nCursor = 0;
    bool m_bInsert = false; // the page starts in overwrite mode
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize) {
    const std::string_view strInput(reinterpret_cast<const char*>(pData), nSize);
    constexpr std::string_view kEnd = "END_DATA_BLOCK";
    const size_t nEnd = strInput.find(kEnd);
    if (nEnd == std::string_view::npos)
        return 0;
    CTdCfgData d;
    if (!d.ReadAwl(strInput.substr(0, nEnd + kEnd.size())) || !ValidateConfig(d).empty())
        return 0;
    CScript script(strInput.substr(nEnd + kEnd.size()));
    CMessageRun run(d, script.Take() % d.m_nMsgCount);
    // Enough steps for any sequence that matters, few enough to stay fast.
    constexpr int kMaxSteps = 64;
    for (int i = 0; i < kMaxSteps && !script.IsDone(); ++i)
        run.Step(script);
    return 0;
}
