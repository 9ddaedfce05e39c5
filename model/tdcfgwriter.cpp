// The AWL writer: turns the record into the statement-list source of the
// display's data block. Every line ends with CR LF, whatever the platform.

#include "tdcfgwriter.h"

#include "tdcfgcomments.h"
#include "tdcfgdata.h"
#include "tdcfgformat.h"
#include "tdcfgmessage.h"
#include "tdcfgparambits.h"
#include "tdcfgruns.h"
#include "tdcfgsink.h"
#include "tdcfgtables.h"

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

namespace {

constexpr std::string_view kEol = "\r\n";
// The text is handed to the sink in pieces of about this size.
constexpr size_t kFlushBytes = size_t{64} * 1024;

int FormatTextId(int nFormatCode) {
    const CTdCfgFieldFormat* pFormat = FindFieldFormat(nFormatCode);
    return pFormat ? pFormat->m_nCommentId : IDS_CMT_NODATA;
}

// What follows the value of a parameter byte in the declaration section.
enum class EParamComment {
    None,    // nothing: the letters "T" and "D"
    Text,    // a comment
    WordLow, // a word's low byte: the blank room of a comment
};

// One byte of the parameter block as both sections print it.
struct CParamByte {
    int nValue;  // 0..255
    int nDigits; // hexadecimal digits at least: 2 for the settings bytes, whose nibbles count
    EParamComment eComment;
    std::string strComment; // for Text
};

class CAwlWriter {
public:
    CAwlWriter(const CTdCfgData& data, CTdCfgSink& sink) : m_d(data), m_sink(sink) {
        for (int nId = IDS_CMT_LANGUAGE; nId <= IDS_CMT_VALUE; ++nId)
            m_astrText[nId - IDS_CMT_LANGUAGE] = LoadCommentTemplate(nId);
        m_strOut.reserve(kFlushBytes + 4096);
    }

    bool Write() {
        BuildBlock();
        m_strOut += "DATA_BLOCK DB ";
        AppendDecimal(m_strOut, m_d.m_nDbNumber);
        m_strOut += kEol;
        for (std::string_view s : {"AUTHOR : Dispomat", "FAMILY : ZEMO", "NAME : TDDATA",
                                   "VERSION : 0.1", "", "  STRUCT"}) {
            m_strOut += s;
            m_strOut += kEol;
        }
        WriteSection(true);
        m_strOut += "  END_STRUCT ;";
        m_strOut += kEol;
        m_strOut += kEol;
        m_strOut += "BEGIN";
        m_strOut += kEol;
        WriteSection(false);
        m_strOut += "END_DATA_BLOCK";
        return Flush(true);
    }

private:
    const std::string& Text(int nId) const { return m_astrText[nId - IDS_CMT_LANGUAGE]; }

    bool Flush(bool bAll) {
        if (!m_bOk || (!bAll && m_strOut.size() < kFlushBytes))
            return m_bOk;
        m_bOk = m_sink.Write(m_strOut);
        m_strOut.clear();
        return m_bOk;
    }

    // Both sections lay the block out the same way, in rising byte
    // addresses: the pointer word, then the parameter block and the messages
    // where the record puts them, zero bytes in every gap, and zero bytes up
    // to the last enable-flag byte when the flags lie behind everything else.
    void WriteSection(bool bDecl) {
        const int nBlock = m_d.GetBlockAddress();
        const int nBlockEnd = nBlock + m_d.GetBlockLength();
        const auto nMsgEnd = static_cast<int>(m_d.m_nMsgStart + m_d.GetMsgAreaBytes());
        const int nEnd = std::max({nBlockEnd, nMsgEnd, m_d.m_nEnableStart + m_d.GetEnableBytes()});
        int a = 0;
        if (m_d.m_bBlockPointer) {
            m_strOut += bDecl ? "    VW0 : WORD  := W#16#" : "    VW0 := W#16#";
            AppendHex(m_strOut, static_cast<unsigned>(m_d.m_nBlockStart), true);
            m_strOut += ';';
            m_strOut += kEol;
            a = 2;
        }
        while (a < nEnd && m_bOk) {
            if (a == nBlock) {
                bDecl ? DeclareBlock(a) : AssignBlock(a);
                a = nBlockEnd;
            } else if (a == m_d.m_nMsgStart) {
                for (int v = 0; v < m_d.m_nMsgCount; ++v) {
                    bDecl ? DeclareMessage(v, a) : AssignMessage(v, a);
                    a += m_d.m_nMsgChars;
                    Flush(false);
                }
            } else {
                Begin(a);
                m_strOut += bDecl ? " : BYTE;" : " := B#16#0;";
                m_strOut += kEol;
                ++a;
            }
            Flush(false);
        }
    }

