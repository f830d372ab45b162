// The week text of a course with its forced flag, and the upkeep of the sort values.

#include "engine/resources/SemaineTriCours.h"

#include "engine/tests/BaseMoteurEssai.h"

#include <gtest/gtest.h>

namespace essai_semaine_tri_cours {

class SemaineTri : public BaseMoteurEssai {};

TEST_F(SemaineTri, WeekTextAndForcedFlag) {
    const uint32_t placee = 3, nonPlacee = B->ParametresGrille()->PlacesParSemaine();
    struct Cas {
        const char* Nom;
        uint32_t Place;
        TypeGenrePeriode Periode;
        TypeChoixSemaine Choix;
        const char16_t* Texte;
        bool Force;
    };
    const Cas cas[] = {
        {"unplaced fortnight, second fortnight chosen", nonPlacee, SemaineQ, {S2}, u"Q2", true},
        {"placed A, no choice", placee, SemaineA, {}, u"Q1", false},
        {"unplaced every week, first chosen", nonPlacee, SemaineAB, {S1}, u"Q1", false},
        {"placed A, first chosen", placee, SemaineA, {S1}, u"Q1", true},
        {"placed B, first chosen", placee, SemaineB, {S1}, u"Q2", false},
        {"placed B, second chosen", placee, SemaineB, {S2}, u"Q2", true},
        {"placed every week, both chosen", placee, SemaineAB, {S1, S2}, u"H", false},
        {"unplaced fortnight, both chosen", nonPlacee, SemaineQ, {S1, S2}, u"Q", false},
        {"unplaced A, first chosen", nonPlacee, SemaineA, {S1}, u"Q1", true},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.Nom);
        TypeCours c;
        B->XiCours()->InitialiserArticle(&c);
        c.Place = k.Place;
        c.Periode = k.Periode;
        c.ChoixSemaine = k.Choix;
        String texte;
        bool force = !k.Force;
        TexteSemaineCours(c, texte, force);
        EXPECT_EQ(texte, k.Texte);
        EXPECT_EQ(force, k.Force);
    }
}

TEST_F(SemaineTri, SortValuesOfFathersReachTheirChildrenAndChildrenAreLeftAlone) {
    const uint32_t pere = UnCours(CoursPere);
    const uint32_t fils = UnCours(CoursFils, pere);
    const uint32_t simple = UnCours();
    for (uint32_t n : {pere, fils, simple})
        ModifierCours(n, [](TypeCours& c) {
            c.ValeurTri1 = 5;
            c.ValeurTri2 = 7;
        });
    auto valeurs = [&](uint32_t N) {
        TypeCours c;
        B->XiCours()->LireArticle(N, c);
        return std::pair{c.ValeurTri1, c.ValeurTri2};
    };
    using P = std::pair<int32_t, int32_t>;

    B->XiCours()->GestionCourant()->Acceder(fils);
    MettreAJourValeursTriCours(cTriCours1 | cTriCours2);
    EXPECT_EQ(valeurs(fils), P(5, 7)) << "a child changes nothing";

    B->XiCours()->GestionCourant()->Acceder(simple);
    MettreAJourValeursTriCours(cTriCours2);
    EXPECT_EQ(valeurs(simple), P(5, 0));

    B->XiCours()->GestionCourant()->Acceder(pere);
    MettreAJourValeursTriCours(cTriCours1 | cTriCours2);
    EXPECT_EQ(valeurs(pere), P(0, 0));
    EXPECT_EQ(valeurs(fils), P(0, 0)) << "the children take the father's values";
    EXPECT_EQ(CleTriCours(nullptr), 0);
    EXPECT_EQ(CleTriCours(u"ColCoursDuree"), 0);
}

} // namespace
