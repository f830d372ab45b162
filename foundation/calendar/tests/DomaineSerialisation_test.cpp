#include "foundation/calendar/DomaineSerialisation.h"
#include "foundation/calendar/MethodesDomaine.h"
#include "foundation/calendar/tests/DomaineTest.h"
#include "foundation/rtl/Exceptions.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/tests/Octets.h"

#include <gtest/gtest.h>

namespace {

TEST(DomaineSerialisation, EightBytesAsOneInt64) {
    struct Cas {
        TypeDomaine domaine;
        const char* octets;
    } cas[] = {
        {Dom(u"[1..5,8]"), "3E 01 00 00 00 00 00 00"},
        {Dom(u"[]"), "00 00 00 00 00 00 00 00"},
        {Dom(u"[52]"), "00 00 00 00 00 00 10 00"},
        {CDomainePlein, "FE FF FF FF FF FF 1F 00"},
        {TMethodesDomaine::Int64EnDomaine(-1), "FF FF FF FF FF FF FF FF"}, // stray bits travel as they are
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.octets);
        TMemoryStream flux;
        TBinaryFormatter ecrivain(nullptr, true, &flux, false);
        EXPECT_EQ(EcrireDomaine(ecrivain, c.domaine), 8);
        EXPECT_EQ(Contenu(flux), Hex(c.octets));

        flux.SetPosition(0);
        TBinaryFormatter lecteur(nullptr, true, &flux, false);
        TypeDomaine lu = Dom(u"[30]");
        EXPECT_EQ(LireDomaine(lecteur, lu), 8);
        EXPECT_EQ(lu.Bits(), c.domaine.Bits());
    }
}

TEST(DomaineSerialisation, ShortStreamLeavesTheDomain) {
    TMemoryStream flux;
    Remplir(flux, Hex("3E 01 00 00 00"));
    TypeDomaine lu = Dom(u"[30]");
    TBinaryFormatter strict(nullptr, true, &flux, false);
    EXPECT_THROW(LireDomaine(strict, lu), EReadError);
    EXPECT_EQ(lu, Dom(u"[30]"));

    flux.SetPosition(0);
    TBinaryFormatter tolerant(nullptr, false, &flux, false);
    EXPECT_EQ(LireDomaine(tolerant, lu), -1);
    EXPECT_EQ(lu, Dom(u"[30]"));
}

} // namespace
