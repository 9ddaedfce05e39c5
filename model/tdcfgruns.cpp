/*
 * Converts between a message's raw bytes and runs of text and embedded fields. SplitMessageRuns
 * walks each row from column 0 and starts a field at every byte below kFirstChar.
 * ComposeMessageRuns lays runs back end to end in a blank-filled copy and writes the message only
 * once every run fits, so a refusal leaves it unchanged and CTdCfgRunError names the run and the
 * fault.
 */
#include "tdcfgruns.h"

#include <algorithm>
#include <array>

bool CTdCfgRun::IsWhole() const {
    // Text runs are always whole; a field is whole when its stored length equals the length its
    // format byte calls for.
    return !m_bField || m_nLength == FieldLength(m_nFormat);
}

std::vector<CTdCfgRun> SplitMessageRuns(TdConstMessage msg, int nChars) {
    std::vector<CTdCfgRun> aRuns;
    // Only whole rows count: with 20-byte rows, nChars 40 gives 2 rows, 20 or 30 gives 1, and a
    // negative value gives 0.
    const int nRows = std::clamp(nChars, 0, kMessageBytes) / kRowBytes;
    for (int r = 0; r < nRows; ++r) {
        TdConstRow row = GetConstMessageRow(msg, r);
        for (int c = 0; c < kRowBytes;) {
            CTdCfgRun run;
            run.m_nRow = r;
            run.m_nColumn = c;
            if (row[c] >= kFirstChar) {
                while (c < kRowBytes && row[c] >= kFirstChar)
                    run.m_strText += static_cast<char>(row[c++]);
                run.m_nLength = static_cast<int>(run.m_strText.size());
            } else {
                run.m_bField = true;
                run.m_nControl = row[c];
                // A control byte in the row's last column has no format byte inside the row, so 0
                // stands in for it.
                run.m_nFormat = c + 1 < kRowBytes ? row[c + 1] : 0;
                const int nEnd = GetFieldEnd(row, c);
                run.m_nLength = nEnd - c;
                for (int k = c + 2; k < nEnd; ++k)
                    run.m_abData.push_back(row[k]);
                c = nEnd;
            }
            aRuns.push_back(std::move(run));
        }
    }
    return aRuns;
}

std::string CTdCfgRunError::Describe() const {
    switch (m_eFault) {
    case ETdCfgRunFault::BadRow:
        return "row out of order or beyond the message";
    case ETdCfgRunFault::NotCharacter:
        return "a character below 0x20";
    case ETdCfgRunFault::BadControl:
        return "control byte is not below 0x20";
    case ETdCfgRunFault::TooMuchData:
        return "more data bytes than the field holds";
    case ETdCfgRunFault::NoRoom:
        // The column is shown counted from 1: a 6-byte run at index 16 reads "from column 17, but
        // the row has 4 left".
        return "needs " + std::to_string(m_nLength) + (m_nLength == 1 ? " byte" : " bytes") +
               " from column " + std::to_string(m_nColumn + 1) + ", but the row has " +
               std::to_string(std::max(0, kRowBytes - m_nColumn)) + " left";
    }
    return "";
}

bool ComposeMessageRuns(std::span<const CTdCfgRun> runs, TdMessage msg, int nChars,
                        CTdCfgRunError* pError) {
    std::array<uint8_t, kMessageBytes> abOut;
    // The work is done in a blank copy, so the message is written only after every run has passed
    // its checks.
    abOut.fill(kBlank);
    const int nRows = std::clamp(nChars, 0, kMessageBytes) / kRowBytes;
    int nRow = 0;
    int nColumn = 0;
    for (size_t i = 0; i < runs.size(); ++i) {
        const CTdCfgRun& run = runs[i];
        auto Fail = [&](ETdCfgRunFault eFault, int nLength) {
            if (pError)
                *pError = {i, eFault, nColumn, nLength};
            return false;
        };
        if (run.m_nRow < nRow || run.m_nRow >= nRows)
            return Fail(ETdCfgRunFault::BadRow, 0);
        // A new row restarts at column 0, whatever the run's own m_nColumn says.
        if (run.m_nRow != nRow) {
            nRow = run.m_nRow;
            nColumn = 0;
        }
        const int nLength =
            run.m_bField ? FieldLength(run.m_nFormat) : static_cast<int>(run.m_strText.size());
        if (run.m_bField) {
            if (run.m_nControl >= kFirstChar)
                return Fail(ETdCfgRunFault::BadControl, nLength);
            // The control and format bytes take two of the field's bytes, which leaves nLength - 2
            // for data.
            if (run.m_abData.size() > static_cast<size_t>(nLength - 2))
                return Fail(ETdCfgRunFault::TooMuchData, nLength);
        } else if (std::any_of(run.m_strText.begin(), run.m_strText.end(), [](char ch) {
                       return static_cast<unsigned char>(ch) < kFirstChar;
                   })) {
            return Fail(ETdCfgRunFault::NotCharacter, nLength);
        }
        // For example, 6 bytes at column 16 of a 20-byte row leave only 4, so the run gets NoRoom.
        if (nLength > kRowBytes - nColumn)
            return Fail(ETdCfgRunFault::NoRoom, nLength);
        uint8_t* p = abOut.data() + static_cast<ptrdiff_t>(nRow) * kRowBytes + nColumn;
        if (run.m_bField) {
            // Zeroing first makes any data bytes the run lacks come out as 0.
            std::fill(p, p + nLength, uint8_t{0});
            p[0] = run.m_nControl;
            p[1] = run.m_nFormat;
            std::copy(run.m_abData.begin(), run.m_abData.end(), p + 2);
        } else {
            std::copy(run.m_strText.begin(), run.m_strText.end(), p);
        }
        nColumn += nLength;
    }
    std::copy(abOut.begin(), abOut.end(), msg.begin());
    return true;
}
