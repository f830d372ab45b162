#include "transport/IPAddress.h"

#include "foundation/rtl/Format.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/FormatSerialisation.h"
#include "transport/tests/Octets.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>

namespace {

TEST(IPAddress, ParsingTexts) {
    struct Cas {
        const char16_t* texte;
        const char16_t* canonique; // null: no address
    } cas[] = {
        {u" 192.168. 1.10 ", u"192.168.1.10"},
        {u"255.255.255.255", u"255.255.255.255"},
        {u"0.0.0.0", u"0.0.0.0"},
        {u"10.0.0.127", u"10.0.0.127"},
        {u"256.1.1.1", nullptr},
        {u"", nullptr},
        {u"1.2.3.4.5", nullptr},
        {u"un.deux", nullptr},
        {u"1.2.3.é", nullptr},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(ToUtf8(c.texte));
        const auto adresse = TIPAddress::Parse(c.texte);
        String formatee = u"inchangée";
        const ComPtr<IResultat> resultat = TIPAddress::TryParse(c.texte, formatee);
        uint8_t o1 = 9, o2 = 9, o3 = 9, o4 = 9;
        const bool decompose = TIPAddress::Parse(c.texte, o1, o2, o3, o4);
        if (c.canonique) {
            ASSERT_NE(adresse, nullptr);
            EXPECT_EQ(adresse->ToString(), c.canonique);
            EXPECT_EQ(resultat, nullptr);
            EXPECT_EQ(formatee, c.canonique);
            EXPECT_TRUE(decompose);
            EXPECT_EQ(Format(u"%d.%d.%d.%d", o1, o2, o3, o4), c.canonique);
        } else {
            EXPECT_EQ(adresse, nullptr);
            ASSERT_NE(resultat, nullptr);
            EXPECT_TRUE(resultat->EstErreur());
            String message;
            resultat->GetLibelle(message);
            EXPECT_EQ(message, Format(u"la chaîne %s n'est pas une adresse valide", c.texte));
            EXPECT_FALSE(decompose);
            EXPECT_EQ(o1 | o2 | o3 | o4, 0);
        }
    }
    EXPECT_EQ(TIPAddress::Broadcast()->GetAddressBytes(), 0xFFFFFFFFu);
    EXPECT_EQ(TIPAddress::Loopback()->ToString(), u"127.0.0.1");
    EXPECT_EQ(TIPAddress::Any()->ToString(), u"0.0.0.0");
}

// The dotted form read directly must agree with the system's reader on the texts near its
// border (leading zeros read as octal, short forms, hexadecimal, stray dots, large numbers),
// and the written form with the system's writer.
TEST(IPAddress, ReadAndWrittenAsTheSystemDoes) {
    const char* textes[] = {"1.2.3.4",   "0.0.0.0",     "255.255.255.255", "01.2.3.4",    "010.0.0.1", "1.2.3",
                            "1.2",       "16909060",    "0x7f.0.0.1",      "1.2.3.4.",    ".1.2.3.4",  "1..2.3",
                            "1.2.3.256", "1.2.3.0255",  "1234.1.1.1",      "1.2.3.00",    "9.99.199.249", "1.2.3.-4",
                            "1.2.3.4x",  "1.2.3.4 ",    "4294967296",      "127.0.0.1"};
    for (const char* texte : textes) {
        SCOPED_TRACE(texte);
        const in_addr_t attendue = inet_addr(texte);
        const auto adresse = TIPAddress::Parse(FromAscii(texte));
        if (attendue == INADDR_NONE && std::string(texte) != "255.255.255.255") {
            EXPECT_EQ(adresse, nullptr);
            continue;
        }
        ASSERT_NE(adresse, nullptr);
        EXPECT_EQ(adresse->GetAddressBytes(), uint32_t(attendue));
        uint8_t o[4] = {};
        EXPECT_TRUE(TIPAddress::Parse(FromAscii(texte), o[0], o[1], o[2], o[3]));
        EXPECT_EQ(uint32_t(o[0] | o[1] << 8 | o[2] << 16 | uint32_t(o[3]) << 24), uint32_t(attendue));
    }
    for (uint32_t a : {0u, 0xFFFFFFFFu, 0x0100007Fu, 0x0A0B0C0Du, 0x64096300u, 0xC7630A09u, 0x00FF0064u}) {
        char attendu[INET_ADDRSTRLEN] = {};
        in_addr adresse{};
        adresse.s_addr = a;
        inet_ntop(AF_INET, &adresse, attendu, sizeof attendu);
        EXPECT_EQ(TIPAddress::EnChaine(a), FromAscii(attendu));
    }
}

TEST(IPAddress, NetworkOrderAndOctets) {
    const TypeAddressIPV4InBytes octets = {10, 1, 2, 3};
    const TIPAddress a(octets);
    EXPECT_EQ(a.GetAddressBytes(), 0x0302010Au);
    EXPECT_EQ(a.ToString(), u"10.1.2.3");
    EXPECT_EQ(TIPAddress::EnChaine(0x0100007F), u"127.0.0.1");
    EXPECT_EQ(a.AddressFamily(), 2);
    EXPECT_TRUE(TIPAddress::Parse(u"127.5.6.7")->IsLoopback());
    EXPECT_FALSE(TIPAddress::Parse(u"10.0.0.127")->IsLoopback());
    EXPECT_FALSE(TIPAddress::Equal(nullptr, nullptr));
    EXPECT_FALSE(TIPAddress::Equal(nullptr, &a));
    EXPECT_TRUE(TIPAddress::Equal(&a, TIPAddress::Parse(u"10.1.2.3").get()));
    EXPECT_EQ(TIPAddress::HostToNetworkOrder(uint16_t(0xD7A0)), 0xA0D7);
    EXPECT_EQ(TIPAddress::NetworkToHostOrder(0x11223344u), 0x44332211u);
    EXPECT_EQ(TIPAddress::HostToNetworkOrder(uint64_t(0x0102030405060708)), 0x0807060504030201u);
}

TEST(IPEndPoint, BytesBothWays) {
    const TIPEndPoint point(*TIPAddress::Parse(u"10.0.0.1"), 55200);
    EXPECT_EQ(point.ToString(), u"10.0.0.1:55200");
    TMemoryStream flux;
    TBinaryFormatter ecrivain(nullptr, true, &flux, false);
    const_cast<TIPEndPoint&>(point).Serialiser(&ecrivain, &TFSComplet::ClassInfo);
    EXPECT_EQ(Contenu(flux), Hex("0A 00 00 01 D7 A0"));

    Remplir(flux, Hex("C0 A8 01 0A 00 50"));
    TBinaryFormatter lecteur(nullptr, true, &flux, false);
    TIPEndPoint lu;
    lu.Deserialiser(&lecteur, &TFSComplet::ClassInfo);
    EXPECT_EQ(lu.ToString(), u"192.168.1.10:80");

    sockaddr_in s;
    std::memset(&s, 0xAA, sizeof s);
    point.VersSockAddr(s);
    EXPECT_EQ(OctetsDe(s), Hex("02 00 D7 A0 0A 00 00 01 00 00 00 00 00 00 00 00"));
}

} // namespace
