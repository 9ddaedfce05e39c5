#include "pagefixture.h"
#include "randomconfig.h"
#include "tdcfgparambits.h"
#include "tdmodalscript.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

using PassThroughTest = PageTest;

// Index of page 6 among the pages, counted from 0.
constexpr int kPage6 = 5;
constexpr int kPage7 = 6;

// The password the record holds until a file or the user gives one; a
// file whose password is off keeps it from the wizard's record.
constexpr int kDefaultPassword = 6317;

// How the three regions lie in the data block. Flags below the block's
// length move when page 6 shows; the files of FlagsBelowTheBlock say where.
enum class Layout {
    BlockAtZero,         // block, flags, messages from byte 0, no pointer word
    BlockAbovePointer,   // the block first, behind the pointer word
    BlockAboveNoPointer, // the block first, above byte 0, no pointer word
    MessagesFirst,       // the messages in front of the block
    AsGenerated,         // any order, pointer word or not
    kCount
};

void ArrangeLayout(CTdCfgData& d, Layout eLayout, std::mt19937& rng) {
    auto Pick = [&rng](int nLow, int nHigh) {
        return std::uniform_int_distribution<int>(nLow, nHigh)(rng);
    };
    // Gaps of 0..20 bytes, the first one as given.
    auto Gaps = [&](int nFirst) {
        return [&, nFirst, bFirst = true]() mutable {
            const int nGap = bFirst ? nFirst : Pick(0, 20);
            bFirst = false;
            return nGap;
        };
    };
    switch (eLayout) {
    case Layout::BlockAtZero:
        PlaceRegions(d, Pick(0, 1) ? std::array{0, 1, 2} : std::array{0, 2, 1}, false, Gaps(0));
        break;
    case Layout::BlockAbovePointer:
        PlaceRegions(d, {0, 1, 2}, true, Gaps(Pick(0, 30)));
        break;
    case Layout::BlockAboveNoPointer:
        PlaceRegions(d, {0, 2, 1}, false, Gaps(Pick(1, 30)));
        break;
    case Layout::MessagesFirst:
        PlaceRegions(d, Pick(0, 1) ? std::array{2, 0, 1} : std::array{2, 1, 0}, Pick(0, 1) == 1,
                     Gaps(Pick(0, 30)));
        break;
    case Layout::AsGenerated:
    case Layout::kCount:
        break;
    }
}

std::vector<std::string> SplitLines(const std::string& strText) {
    std::vector<std::string> aLines;
    std::istringstream in(strText);
    for (std::string strLine; std::getline(in, strLine);)
        aLines.push_back(strLine);
    return aLines;
}

// Checks that strWritten is strOriginal with the password word at byte
// nWord holding the record's default 0x18AD: both bytes in both sections,
// and nothing else.
void ExpectDefaultPasswordOnly(const std::string& strWritten, const std::string& strOriginal,
                               int nWord) {
    const std::vector<std::string> aWritten = SplitLines(strWritten);
    const std::vector<std::string> aOriginal = SplitLines(strOriginal);
    ASSERT_EQ(aWritten.size(), aOriginal.size());
    const struct {
        std::string strByte; // "VB10 " as the line starts
        const char* pszValue;
    } aBytes[] = {{"VB" + std::to_string(nWord) + " ", "B#16#18;"},
                  {"VB" + std::to_string(nWord + 1) + " ", "B#16#AD;"}};
    for (size_t i = 0; i < aWritten.size(); ++i) {
        if (aWritten[i] == aOriginal[i])
            continue;
        const std::string& strLine = aWritten[i];
        const auto nFirst = strLine.find_first_not_of(' ');
        const auto* pByte = std::find_if(std::begin(aBytes), std::end(aBytes), [&](const auto& b) {
            return nFirst != std::string::npos &&
                   strLine.compare(nFirst, b.strByte.size(), b.strByte) == 0;
        });
        if (pByte == std::end(aBytes)) {
            ADD_FAILURE() << "line " << i + 1 << " changed: " << strLine;
            continue;
        }
        EXPECT_NE(strLine.find(pByte->pszValue), std::string::npos) << strLine;
    }
}

