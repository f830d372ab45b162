#include "foundation/calendar/DomaineSerialisation.h"
#include "foundation/calendar/MethodesDomaine.h"
#include "foundation/calendar/tests/DomaineTest.h"
#include "foundation/diagnostics/CustomTraceur.h"
#include "foundation/rtl/Exceptions.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/BinaryFormatterWithSize.h"
#include "foundation/serialisation/ComparateurChamps.h"
#include "foundation/serialisation/DebugStream.h"
#include "foundation/serialisation/tests/Octets.h"

#include <gtest/gtest.h>

// A row that holds a domain among other fields.
struct TypeCoursDomaine {
    uint32_t Numero;
    TypeDomaine Semaines;
    String Libelle;
};
TLX_RECORD(TypeCoursDomaine, Numero, Semaines, Libelle)

namespace {

TypeDomaine AvecBitsParasites(const TypeDomaine& ADomaine) {
    return TypeDomaine::DepuisBits(ADomaine.Bits() | 1 | (uint64_t(1) << 60));
}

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

// The size-prefixed formatter answers 4 + 8 for the same value: a read that succeeded is one
// that did not answer -1, whatever the count.
TEST(DomaineSerialisation, SizePrefixedFormatterReadsTheDomainBack) {
    TMemoryStream flux;
    TBinaryFormatterWithSize ecrivain(nullptr, true, &flux, false);
    EXPECT_EQ(EcrireDomaine(ecrivain, Dom(u"[1..5,8]")), 12);
    _METHODES_Classe<TypeDomaine>::Serialiser(Dom(u"[52]"), &ecrivain, nullptr);
    EXPECT_EQ(Contenu(flux), Hex("08 00 00 00 3E 01 00 00 00 00 00 00"
                                 "08 00 00 00 00 00 00 00 00 00 10 00"));

    flux.SetPosition(0);
    TBinaryFormatterWithSize lecteur(nullptr, true, &flux, false);
    TypeDomaine lu = Dom(u"[30]");
    EXPECT_EQ(LireDomaine(lecteur, lu), 12);
    EXPECT_EQ(lu, Dom(u"[1..5,8]"));
    EXPECT_EQ(_METHODES_Classe<TypeDomaine>::Deserialiser(&lecteur, nullptr), Dom(u"[52]"));

    // A prefix that is not 8 skips the block and leaves the domain.
    TMemoryStream faux;
    Remplir(faux, Hex("04 00 00 00 3E 01 00 00"));
    TBinaryFormatterWithSize tolerant(nullptr, false, &faux, false);
    EXPECT_EQ(LireDomaine(tolerant, lu), -1);
    EXPECT_EQ(lu, Dom(u"[1..5,8]"));
    EXPECT_EQ(faux.Position(), 8);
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

// A domain field through the field descriptors ------------------------------------------------

TEST(DomaineSerialisation, FieldDescriptorsFindTheDomainsHandlers) {
    TInfosChamps infos(TypeInfo<TypeCoursDomaine>());
    const TInfoChamp* champ = infos.GetInfoChamp(u"Semaines");
    ASSERT_TRUE(champ);
    EXPECT_EQ(champ->Comparateur(), &ComparerDomaines);
    EXPECT_EQ(champ->Serialiseur(), &SerialiserDomaine);
    EXPECT_EQ(champ->StringRepr(), &TStringReprDomaine::ClassInfo);
    EXPECT_EQ(TStringReprDomaine::ClassInfo.FromStrinRepr(nullptr, u"[1]"), false); // no reader
}

TEST(DomaineSerialisation, RecordsCompareOnTheirDomainField) {
    TInfosChamps infos(TypeInfo<TypeCoursDomaine>());
    const auto croissant = TComparateurChamps::CreerDepuisChamps({u"Semaines", u"Numero"}, infos);
    const auto decroissant = TComparateurChamps::CreerDepuisChamps({u"!Semaines"}, infos);
    struct TCas {
        const char* Nom;
        TypeDomaine A;
        TypeDomaine B;
        int32_t Attendu;
    };
    const TCas cas[] = {
        {"the highest differing week decides", Dom(u"[1..5]"), Dom(u"[8]"), -1},
        {"a week more comes after", Dom(u"[2,9]"), Dom(u"[9]"), 1},
        {"bits outside the weeks do not count", AvecBitsParasites(Dom(u"[3]")), Dom(u"[3]"), 0},
        {"empty first", CDomaineVide, Dom(u"[1]"), -1},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        const TypeCoursDomaine a{7, c.A, u"x"}, b{7, c.B, u"y"};
        EXPECT_EQ(croissant.ComparerArticles(&a, &b, 0), c.Attendu);
        EXPECT_EQ(croissant.ComparerArticles(&b, &a, 0), -c.Attendu);
        EXPECT_EQ(decroissant.ComparerArticles(&a, &b, 0), -c.Attendu);
    }
}

TEST(DomaineSerialisation, DomainFieldSerialisesAsItsEightBytes) {
    TInfosChamps infos(TypeInfo<TypeCoursDomaine>());
    const TInfoChamp* champ = infos.GetInfoChamp(u"Semaines");
    ASSERT_TRUE(champ);
    TypeCoursDomaine ecrit{7, AvecBitsParasites(Dom(u"[1..5,8]")), u"x"};
    TMemoryStream flux;
    TBinaryFormatter ecrivain(nullptr, true, &flux, false);
    EXPECT_EQ(champ->Serialiseur()(mSerialise, const_cast<void*>(champ->Adresse(&ecrit)), &ecrivain), 8);
    EXPECT_EQ(Contenu(flux), Hex("3F 01 00 00 00 00 00 10"));

    flux.SetPosition(0);
    TBinaryFormatter lecteur(nullptr, true, &flux, false);
    TypeCoursDomaine lu{9, Dom(u"[30]"), u"y"};
    EXPECT_EQ(champ->Serialiseur()(mDeserialise, const_cast<void*>(champ->Adresse(&lu)), &lecteur), 8);
    EXPECT_EQ(lu.Semaines.Bits(), ecrit.Semaines.Bits()); // stray bits travel too
    EXPECT_EQ(lu.Numero, 9u);

    // Any other mode moves nothing.
    const auto autreMode = static_cast<TypeModeSerialisation>(2);
    EXPECT_EQ(SerialiserDomaine(autreMode, &lu.Semaines, &ecrivain), 0);
    EXPECT_EQ(flux.Size(), 8);
}

TEST(DomaineSerialisation, DomainFieldShowsItsTextForm) {
    TInfosChamps infos(TypeInfo<TypeCoursDomaine>());
    const TypeCoursDomaine cours{7, Dom(u"[1..5,8,52]"), u"Maths"};
    EXPECT_EQ(infos.GetInfoChamp(u"Semaines")->StrContenuChamp(&cours), u"[1..5,8,52]");

    // A dump shows the domain once, by its text form, not by its inner fields.
    TDebugStream dump;
    infos.AjouterStrContenu(&cours, dump, mfStd);
    EXPECT_EQ(TDebugStream::Decoder(static_cast<const uint8_t*>(dump.Memory()), int32_t(dump.Size())),
              (TStringDynArray{u"7", u"[1..5,8,52]", u"Maths"}));
}

// The value-type methods ---------------------------------------------------------------------

using MD = _METHODES_Classe<TypeDomaine>;

TEST(DomaineSerialisation, ValueMethodsOfDomains) {
    TypeDomaine d = Dom(u"[4]");
    MD::Vider(d, true);
    EXPECT_TRUE(d.EstVide());

    EXPECT_TRUE(MD::EstValeurNulle(CDomaineVide));
    EXPECT_TRUE(MD::EstValeurNulle(TypeDomaine::DepuisBits(1)));                 // bit 0 only
    EXPECT_TRUE(MD::EstValeurNulle(TypeDomaine::DepuisBits(uint64_t(1) << 53))); // above week 52
    EXPECT_FALSE(MD::EstValeurNulle(Dom(u"[52]")));

    struct TCas {
        const char* Nom;
        TypeDomaine A;
        TypeDomaine B;
        TypeResultatComparaison Naturel;
    };
    const TCas cas[] = {
        {"the higher value first", Dom(u"[8]"), Dom(u"[1..5]"), -1},
        {"equal", Dom(u"[3]"), Dom(u"[3]"), 0},
        {"unmasked: a stray bit counts", TypeDomaine::DepuisBits(Dom(u"[3]").Bits() | 1), Dom(u"[3]"), -1},
        {"signed: the top bit makes a negative value", TMethodesDomaine::Int64EnDomaine(-1), Dom(u"[1]"), 1},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        for (int32_t mode : {0, 1, 2}) {
            SCOPED_TRACE(mode);
            EXPECT_EQ(MD::Comparer(c.A, c.B, mode, nullptr), mode == 1 ? -c.Naturel : c.Naturel);
        }
    }

    TCustomTraceur traceur;
    EXPECT_EQ(MD::Tracer(Dom(u"[1..5,8]"), false, &traceur), u"TypeDomaine\r\nValeur = [1..5,8]\r\n");

    TMemoryStream flux;
    TBinaryFormatter formateur(nullptr, true, &flux, false);
    MD::Serialiser(Dom(u"[1..5,8]"), &formateur, nullptr);
    EXPECT_EQ(Contenu(flux), Hex("3E 01 00 00 00 00 00 00"));
    flux.SetPosition(0);
    EXPECT_EQ(MD::Deserialiser(&formateur, nullptr), Dom(u"[1..5,8]"));

    ComPtr<IMetaInfo> entree = MD::DeclarerMetaInfo();
    String nom;
    entree->GetNom(nom);
    EXPECT_EQ(nom, u"TypeDomaine");
    TGUID guid;
    Supports<IGuidMetaInfo>(entree)->GetGuid(guid);
    EXPECT_EQ(guid, TGUID::Parse("{B4FD8BFA-4CC8-44D2-94F4-409DEE7B6160}"));
    EXPECT_EQ(TSingletonMetaInfo::GetMetaInfoParNom(u"TYPEDOMAINE"), entree);
}

} // namespace
