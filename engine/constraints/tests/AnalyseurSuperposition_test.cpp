#include "engine/constraints/AnalyseurSuperposition.h"
#include "engine/grid/ParametresEvaluation.h"
#include "engine/tests/EcoleAleatoireEssai.h"
#include "engine/tests/EcoleEssai.h"

#include "data/xi/SetupBaseXi.h"

#include "tables/timetable/TableBrv_Alternance.h"
#include "tables/timetable/TableBrv_AnnulationCours.h"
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
    // A resource of several occurrences shared by three courses at place 5 (two placed, the
    // third imposed), each case giving the weeks of their links to it.
    struct CasOccurrences {
        const char* Nom;
        TypeDomaine Semaines[3]; // of the links of the three courses
        TObstacles Arret;
        TObstacles Attendu;
        std::vector<uint32_t> Genants;
    };
    void SemainesDesLiens(const uint32_t (&ALiens)[3], const TypeDomaine (&ASemaines)[3]) {
        for (int i = 0; i < 3; ++i) {
            TypeRelationCoursRessource r;
            B->XiRelationCoursRessource()->LireArticle(ALiens[i], r);
            r.DomaineRelation = ASemaines[i];
            B->XiRelationCoursRessource()->ModifierArticleSansControle(ALiens[i], r);
        }
    }
    // The studied course at place 5 against each case.
    void VerifierCas(uint32_t AEtudie, const uint32_t (&ALiens)[3], std::initializer_list<CasOccurrences> ACas) {
        for (const CasOccurrences& k : ACas) {
            SCOPED_TRACE(k.Nom);
            SemainesDesLiens(ALiens, k.Semaines);
            EXPECT_EQ(Chercher(AEtudie, 5, 1, k.Arret), k.Attendu);
            EXPECT_EQ(Genants(), k.Genants);
        }
    }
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

// The links of a resource are read from what the link table keeps per resource: links added,
// moved to other weeks or removed after a first analysis count in the next one.
TEST_F(AnalyseSuperposition, LinksChangedBetweenAnalysesCount) {
    const TObstacles genants{rasGenantsSimples, rasGenantsSimplesDontNormaux};
    const uint32_t prof = Prof(), etudie = NonPlace();
    Lien(etudie, Professeur, prof);
    const uint32_t premier = Place(10);
    const uint32_t lienPremier = Lien(premier, Professeur, prof, Semaines(1, 10));
    EXPECT_EQ(Chercher(etudie, 10, 1), genants);
    EXPECT_EQ(Genants(), std::vector<uint32_t>{premier});

    const uint32_t second = Place(10);
    Lien(second, Professeur, prof);
    TypeRelationCoursRessource l;
    B->XiRelationCoursRessource()->LireArticle(lienPremier, l);
    l.DomaineRelation = Semaines(20, 30);
    B->XiRelationCoursRessource()->Modifier(lienPremier, &l);
    EXPECT_EQ(Chercher(etudie, 10, 1, {}, Semaines(1, 10)), genants);
    EXPECT_EQ(Genants(), std::vector<uint32_t>{second});

    B->XiRelationCoursRessource()->Supprimer(lienPremier);
    EXPECT_EQ(Chercher(etudie, 10, 1, {}, Semaines(20, 30)), genants);
    EXPECT_EQ(Genants(), std::vector<uint32_t>{second});
}

