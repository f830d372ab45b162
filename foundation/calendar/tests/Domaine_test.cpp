#include "foundation/calendar/Domaine.h"
#include "foundation/calendar/ListeDomaine.h"
#include "foundation/calendar/MethodesDomaine.h"
#include "foundation/calendar/tests/DomaineTest.h"

#include <cstring>
#include <gtest/gtest.h>

namespace {

// Bits outside weeks 1-52: bit 0, bits 53-55 of the set's bytes and the whole last byte.
constexpr uint64_t BitsParasites = 1ull | 1ull << 53 | 1ull << 60 | 1ull << 63;

TypeDomaine AvecParasites(const TypeDomaine& ADomaine) {
    return TypeDomaine::DepuisBits(ADomaine.Bits() | BitsParasites);
}

std::array<uint8_t, 8> Octets(const TypeDomaine& ADomaine) {
    std::array<uint8_t, 8> octets;
    std::memcpy(octets.data(), &ADomaine, 8);
    return octets;
}

TEST(Domaine, MemoryImageIsTheSetThenAZeroByte) {
    static_assert(sizeof(TypeDomaineHebdomadaire) == 7 && sizeof(TypeDomaineMensuel) == 2 &&
                  sizeof(TypeDomaineJours) == 4);
    TypeDomaine d;
    d.AjouterSemaine(1);
    d.AjouterSemaine(8);
    d.AjouterSemaine(52);
    EXPECT_EQ(Octets(d), (std::array<uint8_t, 8>{0x02, 0x01, 0, 0, 0, 0, 0x10, 0}));
    EXPECT_EQ(d.Bits(), 1ull << 1 | 1ull << 8 | 1ull << 52);
    EXPECT_EQ(Octets(CDomainePlein), (std::array<uint8_t, 8>{0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x1F, 0}));
    EXPECT_EQ(CMasqueDomaine, CDomainePlein);
    EXPECT_EQ(CDomaineVide.Bits(), 0u);

    // The set converts both ways through its 7 bytes.
    const TypeDomaineHebdomadaire semaines = d;
    EXPECT_TRUE(semaines.Contains(8) && semaines.Contains(52) && semaines.Count() == 3);
    EXPECT_EQ(TypeDomaine(TypeDomaineHebdomadaire{2, 3}), Dom(u"[2..3]"));
    EXPECT_EQ(TypeDomaine(TypeDomaineHebdomadaire{2, 3}).FEmpty, 0);

    const TTypeInfo* info = TypeInfo<TypeDomaine>();
    EXPECT_EQ(info->Kind, tkRecord);
    EXPECT_EQ(String(info->Name), u"TypeDomaine");
    ASSERT_EQ(info->NbChamps, 2u);
    EXPECT_EQ(info->Champs[0].Offset, 0u);
    EXPECT_EQ(info->Champs[0].Type->Size, 7u);
    EXPECT_EQ(info->Champs[1].Offset, 7u);
}

TEST(Domaine, WeeksAndRanges) {
    TypeDomaine d;
    EXPECT_TRUE(d.EstVide());
    EXPECT_EQ(d.PremiereSemaine(), 0u);
    EXPECT_EQ(d.DerniereSemaine(), 0u);
    d.AjouterIntervalle(5, 3); // reversed: nothing
    EXPECT_TRUE(d.EstVide());
    d.AjouterIntervalle(50, 60); // cut to week 52
    EXPECT_EQ(d.Bits(), 0x7ull << 50);
    d.AjouterIntervalle(0, 2);
    EXPECT_EQ(d, Dom(u"[1..2,50..52]"));
    EXPECT_FALSE(d.Contient(0));
    d.EnleverSemaine(51);
    EXPECT_EQ(d.ToDynArray(), (std::vector<int32_t>{1, 2, 50, 52}));
    EXPECT_EQ(d.NombreSemaines(), 4);
    EXPECT_EQ(d.PremiereSemaine(), 1u);
    EXPECT_EQ(d.DerniereSemaine(), 52u);
    EXPECT_TRUE(d.Contient(52));
    EXPECT_FALSE(d.Contient(51));
    EXPECT_FALSE(d.Contient(200)); // beyond the word: not held, no fault
    d.AjouterSemaine(200);
    EXPECT_EQ(d, Dom(u"[1..2,50,52]"));
    d.Vider();
    EXPECT_TRUE(d.EstVide());
}

TEST(Domaine, OperatorsAndComparersIgnoreBitsOutsideTheWeeks) {
    const TypeDomaine a = Dom(u"[1..5,8]"), b = Dom(u"[4..10]");
    struct Cas {
        const char* nom;
        TypeDomaine obtenu, attendu;
    } cas[] = {
        {"union", AvecParasites(a) + AvecParasites(b), Dom(u"[1..10]")},
        {"difference", AvecParasites(a) - b, Dom(u"[1..3]")},
        {"intersection", AvecParasites(a) * AvecParasites(b), Dom(u"[4..5,8]")},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(c.obtenu.Bits(), c.attendu.Bits()); // results are stored masked
    }
    TypeDomaine d = AvecParasites(a);
    d.AjouterDomaine(b);
    EXPECT_EQ(d.Bits(), Dom(u"[1..10]").Bits());
    d = AvecParasites(a);
    d.EnleverDomaine(b);
    EXPECT_EQ(d.Bits(), Dom(u"[1..3]").Bits());

    const TypeDomaine parasite = AvecParasites(a);
    EXPECT_EQ(parasite, a);
    EXPECT_FALSE(parasite != a);
    EXPECT_EQ(TypeDomaine::Comparer(parasite, a), 0);
    EXPECT_EQ(ComparerDomaines(&parasite, &a), 0);
    EXPECT_EQ(ComparerDomainesCompat(&parasite, &a), 0);
    EXPECT_TRUE(parasite <= a && parasite >= a);
    EXPECT_TRUE(a.EstDisjoint(AvecParasites(Dom(u"[6..7]"))));
    EXPECT_FALSE(a.EstDisjoint(Dom(u"[8]")));
    // Only stray bits: not empty by the unmasked test, but no weeks.
    const TypeDomaine seulementParasites = TypeDomaine::DepuisBits(BitsParasites);
    EXPECT_FALSE(seulementParasites.EstVide());
    EXPECT_EQ(seulementParasites, CDomaineVide);
    EXPECT_EQ(seulementParasites.NombreSemaines(), 0);
    EXPECT_EQ(seulementParasites.PremiereSemaine(), 0u);
    EXPECT_EQ(seulementParasites.DerniereSemaine(), 0u);
}

TEST(Domaine, InclusionAndTheTwoOrders) {
    EXPECT_TRUE(Dom(u"[2..3]") <= Dom(u"[1..5]"));
    EXPECT_FALSE(Dom(u"[2..6]") <= Dom(u"[1..5]"));
    EXPECT_TRUE(Dom(u"[1..5]") >= Dom(u"[5]"));
    EXPECT_TRUE(CDomaineVide <= Dom(u"[]"));

    struct Cas {
        const char16_t *a, *b;
        int parValeur, compat;
    } cas[] = {
        {u"[52]", u"[1..51]", 1, 1}, // the highest week decides the value, the lowest the other order
        {u"[1]", u"[2]", -1, -1},      {u"[1,3]", u"[1,2]", 1, 1}, {u"[2,52]", u"[1,52]", 1, 1},
        {u"[1..3]", u"[2..3]", 1, -1}, {u"[]", u"[1]", -1, 1},     {u"[4..9]", u"[4..9]", 0, 0},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(ToUtf8(String(c.a) + u" " + c.b));
        const TypeDomaine a = Dom(c.a), b = Dom(c.b);
        EXPECT_EQ(ComparerDomaines(&a, &b), c.parValeur);
        EXPECT_EQ(ComparerDomaines(&b, &a), -c.parValeur);
        EXPECT_EQ(ComparerDomainesCompat(&a, &b), c.compat);
        EXPECT_EQ(ComparerDomainesCompat(&b, &a), -c.compat);
        const int64_t ecart = TypeDomaine::Comparer(a, b);
        EXPECT_EQ((ecart > 0) - (ecart < 0), c.parValeur);
    }
    EXPECT_EQ(TypeDomaine::Comparer(Dom(u"[52]"), Dom(u"[1]")), (1ll << 52) - 2);
}

TEST(Domaine, TextFormRoundTrip) {
    struct Cas {
        const char16_t* texte;
        const char16_t* ecrit;
    } cas[] = {
        {u"[1..5,8]", u"[1..5,8]"},
        {u"[8,1..5]", u"[1..5,8]"},
        {u"[]", u"[]"},
        {u"[52]", u"[52]"},
        {u"[1..52]", u"[1..52]"},
        {u"[1,2]", u"[1..2]"},
        {u"[5..3]", u"[]"}, // a reversed range adds nothing
        {u"[3..3,7,09]", u"[3,7,9]"},
        {u"[1,3..4,6,51..52]", u"[1,3..4,6,51..52]"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(ToUtf8(c.texte));
        TypeDomaine d = Dom(u"[20]");
        EXPECT_TRUE(d.FromString(c.texte));
        EXPECT_EQ(d.ToString(), c.ecrit);
    }
    EXPECT_EQ(CDomainePlein.ToString(), u"[1..52]");
    EXPECT_EQ(AvecParasites(Dom(u"[2]")).ToString(), u"[2]");
}

TEST(Domaine, MalformedTextFormKeepsTheItemsBeforeTheFault) {
    struct Cas {
        const char16_t* texte;
        const char16_t* reste;
    } cas[] = {
        {u"[0]", u"[]"},       {u"[53]", u"[]"},
        {u"1..5", u"[]"},      {u"[1..5", u"[]"},
        {u"1..5]", u"[]"},     {u"[", u"[]"},
        {u"", u"[]"},          {u"[a]", u"[]"},
        {u"[1,x,3]", u"[1]"},  {u"[2..4,7..53,9]", u"[2..4]"},
        {u"[1..]", u"[]"},     {u"[..5]", u"[]"},
        {u"[1..2..3]", u"[]"}, {u"[1,]", u"[1]"},
        {u"[-1]", u"[]"},      {u"[100000000000000000000]", u"[]"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(ToUtf8(c.texte));
        TypeDomaine d = Dom(u"[20]");
        EXPECT_FALSE(d.FromString(c.texte));
        EXPECT_EQ(d.ToString(), c.reste);
    }
}

TEST(Domaine, FirstRunAndRuns) {
    struct Cas {
        const char16_t* domaine;
        uint32_t debut, fin;
        bool entier;
        std::vector<String> intervalles;
    } cas[] = {
        {u"[]", 0, 0, false, {}},
        {u"[7]", 7, 7, true, {u"[7]"}},
        {u"[3..5]", 3, 5, true, {u"[3..5]"}},
        {u"[3..5,8]", 3, 5, false, {u"[3..5]", u"[8]"}},
        {u"[1..2,5,50..52]", 1, 2, false, {u"[1..2]", u"[5]", u"[50..52]"}},
        {u"[1..52]", 1, 52, true, {u"[1..52]"}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(ToUtf8(c.domaine));
        const TypeDomaine d = AvecParasites(Dom(c.domaine));
        uint32_t debut = 99, fin = 99;
        bool entier = !c.entier;
        BornesDomaine(d, debut, fin, entier);
        EXPECT_EQ(debut, c.debut);
        EXPECT_EQ(fin, c.fin);
        EXPECT_EQ(entier, c.entier);
        EXPECT_EQ(TMethodesDomaine::EstContinu(d), c.entier);
        std::vector<String> intervalles;
        for (const TypeDomaine& i : IntervallesDomaine(d)) intervalles.push_back(i.ToString());
        EXPECT_EQ(intervalles, c.intervalles);
    }
}

TEST(Domaine, MonthSets) {
    TypeDomaineMensuel mois{2, 5, 13};
    EXPECT_EQ(PremierMois(mois), 2u);
    EXPECT_EQ(DernierMois(mois), 13u);
    EXPECT_EQ(PremierMois(TypeDomaineMensuel{}), 0u);
    EXPECT_EQ(DernierMois(TypeDomaineMensuel{}), 0u);
    EXPECT_EQ(TMethodesDomaine::TypeDomaineMensuelToCardinal(TypeDomaineMensuel{1, 13}), 0x1001u);
    EXPECT_EQ(TMethodesDomaine::CardinalToTypeDomaineMensuel(0xFFFFFFFFu), TypeDomaineMensuel::Range(1, 13));
    EXPECT_EQ(TMethodesDomaine::CardinalToTypeDomaineMensuel(0x12u), (TypeDomaineMensuel{2, 5}));
}

TEST(Domaine, ListOfDomains) {
    static_assert(!AvecOrdreNaturel<TypeDomaine>);
    TypeListeDomaine liste;
    liste.Append({Dom(u"[1..5]"), Dom(u"[8]"), Dom(u"[1..5]")});
    const TypeListeDomaine copie = liste;
    liste.Append(TypeDomaine::DepuisBits(Dom(u"[9]").Bits() | 1));
    EXPECT_EQ(liste.Count(), 4);
    EXPECT_EQ(copie.Count(), 3);              // the copy shares nothing written after it
    EXPECT_EQ(liste.IndexOf(Dom(u"[9]")), 3); // found whatever its stray bits
    EXPECT_EQ(liste.LastIndexOf(Dom(u"[1..5]")), 2);
    EXPECT_EQ(liste.IndexOf(Dom(u"[2]")), -5);
    EXPECT_EQ(liste.RemoveAll(Dom(u"[1..5]")), 2);
    EXPECT_EQ(liste.GetVal(0), Dom(u"[8]"));
}

} // namespace
