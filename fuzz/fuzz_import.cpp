// libFuzzer target for import's JSON path. Any input must either be refused
// with a reason, or give a record that the writer writes, that reads back,
// and whose exported document imports to the same file again.

#include "tdcfgexport.h"
#include "tdcfgimport.h"
#include "tdcfgjsonparse.h"
#include "tdcfgreadresult.h"
#include "tdcfgsink.h"
#include "tdcfgvalidation.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void Check(bool bOk, const char* pszWhat) {
    if (!bOk) {
        std::fprintf(stderr, "check failed: %s\n", pszWhat);
        std::abort();
    }
}

// The file that import writes for a document, or empty when it refuses it.
std::string ImportText(std::string_view strText) {
    nlohmann::ordered_json doc;
    CTdCfgJsonError parseError;
    if (!ParseJsonText(strText, &doc, &parseError)) {
        Check(!parseError.m_strReason.empty(), "a refused text has a reason");
        Check((parseError.m_nLine > 0) != !parseError.m_strPath.empty(),
              "a refused text has a place or a path");
        return {};
    }
    CTdCfgData d;
    std::string strError;
    if (!ImportJson(doc, d, &strError)) {
        Check(!strError.empty(), "a refused document has a reason");
        return {};
    }
    Check(ValidateConfig(d).empty(), "an imported record passes the checks");
    CTdCfgStringSink sink;
    Check(d.WriteAwl(sink), "an imported record can be written");
    return sink.m_strText;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize) {
    const std::string strFile =
        ImportText(std::string_view(reinterpret_cast<const char*>(pData), nSize));
    if (strFile.empty())
        return 0;
    CTdCfgData read;
    CTdCfgReadResult result;
    Check(read.ReadAwl(strFile, &result), "the written file reads back");
    nlohmann::ordered_json doc;
    std::string strError;
    Check(ExportJson(read, result.m_nPasswordWord, &doc, &strError), "the file exports");
    Check(ImportText(DumpJson(doc)) == strFile, "the exported document imports to the same file");
    return 0;
}
