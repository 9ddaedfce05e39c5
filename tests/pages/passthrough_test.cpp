#include "pagefixture.h"
#include "randomconfig.h"
#include "tdcfgsink.h"
#include "tdmodalscript.h"

#include <algorithm>
#include <array>
#include <random>

namespace {

using PassThroughTest = PageTest;

// Index of page 6 among the pages, counted from 0.
constexpr int kPage6 = 5;
constexpr int kPage7 = 6;

// How the three regions lie in the data block.
enum class Layout {
    BlockAtZero,         // block, flags, messages from byte 0, no pointer word
    BlockAbovePointer,   // the block first, behind the pointer word
    BlockAboveNoPointer, // the block first, above byte 0, no pointer word
    MessagesFirst,       // the messages in front of the block
    FlagsBelowBlockSize, // flags first, below the block size: moved on activation
    AsGenerated,         // any order, pointer word or not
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
    case Layout::FlagsBelowBlockSize:
        PlaceRegions(d, {1, 0, 2}, false, Gaps(0));
        // Still clear of the block, which follows the flags.
        d.m_nEnableStart =
            Pick(0, std::min(d.m_nBlockStart - d.GetEnableBytes(), d.GetBlockLength() - 1));
        break;
    case Layout::AsGenerated:
        break;
    }
}

// A file that the wizard wrote goes through every page untouched and comes
// back byte for byte. What the pages change on purpose is the exception:
// flags below the block size move behind the block, and a password that is
// off is not read back from the file.
TEST_F(PassThroughTest, AFileComesBackByteForByte) {
    std::mt19937 rng(2026);
    const std::string strPath = PathOf("td.awl");
    int nRefused = 0;
    for (int i = 0; i < 120; ++i) {
        const auto eLayout = static_cast<Layout>(i % 6);
        CTdCfgData config;
        MakeRandomConfig(config, rng, i % 4 != 0);
        // A five-digit password keeps the user on the password page.
        config.m_nPassword %= 10000;
        // Page 1 refuses a number that no data block can have.
        config.m_nDbNumber = std::clamp(config.m_nDbNumber, 1, 65535);
        ArrangeLayout(config, eLayout, rng);
        config.m_strFileName = strPath;
        std::string strWhy;
        ASSERT_TRUE(config.IsWritable(&strWhy)) << i << ": " << strWhy;
        ASSERT_TRUE(config.WriteAwlFile());
        const std::string strOriginal = ReadText(strPath);
        SCOPED_TRACE(std::to_string(i) + "\n" + strOriginal.substr(0, 1200));

        // What the wizard is to write: the record as read back, with what
        // page 6 changes on activation.
        CTdCfgData expected;
        ASSERT_TRUE(expected.ReadAwlFile(strPath));
        const bool bMoved = expected.m_nEnableStart < expected.GetBlockLength();
        if (bMoved)
            expected.m_nEnableStart = expected.m_nBlockStart + expected.GetBlockLength();
        expected.m_strFileName = strPath;
        const bool bExact = !bMoved && (config.m_bPassword || !config.HasPasswordWord());

        CTdModalScript script;
        CTdCfgWizard& wizard = Start(strPath);
        GoToPage(6);
        if (expected.IsWritable() && expected.m_nBlockStart > 0)
            script.Answer(expected.m_bBlockPointer ? TDID_YES : TDID_NO);
        Next();
        if (!expected.IsWritable()) {
            // Flags moved onto another region: page 6 says so and stays.
            ASSERT_TRUE(bMoved);
            EXPECT_EQ(wizard.GetActiveIndex(), kPage6);
            EXPECT_EQ(script.GetLastText(), "Overlapping addresses");
            ++nRefused;
            m_pWizard.reset();
            continue;
        }
        ASSERT_EQ(wizard.GetActiveIndex(), kPage7);
        Finish();
        EXPECT_FALSE(QtOf(wizard)->isVisible());
        EXPECT_EQ(script.GetLastText().toStdString(),
                  "The file " + strPath + " was created successfully!");
        CTdCfgStringSink sink;
        ASSERT_TRUE(expected.WriteAwl(sink));
        const std::string strWritten = ReadText(strPath);
        EXPECT_EQ(strWritten, sink.m_strText);
        if (bExact) {
            EXPECT_EQ(strWritten, strOriginal);
        }
        m_pWizard.reset();
    }
    // Moved flags landed on the region behind the block now and then.
    EXPECT_GT(nRefused, 0);
}

} // namespace