TEST_F(AnalyseSuperposition, CoursesChangedBetweenAnalysesCount) {
    // Each analysis sees the courses as they are now: moved, unplaced, their status changed, a
    // father moved under its placed child, and a level of changes rolled back.
    const TObstacles normal{rasGenantsSimples, rasGenantsSimplesDontNormaux};
    const uint32_t prof = Prof(), etudie = NonPlace();
    Lien(etudie, Professeur, prof);
    const uint32_t autre = Place(10, 2);
    Lien(autre, Professeur, prof);
    const uint32_t pere = UnCours(CoursPere, 0, 30, 2);
    const uint32_t fils = UnCours(CoursFils, pere, 1, 1);
    for (uint32_t c : {pere, fils}) ModifierCours(c, [](TypeCours& r) { r.Etat = Pose; });
    Lien(fils, Professeur, prof);
    auto genants = [&](uint32_t APlace) {
        Chercher(etudie, APlace, 1);
        return Genants();
    };
    using V = std::vector<uint32_t>;
    EXPECT_EQ(Chercher(etudie, 11, 1), normal);
    EXPECT_EQ(genants(11), V{autre});
    EXPECT_EQ(genants(31), V{fils});

    ModifierCours(autre, [](TypeCours& r) { r.Place = 20; });
    EXPECT_EQ(genants(11), V{});
    EXPECT_EQ(genants(21), V{autre});
    ModifierCours(autre, [](TypeCours& r) { r.Duree = 3; });
    EXPECT_EQ(genants(22), V{autre});
    ModifierCours(pere, [](TypeCours& r) { r.Place = 40; });
    EXPECT_EQ(genants(31), V{});
    EXPECT_EQ(genants(41), V{fils});
    ModifierCours(pere, [](TypeCours& r) { r.Etat = APoser; });
    EXPECT_EQ(genants(41), V{});

    {
        TypeTransactionBaseXi t;
        TSetupBaseXi::DebuterTransactionTables(B, t);
        ModifierCours(autre, [](TypeCours& r) { r.Etat = APoser; });
        ModifierCours(pere, [](TypeCours& r) { r.Etat = Pose; });
        EXPECT_EQ(genants(21), V{});
        EXPECT_EQ(genants(41), V{fils});
        TSetupBaseXi::AnnulerTransactionTables(t);
    }
    EXPECT_EQ(genants(21), V{autre});
    EXPECT_EQ(genants(41), V{});

    ModifierCours(autre, [](TypeCours& r) { r.StatutCours = EnseignementRemplacement; });
    EXPECT_EQ(genants(21), V{}); // substitutes are not searched for a normal course's way
    ModifierCours(autre, [](TypeCours& r) { r.StatutCours = EnseignementNormal; });
    EXPECT_EQ(genants(21), V{autre});
    B->XiCours()->Retirer(autre); // its link left naming no course
    EXPECT_EQ(genants(21), V{});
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
    const TObstacles verrou{rasGenantsVerrouillesRouges};
    VerifierCas(etudie, liens, {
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
    });

    // Once the room is exceeded, a substitute is in the way of a normal course whatever it holds.
    SemainesDesLiens(liens, {Semaines(1, 10), Semaines(5, 20), CDomaineVide});
    ModifierCours(b, [](TypeCours& r) { r.StatutCours = EnseignementRemplacement; });
    EXPECT_EQ(Chercher(etudie, 5, 1, {}, CDomainePlein, cAnalyseAvecSubstitutsTlxAnnuel),
              (TObstacles{rasGenantsSimples, rasGenantsSimplesDontSubstituts}));
    EXPECT_EQ(Genants(), std::vector<uint32_t>{b});
    EXPECT_TRUE(Chercher(etudie, 5, 1).Empty()); // the normal mode does not see substitutes
}