    void Begin(int a) {
        m_strOut += "    VB";
        AppendDecimal(m_strOut, a);
    }

    // "    VBa : BYTE  := B#16#" followed by the value.
    void BeginDecl(int a) {
        Begin(a);
        m_strOut += " : BYTE  := B#16#";
    }

    void BeginAssign(int a) {
        Begin(a);
        m_strOut += " := B#16#";
    }

    void EndComment(std::string_view strComment) {
        m_strOut += ";  ";
        m_strOut += strComment;
        m_strOut += kEol;
    }

    void EndLine() {
        m_strOut += ';';
        m_strOut += kEol;
    }

    CTdCfgParamBits ParamBits() const {
        CTdCfgParamBits bits;
        bits.m_nLanguageCode = m_d.m_nLanguage + 1;
        bits.m_nUpdateRate = m_d.m_nUpdateRate;
        bits.m_bCharSet4 = m_d.m_nCharSet == kCharSetBarGraph;
        bits.m_bLongMessages = m_d.m_nMsgChars != kRowBytes;
        bits.m_bForceMenu = m_d.m_bForceMenu != 0;
        bits.m_bTimeOfDayMenu = m_d.m_bTimeOfDayMenu != 0;
        bits.m_bPassword = m_d.m_bPassword;
        bits.m_bCharSetWord = m_d.HasCharSetWord();
        return bits;
    }

    int Byte2() const { return EncodeParamByte2(ParamBits()); }
    int Byte3() const { return EncodeParamByte3(ParamBits()); }

    // Bytes 0..13 of the parameter block, built once with their comments
    // and printed in both sections.
    void BuildBlock() {
        const auto add = [this](int nValue, EParamComment eComment, std::string strComment = {},
                                int nDigits = 1) {
            m_aBlock.push_back({nValue, nDigits, eComment, std::move(strComment)});
        };
        const auto addWord = [&](int nValue, std::string strComment) {
            add(GetWordHigh(nValue), EParamComment::Text, std::move(strComment));
            add(GetWordLow(nValue), EParamComment::WordLow);
        };
        m_aBlock.clear();
        add(kParamMarkerBytes[0], EParamComment::None);
        add(kParamMarkerBytes[1], EParamComment::None);
        // The settings bytes show both nibbles.
        add(Byte2(), EParamComment::Text,
            FormatTd(Text(IDS_CMT_LANGUAGE),
                     {GetLanguageName(m_d.m_nLanguage), GetUpdateRateText(m_d.m_nUpdateRate)}),
            2);
        add(Byte3(), EParamComment::Text, FormatTd(Text(IDS_CMT_MODE), {m_d.m_nMsgChars}), 2);
        add(m_d.m_nMsgCount, EParamComment::Text, Text(IDS_CMT_COUNT));
        add(m_d.m_nFKeyByte, EParamComment::Text,
            FormatTd(Text(IDS_CMT_FKEYS), {m_d.m_nFKeyByte, m_d.m_nFKeyByte}));
        addWord(m_d.m_nMsgStart, FormatTd(Text(IDS_CMT_MSGSTART), {m_d.m_nMsgStart}));
        addWord(m_d.m_nEnableStart, FormatTd(Text(IDS_CMT_ENABLESTART), {m_d.m_nEnableStart}));
        if (m_d.HasPasswordWord())
            addWord(m_d.m_nPassword, Text(IDS_CMT_PASSWORD));
        if (m_d.HasCharSetWord())
            addWord(m_d.m_nCharSet,
                    FormatTd(Text(IDS_CMT_CHARSET), {GetCharSetName(m_d.m_nCharSet)}));
    }

