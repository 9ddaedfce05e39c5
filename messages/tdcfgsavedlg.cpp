#include "tdcfgsavedlg.h"

#include "tdcfgfilecheck.h"
#include "tdcfgtext.h"
#include "tdcfgtrmark.h"
#include "tdmodal.h"
#include "tdtranslation.h"

#include <filesystem>
#include <system_error>

bool AskTdCfgSavePath(const std::string& strFailed, std::string& strPath) {
    CTdFileRequest request;
    request.bSave = true;
    // A name typed without an extension gets .awl; *.awl also finds .AWL
    // files on case-sensitive file systems.
    request.strDefaultSuffix = "awl";
    request.astrFilters = {
        TranslateTd("CTdCfgSaveDlg", TD_TR("CTdCfgSaveDlg", "AWL files (*.awl)")),
        TranslateTd("CTdCfgSaveDlg", TD_TR("CTdCfgSaveDlg", "All files (*)"))};
    if (!strFailed.empty()) {
        std::error_code ec;
        const std::filesystem::path failed = std::filesystem::absolute(strFailed, ec);
        const std::filesystem::path folder = failed.parent_path();
        if (!ec && std::filesystem::is_directory(folder, ec)) {
            request.strFolder = folder.string();
            // The failed name is offered again, unless it names a folder.
            if (!std::filesystem::is_directory(failed, ec))
                request.strName = failed.filename().string();
        }
    }
    for (;;) {
        if (!TdAskFile(request, strPath))
            return false;
        if (!TdCfgPathExists(strPath))
            return true;
        const std::string strAsk = FillTdText(
            TranslateTd("CTdCfgSaveDlg",
                        TD_TR("CTdCfgSaveDlg", "%1 already exists.\nDo you want to replace it?")),
            {strPath});
        if (TdMessageBox(strAsk, TDMB_YESNO | TDMB_ICONEXCLAMATION) == TDID_YES)
            return true;
        // Asked again where the user was, with the name just declined.
        const std::filesystem::path chosen(strPath);
        request.strFolder = chosen.parent_path().string();
        request.strName = chosen.filename().string();
    }
}
