#include "tdcfgaddress.h"
#include "tdcfgdata.h"

#include <gtest/gtest.h>

namespace {

TEST(Addresses, FormsAsThePagesShowThem) {
    EXPECT_EQ(FormatByteAddress(32), "DBB32");
    EXPECT_EQ(FormatValueAddress(39, 2), "DBW39");
    EXPECT_EQ(FormatValueAddress(39, 4), "DBD39");
    EXPECT_EQ(FormatBitAddress(13, 7), "DBX13.7");
}

TEST(Addresses, FieldOfAMessage) {
    CTdCfgData d;
    d.m_nMsgStart = 32;
    d.m_nMsgChars = 40;
    // Message 2, a Signed Word at position 25: control byte 32 + 40 + 25.
    CTdCfgFieldAddresses a = GetFieldAddresses(d, 1, 25, 0x11);
    EXPECT_EQ(a.m_nControl, 97);
    EXPECT_EQ(a.m_nValue, 99);
    EXPECT_EQ(a.m_nValueBytes, 2);
    EXPECT_EQ(a.m_edit.m_nByte, 97);
    EXPECT_EQ(a.m_edit.m_nBit, 2);
    EXPECT_EQ(a.m_ack.m_nBit, 1);
    EXPECT_EQ(GetFieldAddresses(d, 0, 0, 0x52).m_nValueBytes, 4);
    EXPECT_EQ(GetFieldAddresses(d, 0, 0, 0x00).m_nValueBytes, 0);
    EXPECT_EQ(GetFieldAddresses(d, 0, 0, 0x60).m_nValueBytes, 0); // no format, no value
}

// The Embedded Data dialog knows the message's first byte, not the record.
TEST(Addresses, FieldFromTheMessageAddress) {
    // A Real at position 3 of a message that starts at byte 100.
    const CTdCfgFieldAddresses a = GetFieldAddressesAt(100, 3, 0x52);
    EXPECT_EQ(a.m_nControl, 103);
    EXPECT_EQ(a.m_nValue, 105);
    EXPECT_EQ(a.m_nValueBytes, 4);
    EXPECT_EQ(a.m_edit.m_nByte, 103);
    EXPECT_EQ(a.m_edit.m_nBit, 2);
    EXPECT_EQ(a.m_ack.m_nByte, 103);
    EXPECT_EQ(a.m_ack.m_nBit, 1);
}

TEST(Addresses, EnableBitsCountDownFromBit7) {
    CTdCfgData d;
    d.m_nEnableStart = 12;
    const struct {
        int v, nByte, nBit;
    } aCases[] = {{0, 12, 7}, {7, 12, 0}, {8, 13, 7}, {79, 21, 0}};
    for (const auto& c : aCases) {
        EXPECT_EQ(GetEnableAddress(d, c.v).m_nByte, c.nByte) << c.v;
        EXPECT_EQ(GetEnableAddress(d, c.v).m_nBit, c.nBit) << c.v;
    }
}

} // namespace
