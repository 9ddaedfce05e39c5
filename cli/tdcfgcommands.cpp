#include "tdcfgcommands.h"

#include "tdcfgexport.h"
#include "tdcfgimport.h"
#include "tdcfgjsonparse.h"
#include "tdcfgload.h"
#include "tdcfgreport.h"
#include "tdcfgshow.h"
#include "tdcfgsymbols.h"
#include "tdcfgsystem.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {

// Reads the file, or says why not on err.
bool Load(const std::string& strFile, CTdCfgData& d, CTdCfgReadResult& result, std::ostream& err) {
    std::string strDiag;
    if (LoadAwlFile(strFile, d, result, &strDiag))
        return true;
    err << strDiag << '\n';
    return false;
}

// Keeps what the writer reports instead of showing it.
class CKeepReport : public CTdCfgReport {
public:
    void ReportError(int, const std::string& strDetail) override { m_strDetail = strDetail; }
    std::string m_strDetail;
};

} // namespace

namespace {

// Reads the file and writes what fnWrite makes of it; 1 when it cannot be read.
int RunWriter(const std::string& strFile, std::ostream& out, std::ostream& err,
              void (*fnWrite)(const CTdCfgData&, std::ostream&)) {
    CTdCfgData d;
    CTdCfgReadResult result;
    if (!Load(strFile, d, result, err))
        return 1;
    fnWrite(d, out);
    return 0;
}

} // namespace

int RunShow(const std::string& strFile, std::ostream& out, std::ostream& err) {
    return RunWriter(strFile, out, err, WriteShow);
}

int RunSymbols(const std::string& strFile, std::ostream& out, std::ostream& err) {
    return RunWriter(strFile, out, err, WriteSymbols);
}

int RunExport(const std::string& strFile, std::ostream& out, std::ostream& err) {
    CTdCfgData d;
    CTdCfgReadResult result;
    if (!Load(strFile, d, result, err))
        return 1;
    nlohmann::ordered_json doc;
    std::string strError;
    if (!ExportJson(d, result.m_nPasswordWord, &doc, &strError)) {
        err << strFile << ": " << strError << '\n';
        return 1;
    }
    out << doc.dump(2) << '\n';
    return 0;
}

int RunImport(const std::string& strJson, const std::string& strOut, std::ostream& err) {
    // By its UTF-8 name on every system.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(OpenFileForReading(strJson), std::fclose);
    std::string strText;
    char achBuf[65536];
    for (size_t n; file && (n = std::fread(achBuf, 1, sizeof achBuf, file.get())) > 0;)
        strText.append(achBuf, n);
    if (!file || std::ferror(file.get())) {
        err << strJson << ": cannot be read: " << std::strerror(errno) << '\n';
        return 1;
    }
    nlohmann::ordered_json doc;
    std::string strError;
    CTdCfgData d;
    if (!ParseJsonText(strText, &doc, &strError) || !ImportJson(doc, d, &strError)) {
        err << strJson << ": " << strError << '\n';
        return 1;
    }
    d.m_strFileName = strOut;
    CKeepReport report;
    CTdCfgReport* pPrevious = SetTdCfgReport(&report);
    const bool bWritten = d.WriteAwlFile();
    SetTdCfgReport(pPrevious);
    if (!bWritten) {
        err << strOut << ": cannot be written: " << report.m_strDetail << '\n';
        return 1;
    }
    return 0;
}
