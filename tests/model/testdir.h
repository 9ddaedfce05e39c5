#pragma once

// A directory of its own under the system's temporary directory, removed
// with everything in it at the end. Names and paths are UTF-8 on every
// system, as the model takes them.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <set>
#include <string>
#include <system_error>

inline std::filesystem::path PathFromUtf8(const std::string& strUtf8) {
    return std::filesystem::path(std::u8string(strUtf8.begin(), strUtf8.end()));
}

inline std::string Utf8FromPath(const std::filesystem::path& path) {
    const std::u8string str = path.u8string();
    return std::string(str.begin(), str.end());
}

class CTestDir {
public:
    explicit CTestDir(const std::string& strStem = "tdwizard-test") {
        std::random_device random;
        std::error_code ec;
        do {
            m_path =
                std::filesystem::temp_directory_path() / (strStem + "-" + std::to_string(random()));
        } while (!std::filesystem::create_directory(m_path, ec) && !ec);
    }
    ~CTestDir() {
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    CTestDir(const CTestDir&) = delete;
    CTestDir& operator=(const CTestDir&) = delete;

    std::string GetPath() const { return Utf8FromPath(m_path); }
    std::string Path(const std::string& strName) const {
        return Utf8FromPath(m_path / PathFromUtf8(strName));
    }

    // The names in the directory, in UTF-8.
    std::set<std::string> Entries() const {
        std::set<std::string> aNames;
        for (const auto& entry : std::filesystem::directory_iterator(m_path))
            aNames.insert(Utf8FromPath(entry.path().filename()));
        return aNames;
    }

    static std::string Read(const std::string& strPath) {
        std::ifstream in(PathFromUtf8(strPath), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    static void Put(const std::string& strPath, const std::string& strText) {
        std::ofstream(PathFromUtf8(strPath), std::ios::binary) << strText;
    }

private:
    std::filesystem::path m_path;
};
