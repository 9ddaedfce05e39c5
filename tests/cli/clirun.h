#pragma once

// Runs tdcfg in-process, as its main() would, and keeps what it printed.

#include "tdcfgcli.h"
#include "tdcfgdata.h"
#include "tdcfgsink.h"
#include "testdir.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

struct CCliRun {
    int m_nStatus = -1;
    std::string m_strOut;
    std::string m_strErr;
};

// strInput is what the run reads as standard input ("-").
inline CCliRun RunCli(const std::vector<std::string>& astrArgs, const std::string& strInput = "") {
    std::vector<const char*> apsz = {"tdcfg"};
    for (const std::string& s : astrArgs)
        apsz.push_back(s.c_str());
    std::istringstream in(strInput);
    std::ostringstream out, err;
    CCliRun run;
    run.m_nStatus = RunTdcfg(static_cast<int>(apsz.size()), apsz.data(), in, out, err);
    run.m_strOut = out.str();
    run.m_strErr = err.str();
    return run;
}

// A directory of its own under the temporary directory, removed at the end.
class CTempDir : public CTestDir {
public:
    CTempDir() : CTestDir("tdcfg_test") {}
};

inline void WriteText(const std::string& strPath, const std::string& strText) {
    CTestDir::Put(strPath, strText);
}

inline std::string ReadText(const std::string& strPath) {
    return CTestDir::Read(strPath);
}

// The writer's text of a record.
inline std::string AwlText(const CTdCfgData& d) {
    CTdCfgStringSink sink;
    EXPECT_TRUE(d.WriteAwl(sink));
    return sink.m_strText;
}
