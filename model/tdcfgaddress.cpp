/*
 * Turns data-block byte numbers into the DBB, DBW, DBD and DBX text forms. It also works out where
 * an embedded field's control byte, value and notification bits lie, as an offset from the
 * message's first byte.
 */
#include "tdcfgaddress.h"

#include "tdcfgmessage.h"

std::string FormatByteAddress(int n) {
    return "DBB" + std::to_string(n);
}

std::string FormatValueAddress(int n, int nBytes) {
    // Any nBytes other than 4, including 0 for a field with no value, gives the word form DBW.
    return (nBytes == 4 ? "DBD" : "DBW") + std::to_string(n);
}

std::string FormatBitAddress(int n, int b) {
    return "DBX" + std::to_string(n) + "." + std::to_string(b);
}

CTdCfgFieldAddresses GetFieldAddresses(const CTdCfgData& d, int v, int p, uint8_t nFormat) {
    return GetFieldAddressesAt(d.GetMsgAddress(v), p, nFormat);
}

CTdCfgFieldAddresses GetFieldAddressesAt(int nMsgAddress, int p, uint8_t nFormat) {
    CTdCfgFieldAddresses a;
    // Example: a message at byte 32 with p 5 gives the control byte 37 and the value from byte 39,
    // and both notification bits lie in byte 37.
    a.m_nControl = nMsgAddress + p;
    // The value follows the control and format bytes.
    a.m_nValue = a.m_nControl + 2;
    a.m_nValueBytes = FieldValueBytes(nFormat);
    a.m_edit = {a.m_nControl, kEditNotifyBit};
    a.m_ack = {a.m_nControl, kAckNotifyBit};
    return a;
}

CTdCfgBitAddress GetEnableAddress(const CTdCfgData& d, int v) {
    return {d.GetEnableByte(v), d.GetEnableBit(v)};
}