// A teacher of two occurrences holds two courses at a place: the courses beyond are in the way,
// counted as in a room of two; the teacher not yet designated holds any number.
TEST_F(AnalyseSuperposition, TeacherOfSeveralOccurrences) {
    const uint32_t prof = Prof(2), etudie = NonPlace();
    Lien(etudie, Professeur, prof);
    const uint32_t a = Place(5), b = Place(5), c = Place(5, 1, Impose);
    const uint32_t liens[] = {Lien(a, Professeur, prof), Lien(b, Professeur, prof), Lien(c, Professeur, prof)};
    const TObstacles verrou{rasGenantsVerrouillesRouges};
    VerifierCas(etudie, liens, {
        {"one other course: two at the place", {Semaines(1, 20), CDomaineVide, CDomaineVide}, verrou, {}, {}},
        {"two others, apart", {Semaines(1, 10), Semaines(11, 20), CDomaineVide}, verrou, {}, {}},
        {"two others together", {Semaines(1, 10), Semaines(5, 20), CDomaineVide}, {}, {rasGenantsCollectifs}, {}},
        {"the imposed one stays, the other goes", {Semaines(1, 10), CDomaineVide, Semaines(1, 10)}, verrou,
         {rasGenantsSimples, rasGenantsSimplesDontNormaux}, {a}},
    });

    B->XiProfesseur()->TrouverOuCreerProfesseursReserves(false, true);
    const uint32_t nonDesigne = B->XiProfesseur()->NumeroProfesseurNonDesigne();
    const uint32_t autre = NonPlace();
    Lien(autre, Professeur, nonDesigne);
    for (uint32_t x : {a, b, c}) Lien(x, Professeur, nonDesigne);
    EXPECT_TRUE(Chercher(autre, 5, 1, verrou).Empty());
    EXPECT_TRUE(Genants().empty());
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

TEST_F(AnalyseSuperposition, FatherAndChildren) {
    const uint32_t t1 = Prof(), t2 = Prof(), salle = UneSalle(2);
    const uint32_t pere = UnCours(CoursPere, 0, 10, 3);
    const uint32_t k1 = UnCours(CoursFils, pere, 0, 2), k2 = UnCours(CoursFils, pere, 1, 1);
    for (uint32_t c : {pere, k1, k2}) ModifierCours(c, [](TypeCours& r) { r.Etat = Pose; });
    Lien(k1, Professeur, t1);
    Lien(k2, Professeur, t1); // siblings share a teacher: never in each other's way
    Lien(k2, Professeur, t2);
    Lien(k1, Salle, salle);
    Lien(k2, Salle, salle);
    const uint32_t parT1 = Place(20), parT2 = Place(32);
    Lien(parT1, Professeur, t1);
    Lien(parT2, Professeur, t2);

    const TObstacles normal{rasGenantsSimples, rasGenantsSimplesDontNormaux};
    EXPECT_EQ(Chercher(pere, 20, 3), normal); // the first child meets parT1
    EXPECT_EQ(Genants(), std::vector<uint32_t>{parT1});
    EXPECT_EQ(Chercher(pere, 31, 3), normal); // the second one meets parT2
    EXPECT_EQ(Genants(), std::vector<uint32_t>{parT2});
    // A child asked in the annual mode is studied with its whole father.
    EXPECT_EQ(Chercher(k2, 21, 1), normal);
    EXPECT_EQ(Genants(), std::vector<uint32_t>{parT1});
    EXPECT_TRUE(Chercher(k2, 21, 1, {}, CDomainePlein, cAnalyseTlxSemaine).Empty());

    // The room holds the two children; a third course there is in the way, only where both are.
    const uint32_t dansSalle = Place(41);
    Lien(dansSalle, Salle, salle);
    EXPECT_TRUE(Chercher(pere, 43, 3).Empty());
    EXPECT_EQ(Chercher(pere, 40, 3), normal);
    EXPECT_EQ(Genants(), std::vector<uint32_t>{dansSalle});
}

TEST_F(AnalyseSuperposition, ChildrenOfAFatherBeingPersonalised) {
    const uint32_t t = Prof();
    const uint32_t pere = UnCours(CoursPere, 0, 10, 2);
    const uint32_t k1 = UnCours(CoursFils, pere, 0, 2), k2 = UnCours(CoursFils, pere, 0, 2);
    for (uint32_t c : {pere, k1, k2}) ModifierCours(c, [](TypeCours& r) { r.Etat = Pose; });
    Lien(k1, Professeur, t);
    Lien(k2, Professeur, t);
    FAnalyseur = std::make_unique<TAnalyseurSuperposition>(B, cAnalyseNormauxTlxAnnuel, cAnnulationsModeNormal);
    FAnalyseur->SetPereEnPersonnalisation(pere);
    EXPECT_EQ(FAnalyseur->ChercherGenants(k2, InitPlaceEtDuree(10, 2, SemaineAB, CDomainePlein), {}),
              (TObstacles{rasGenantsSimples, rasGenantsSimplesDontNormaux, rasGenantsFreres}));
    TypeEnsembleCardinal normaux, substituts, freres;
    FAnalyseur->GetDetailGenantsSimples(normaux, substituts, freres);
    EXPECT_EQ(normaux.Count(), 0);
    EXPECT_TRUE(freres.Contains(k1));

    // While the personalised father is not placed, only its unplaced children count, at their own place.
    const uint32_t ailleurs = Place(20, 2);
    Lien(ailleurs, Professeur, t);
    ModifierCours(pere, [](TypeCours& r) { r.Etat = APoser; });
    ModifierCours(k1, [](TypeCours& r) { r.Etat = APoser; });
    EXPECT_EQ(FAnalyseur->ChercherGenants(k2, InitPlaceEtDuree(0, 2, SemaineAB, CDomainePlein), {}),
              (TObstacles{rasGenantsSimples, rasGenantsFreres}));
    EXPECT_TRUE(FAnalyseur->ChercherGenants(k2, InitPlaceEtDuree(20, 2, SemaineAB, CDomainePlein), {}).Empty());

    FAnalyseur->SetCousinAIgnorer(k1);
    EXPECT_TRUE(FAnalyseur->ChercherGenants(k2, InitPlaceEtDuree(0, 2, SemaineAB, CDomainePlein), {}).Empty());
}

TEST_F(AnalyseSuperposition, SubstituteOfTheStudiedCourseIsNotInItsWay) {
    const uint32_t t = Prof(), normal = NonPlace(), substitut = Place(5);
    ModifierCours(substitut, [](TypeCours& r) { r.StatutCours = EnseignementRemplacement; });
    Lien(normal, Professeur, t);
    Lien(substitut, Professeur, t, Semaines(1, 10));
    EXPECT_EQ(Chercher(normal, 5, 1, {}, CDomainePlein, cAnalyseAvecSubstitutsTlxAnnuel),
              (TObstacles{rasGenantsSimples, rasGenantsSimplesDontSubstituts}));
    TypeRelationCoursSubstitut r{};
    r.NumeroCoursNormal = normal;
    r.NumeroCoursSubstitut = substitut;
    r.Domaine = Semaines(1, 10);
    Inserer(B->XiRelationCoursSubstitut(), r);
    EXPECT_TRUE(Chercher(normal, 5, 1, {}, CDomainePlein, cAnalyseAvecSubstitutsTlxAnnuel).Empty());
}

TEST_F(AnalyseSuperposition, CancelledWeeks) {
    const uint32_t t = Prof(), etudie = NonPlace(), autre = Place(5);
    Lien(etudie, Professeur, t);
    Lien(autre, Professeur, t);
    auto annuler = [&](uint32_t ACours, TypeCauseAnnulationCours ACause, const TypeDomaine& ASemaines) {
        TypeAnnulationCours a{};
        a.NumeroCours = ACours;
        a.GenreCauseAnnulation = ACause;
        a.DomaineAnnulation = ASemaines;
        Inserer(B->XiAnnulationCours(), a);
    };
    annuler(autre, cacManuelle, Semaines(1, 10));
    annuler(etudie, cacVarenta, Semaines(30, 40));
    struct Cas {
        const char* Nom;
        TypeModeAnalyseSuperposition Mode;
        TypeDomaine Semaines;
        bool Genant;
        TypeDomaine DejaAnnule;
    } cas[] = {
        {"the year ignores a manual cancellation of the other", cAnalyseNormauxTlxAnnuel, Semaines(1, 10), true, {}},
        {"the week does not", cAnalyseTlxSemaine, Semaines(1, 10), false, Semaines(1, 10)},
        {"the week, beyond the cancellation", cAnalyseTlxSemaine, Semaines(5, 12), true, Semaines(5, 10)},
        {"the studied course's own optimiser cancellation", cAnalyseNormauxTlxAnnuel, Semaines(30, 40), false, {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        EXPECT_EQ(Chercher(etudie, 5, 1, {}, c.Semaines, c.Mode).Contains(rasGenantsSimples), c.Genant);
        const auto& deja = FAnalyseur->CousinsDejaAnnules();
        EXPECT_EQ(deja.contains(autre) ? deja.at(autre) : CDomaineVide, c.DejaAnnule);
    }
}

TEST(AnalyseurSuperpositionTexte, ListsTheFirstFourObstacles) {
    EXPECT_EQ(TAnalyseurSuperposition::StrObstaclesSuperposition({rasGenantsSimples, rasHorsGrille}), u"[ Simple ]");
    EXPECT_EQ(TAnalyseurSuperposition::StrObstaclesSuperposition(
                  {rasGenantsSimples, rasGenantsCollectifs, rasGenantsClotures, rasGenantsVerrouillesRouges}),
              u"[ VerrouRouge Clôture Collectif Simple ]");
    EXPECT_EQ(TAnalyseurSuperposition::StrObstaclesSuperposition({}), u"[ ]");
}

namespace {

// The overlap analysis against a plain scan of every row: the placed normal courses that share
// a resource with the studied one (the same teacher of one occurrence; pupils by the relation
// rules: a class, its parts and the groups holding it; a part, its class, the parts linked to it
// and the groups holding it; a group and its components; the same room of one occurrence),
// overlapping the emplacement, in weeks both links, the emplacement and the other course's weeks
// hold; the courses met on rooms and teachers of several occurrences may be collective ones.
class AnalyseSuperpositionModele : public AnalyseSuperposition {
protected:
    using TRessource = std::pair<TypeGenreRessource, uint32_t>;

    std::set<TRessource> Relies(TRessource R) {
        std::set<TRessource> e{R};
        auto groupesDe = [&](TypeGenreRessource AGenre, uint32_t ANumero) {
            for (auto p = B->XiRelationGroupeComposante()->GetEnumerator(); p.Suivant();)
                if (p.Article().GenreComposante == AGenre && p.Article().NumeroComposante == ANumero)
                    e.insert({Groupe, p.Article().NumeroGroupe});
        };
        switch (R.first) {
        case Classe:
            groupesDe(Classe, R.second);
            for (auto p = B->XiPartieDeClasse()->GetEnumerator(); p.Suivant();)
                if (p.Numero() != 0 && p.Article().NumeroClasse == R.second) e.insert({PartieDivision, p.Numero()});
            break;
        case PartieDivision:
            groupesDe(PartieDivision, R.second);
            e.insert({Classe, B->XiPartieDeClasse()->GetArticle(R.second, 2)->Contenu().NumeroClasse});
            for (auto p = B->XiRelationPartiesDeClasse()->GetEnumerator(); p.Suivant();)
                if (p.Article().NumeroPartie1 == R.second) e.insert({PartieDivision, p.Article().NumeroPartie2});
            break;
        case Groupe:
            for (auto p = B->XiRelationGroupeComposante()->GetEnumerator(); p.Suivant();)
                if (p.Article().NumeroGroupe == R.second)
                    e.insert({p.Article().GenreComposante, p.Article().NumeroComposante});
            break;
        default: break;
        }
        return e;
    }
    uint32_t Racine(uint32_t ASalle) {
        for (uint32_t s = ASalle;;) {
            uint32_t haut = 0;
            for (auto p = B->XiRelationSalles()->GetEnumerator(); p.Suivant();)
                if (p.Article().NumeroSalle == s && (haut == 0 || p.Article().NumeroGroupe < haut))
                    haut = p.Article().NumeroGroupe;
            if (haut == 0) return s;
            s = haut;
        }
    }
    std::vector<TypeRelationCoursRessource> Liens(uint32_t ACours) {
        std::vector<TypeRelationCoursRessource> l;
        for (auto p = B->XiRelationCoursRessource()->GetEnumerator(); p.Suivant();)
            if (p.Article().NumeroCours == ACours) l.push_back(p.Article());
        return l;
    }
    int32_t Occurrences(uint32_t ASalle) { return B->XiSalle()->GetArticle(ASalle, 2)->Contenu().NombreDOccurences; }

    // The expected simple gênants, and the keys that may be collective ones (a course counted in a
    // room of several occurrences in the way, or the father of such a child).
    void Modele(uint32_t ACours, const TypePlaceEtDuree& AE, std::set<uint32_t>& ASimples,
                std::set<uint32_t>& ACollectifsPossibles) {
        const std::vector<TypeRelationCoursRessource> liensC = Liens(ACours);
        // The weeks of the studied course's room links reaching each room group root.
        std::map<uint32_t, TypeDomaine> parRacine;
        for (const auto& l : liensC)
            if (l.GenreRessource == Salle) parRacine[Racine(l.NumeroRessource)].AjouterDomaine(l.DomaineRelation * AE.Domaine);
        for (auto p = B->XiCours()->GetEnumerator(); p.Suivant();) {
            const uint32_t o = p.Numero();
            const TypeCours& r = p.Article();
            if (o == 0 || o == ACours || r.Parente == CoursPere || r.StatutCours != EnseignementNormal) continue;
            if (r.Etat != Pose && r.Etat != Impose) continue;
            const uint32_t place = B->XiCours()->PlaceEffective(r);
            if (!(place < AE.Place + AE.Duree && AE.Place < place + r.Duree)) continue;
            const TypeDomaine semainesO = r.DomaineCours * DomaineDuGenrePeriode(r.Periode, B);
            for (const auto& lo : Liens(o)) {
                if (lo.GenreRessource == Salle) {
                    const auto racine = parRacine.find(Racine(lo.NumeroRessource));
                    if (racine == parRacine.end()) continue;
                    const TypeDomaine w = racine->second * lo.DomaineRelation * semainesO;
                    if (w.EstVide()) continue;
                    bool memeSalle = false;
                    for (const auto& lc : liensC)
                        memeSalle |= lc.GenreRessource == Salle && lc.NumeroRessource == lo.NumeroRessource &&
                                     !lc.DomaineRelation.EstDisjoint(w);
                    if (memeSalle && Occurrences(lo.NumeroRessource) <= 1) ASimples.insert(o);
                    else // counted under its father's key, or its own without father
                        ACollectifsPossibles.insert(r.Parente == CoursFils ? r.NumeroCoursPere : o);
                    continue;
                }
                for (const auto& lc : liensC) {
                    if (lc.GenreRessource == Salle) continue;
                    if (!Relies({lc.GenreRessource, lc.NumeroRessource}).contains({lo.GenreRessource, lo.NumeroRessource}))
                        continue;
                    if ((lc.DomaineRelation * AE.Domaine * lo.DomaineRelation * semainesO).EstVide()) continue;
                    // A teacher of several occurrences is counted as a room of several is.
                    if (lo.GenreRessource == Professeur &&
                        B->XiProfesseur()->GetArticle(lo.NumeroRessource, 2)->Contenu().NombreDOccurences > 1)
                        ACollectifsPossibles.insert(r.Parente == CoursFils ? r.NumeroCoursPere : o);
                    else
                        ASimples.insert(o);
                }
            }
        }
    }
};

} // namespace

TEST_F(AnalyseSuperpositionModele, CoursesInTheWayMatchAPlainScanOnRandomSchools) {
    int32_t avecGenants = 0, avecCollectifs = 0;
    for (uint32_t graine = 1; graine <= 12; ++graine) {
        SetUp();
        std::mt19937 alea(graine);
        TypeTailleEcoleAleatoire taille;
        taille.EtatsVaries = true;
        const TEcoleAleatoire e = GenererEcoleAleatoire(*this, alea, taille);
        for (uint32_t c : e.Cours)
            for (int essai = 0; essai < 3; ++essai) {
            TypeCours r;
            B->XiCours()->LireArticle(c, r);
            if (r.Parente != CoursSimple || r.StatutCours != EnseignementNormal) continue;
            // Where another course lies, a span within one day, weeks within the course's own.
            const uint32_t duree = 1 + alea() % 3;
            const uint32_t ailleurs = std::min<uint32_t>(
                B->XiCours()->PlaceEffectiveDuCours(e.Cours[alea() % e.Cours.size()]), 49);
            const uint32_t debut = std::min(ailleurs % 10, 10 - duree);
            TypePlaceEtDuree emplacement =
                InitPlaceEtDuree(ailleurs / 10 * 10 + debut, duree, SemaineAB,
                                 ecole_aleatoire_detail::SemainesAleatoires(alea) * r.DomainePotentiel);
            const TObstacles obtenu = Chercher(c, emplacement.Place, emplacement.Duree, {}, emplacement.Domaine);
            emplacement.Domaine = emplacement.Domaine * DomaineDuGenrePeriode(SemaineAB, B);

            std::set<uint32_t> simples, collectifs;
            Modele(c, emplacement, simples, collectifs);
            const std::vector<uint32_t> genants = Genants();
            SCOPED_TRACE(testing::Message() << "seed " << graine << " course " << c << " at " << emplacement.Place
                                            << "+" << emplacement.Duree << " " << emplacement.Domaine.Bits());
            for (uint32_t s : simples)
                EXPECT_TRUE(std::find(genants.begin(), genants.end(), s) != genants.end()) << "missing " << s;
            for (uint32_t g : genants)
                if (!simples.contains(g)) {
                    EXPECT_TRUE(collectifs.contains(g)) << "unexpected " << g;
                    ++avecCollectifs;
                }
            EXPECT_EQ(obtenu.Contains(rasGenantsSimples), !genants.empty());
            avecGenants += !genants.empty();
        }
    }
    // The schools exercise both kinds.
    EXPECT_GT(avecGenants, 20);
    EXPECT_GT(avecCollectifs, 0);
}
