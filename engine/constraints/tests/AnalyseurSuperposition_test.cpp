#include "engine/constraints/AnalyseurSuperposition.h"
#include "engine/grid/ParametresEvaluation.h"
#include "engine/tests/EcoleAleatoireEssai.h"
#include "engine/tests/EcoleEssai.h"

#include "tables/timetable/TableBrv_Alternance.h"
#include "tables/timetable/TableBrv_RelationCoursSubstitut.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using TObstacles = TypeObstaclesSuperposition;

class AnalyseSuperposition : public EcoleEssai {
public:
    TLX_ECOLE_ALEATOIRE_HELPERS

protected:
    // A course of the length, placed (or imposed) at the place over the weeks.
    uint32_t Place(uint32_t APlace, uint32_t ADuree = 1, TypeEtatCours AEtat = Pose,
                   const TypeDomaine& ADomaine = CDomainePlein) {
        const uint32_t c = UnCours(CoursSimple, 0, APlace, ADuree);
        ModifierCours(c, [&](TypeCours& r) {
            r.Etat = AEtat;
            r.DomaineCours = r.DomainePotentiel = ADomaine;
        });
        return c;
    }
    uint32_t NonPlace(uint32_t ADuree = 1) {
        const uint32_t c = UnCours(CoursSimple, 0, 0, ADuree);
        ModifierCours(c, [](TypeCours& r) { r.Etat = APoser; });
        return c;
    }
    TObstacles Chercher(uint32_t ACours, uint32_t APlace, uint32_t ADuree, TObstacles AArret = {},
                        const TypeDomaine& ADomaine = CDomainePlein,
                        TypeModeAnalyseSuperposition AMode = cAnalyseNormauxTlxAnnuel) {
        FAnalyseur = std::make_unique<TAnalyseurSuperposition>(B, AMode, cAnnulationsModeNormal);
        return FAnalyseur->ChercherGenants(ACours, InitPlaceEtDuree(APlace, ADuree, SemaineAB, ADomaine), AArret);
    }
    std::vector<uint32_t> Genants() const { return FAnalyseur->GetListeGenantsSimples(); }
    static TypeDomaine Semaines(uint32_t ADe, uint32_t AA) {
        TypeDomaine d;
        d.AjouterIntervalle(ADe, AA);
        return d;
    }

    std::unique_ptr<TAnalyseurSuperposition> FAnalyseur;
};

} // namespace

