// The programs whose peak memory bench_memory compares, by the first
// argument:
//   count        prints how many widgets the wizard has;
//   write PATH   writes the largest configuration to PATH;
//   bare N       shows a bare QDialog with N widgets until it is painted;
//   wizard PATH  starts the wizard with the file PATH, as the program does
//                with a file argument, and goes on to the message editor
//                page until that is painted.
// Qt runs on its offscreen platform. Exits with 0 when done.

#include "baredialog.h"
#include "largestconfig.h"
#include "tdcfgwizard.h"
#include "tdqtresources.h"
#include "tdqtwindow.h"
#include "tdresources.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

bool ShowWizardOnLastPage(const std::string& strPath) {
    InitTdResources();
    CTdCfgWizard sheet(false, strPath);
    if (!ShowUntilPainted(*GetTdQtSheet(sheet), *GetTdQtWidget(*sheet.GetPage(0))))
        return false;
    const int nLast = sheet.GetPageCount() - 1;
    CTdPage* pLast = sheet.GetPage(nLast);
    GetTdQtWidget(*pLast)->hide();
    return sheet.SetActivePage(nLast) &&
           ShowUntilPainted(*GetTdQtSheet(sheet), *GetTdQtWidget(*pLast));
}

} // namespace

int main(int argc, char** argv) {
    const std::string strMode = argc > 1 ? argv[1] : "";
    const std::string strArg = argc > 2 ? argv[2] : "";
    if (strMode == "write") {
        CTdCfgData data = MakeLargestConfiguration(false);
        data.m_strFileName = strArg;
        return data.WriteAwlFile() ? 0 : 1;
    }
    SetUpOffscreenQt();
    QApplication app(argc, argv);
    if (strMode == "count") {
        // The pages build their controls when the sheet first shows a page.
        CTdCfgWizard sheet(true);
        sheet.SetActivePage(0);
        std::printf("%d\n", CountWidgets(*GetTdQtSheet(sheet)));
        return 0;
    }
    if (strMode == "bare") {
        std::unique_ptr<QDialog> pDialog = MakeBareDialog(std::atoi(strArg.c_str()));
        return ShowUntilPainted(*pDialog, *pDialog) ? 0 : 1;
    }
    if (strMode == "wizard")
        return ShowWizardOnLastPage(strArg) ? 0 : 1;
    std::fprintf(stderr, "usage: bench_memchild count | write PATH | bare N | wizard PATH\n");
    return 2;
}
