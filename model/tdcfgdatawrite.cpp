// Writing a record: to any sink, or to its file, which is replaced only once
// the new one is complete.

#include "tdcfgdata.h"
#include "tdcfgfilereplace.h"
#include "tdcfgtext.h"
#include "tdcfgtrmark.h"
#include "tdcfgwriter.h"

#include <string>

bool CTdCfgData::WriteAwl(CTdCfgSink& sink) const {
    // Checks the record first, so WriteAwlText never sees a record that IsWritable refuses; this
    // overload gives no reason.
    if (!IsWritable())
        return false;
    return WriteAwlText(*this, sink);
}

bool CTdCfgData::WriteAwlFile(CTdCfgText* pReason) const {
    if (pReason)
        *pReason = {};
    std::string strReason;
    if (!IsWritable(&strReason)) {
        if (pReason)
            *pReason = {TD_TR("TdCfgReasons", "the configuration cannot be written: %1"),
                        {strReason}};
        return false;
    }
    CTdCfgFileReplace file(m_strFileName);
    // Open, write and commit run in order and stop at the first failure. The file object's error
    // text then becomes the reason.
    if (!file.Open() || !WriteAwlText(*this, file) || !file.Commit()) {
        if (pReason)
            *pReason = file.GetErrorText();
        return false;
    }
    return true;
}

bool CTdCfgData::WriteAwlFile(std::string* pstrReason) const {
    CTdCfgText reason;
    const bool bOk = WriteAwlFile(&reason);
    if (pstrReason)
        *pstrReason = reason.Fill();
    return bOk;
}
