#pragma once

#include <string>
#include <string_view>

// Where the writer puts its text. A sink that returns false stops the writer.
class CTdCfgSink {
public:
    virtual ~CTdCfgSink() = default;
    // Takes all of strText; false when it could not be taken whole.
    virtual bool Write(std::string_view strText) = 0;
};

// Collects everything in memory.
class CTdCfgStringSink : public CTdCfgSink {
public:
    bool Write(std::string_view strText) override;
    std::string m_strText;
};
