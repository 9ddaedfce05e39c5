#include "tdcfgsystem.h"

std::FILE* OpenFileForReading(const std::string& strPath) {
    return std::fopen(strPath.c_str(), "rb");
}

std::vector<std::string> GetProgramArguments(int argc, char** argv) {
    return std::vector<std::string>(argv, argv + argc);
}

void SetBinaryStandardStreams() {
    // POSIX streams never translate line ends.
}
