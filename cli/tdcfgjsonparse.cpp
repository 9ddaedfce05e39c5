#include "tdcfgjsonparse.h"

using nlohmann::ordered_json;

namespace {

// The library's own DOM builder, keeping the parse error's text instead of
// throwing it. sax_parse calls the handler through its own type, so this
// parse_error is the one called.
class CDomParser : public nlohmann::detail::json_sax_dom_parser<ordered_json> {
public:
    CDomParser(ordered_json& doc, std::string* pstrError)
        : json_sax_dom_parser(doc, false), m_pstrError(pstrError) {}

    template <class Exception>
    bool parse_error(std::size_t, const std::string&, const Exception& ex) {
        std::string strWhat = ex.what();
        // Drop the library's "[json.exception.parse_error.101] " prefix.
        if (const size_t nPos = strWhat.find("] "); nPos != std::string::npos)
            strWhat.erase(0, nPos + 2);
        *m_pstrError = strWhat;
        return false;
    }

private:
    std::string* m_pstrError;
};

} // namespace

bool ParseJsonText(std::string_view strText, ordered_json* pDoc, std::string* pstrError) {
    ordered_json doc;
    std::string strError = "not JSON";
    CDomParser parser(doc, &strError);
    if (!ordered_json::sax_parse(strText, &parser) || doc.is_discarded()) {
        *pstrError = strError;
        return false;
    }
    *pDoc = std::move(doc);
    return true;
}
