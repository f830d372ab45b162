// Homogeneity of a father course: its children must hold the father's resources at every place
// and week kind (a class through the parts of a linked partition), and keep its subject and site.

#include "engine/complexcourses/WinRepartitionCoursComplexe.h"
#include "engine/tests/EcoleEssai.h"
#include "tables/timetable/TableBrv_Matiere.h"

namespace {

class Homogeneite : public EcoleEssai {
protected:
    TypeHomogeneiteCours Analyser(uint32_t APere) { return TRepartiteurCoursComplexe::AnalyserCoursPere(B, APere); }
    static TypeHomogeneiteCours Occupation() { return TypeHomogeneiteCours{hHomogeneOccupation, hHomogeneSite}; }
};

// A class taken by halves, one teacher per half, both halves at the father's places.
TEST_F(Homogeneite, HalvesOfAClassInTwoChildrenCoverTheClass) {
    const uint32_t k = UneClasse(), d = UnePartition(k), h1 = Partie(k, d), h2 = Partie(k, d);
    const uint32_t p1 = Prof(), p2 = Prof();
    const uint32_t pere = UnCours(CoursPere, 0, 0, 2);
    for (uint32_t p : {p1, p2}) Lien(pere, Professeur, p);
    Lien(pere, Classe, k);
    const uint32_t f1 = UnCours(CoursFils, pere, 0, 2);
    Lien(f1, Professeur, p1);
    Lien(f1, PartieDivision, h1);
    B->XiCours()->Courant().Acceder(f1);
    EXPECT_EQ(Analyser(pere), TypeHomogeneiteCours{}); // h2 and p2 missing
    EXPECT_EQ(B->XiCours()->GestionCourant()->NumeroArticleCourant(), f1);

    const uint32_t f2 = UnCours(CoursFils, pere, 0, 2);
    Lien(f2, Professeur, p2);
    Lien(f2, PartieDivision, h2);
    EXPECT_EQ(Analyser(pere), Occupation());

    // A third part outside the partition, linked to neither half: the halves no longer stand
    // for the class.
    Partie(k);
    EXPECT_EQ(Analyser(pere), TypeHomogeneiteCours{});
}

TEST_F(Homogeneite, PlacesAndWeekKindsOfTheChildren) {
    const uint32_t k = UneClasse();
    struct TEnfant {
        uint32_t Place, Duree;
        TypeGenrePeriode Periode;
    };
    struct TCas {
        const char* Nom;
        uint32_t DureePere;
        TypeGenrePeriode PeriodePere;
        std::vector<TEnfant> Enfants;
        bool Homogene;
    } cas[] = {
        {"one child over the father", 2, SemaineAB, {{0, 2, SemaineAB}}, true},
        {"a child beyond the father's end", 2, SemaineAB, {{0, 1, SemaineAB}, {1, 3, SemaineAB}}, true},
        {"a place left uncovered", 3, SemaineAB, {{0, 1, SemaineAB}, {2, 4, SemaineAB}}, false},
        {"a weekly father, one fortnight only", 2, SemaineAB, {{0, 2, SemaineA}}, false},
        {"a weekly father, both fortnights", 2, SemaineAB, {{0, 2, SemaineB}, {0, 2, SemaineA}}, true},
        {"a fortnight father, a weekly child", 2, SemaineA, {{0, 2, SemaineAB}}, true},
        {"a fortnight father, the other fortnight", 2, SemaineA, {{0, 2, SemaineB}}, false},
        {"a father without children", 1, SemaineAB, {}, false},
    };
    for (const TCas& x : cas) {
        SCOPED_TRACE(x.Nom);
        const uint32_t pere = UnCours(CoursPere, 0, 0, x.DureePere);
        ModifierCours(pere, [&](TypeCours& c) { c.Periode = x.PeriodePere; });
        Lien(pere, Classe, k);
        for (const TEnfant& e : x.Enfants) {
            const uint32_t f = UnCours(CoursFils, pere, e.Place, e.Duree);
            ModifierCours(f, [&](TypeCours& c) { c.Periode = e.Periode; });
            Lien(f, Classe, k);
        }
        EXPECT_EQ(Analyser(pere).Contains(hHomogeneOccupation), x.Homogene);
    }
}

TEST_F(Homogeneite, SubjectAndSiteAreKeptOnlyWhenEveryChildKeepsThem) {
    const uint32_t m = UneMatiere(), autre = UneMatiere();
    const uint32_t vide = B->XiMatiere()->TrouverOuCreerMatiereVide(false);
    struct TCas {
        const char* Nom;
        uint32_t MatierePere, SitePere;
        uint32_t Matieres[2], Sites[2];
        TypeHomogeneiteCours Attendu;
    } cas[] = {
        {"all alike", m, 3, {m, m}, {3, 3}, {hHomogeneOccupation, hHomogeneMatiere, hHomogeneSite}},
        {"no subject, no site anywhere", 0, 0, {0, 0}, {0, 0}, {hHomogeneOccupation, hHomogeneSite}},
        {"the empty subject is none", vide, 3, {vide, vide}, {3, 3}, {hHomogeneOccupation, hHomogeneSite}},
        {"a father without subject", 0, 3, {m, m}, {3, 3}, {hHomogeneOccupation, hHomogeneSite}},
        {"a child of another subject", m, 3, {m, autre}, {3, 3}, {hHomogeneOccupation, hHomogeneSite}},
        {"a child on another site", m, 3, {m, m}, {3, 4}, {hHomogeneOccupation, hHomogeneMatiere}},
    };
    for (const TCas& x : cas) {
        SCOPED_TRACE(x.Nom);
        const uint32_t p = Prof();
        const uint32_t pere = UnCours(CoursPere, 0, 0, 1, x.MatierePere);
        ModifierCours(pere, [&](TypeCours& c) {
            c.NumeroMatiere = x.MatierePere;
            c.NumeroSite = x.SitePere;
        });
        Lien(pere, Professeur, p);
        // Groups play no part: the father's group is in no child.
        Lien(pere, Groupe, UnGroupe());
        for (int i = 0; i < 2; ++i) {
            const uint32_t f = UnCours(CoursFils, pere, 0, 1);
            ModifierCours(f, [&](TypeCours& c) {
                c.NumeroMatiere = x.Matieres[i];
                c.NumeroSite = x.Sites[i];
            });
            Lien(f, Professeur, p);
        }
        EXPECT_EQ(Analyser(pere), x.Attendu);
    }
}

} // namespace
