#include "appdriver.h"
#include "tdcfgdata.h"
#include "tdmodalscript.h"
#include "tdwizardsheet.h"

#include <QFileInfo>

#include <filesystem>

namespace {

using AcceptanceTest = AppDriverTest;

// Cancel (and Escape) on any page ends the program without writing or
// changing a file, with or without a file argument.
TEST_F(AcceptanceTest, CancelOnEveryPageWritesNothing) {
    const std::string strExisting = PathOf("TD.AWL");
    CTdCfgData data;
    data.m_nDbNumber = 4;
    data.m_nMsgCount = 2;
    data.m_strFileName = strExisting;
    ASSERT_TRUE(data.WriteAwlFile());
    const std::string strBefore = ReadFile(strExisting);
    const std::string strNew = PathOf("new.awl");

    for (int nPage = 1; nPage <= 7; ++nPage) {
        for (const bool bWithFile : {false, true}) {
            for (const bool bEscape : {false, true}) {
                SCOPED_TRACE(testing::Message() << "page " << nPage << (bWithFile ? ", file" : "")
                                                << (bEscape ? ", Escape" : ", Cancel"));
                CTdModalScript script;
                std::vector<std::string> aArgs;
                if (bWithFile)
                    aArgs.push_back(strExisting);
                EXPECT_TRUE(RunApp(aArgs, [&] {
                    if (!bWithFile)
                        Type(QString::fromStdString(strNew));
                    // Enter presses Next on every page but the last.
                    for (int i = 1; i < nPage; ++i)
                        Key(Qt::Key_Return);
                    ASSERT_EQ(Sheet()->GetActiveIndex(), nPage - 1);
                    if (bEscape)
                        Key(Qt::Key_Escape);
                    else
                        Click(QStringLiteral("Cancel"));
                }));
                EXPECT_TRUE(script.GetBoxes().empty());
                EXPECT_EQ(ReadFile(strExisting), strBefore);
                EXPECT_FALSE(std::filesystem::exists(strNew));
            }
        }
    }
}

} // namespace
