#include "foundation/calendar/MethodesDomaine.h"
#include "foundation/calendar/tests/DomaineTest.h"

#include <gtest/gtest.h>

namespace {

TEST(MethodesDomaine, RangSemaine) {
    const TypeDomaine d = Dom(u"[2,5,7]");
    struct Cas {
        uint32_t semaine, rang;
    } cas[] = {
        {7, 3}, // third week of the domain
        {4, 3}, // weeks 1, 3 and 4 are outside
        {2, 1}, {1, 1}, {52, 49},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.semaine);
        EXPECT_EQ(TMethodesDomaine::RangSemaine(c.semaine, d), c.rang);
    }
}

TEST(MethodesDomaine, Etendre) {
    struct Cas {
        uint32_t avant, apres;
        const char16_t *domaine, *etendu;
        bool change;
    } cas[] = {
        {1, 1, u"[5..6,9]", u"[4..10]", true},
        {10, 0, u"[3]", u"[1..3]", true},
        {0, 0, u"[3,5]", u"[3,5]", false},
        {2, 2, u"[1,52]", u"[1..3,50..52]", true},
        {3, 3, u"[1..52]", u"[1..52]", false},
        {1, 0, u"[2,4]", u"[1..4]", true},
        // Week 4 is swallowed by the widening of week 2, so it is not widened again.
        {0, 3, u"[2,4,8]", u"[2..5,8..11]", true},
        {5, 5, u"[]", u"[]", false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(ToUtf8(c.domaine));
        TypeDomaine etendu = Dom(u"[30]");
        EXPECT_EQ(TMethodesDomaine::Etendre(c.avant, c.apres, Dom(c.domaine), etendu), c.change);
        EXPECT_EQ(etendu.ToString(), c.etendu);
    }
}

TEST(MethodesDomaine, EstEnQuinzaine) {
    struct Cas {
        const char16_t* domaine;
        uint32_t debut, fin;
        bool quinzaine;
    } cas[] = {
        {u"[3,5,7,8]", 3, 5, true}, // 7 opens the run [7..8]: the sequence stops at 5
        {u"[3,5,7,9,11]", 3, 11, true}, {u"[3,5,9]", 3, 5, true},   {u"[]", 0, 0, false},
        {u"[3]", 3, 3, false},          {u"[3..4,6]", 3, 4, false}, {u"[3,6]", 3, 3, false},
        {u"[3,5..6]", 3, 3, false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(ToUtf8(c.domaine));
        uint32_t debut = 99, fin = 99;
        bool quinzaine = !c.quinzaine;
        TMethodesDomaine::EstEnQuinzaine(Dom(c.domaine), debut, fin, quinzaine);
        EXPECT_EQ(debut, c.debut);
        EXPECT_EQ(fin, c.fin);
        EXPECT_EQ(quinzaine, c.quinzaine);
    }
}

TEST(MethodesDomaine, RemplirLesSemainesEnQuinzaine) {
    struct Cas {
        const char16_t *domaine, *rempli;
    } cas[] = {
        {u"[3,5,7,10..12]", u"[3..7,10..12]"}, {u"[3,6]", u"[3,6]"}, {u"[1,3,10,12,14]", u"[1..3,10..14]"},
        {u"[3,5,7,8]", u"[3..5,7..8]"},        {u"[]", u"[]"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(ToUtf8(c.domaine));
        TypeDomaine d = Dom(c.domaine);
        TMethodesDomaine::RemplirLesSemainesEnQuinzaine(d);
        EXPECT_EQ(d.ToString(), c.rempli);
    }
    // Bits outside the weeks never keep the working copy from emptying.
    TypeDomaine parasites = TypeDomaine::DepuisBits(1ull | 1ull << 60);
    TMethodesDomaine::RemplirLesSemainesEnQuinzaine(parasites);
    EXPECT_EQ(parasites, CDomaineVide);
}

TEST(MethodesDomaine, ReshapingOperations) {
    TypeDomaine d = Dom(u"[3,7]");
    TMethodesDomaine::RendreContinu(d);
    EXPECT_EQ(d, Dom(u"[3..7]"));
    TypeDomaine vide;
    TMethodesDomaine::RendreContinu(vide);
    EXPECT_TRUE(vide.EstVide());

    d = Dom(u"[1..10]");
    TMethodesDomaine::SupprimerLesSemaines(5, 3, d);
    EXPECT_EQ(d, Dom(u"[1..10]"));
    TMethodesDomaine::SupprimerLesSemaines(3, 5, d);
    EXPECT_EQ(d, Dom(u"[1..2,6..10]"));

    d = Dom(u"[1..3]");
    TMethodesDomaine::InverserLesSemaines(d, TypeDomaine::DepuisBits(Dom(u"[2..4]").Bits() | 1ull << 60));
    EXPECT_EQ(d.Bits(), Dom(u"[1,4]").Bits());

    struct Cas {
        uint32_t nombre;
        const char16_t* premieres;
    } cas[] = {{0, u"[]"}, {3, u"[2,5,7]"}, {10, u"[2,5,7,9]"}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nombre);
        EXPECT_EQ(TMethodesDomaine::PremieresSemaines(Dom(u"[2,5,7,9]"), c.nombre), Dom(c.premieres));
    }
}

TEST(MethodesDomaine, SixtyFourBitForms) {
    EXPECT_EQ(TMethodesDomaine::DomaineEnInt64(Dom(u"[1]")), 2);
    const TypeDomaine tous = TMethodesDomaine::Int64EnDomaine(-1);
    EXPECT_EQ(tous.Bits(), ~0ull); // unchanged, stray bits included
    EXPECT_EQ(TMethodesDomaine::DomaineEnInt64(tous), -1);
    EXPECT_EQ(tous, CDomainePlein);

    EXPECT_TRUE(TMethodesDomaine::PlusTardQue(Dom(u"[52]"), Dom(u"[1..51]")));
    EXPECT_FALSE(TMethodesDomaine::PlusTardQue(Dom(u"[1..51]"), Dom(u"[52]")));
    EXPECT_FALSE(TMethodesDomaine::PlusTardQue(Dom(u"[4]"), Dom(u"[4]")));
    // Unmasked and signed: the top bit makes a value negative.
    EXPECT_FALSE(TMethodesDomaine::PlusTardQue(tous, Dom(u"[1]")));
}

TEST(MethodesDomaine, FiftyTwoCharacterText) {
    const String texte = u"1" + String(50, u'0') + u"1";
    EXPECT_EQ(TMethodesDomaine::ToStringWithoutBracket(Dom(u"[1,52]")), texte);
    EXPECT_EQ(TMethodesDomaine::ToStringWithoutBracket(CDomaineVide), String(52, u'0'));
    struct Cas {
        String texte;
        const char16_t* domaine;
    } cas[] = {
        {texte, u"[1,52]"},
        {texte + u"111", u"[1,52]"},        // characters after the 52nd are not weeks
        {u"0x" + String(50, u'0'), u"[2]"}, // anything but "0" sets the week
        {String(51, u'1'), u"[]"},
        {u"", u"[]"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(ToUtf8(c.texte));
        EXPECT_EQ(TMethodesDomaine::CreerDepuisString(c.texte), Dom(c.domaine));
    }
}

TEST(MethodesDomaine, TraceDebug) {
    const TSet<uint8_t> ensemble{0, 1, 2, 3, 7, 200, 255};
    EXPECT_EQ(TMethodesDomaine::TraceDebug(ensemble, 10), u"[1..3,7]");
    EXPECT_EQ(TMethodesDomaine::TraceDebug(ensemble, 255), u"[1..3,7,200,255]");
    EXPECT_EQ(TMethodesDomaine::TraceDebug(ensemble, 1000), u"[1..3,7,200,255]");
    EXPECT_EQ(TMethodesDomaine::TraceDebug(ensemble, 0), u"[]");
}

} // namespace
