#include "foundation/rtl/Exceptions.h"
#include "foundation/serialisation/DebugStream.h"
#include "foundation/serialisation/tests/Octets.h"

#include <gtest/gtest.h>

namespace {

TStringDynArray Decoder(const TBytes& AOctets) {
    return TDebugStream::Decoder(AOctets.data(), int32_t(AOctets.size()));
}

TEST(DebugStream, EntriesAreACountAndUtf8Bytes) {
    TDebugStream flux;
    flux.AjouterChaine(u"a");
    flux.AjouterChaine(u"");
    flux.AjouterChaine(u"é");
    const TBytes attendu = Hex("01 00 00 00 61 00 00 00 00 02 00 00 00 C3 A9");
    EXPECT_EQ(Contenu(flux), attendu);
    EXPECT_EQ(Decoder(attendu), (TStringDynArray{u"a", u"", u"é"}));
}

TEST(DebugStream, DecodingStopsWhereTheEntriesDo) {
    struct TCas {
        const char* Nom;
        const char* Octets;
        TStringDynArray Textes;
    };
    const TCas cas[] = {
        {"a one-letter text and an empty text", "01 00 00 00 61 00 00 00 00", {u"a", u""}},
        {"nothing", "", {}},
        {"a last lone byte is not an entry", "01 00 00 00 61 07", {u"a"}},
        {"a negative count ends the entries", "01 00 00 00 61 FF FF FF FF 01 00 00 00 62", {u"a"}},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        EXPECT_EQ(Decoder(Hex(c.Octets)), c.Textes);
    }
}

TEST(DebugStream, AnEntryRunningPastTheEndIsAnError) {
    EXPECT_THROW(Decoder(Hex("05 00 00 00 61 62")), EReadError);
    EXPECT_THROW(Decoder(Hex("01 00 00 00 61 01 00")), EReadError);
    EXPECT_THROW(Decoder(Hex("FF FF FF 7F 61")), EReadError);
}

} // namespace