TEST_F(AnalyseSuperposition, SimpleGenantsAreFoundAndClassified) {
    const uint32_t prof = Prof(), classe = UneClasse(), partie = Partie(classe), salle = UneSalle();
    const uint32_t etudie = NonPlace(2);
    Lien(etudie, Professeur, prof);
    Lien(etudie, Classe, classe);
    Lien(etudie, Salle, salle, Semaines(1, 20));

    const uint32_t parProf = Place(12, 2), parPartie = Place(21), parSalle = Place(31, 1, Impose);
    Lien(parProf, Professeur, prof);
    Lien(parPartie, PartieDivision, partie);
    Lien(parSalle, Salle, salle, Semaines(15, 30));
    const uint32_t autreSemaines = Place(41, 1, Pose, Semaines(30, 40));
    Lien(autreSemaines, Professeur, prof);
    const uint32_t nonPlace = NonPlace();
    Lien(nonPlace, Professeur, prof);
    B->XiProfesseur()->TrouverOuCreerProfesseursReserves(false, true);
    const uint32_t nonDesigne = B->XiProfesseur()->NumeroProfesseurNonDesigne();
    Lien(etudie, Professeur, nonDesigne);
    Lien(Place(50 - 5), Professeur, nonDesigne);

    const TObstacles normal{rasGenantsSimples, rasGenantsSimplesDontNormaux};
    struct Cas {
        const char* Nom;
        uint32_t Place;
        TypeDomaine Semaines;
        TObstacles Attendu;
        std::vector<uint32_t> Genants;
    } cas[] = {
        {"teacher, overlapping the end", 11, CDomainePlein, normal, {parProf}},
        {"teacher, overlapping the start", 13, CDomainePlein, normal, {parProf}},
        {"just after", 14, CDomainePlein, {}, {}},
        {"pupils through a part of the class", 20, CDomainePlein, normal, {parPartie}},
        {"a room in weeks both hold; imposed", 30, CDomainePlein, normal + TObstacles{rasGenantsVerrouillesRouges},
         {parSalle}},
        {"the room's weeks do not meet the studied link's", 30, Semaines(21, 52), {}, {}},
        {"weeks of the other course not asked", 40, Semaines(1, 29), {}, {}},
        {"weeks of the other course asked", 40, Semaines(29, 29) + Semaines(40, 40), normal, {autreSemaines}},
        {"the teacher not yet designated is nobody", 44, CDomainePlein, {}, {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        EXPECT_EQ(Chercher(etudie, c.Place, 2, {}, c.Semaines), c.Attendu);
        EXPECT_EQ(Genants(), c.Genants);
    }
}

TEST_F(AnalyseSuperposition, ClosedPeriodAndOutOfGrid) {
    const uint32_t cal = Calendrier(1);
    const uint32_t vide = B->XiAlternance()->NumeroAlternancePredefinie(OCA_Vide);
    Lien(vide, Periode(u"A", 1, 10, true), cal);
    Lien(vide, Periode(u"B", 11, 52), cal);
    const uint32_t prof = Prof(), etudie = NonPlace(), impose = Place(3, 1, Impose, Semaines(5, 20));
    ModifierCours(impose, [&](TypeCours& r) {
        r.NumeroCalendrier = cal;
        r.Fractionnable = false;
    });
    Lien(etudie, Professeur, prof);
    Lien(impose, Professeur, prof);

    EXPECT_EQ(Chercher(etudie, 3, 1),
              (TObstacles{rasGenantsSimples, rasGenantsSimplesDontNormaux, rasGenantsVerrouillesRouges,
                          rasGenantsClotures}));
    // Not splittable: its weeks in the closed period count even when the asked ones do not.
    EXPECT_TRUE(Chercher(etudie, 3, 1, {}, Semaines(15, 20)).Contains(rasGenantsClotures));
    ModifierCours(impose, [](TypeCours& r) { r.Fractionnable = true; });
    EXPECT_FALSE(Chercher(etudie, 3, 1, {}, Semaines(15, 20)).Contains(rasGenantsClotures));

    // Places 9 and 10 lie on two days; the week ends at place 50.
    EXPECT_EQ(Chercher(etudie, 9, 2, {rasHorsGrille}), TObstacles{rasHorsGrille});
    EXPECT_EQ(Chercher(etudie, 49, 2, {rasHorsGrille}), TObstacles{rasHorsGrille});
    EXPECT_TRUE(Chercher(etudie, 2, 3).Contains(rasGenantsSimples));
    EXPECT_FALSE(Chercher(etudie, 2, 3).Contains(rasHorsGrille));
    const TObstacles horsEtGenant = Chercher(etudie, 2, 9);
    EXPECT_TRUE(horsEtGenant.Contains(rasHorsGrille) && horsEtGenant.Contains(rasGenantsSimples));
}

TEST_F(AnalyseSuperposition, RoomOfSeveralOccurrences) {
    const uint32_t salle = UneSalle(2), etudie = NonPlace();
    Lien(etudie, Salle, salle);
    const uint32_t a = Place(5), b = Place(5), c = Place(5, 1, Impose);
    const uint32_t liens[] = {Lien(a, Salle, salle), Lien(b, Salle, salle), Lien(c, Salle, salle)};
    auto semaines = [&](const TypeDomaine (&ASemaines)[3]) {
        for (int i = 0; i < 3; ++i) {
            TypeRelationCoursRessource r;
            B->XiRelationCoursRessource()->LireArticle(liens[i], r);
            r.DomaineRelation = ASemaines[i];
            B->XiRelationCoursRessource()->ModifierArticleSansControle(liens[i], r);
        }
    };
    const TObstacles verrou{rasGenantsVerrouillesRouges};
    struct Cas {
        const char* Nom;
        TypeDomaine Semaines[3]; // of a, b and the imposed c
        TObstacles Arret;
        TObstacles Attendu;
        std::vector<uint32_t> Genants;
    } cas[] = {
        // With the studied course the room holds 2 in weeks 1-10 and 11-20: reached, never exceeded.
        {"reached, not exceeded", {Semaines(1, 10), Semaines(11, 20), CDomaineVide}, {}, {}, {}},
        // Two others in weeks 5-10: neither alone is in the way, together they are.
        {"exceeded by removable courses together", {Semaines(1, 10), Semaines(5, 20), CDomaineVide}, {},
         {rasGenantsCollectifs}, {}},
        // The imposed one is kept and fills what the studied course leaves: the other must go.
        {"the kept course fills the room", {Semaines(1, 10), CDomaineVide, Semaines(1, 10)}, verrou,
         {rasGenantsSimples, rasGenantsSimplesDontNormaux}, {a}},
        {"only in the weeks they meet", {Semaines(1, 10), CDomaineVide, Semaines(11, 20)}, verrou, {}, {}},
        // Kept courses alone over-fill the room: nothing to take away; their obstacles are told.
        {"kept courses over-fill", {CDomaineVide, Semaines(1, 10), Semaines(1, 10)}, {rasGenantsSimples},
         {rasGenantsSimples, rasGenantsVerrouillesRouges, rasGenantsCollectifs}, {}},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.Nom);
        semaines(k.Semaines);
        EXPECT_EQ(Chercher(etudie, 5, 1, k.Arret), k.Attendu);
        EXPECT_EQ(Genants(), k.Genants);
    }

    // Once the room is exceeded, a substitute is in the way of a normal course whatever it holds.
    semaines({Semaines(1, 10), Semaines(5, 20), CDomaineVide});
    ModifierCours(b, [](TypeCours& r) { r.StatutCours = EnseignementRemplacement; });
    EXPECT_EQ(Chercher(etudie, 5, 1, {}, CDomainePlein, cAnalyseAvecSubstitutsTlxAnnuel),
              (TObstacles{rasGenantsSimples, rasGenantsSimplesDontSubstituts}));
    EXPECT_EQ(Genants(), std::vector<uint32_t>{b});
    EXPECT_TRUE(Chercher(etudie, 5, 1).Empty()); // the normal mode does not see substitutes
}

TEST_F(AnalyseSuperposition, FreeOccurrencesOfARoomGroup) {
    const uint32_t groupe = UneSalle(3), s1 = UneSalle(), s2 = UneSalle(), s3 = UneSalle();
    for (uint32_t s : {s1, s2, s3}) SalleDansGroupe(groupe, s);
    const uint32_t pere = UnCours(CoursPere, 0, 10, 3);
    ModifierCours(pere, [](TypeCours& r) { r.Etat = Pose; });
    const uint32_t premier = UnCours(CoursFils, pere, 0, 1), second = UnCours(CoursFils, pere, 2, 1);
    for (uint32_t f : {premier, second}) ModifierCours(f, [](TypeCours& r) { r.Etat = Pose; });
    Lien(premier, Salle, groupe);
    Lien(second, Salle, groupe);
    // Two rooms of the group taken at the first child's place, one at the second's in half the year.
    Lien(Place(10), Salle, s1);
    Lien(Place(9, 2), Salle, s2);
    Lien(Place(12), Salle, s3, Semaines(1, 26));

    TAnalyseurSuperposition a(B, cAnalyseNormauxTlxAnnuel, cAnnulationsModeNormal);
    // Each child counts itself: 3 - (2 + 1) at the first's place, 3 - (1 + 1) at the second's.
    EXPECT_EQ(a.GetNbOccurrencesLibres(premier, groupe, CDomainePlein, false), 0);
    EXPECT_EQ(a.GetNbOccurrencesLibres(second, groupe, CDomainePlein, false), 1);
    EXPECT_EQ(a.GetNbOccurrencesLibres(second, groupe, Semaines(27, 52), false), 2);
    EXPECT_EQ(a.GetNbOccurrencesLibres(pere, groupe, CDomainePlein, true), 1);
    EXPECT_EQ(a.GetNbOccurrencesLibres(pere, groupe, CDomainePlein, false), 0);
}

TEST_F(AnalyseSuperposition, RoomReplacementWeeks) {
    const uint32_t actuelle = UneSalle(), candidate = UneSalle(), cours = Place(20, 2);
    const uint32_t lien = Lien(cours, Salle, actuelle, Semaines(1, 30));
    Lien(Place(21), Salle, candidate, Semaines(5, 10));
    Lien(Place(22), Salle, candidate, Semaines(11, 20)); // after the course
    TAnalyseurSuperposition a(B, cAnalyseNormauxTlxAnnuel, cAnnulationsModeNormal);
    EXPECT_EQ(a.DomaineOuRemplacementPossibleParSalle(lien, candidate, CDomainePlein),
              Semaines(1, 4) + Semaines(11, 30));
    EXPECT_EQ(a.DomaineOuRemplacementPossibleParSalle(lien, candidate, Semaines(6, 12)), Semaines(11, 12));
}

TEST_F(AnalyseSuperposition, CourseHelpers) {
    const uint32_t prof = Prof(), cours = NonPlace();
    Lien(cours, Professeur, prof);
    Lien(Place(7), Professeur, prof);
    EXPECT_TRUE(CoursPosableSansGenants(B, cours, 6, 1, SemaineAB, CDomainePlein));
    EXPECT_FALSE(CoursPosableSansGenants(B, cours, 6, 2, SemaineAB, CDomainePlein));
    EXPECT_FALSE(CoursPosableSansGenants(B, cours, 9, 2, SemaineAB, CDomainePlein)); // two days
    EXPECT_FALSE(CoursPosableSansGenants(B, 9999, 6, 1, SemaineAB, CDomainePlein));

    const uint32_t double_ = UneSalle(2), groupe = UneSalle(2), seule = UneSalle();
    SalleDansGroupe(groupe, seule);
    const uint32_t c = NonPlace();
    Lien(c, Salle, double_);
    Lien(c, Salle, double_);
    Lien(c, Salle, seule);
    Lien(c, Salle, groupe);
    Lien(c, Salle, groupe);
    Lien(c, Salle, groupe); // a group is not counted
    EXPECT_FALSE(SalleSurOccupeeParCours(B, c));
    Lien(c, Salle, double_);
    EXPECT_TRUE(SalleSurOccupeeParCours(B, c));

    const uint32_t classe = UneClasse(), partition = UnePartition(classe);
    const uint32_t p1 = Partie(classe, partition), p2 = Partie(classe, partition), autre = UneClasse();
    struct Cas {
        const char* Nom;
        std::vector<std::pair<TypeGenreRessource, uint32_t>> Liens;
        TypeDomaine Second;
        bool Attendu;
    } cas[] = {
        {"a class and its part", {{Classe, classe}, {PartieDivision, p1}}, CDomainePlein, true},
        {"in other weeks", {{Classe, classe}, {PartieDivision, p1}}, Semaines(1, 1), false},
        {"two parts of one partition", {{PartieDivision, p1}, {PartieDivision, p2}}, CDomainePlein, false},
        {"two classes", {{Classe, classe}, {Classe, autre}}, CDomainePlein, false},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.Nom);
        const uint32_t n = NonPlace();
        Lien(n, k.Liens[0].first, k.Liens[0].second, Semaines(2, 52));
        Lien(n, k.Liens[1].first, k.Liens[1].second, k.Second);
        EXPECT_EQ(RessourcesDuCoursSeChevauchent(B, n), k.Attendu);
    }
}

TEST(AnalyseurSuperpositionTexte, ListsTheFirstFourObstacles) {
    EXPECT_EQ(TAnalyseurSuperposition::StrObstaclesSuperposition({rasGenantsSimples, rasHorsGrille}), u"[ Simple ]");
    EXPECT_EQ(TAnalyseurSuperposition::StrObstaclesSuperposition(
                  {rasGenantsSimples, rasGenantsCollectifs, rasGenantsClotures, rasGenantsVerrouillesRouges}),
              u"[ VerrouRouge Clôture Collectif Simple ]");
    EXPECT_EQ(TAnalyseurSuperposition::StrObstaclesSuperposition({}), u"[ ]");
}
