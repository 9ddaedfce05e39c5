#pragma once

#include "tdcfgdata.h"

#include <cstdint>
#include <string>

// Data-block addresses in the forms the user sees them: byte n counted from
// 0 inside the data block.

// "DBB12": byte n.
std::string FormatByteAddress(int n);
// "DBW12" or "DBD12": the word (nBytes 2) or double word (nBytes 4) from byte n.
std::string FormatValueAddress(int n, int nBytes);
// "DBX12.7": bit b (0..7) of byte n.
std::string FormatBitAddress(int n, int b);

// Bit b (0..7) of byte n of the data block.
struct CTdCfgBitAddress {
    int m_nByte = 0;
    int m_nBit = 0;
};

// Where the parts of an embedded field lie in the data block.
struct CTdCfgFieldAddresses {
    int m_nControl = 0;      // byte of the control byte
    int m_nValue = 0;        // first byte of the value
    int m_nValueBytes = 0;   // 0 (no value), 2 (word) or 4 (double word)
    CTdCfgBitAddress m_edit; // edit notification bit: bit 2 of the control byte
    CTdCfgBitAddress m_ack;  // acknowledgement notification bit: bit 1
};

// Addresses of a field with format byte nFormat whose control byte is at
// position p (0..39) of message v (0-based).
CTdCfgFieldAddresses GetFieldAddresses(const CTdCfgData& d, int v, int p, uint8_t nFormat);
// The same for a message whose first byte is data-block byte nMsgAddress,
// for a caller that holds the message's address but not the record.
CTdCfgFieldAddresses GetFieldAddressesAt(int nMsgAddress, int p, uint8_t nFormat);

// The enable bit of message v (0-based).
CTdCfgBitAddress GetEnableAddress(const CTdCfgData& d, int v);
