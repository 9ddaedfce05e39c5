#pragma once

// Runs tdcfg in-process, as its main() would, and keeps what it printed.

#include "tdcfgcli.h"
#include "tdcfgdata.h"
#include "tdcfgsink.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

struct CCliRun {
    int m_nStatus = -1;
    std::string m_strOut;
    std::string m_strErr;
};

// strInput is what the run reads as standard input ("-").
inline CCliRun RunCli(std::initializer_list<std::string> astrArgs,
                      const std::string& strInput = "") {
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
class CTempDir {
public:
    CTempDir() {
        m_path = std::filesystem::temp_directory_path() /
                 ("tdcfg_test_" + std::to_string(::getpid()) + "_" + std::to_string(s_nNext++));
        std::filesystem::create_directories(m_path);
    }
    ~CTempDir() {
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    std::string Path(const std::string& strName) const { return (m_path / strName).string(); }

private:
    static inline int s_nNext = 0;
    std::filesystem::path m_path;
};

inline void WriteText(const std::string& strPath, const std::string& strText) {
    std::ofstream(strPath, std::ios::binary) << strText;
}

inline std::string ReadText(const std::string& strPath) {
    std::ifstream in(strPath, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The writer's text of a record.
inline std::string AwlText(const CTdCfgData& d) {
    CTdCfgStringSink sink;
    EXPECT_TRUE(d.WriteAwl(sink));
    return sink.m_strText;
}