// A file that the wizard wrote goes through every page untouched and comes
// back byte for byte. A password that is off is not read from the file: the
// wizard writes the record's default in its word instead.
TEST_F(PassThroughTest, AFileComesBackByteForByte) {
    std::mt19937 rng(2026);
    const std::string strPath = PathOf("td.awl");
    int nPasswordReplaced = 0;
    for (int i = 0; i < 120; ++i) {
        const auto eLayout = static_cast<Layout>(i % static_cast<int>(Layout::kCount));
        CTdCfgData config;
        do {
            MakeRandomConfig(config, rng, i % 4 != 0);
            ArrangeLayout(config, eLayout, rng);
            // Flags that page 6 moves have a test of their own.
        } while (config.m_nEnableStart < config.GetBlockLength());
        // A five-digit password keeps the user on the password page.
        config.m_nPassword %= 10000;
        // Page 1 refuses a number that no data block can have.
        config.m_nDbNumber = std::clamp(config.m_nDbNumber, 1, 65535);
        config.m_strFileName = strPath;
        std::string strWhy;
        ASSERT_TRUE(config.IsWritable(&strWhy)) << i << ": " << strWhy;
        ASSERT_TRUE(config.WriteAwlFile());
        const std::string strOriginal = ReadText(strPath);
        SCOPED_TRACE(std::to_string(i) + "\n" + strOriginal.substr(0, 1200));

        CTdModalScript script;
        Start(strPath);
        GoToPage(6);
        if (config.m_nBlockStart > 0)
            script.Answer(config.m_bBlockPointer ? TDID_YES : TDID_NO);
        Next();
        ASSERT_EQ(Driver().GetActivePage(), kPage7);
        Finish();
        // The wizard has closed.
        EXPECT_EQ(Driver().GetActivePage(), -1);
        EXPECT_EQ(script.GetLastText().toStdString(),
                  "The file " + strPath + " was created successfully!");
        const std::string strWritten = ReadText(strPath);
        if (config.m_bPassword || !config.HasPasswordWord()) {
            EXPECT_EQ(strWritten, strOriginal);
        } else {
            ExpectDefaultPasswordOnly(strWritten, strOriginal,
                                      config.GetBlockAddress() + kParamPassword);
            nPasswordReplaced += config.m_nPassword != kDefaultPassword ? 1 : 0;
        }
        m_pWizard.reset();
    }
    // The password's exception was met with a password other than the default.
    EXPECT_GT(nPasswordReplaced, 0);
}

// Flags that would lie inside a block at byte 0 move directly behind the
// block when page 6 shows, wherever the block starts; the wizard writes
// them there, or page 6 refuses when they land on the messages.
TEST_F(PassThroughTest, FlagsBelowTheBlock) {
    const struct {
        const char* pszFile; // in tests/data: flags at byte 2, a 10-byte block at byte 4
        const char* pszWant; // in tests/data: what the wizard writes; null when refused
    } aCases[] = {
        // Messages at byte 32: the flags go to byte 14.
        {"flags-below-block.awl", "flags-below-block-moved.awl"},
        // Messages at byte 14: the flags would land on them.
        {"flags-below-block-on-messages.awl", nullptr},
    };
    const std::string strPath = PathOf("td.awl");
    for (const auto& c : aCases) {
        SCOPED_TRACE(c.pszFile);
        {
            std::ofstream out(strPath, std::ios::binary | std::ios::trunc);
            out << ReadText(std::string(TDWIZARD_TEST_DATA "/") + c.pszFile);
        }
        CTdModalScript script;
        Start(strPath);
        GoToPage(6);
        // No pointer word for the block at byte 4; a refused layout asks nothing.
        if (c.pszWant)
            script.Answer(TDID_NO);
        Next();
        if (!c.pszWant) {
            EXPECT_EQ(Driver().GetActivePage(), kPage6);
            EXPECT_EQ(script.GetLastText(), "Overlapping addresses");
        } else {
            ASSERT_EQ(Driver().GetActivePage(), kPage7);
            Finish();
            EXPECT_EQ(Driver().GetActivePage(), -1);
            EXPECT_EQ(ReadText(strPath), ReadText(std::string(TDWIZARD_TEST_DATA "/") + c.pszWant));
        }
        m_pWizard.reset();
    }
}

} // namespace
