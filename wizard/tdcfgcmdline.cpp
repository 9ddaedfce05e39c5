#include "tdcfgcmdline.h"

std::string FindTdCfgFileArg(const std::vector<std::string>& aArgs, bool bSlashSwitches) {
    for (const std::string& strArg : aArgs) {
        const bool bSwitch =
            !strArg.empty() && (strArg[0] == '-' || (bSlashSwitches && strArg[0] == '/'));
        if (!bSwitch)
            return strArg;
    }
    return {};
}
