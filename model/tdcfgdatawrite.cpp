// Writing a record: to any sink, or to its file, which is replaced only once
// the new one is complete.

#include "tdcfgdata.h"
#include "tdcfgfilereplace.h"
#include "tdcfgwriter.h"

#include <string>

bool CTdCfgData::WriteAwl(CTdCfgSink& sink) const {
    if (!IsWritable())
        return false;
    return WriteAwlText(*this, sink);
}

bool CTdCfgData::WriteAwlFile(std::string* pstrReason) const {
    if (pstrReason)
        pstrReason->clear();
    std::string strReason;
    if (!IsWritable(&strReason)) {
        if (pstrReason)
            *pstrReason = "the configuration cannot be written: " + strReason;
        return false;
    }
    CTdCfgFileReplace file(m_strFileName);
    if (!file.Open() || !WriteAwlText(*this, file) || !file.Commit()) {
        if (pstrReason)
            *pstrReason = file.GetError();
        return false;
    }
    return true;
}
