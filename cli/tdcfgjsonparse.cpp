#include "tdcfgjsonparse.h"

#include "tdcfgjsonreader.h"

#include <cstdlib>
#include <vector>

using nlohmann::ordered_json;

namespace {

// Deepest nesting of objects and arrays taken. A document is five levels
// deep; far deeper input only makes the parser hold more, never a document.
constexpr size_t kMaxDepth = 64;

// Builds the document through the library's SAX interface. Each open
// container keeps only its own key or index; a path is put together only
// when a message needs it, so that memory grows with the input, not with
// the square of its depth.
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
        if (m_aStack.back().m_pValue->contains(strKey)) {
            m_pError->m_strPath = CTdCfgJsonReader::Join(PathOf(m_aStack.size()), strKey);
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
        } else {
            if (const size_t nPos = strWhat.find("] "); nPos != std::string::npos)
                strWhat.erase(0, nPos + 2);
            // A value the parser cannot hold ("number overflow parsing
            // '1e999'") comes without a place: name the value's path.
            m_pError->m_strPath = NextPath();
        }
        m_pError->m_strReason = strWhat;
        return false;
    }

private:
    struct CFrame {
        ordered_json* m_pValue;
        std::string m_strKey; // its key in the object that holds it
        size_t m_nIndex = 0;  // its index in the array that holds it
    };

    // The path of the container m_aStack[nFrames - 1], "" for the document.
    std::string PathOf(size_t nFrames) const {
        std::string strPath;
        for (size_t i = 1; i < nFrames; ++i) {
            strPath = m_aStack[i - 1].m_pValue->is_array()
                          ? CTdCfgJsonReader::Index(strPath, m_aStack[i].m_nIndex)
                          : CTdCfgJsonReader::Join(strPath, m_aStack[i].m_strKey);
        }
        return strPath;
    }

    // The path of the value the parser reads next; "document" for the whole.
    std::string NextPath() const {
        if (m_aStack.empty())
            return "document";
        const ordered_json& parent = *m_aStack.back().m_pValue;
        const std::string strPath = PathOf(m_aStack.size());
        return parent.is_array() ? CTdCfgJsonReader::Index(strPath, parent.size())
                                 : CTdCfgJsonReader::Join(strPath, m_strKey);
    }

    // Places a value where the parser is: the whole document, the next
    // element of an array or the value of the last key.
    ordered_json* Place(ordered_json&& value) {
        if (m_aStack.empty()) {
            m_doc = std::move(value);
            return &m_doc;
        }
        ordered_json& parent = *m_aStack.back().m_pValue;
        if (parent.is_array()) {
            parent.push_back(std::move(value));
            return &parent.back();
        }
        ordered_json& slot = parent[m_strKey];
        slot = std::move(value);
        return &slot;
    }

    bool Put(ordered_json&& value) {
        Place(std::move(value));
        return true;
    }

    bool Open(ordered_json&& container) {
        if (m_aStack.size() >= kMaxDepth) {
            m_pError->m_strPath = NextPath();
            m_pError->m_strReason =
                "nested deeper than " + std::to_string(kMaxDepth) + " levels of objects and lists";
            return false;
        }
        CFrame frame;
        if (!m_aStack.empty()) {
            if (m_aStack.back().m_pValue->is_array())
                frame.m_nIndex = m_aStack.back().m_pValue->size();
            else
                frame.m_strKey = m_strKey;
        }
        frame.m_pValue = Place(std::move(container));
        m_aStack.push_back(std::move(frame));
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
