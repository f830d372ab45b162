// The layout of complex-course sessions by mode, the request's checks (a layout that would name
// a precision that was not sent is refused), the numbering of names and the proposed names of
// final groups.

#include "engine/complexcourses/GenerateurSeances.h"

#include "data/settings/ParametresBrv_Ressources.h"
#include "declarations/ErreursServicesCours.h"
#include "engine/complexcourses/FactNomGroupes.h"
#include "engine/tests/EcoleEssai.h"

#include <gtest/gtest.h>

namespace {

using TSeances = std::vector<TypeSeanceGeneree>;

TEST(DisposerSeances, EachModeLaysOutItsSessions) {
    struct Cas {
        const char* quoi;
        TypeModeRepartitionCours mode;
        uint32_t duree;
        TypeGenrePeriode periode;
        int32_t profs, groupes, ressources;
        TSeances attendu;
    };
    const Cas cas[] = {
        {"standard, one teacher and two groups: one session over the whole father", rModeRepartitionStd, 3, SemaineAB,
         1, 2, 2, {{0, 0, SemaineAB, 0, 3}}},
        {"standard, two teachers: one session each", rModeRepartitionStdPermutable, 2, SemaineAB, 2, 2, 2,
         {{0, 0, SemaineAB, 0, 2}, {1, 1, SemaineAB, 0, 2}}},
        {"fortnights: the groups swap between weeks A and B", rModeRepartitionQuinzaines, 2, SemaineAB, 2, 2, 2,
         {{0, 0, SemaineA, 0, 2}, {0, 1, SemaineB, 0, 2}, {1, 1, SemaineA, 0, 2}, {1, 0, SemaineB, 0, 2}}},
        {"alternation, two teachers, two groups, duration 4", rModeRepartitionAlternance, 4, SemaineAB, 2, 2, 2,
         {{0, 0, SemaineAB, 0, 2}, {0, 1, SemaineAB, 2, 2}, {1, 1, SemaineAB, 0, 2}, {1, 0, SemaineAB, 2, 2}}},
        {"alternation, one teacher, duration 3", rModeRepartitionAlternance, 3, SemaineAB, 1, 2, 2,
         {{0, 0, SemaineAB, 0, 1}, {0, 1, SemaineAB, 1, 2}}},
        {"alternation, three groups share 5 places as evenly as they can", rModeRepartitionAlternance, 5, SemaineAB, 3,
         3, 3,
         {{0, 0, SemaineAB, 0, 1}, {0, 1, SemaineAB, 1, 2}, {0, 2, SemaineAB, 3, 2},
          {1, 1, SemaineAB, 0, 1}, {1, 2, SemaineAB, 1, 2}, {1, 0, SemaineAB, 3, 2},
          {2, 2, SemaineAB, 0, 1}, {2, 0, SemaineAB, 1, 2}, {2, 1, SemaineAB, 3, 2}}},
        {"alternation in fortnights, duration 3: lengths 1 and 2, weeks A A B B", rModeRepartitionAlternanceQuinzaines,
         3, SemaineAB, 2, 2, 2,
         {{0, 0, SemaineA, 0, 1}, {0, 1, SemaineA, 1, 2}, {0, 1, SemaineB, 0, 1}, {0, 0, SemaineB, 1, 2},
          {1, 1, SemaineA, 0, 1}, {1, 0, SemaineA, 1, 2}, {1, 0, SemaineB, 0, 1}, {1, 1, SemaineB, 1, 2}}},
        {"class fortnights, one teacher, two resources", rModeRepartitionQuinzainesClasses, 2, SemaineAB, 1, 2, 2,
         {{0, 0, SemaineA, 0, 2}, {0, 1, SemaineB, 0, 2}}},
        {"class fortnights, one teacher, one resource", rModeRepartitionQuinzainesClasses, 2, SemaineAB, 1, 2, 1,
         {{0, 0, SemaineA, 0, 2}, {0, 0, SemaineB, 0, 2}}},
        {"class fortnights, two teachers, two resources: as fortnights", rModeRepartitionQuinzainesClasses, 1,
         SemaineAB, 2, 2, 2,
         {{0, 0, SemaineA, 0, 1}, {0, 1, SemaineB, 0, 1}, {1, 1, SemaineA, 0, 1}, {1, 0, SemaineB, 0, 1}}},
        {"class fortnights, two teachers, one resource", rModeRepartitionQuinzainesClasses, 1, SemaineAB, 2, 2, 1,
         {{0, 0, SemaineA, 0, 1}, {1, 0, SemaineB, 0, 1}}},
        {"any mode: nothing", rModeRepartitionQuelconque, 2, SemaineAB, 2, 2, 2, {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        EXPECT_EQ(DisposerSeances(c.mode, c.duree, c.periode, c.profs, c.groupes, c.ressources), c.attendu);
    }
}

class VerificationRepartition : public EcoleEssai {
protected:
    // A father of the duration and weeks with nP teacher and nG group precisions.
    TInfoGenerationSeances Demande(TypeModeRepartitionCours AMode, uint32_t ADuree, TypeGenrePeriode APeriode,
                                   int32_t ANbProfs, int32_t ANbGroupes) {
        const uint32_t pere = UnCours(CoursSimple, 0, 0, ADuree);
        ModifierCours(pere, [&](TypeCours& c) { c.Periode = APeriode; });
        TInfoGenerationSeances::TPrecisionProfDynArray profs(size_t(ANbProfs), TypePrecisionProf{Prof(), 0, 0, 0, {}});
        TInfoGenerationSeances::TPrecisionGroupeDynArray groupes(size_t(ANbGroupes), TypePrecisionGroupe{});
        return TInfoGenerationSeances(pere, CDomainePlein, AMode, {}, {}, {}, profs, groupes);
    }
    static String Refus(const std::function<void()>& AAppel) {
        try {
            AAppel();
        } catch (ERepartitionCoursComplexe& e) {
            return e.Message();
        }
        return {};
    }
};

TEST_F(VerificationRepartition, RefusesBeforeAnythingIsReadWhatTheLayoutCouldNotServe) {
    struct Cas {
        const char* quoi;
        TypeModeRepartitionCours mode;
        uint32_t duree;
        TypeGenrePeriode periode;
        int32_t profs, groupes;
        const char16_t* refus; // part of the message; nullptr: accepted
    };
    const Cas cas[] = {
        {"fortnights on a fortnightly father", rModeRepartitionQuinzaines, 2, SemaineA, 2, 2,
         u"ne peut pas être affecté à un cours en quinzaine"},
        {"standard with more groups than teachers", rModeRepartitionStd, 2, SemaineAB, 2, 3, u"ne suffisent pas"},
        {"permutable with more groups than teachers", rModeRepartitionStdPermutable, 2, SemaineAB, 2, 3,
         u"ne suffisent pas"},
        {"fortnights with three teachers", rModeRepartitionQuinzaines, 2, SemaineAB, 3, 2, u"plus de deux"},
        {"class fortnights with three teachers", rModeRepartitionQuinzainesClasses, 2, SemaineAB, 3, 2,
         u"plus de deux"},
        {"alternation with more groups than teachers", rModeRepartitionAlternance, 6, SemaineAB, 2, 3,
         u"ne suffisent pas"},
        {"alternation in fortnights with one teacher", rModeRepartitionAlternanceQuinzaines, 2, SemaineAB, 1, 2,
         u"ne suffisent pas"},
        {"alternation of one teacher with one group", rModeRepartitionAlternance, 2, SemaineAB, 1, 1,
         u"ne suffisent pas"},
        {"alternation too short", rModeRepartitionAlternance, 1, SemaineAB, 2, 2, u"insuffisante"},
        {"standard, one teacher, two groups", rModeRepartitionStd, 2, SemaineAB, 1, 2, nullptr},
        {"standard, as many teachers as groups", rModeRepartitionStd, 2, SemaineAB, 3, 3, nullptr},
        {"fortnights, two teachers", rModeRepartitionQuinzaines, 2, SemaineAB, 2, 2, nullptr},
        {"alternation, two by two", rModeRepartitionAlternance, 4, SemaineAB, 2, 2, nullptr},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        const TInfoGenerationSeances demande = Demande(c.mode, c.duree, c.periode, c.profs, c.groupes);
        bool accepte = false;
        const String refus = Refus([&] { accepte = VerifierRepartition(B, demande); });
        if (c.refus) {
            EXPECT_NE(refus.find(c.refus), String::npos) << ToUtf8(refus);
        } else {
            EXPECT_TRUE(refus.empty()) << ToUtf8(refus);
            EXPECT_TRUE(accepte);
        }
    }
    EXPECT_FALSE(VerifierRepartition(B, Demande(rModeRepartitionQuelconque, 2, SemaineAB, 1, 1)));
    // The layout is refused before the father is read: even a father gone answers it.
    TInfoGenerationSeances sansPere = Demande(rModeRepartitionStd, 2, SemaineAB, 2, 3);
    sansPere.FVal.FNoCoursRacine = 999999;
    EXPECT_NE(Refus([&] { VerifierRepartition(B, sansPere); }).find(u"ne suffisent pas"), String::npos);
}

TEST(DesambiguiserNom, NumbersAfterAnUnderscoreKeptByTheBaseAndCutsToFit) {
    String base = u"NOM";
    EXPECT_EQ(DesambiguiserNom(base, -1, true, 2), u"NO");
    EXPECT_EQ(DesambiguiserNom(base, 1, true, 20), u"NOM_1");
    EXPECT_EQ(DesambiguiserNom(base, 2, true, 20), u"NOM_2") << "the underscore stays";
    String lettres = u"ABCDEFGH";
    EXPECT_EQ(DesambiguiserNom(lettres, 3, false, 6), u"ABCDEC");
    String court = u"X";
    EXPECT_THROW(DesambiguiserNom(court, 1000, true, 3), ENommageRessource);
}

class NomsSeances : public EcoleEssai {
protected:
    uint32_t ClasseNommee(const String& ANom, const String& ASuffixe = {}) {
        const uint32_t k = UneClasse();
        TypeClasse c;
        B->XiClasse()->LireArticle(k, c);
        c.Nom = ANom;
        c.SuffixePourGroupe = ASuffixe;
        B->XiClasse()->ModifierArticleSansControle(k, c);
        return k;
    }
    uint32_t PartieNommee(uint32_t AClasse, const String& ANom,
                          TypeGenreGenerationAutomatiquePartie AGenre = GAPAutre) {
        const uint32_t p = Partie(AClasse);
        TypePartieDeClasse t;
        B->XiPartieDeClasse()->LireArticle(p, t);
        t.Nom = ANom;
        t.GenerationAutomatique = AGenre;
        B->XiPartieDeClasse()->ModifierArticleSansControle(p, t);
        return p;
    }
    void Pattern(TypePatternNommageGroupe APattern, const String& ASuffixe = {}) {
        B->ParametresRessources()->SetNommageGroupes({APattern, ASuffixe});
    }
    String Proposer(std::initializer_list<uint32_t> AClasses, std::initializer_list<uint32_t> AParties,
                    const String& ACode = u"MATH") {
        TypeTableauDeRessources r;
        for (uint32_t c : AClasses) r[Classe].Add(c);
        for (uint32_t p : AParties) r[PartieDivision].Add(p);
        TFactNomGroupes f;
        return f.ProposerNomGroupe(B, r, ACode);
    }
};

TEST_F(NomsSeances, ProposedGroupNamesByClassPartOrPattern) {
    const uint32_t a1 = ClasseNommee(u"1a", u"x"), b1 = ClasseNommee(u"1B", u"w"), a2 = ClasseNommee(u"2A", u"v");
    const uint32_t demi = PartieNommee(a1, u"1a gr1", GAPDedoublement), autre = PartieNommee(b1, u"latin");
    Pattern({eongClasse, eongCodeMatiere, eongNum123, eongVide});
    struct Cas {
        const char* quoi;
        std::initializer_list<uint32_t> classes, parties;
        const char16_t* attendu;
    };
    const Cas cas[] = {
        {"one class: its name in capitals", {a1}, {}, u"1A"},
        {"one part starting with its class's name: the part's name", {}, {demi}, u"1A GR1"},
        {"one part named otherwise: class_part", {}, {autre}, u"1B_LATIN"},
        {"classes 1a, 1B: common letter 1, subject, number marker", {a1, b1}, {}, u"1MATH&#"},
        {"classes 1a, 2A: the default letter", {a1, a2}, {}, u"MMATH&#"},
        {"halves only: no subject", {}, {demi, PartieNommee(a1, u"1a gr2", GAPDedoublement)}, u"1&#"},
        {"a class and a part of another: its class counts", {a2}, {autre}, u"MMATH&#"},
    };
    for (const Cas& c : cas) EXPECT_EQ(Proposer(c.classes, c.parties), String(c.attendu)) << c.quoi;

    Pattern({eongNumParClasse, eongSuff, eongVide, eongVide}, u"g");
    EXPECT_EQ(Proposer({a1, b1, a2}, {}), u"VWXG") << "the classes' suffixes sorted, then the base's";
}

TEST_F(NomsSeances, PartNamesAreFreeInTheirClass) {
    const uint32_t c = ClasseNommee(u"3C");
    EXPECT_EQ(NommerPartie(B, u"G&#", c), u"G1");
    PartieNommee(c, u"G1");
    PartieNommee(c, u"g2");
    EXPECT_EQ(NommerPartie(B, u"G&#", c), u"G3") << "compared without case";
    EXPECT_EQ(NommerPartie(B, u"L&&", c), u"LA");
    EXPECT_EQ(NommerPartie(B, u"G1", c), u"G1_1");
    EXPECT_EQ(NommerPartie(B, u"", ClasseNommee(u"4D")), u"_1");
}

} // namespace