    void DeclareBlock(int a) {
        for (const CParamByte& b : m_aBlock) {
            BeginDecl(a++);
            AppendHex(m_strOut, static_cast<unsigned>(b.nValue), true, b.nDigits);
            switch (b.eComment) {
            case EParamComment::None:
                EndLine();
                break;
            case EParamComment::Text:
                EndComment(b.strComment);
                break;
            case EParamComment::WordLow:
                // A word's low byte has the room of a comment, left blank.
                m_strOut += ";    ";
                m_strOut += kEol;
                break;
            }
        }
    }

    void AssignValue(int a, int nValue) {
        BeginAssign(a);
        AppendHex(m_strOut, static_cast<unsigned>(nValue), true);
        EndLine();
    }

    void AssignBlock(int a) {
        for (const CParamByte& b : m_aBlock) {
            BeginAssign(a++);
            AppendHex(m_strOut, static_cast<unsigned>(b.nValue), true, b.nDigits);
            EndLine();
        }
    }

    void DeclareMessage(int v, int a) {
        AppendFormat(m_strOut, Text(IDS_CMT_MSGHEADER),
                     {v + 1, a, m_d.GetEnableByte(v), m_d.GetEnableBit(v)});
        m_strOut += kEol;
        // Fields are walked row by row, as the editor walks them: a field ends
        // with its row at the latest, so that the declarations cover exactly
        // the message's bytes whatever a file brought in. The format code
        // says which of a field's bytes carry the value.
        for (const CTdCfgRun& run : SplitMessageRuns(m_d.m_abMsgText[v], m_d.m_nMsgChars)) {
            if (run.m_bField)
                DeclareField(run, a);
            else
                DeclareChars(run, a);
            a += run.m_nLength;
        }
    }

    void DeclareChars(const CTdCfgRun& run, int a) {
        for (const char ch : run.m_strText) {
            BeginDecl(a++);
            AppendHex(m_strOut, static_cast<unsigned char>(ch), false);
            EndLine();
        }
    }

    void DeclareField(const CTdCfgRun& run, int a) {
        const int c = run.m_nControl;
        BeginDecl(a);
        AppendHex(m_strOut, static_cast<unsigned>(c), false, 2);
        m_strOut += ";  //";
        if (c & kCtrlEdit)
            AppendFormat(m_strOut, Text(IDS_CMT_EDIT), {a, kEditNotifyBit});
        else
            m_strOut += Text(IDS_CMT_NOEDIT);
        if (c & kCtrlAck)
            AppendFormat(m_strOut, Text(IDS_CMT_ACK), {a, kAckNotifyBit});
        else
            m_strOut += Text(IDS_CMT_NOACK);
        m_strOut += Text((c & kCtrlPassword) ? IDS_CMT_EDITPASSWORD : IDS_CMT_NOPASSWORD);
        m_strOut += kEol;
        // A field cut to one byte at the row end has no format byte.
        if (run.m_nLength < 2)
            return;
        const uint8_t f = run.m_nFormat;
        BeginDecl(a + 1);
        AppendHex(m_strOut, static_cast<unsigned>(f), false, 2);
        m_strOut += ";  //";
        m_strOut += Text(FormatTextId(GetFormatCode(f)));
        AppendFormat(m_strOut, Text(IDS_CMT_DIGITS), {GetFormatDigits(f)});
        m_strOut += kEol;
        const bool bValue = FieldValueBytes(f) > 0;
        int j = a + 2;
        for (const uint8_t nData : run.m_abData) {
            BeginDecl(j);
            AppendHex(m_strOut, nData, false);
            if (j == a + 2 && bValue) {
                m_strOut += ";   //";
                m_strOut += Text(IDS_CMT_VALUE);
                m_strOut += kEol;
            } else {
                EndLine();
            }
            ++j;
        }
    }

    void AssignMessage(int v, int a) {
        for (int k = 0; k < m_d.m_nMsgChars; ++k)
            AssignValue(a + k, m_d.m_abMsgText[v][k]);
    }

    const CTdCfgData& m_d;
    CTdCfgSink& m_sink;
    std::string m_strOut;
    std::string m_astrText[IDS_CMT_VALUE - IDS_CMT_LANGUAGE + 1];
    std::vector<CParamByte> m_aBlock;
    bool m_bOk = true;
};

} // namespace

bool WriteAwlText(const CTdCfgData& d, CTdCfgSink& sink) {
    return CAwlWriter(d, sink).Write();
}
