#include "tdcfgjsonparse.h"

#include "tdcfgjsonreader.h"

#include <cstdlib>
#include <vector>

using nlohmann::ordered_json;

namespace {

// Builds the document through the library's SAX interface, keeping the
// path of every open container so that a duplicate key can be named.
class CDocumentBuilder : public nlohmann::json_sax<ordered_json> {
public:
    CDocumentBuilder(ordered_json& doc, CTdCfgJsonError* pError) : m_doc(doc), m_pError(pError) {}

    bool null() override { return Put(nullptr); }
    bool boolean(bool b) override { return Put(b); }
    bool number_integer(number_integer_t n) override { return Put(n); }
    bool number_unsigned(number_unsigned_t n) override { return Put(n); }
    bool number_float(number_float_t f, const string_t&) override { return Put(f); }
    bool string(string_t& str) override { return Put(std::move(str)); }
    bool binary(binary_t& ab) override { return Put(ordered_json::binary(std::move(ab))); }

    bool start_object(std::size_t) override { return Open(ordered_json::object()); }
    bool start_array(std::size_t) override { return Open(ordered_json::array()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool key(string_t& strKey) override {
        const CFrame& frame = m_aStack.back();
        m_strKeyPath = CTdCfgJsonReader::Join(frame.m_strPath, strKey);
        if (frame.m_pValue->contains(strKey)) {
            m_pError->m_strPath = m_strKeyPath;
            m_pError->m_strReason = "duplicate key";
            return false;
        }
        m_strKey = std::move(strKey);
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const ordered_json::exception& ex) override {
        // The library's text reads "[json.exception.parse_error.101] parse
        // error at line 2, column 16: syntax error ..."; keep the place as
        // numbers and the reason after it.
        std::string strWhat = ex.what();
        const size_t nLine = strWhat.find("at line ");
        const size_t nColumn = strWhat.find(", column ", nLine);
        if (nLine != std::string::npos && nColumn != std::string::npos) {
            m_pError->m_nLine = std::atoi(strWhat.c_str() + nLine + 8);
            m_pError->m_nColumn = std::atoi(strWhat.c_str() + nColumn + 9);
            if (const size_t nReason = strWhat.find(": ", nColumn); nReason != std::string::npos)
                strWhat.erase(0, nReason + 2);
        } else if (const size_t nPos = strWhat.find("] "); nPos != std::string::npos) {
            strWhat.erase(0, nPos + 2);
        }
        m_pError->m_strReason = strWhat;
        return false;
    }

private:
    struct CFrame {
        ordered_json* m_pValue;
        std::string m_strPath;
    };

    // Places a value where the parser is: the whole document, the next
    // element of an array or the value of the last key.
    ordered_json* Place(ordered_json&& value, std::string* pstrPath) {
        if (m_aStack.empty()) {
            m_doc = std::move(value);
            pstrPath->clear();
            return &m_doc;
        }
        ordered_json& parent = *m_aStack.back().m_pValue;
        if (parent.is_array()) {
            *pstrPath = CTdCfgJsonReader::Index(m_aStack.back().m_strPath, parent.size());
            parent.push_back(std::move(value));
            return &parent.back();
        }
        *pstrPath = m_strKeyPath;
        ordered_json& slot = parent[m_strKey];
        slot = std::move(value);
        return &slot;
    }

    bool Put(ordered_json&& value) {
        std::string strPath;
        Place(std::move(value), &strPath);
        return true;
    }

    bool Open(ordered_json&& container) {
        std::string strPath;
        ordered_json* pValue = Place(std::move(container), &strPath);
        m_aStack.push_back({pValue, std::move(strPath)});
        return true;
    }

    bool Close() {
        m_aStack.pop_back();
        return true;
    }

    ordered_json& m_doc;
    CTdCfgJsonError* m_pError;
    std::vector<CFrame> m_aStack;
    std::string m_strKey;
    std::string m_strKeyPath;
};

} // namespace

bool ParseJsonText(std::string_view strText, ordered_json* pDoc, CTdCfgJsonError* pError) {
    ordered_json doc;
    CTdCfgJsonError error;
    error.m_strReason = "not JSON";
    CDocumentBuilder builder(doc, &error);
    if (!ordered_json::sax_parse(strText, &builder)) {
        *pError = std::move(error);
        return false;
    }
    *pDoc = std::move(doc);
    return true;
}
