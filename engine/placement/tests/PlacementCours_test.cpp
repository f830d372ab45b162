#include "engine/placement/PlacementCours.h"

#include "data/settings/ParametresBrv_Calculateur.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "data/xi/SetupBaseXi.h"
#include "engine/constraints/ContexteContraintesCours.h"
#include "engine/constraints/JeuContraintesCours.h"
#include "engine/constraints/Utilitaire_MAJRessource.h"
#include "engine/occupation/WinTauxOccupation.h"
#include "engine/tests/BaseMoteurEssai.h"
#include "engine/tests/EcoleAleatoireEssai.h"
#include "engine/tests/ServicesClientEssai.h"
#include "engine/tests/ServicesPlacementEssai.h"
#include "engine/tests/TraceCalculEssai.h"
#include "queries/occupation/RequetesCacheOccupation.h"
#include "tables/timetable/TableBrv_AbsenceRessource.h"
#include "tables/timetable/TableBrv_MotifAbsenceRessource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>

namespace {

class PlacementCours : public BaseMoteurEssai {
public:
    TLX_ECOLE_ALEATOIRE_HELPERS

protected:
    void SetUp() override {
        BaseMoteurEssai::SetUp();
        QuinzainesImpairesPaires();
        CreerCompteursVerrouillagesEssai(B);
        CreerTableOccupations();
        Matiere = UneMatiere();
    }
    void TearDown() override {
        G_JeuDeContraintesCours.reset();
        LibererTableOccupations();
        BaseMoteurEssai::TearDown();
    }

    // Three periods of the year, so that weeks widen to a term rather than to the whole year.
    void Trimestres() {
        Periode(u"T1", 1, 14);
        Periode(u"T2", 15, 28);
        Periode(u"T3", 29, 52);
    }
    // A course of the length, placed at the place (or not placed: APoser) over every week.
    uint32_t Cours(uint32_t ADuree, TypeEtatCours AEtat = APoser, uint32_t APlace = 50,
                   TypeStatutCours AStatut = EnseignementNormal) {
        const uint32_t c = UnCours(CoursSimple, 0, APlace, ADuree, Matiere);
        ModifierCours(c, [&](TypeCours& r) {
            r.Etat = AEtat;
            r.StatutCours = AStatut;
        });
        return c;
    }
    TypeCours Lire(uint32_t ACours) const {
        TypeCours c;
        B->XiCours()->LireArticle(ACours, c);
        return c;
    }
    // The placed places of the class in week w, as the occupation table holds them.
    uint32_t DureePlacee(TypeGenreRessource AGenre, uint32_t AClasse, uint32_t ASemaine) {
        const TypeOccupationRessource* r = TableOccupations()->Lire(AGenre, AClasse);
        return r ? r->DureePlacee[ASemaine - 1] : 0;
    }
    // The same counted from the tables: placed normal courses that are no fathers, linked to it.
    std::array<uint32_t, 52> Recompte(TypeGenreRessource AGenre, uint32_t ARessource) const {
        std::array<uint32_t, 52> r{};
        const TXiCours* table = B->XiCours();
        for (uint32_t n = 1; n <= uint32_t(table->NombreArticles()); ++n) {
            TypeCours c;
            if (!table->TryLireArticle(n, c) || c.Parente == CoursPere || c.StatutCours != EnseignementNormal ||
                (c.Etat != Pose && c.Etat != Impose))
                continue;
            bool lie = false;
            for (uint32_t l : B->XiRelationCoursRessource()->NumerosRelationsDuCours(n)) {
                TypeRelationCoursRessource rel;
                B->XiRelationCoursRessource()->LireArticle(l, rel);
                lie |= rel.GenreRessource == AGenre && rel.NumeroRessource == ARessource &&
                       !(rel.DomaineRelation * CMasqueDomaine).EstVide();
            }
            if (!lie) continue;
            for (uint32_t w = 1; w <= 52; ++w)
                if (c.DomaineCours.Contient(w)) r[w - 1] += c.Duree;
        }
        return r;
    }
    // The occupation table's row brought up to date once, so that later changes are counted in it.
    void Compter(TypeGenreRessource AGenre, uint32_t ARessource) {
        AccederOccupation(AGenre, ARessource);
        RetirerRessourceAMettreAJour(AGenre, ARessource, true);
    }
    std::array<uint32_t, 52> Ligne(TypeGenreRessource AGenre, uint32_t ARessource) const {
        const TypeOccupationRessource* r = TableOccupations()->Lire(AGenre, ARessource);
        return r ? r->DureePlacee : std::array<uint32_t, 52>{};
    }
    // A lunch break at places 4 and 5 of each day, so that the occupation cache holds entries.
    void DemiPension() {
        B->ParametresGrille()->SetDemiPensionActivations(true, false);
        B->ParametresGrille()->SetDemiPensionDebutFin(4, 6);
        B->RequetesCacheOccupation()->Initialiser(CDomainePlein);
    }
    // The cache against a rebuild over the same weeks (which it then is).
    ::testing::AssertionResult CacheEgalReconstruction() {
        TRequetesCacheOccupation* cache = B->RequetesCacheOccupation();
        const auto avant = cache->Occupation();
        cache->Initialiser(cache->DomaineAJour());
        const auto& apres = cache->Occupation();
        if (avant.size() != apres.size()) return ::testing::AssertionFailure() << "places";
        for (size_t p = 0; p < avant.size(); ++p) {
            // Entries left at zero count nothing: compare what is counted.
            for (const auto& [cle, comptes] : avant[p]) {
                const auto it = apres[p].find(cle);
                const bool vide = std::all_of(comptes.begin(), comptes.end(), [](uint16_t v) { return v == 0; });
                if (it == apres[p].end() ? !vide : it->second != comptes)
                    return ::testing::AssertionFailure() << "place " << p;
            }
            for (const auto& [cle, comptes] : apres[p])
                if (!avant[p].count(cle)) return ::testing::AssertionFailure() << "place " << p << " missing";
        }
        return ::testing::AssertionSuccess();
    }
    TypeResultatPlacement Placer(uint32_t ACours, uint32_t APlace, TypeOptionsPlacementCours AOptions = {},
                                 const TypeDomaine& ADomaine = CDomainePlein, TypeGenrePeriode APeriode = SemaineAB) {
        TypeResultatPlacement r;
        PlacerCours(B, ACours, APlace, r, AOptions, CDomaineVide, 0, ADomaine, APeriode);
        return r;
    }
    TypeRefus Deposer(uint32_t ACours) {
        return DeposerCoursPlacement(B, ACours, CDomainePlein, false, false, false, false, CDomaineVide);
    }

    TServicesPlacementEssai Services;
    uint32_t Matiere = 0;
};

TypeDomaine DomaineDeBits(uint64_t ABits) {
    return TypeDomaine::DepuisBits(ABits);
}

} // namespace

TEST_F(PlacementCours, PlaceMoveAndUnplaceKeepRecordCountsAndCacheRight) {
    DemiPension();
    const uint32_t classe = UneClasse(), prof = Prof();
    const uint32_t c = Cours(2);
    Lien(c, Classe, classe);
    Lien(c, Professeur, prof);
    Compter(Classe, classe);
    const auto avant = Ligne(Classe, classe);

    // Weeks 53 to 55 from a client: kept off the course, the counts walk no row past 52.
    const TypeDomaine client = DomaineDeBits(CDomainePlein.Bits() | 0x00E0'0000'0000'0000ull);
    TypeResultatPlacement r = Placer(c, 14, {}, client);
    EXPECT_FALSE(r.EstUnRefus());
    TypeCours lu = Lire(c);
    EXPECT_EQ(lu.Etat, Pose);
    EXPECT_EQ(lu.Place, 14u);
    EXPECT_EQ(lu.Periode, SemaineAB);
    EXPECT_EQ(lu.DomaineCours.Bits() & ~MasqueBitsDomaine, 0u);
    EXPECT_EQ(lu.DomaineCours, lu.DomainePotentiel * B->ParametresAnnee()->DomainesFrequences()[H]);
    EXPECT_EQ(Ligne(Classe, classe), Recompte(Classe, classe));
    EXPECT_EQ(DureePlacee(Classe, classe, lu.DomaineCours.PremiereSemaine()), 2u);
    EXPECT_TRUE(CacheEgalReconstruction());
    EXPECT_EQ(Services.MaxVerrouillage, 1);
    EXPECT_EQ(TServicesPlacementEssai::Compactage(B), 0);
    ASSERT_EQ(Services.Amenagements.size(), 1u);
    EXPECT_TRUE(Services.Amenagements[0].ConserverPourFairePlace);
    EXPECT_FALSE(Services.Amenagements[0].ConserverMemos);
    EXPECT_FALSE(Services.MisesAJourAnnulations.empty());

    // A move writes the course unplaced first, keeping its memos and the cancellations made for
    // room, then at its new place.
    Services.Amenagements.clear();
    r = Placer(c, 4);
    EXPECT_FALSE(r.EstUnRefus());
    EXPECT_EQ(Lire(c).Place, 4u);
    ASSERT_EQ(Services.Amenagements.size(), 2u);
    EXPECT_TRUE(Services.Amenagements[0].ConserverMemos);
    EXPECT_TRUE(Services.Amenagements[0].ConserverPourFairePlace);
    EXPECT_FALSE(Services.Amenagements[1].ConserverMemos);
    EXPECT_EQ(Ligne(Classe, classe), Recompte(Classe, classe));
    EXPECT_TRUE(CacheEgalReconstruction());
    EXPECT_FALSE(B->RequetesCacheOccupation()->SemainesOccupees(4, {Classe, classe}, CDomainePlein).EstVide());

    // Unplaced again: the counts are as they were.
    EXPECT_TRUE(Deposer(c).Empty());
    lu = Lire(c);
    EXPECT_EQ(lu.Etat, APoser);
    EXPECT_EQ(lu.Place, B->ParametresGrille()->PlacesParSemaine());
    EXPECT_EQ(Ligne(Classe, classe), avant);
    EXPECT_TRUE(CacheEgalReconstruction());
    EXPECT_TRUE(B->RequetesCacheOccupation()->SemainesOccupees(4, {Classe, classe}, CDomainePlein).EstVide());
}

TEST_F(PlacementCours, ClassCountsWalkWeeksPast52WithoutLeavingTheRow) {
    const uint32_t classe = UneClasse();
    Compter(Classe, classe);
    // Weeks 50 to 55, as a client may send them.
    const TypeDomaine semaines = DomaineDeBits(0x00FC'0000'0000'0000ull);
    MajRessourcePourPose(B, Classe, classe, APoser, Pose, 3, semaines, semaines, semaines);
    std::array<uint32_t, 52> attendu{};
    attendu[49] = attendu[50] = attendu[51] = 3;
    EXPECT_EQ(Ligne(Classe, classe), attendu);
    MajRessourcePourPose(B, Classe, classe, Pose, APoser, 3, semaines, semaines, semaines);
    EXPECT_EQ(Ligne(Classe, classe), (std::array<uint32_t, 52>{}));
}

TEST_F(PlacementCours, UnplacedFortnightCourseTakesSemaineQ) {
    struct Cas {
        TypeGenrePeriode Placee, ApresDepose;
        uint32_t Semaine; // a week of the course once placed
    };
    for (const Cas& cas : {Cas{SemaineA, SemaineQ, 1}, Cas{SemaineB, SemaineQ, 2}, Cas{SemaineAB, SemaineAB, 2}}) {
        SCOPED_TRACE(int(cas.Placee));
        const uint32_t c = Cours(1);
        EXPECT_FALSE(Placer(c, 3, {}, CDomainePlein, cas.Placee).EstUnRefus());
        TypeCours lu = Lire(c);
        EXPECT_EQ(lu.Periode, cas.Placee);
        EXPECT_TRUE(lu.DomaineCours.Contient(cas.Semaine));
        EXPECT_TRUE(Deposer(c).Empty());
        lu = Lire(c);
        EXPECT_EQ(lu.Etat, APoser);
        EXPECT_EQ(lu.Periode, cas.ApresDepose);
    }
}

TEST_F(PlacementCours, PartialWeeksAreSplitFirstAndARefusedSplitChangesNothing) {
    Trimestres();
    const uint32_t classe = UneClasse();
    const uint32_t c = Cours(1);
    Lien(c, Classe, classe);
    Compter(Classe, classe);
    const TypeCours avant = Lire(c);

    // Weeks 3 and 4 widen to the first term: a split the test services refuse.
    const TypeResultatPlacement r = Placer(c, 7, {}, Semaines(3, 4));
    EXPECT_EQ(Services.NombreFractionnements, 1);
    EXPECT_EQ(r.Refus, TypeRefus{CODE_REFUS_NON_IMPLEMENTE});
    EXPECT_TRUE(r.EstUnRefus());
    const TypeCours apres = Lire(c);
    EXPECT_EQ(apres.Etat, avant.Etat);
    EXPECT_EQ(apres.Place, avant.Place);
    EXPECT_EQ(apres.DomaineCours, avant.DomaineCours);
    EXPECT_EQ(Services.NombreVerrouillages, 0);
    EXPECT_TRUE(Services.Ecrits.empty());
    EXPECT_EQ(Ligne(Classe, classe), Recompte(Classe, classe));
    // The weeks worked on still get their cancellations brought up to date.
    EXPECT_FALSE(Services.MisesAJourAnnulations.empty());
}

TEST_F(PlacementCours, FatherCarriesItsChildrenWrittenBeforeItWhenUnplaced) {
    const uint32_t classe = UneClasse();
    const uint32_t pere = UnCours(CoursPere, 0, 50, 3, Matiere);
    ModifierCours(pere, [](TypeCours& r) { r.Etat = APoser; });
    const uint32_t f1 = UnCours(CoursFils, pere, 0, 1, Matiere), f2 = UnCours(CoursFils, pere, 2, 1, Matiere);
    Lien(f1, Classe, classe);
    Lien(f2, Classe, classe);
    Compter(Classe, classe);

    EXPECT_FALSE(Placer(pere, 21).EstUnRefus());
    EXPECT_EQ(Lire(pere).Etat, Pose);
    for (uint32_t f : {f1, f2}) {
        EXPECT_EQ(Lire(f).Etat, Pose);
        TypePlaceEtDuree p;
        B->XiCours()->GetPlaceEtDuree(f, p);
        EXPECT_EQ(p.Place, 21 + Lire(f).Place);
    }
    EXPECT_EQ(Lire(f1).Place, 0u); // a child keeps its place in its father
    EXPECT_EQ(Lire(f2).Place, 2u);
    EXPECT_EQ(Ligne(Classe, classe), Recompte(Classe, classe));
    EXPECT_EQ(DureePlacee(Classe, classe, 1), 2u);

    Services.Ecrits.clear();
    EXPECT_TRUE(Deposer(pere).Empty());
    EXPECT_EQ(Services.Ecrits, (std::vector<uint32_t>{f1, f2, pere}));
    for (uint32_t n : {pere, f1, f2}) EXPECT_EQ(Lire(n).Etat, APoser);
    EXPECT_EQ(Ligne(Classe, classe), Recompte(Classe, classe));
    EXPECT_EQ(DureePlacee(Classe, classe, 1), 0u);
}

TEST_F(PlacementCours, ChildPlacedAloneMovesInsideItsFather) {
    const uint32_t prof = Prof();
    const uint32_t pere = UnCours(CoursPere, 0, 10, 3, Matiere);
    ModifierCours(pere, [](TypeCours& r) { r.Etat = Pose; });
    const uint32_t fils = UnCours(CoursFils, pere, 0, 1, Matiere);
    ModifierCours(fils, [](TypeCours& r) { r.Etat = Pose; });
    Lien(fils, Professeur, prof);

    TypeResultatPlacement r;
    PoserCoursFils(B, fils, 2, r, {cAutoriserFairePlaceVerrouilles}, CDomaineVide, CDomainePlein, 0, SemaineAB);
    EXPECT_FALSE(r.EstUnRefus());
    EXPECT_EQ(Lire(fils).Place, 2u);
    EXPECT_EQ(Lire(fils).Etat, Pose); // the father's effective state
    EXPECT_EQ(Lire(pere).Place, 10u);
}

TEST_F(PlacementCours, RoomIsMadeByUnplacingOrCancelling) {
    const uint32_t prof = Prof();
    struct Cas {
        const char* Nom;
        TypeStatutCours StatutGenant;
        bool Fils;              // the course in the way is a child: its father leaves
        bool ConserverTout;     // cConserverTousAmenagements
        TypeEtatCours EtatGenant;
        bool Autoriser;         // cAutoriserFairePlaceVerrouilles
        bool Place;             // the course ends placed
        bool GenantDepose;      // the course in the way (or its father) ends unplaced
        size_t Enlevements, Annulations;
    };
    const Cas cas[] = {
        {"normal", EnseignementNormal, false, false, Pose, false, true, true, 0, 0},
        {"child's father", EnseignementNormal, true, false, Pose, false, true, true, 0, 0},
        {"locked, not allowed", EnseignementNormal, false, false, Impose, false, false, false, 0, 0},
        {"locked, allowed", EnseignementNormal, false, false, Impose, true, true, true, 0, 0},
        {"substitute loses the weeks", EnseignementRemplacement, false, false, Impose, true, true, true, 1, 0},
        {"substitute kept, course cancelled", EnseignementRemplacement, false, true, Pose, false, true, false, 0, 1},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.Nom);
        Services.Enlevements.clear();
        Services.Annulations.clear();
        uint32_t genant, depose;
        if (k.Fils) {
            depose = UnCours(CoursPere, 0, 12, 2, Matiere);
            ModifierCours(depose, [&](TypeCours& r) { r.Etat = k.EtatGenant; });
            genant = UnCours(CoursFils, depose, 0, 1, Matiere);
            ModifierCours(genant, [&](TypeCours& r) { r.Etat = k.EtatGenant; });
        } else {
            depose = genant = Cours(1, k.EtatGenant, 12, k.StatutGenant);
            // In the way on weeks 1 to 10 only.
            ModifierCours(genant, [](TypeCours& r) { r.DomaineCours = r.DomainePotentiel = Semaines(1, 10); });
        }
        Lien(genant, Professeur, prof);
        const uint32_t c = Cours(1);
        Lien(c, Professeur, prof);

        TypeOptionsPlacementCours options;
        if (k.ConserverTout) options.Include(cConserverTousAmenagements);
        if (k.Autoriser) options.Include(cAutoriserFairePlaceVerrouilles);
        const TypeResultatPlacement r = Placer(c, 12, options);
        EXPECT_EQ(Lire(c).Etat == Pose, k.Place);
        EXPECT_EQ(r.CousinsGenants, std::vector<uint32_t>{genant});
        const TypeCours g = Lire(depose);
        EXPECT_EQ(g.Etat == APoser || g.DomaineCours.EstVide(), k.GenantDepose);
        if (!k.Place) {
            EXPECT_TRUE(r.ConditionsBloquantes.Contains(rasGenantsVerrouillesRouges));
        }
        if (k.GenantDepose && k.StatutGenant == EnseignementNormal) {
            EXPECT_EQ(g.Familles.Contains(7), k.Autoriser) << "marked as taken off unless extracting";
        }
        ASSERT_EQ(Services.Enlevements.size(), k.Enlevements);
        if (k.Enlevements) {
            EXPECT_EQ(Services.Enlevements[0].DeposePar, c);
        }
        ASSERT_EQ(Services.Annulations.size(), k.Annulations);
        if (k.Annulations) {
            EXPECT_EQ(Services.Annulations[0].Cours, c);
            EXPECT_EQ(Services.Annulations[0].Cause, cacPourFairePlace);
            EXPECT_EQ(Services.Annulations[0].NumeroCause, 0u);
            EXPECT_EQ(Services.Annulations[0].Domaine, Semaines(1, 10));
        }
        // Clear the place for the next case.
        for (uint32_t n : {c, depose}) ModifierCours(n, [](TypeCours& r) { r.Etat = APoser; r.Place = 50; });
    }
}

TEST_F(PlacementCours, PlacedCourseIsCancelledWhereItsResourcesAreAbsent) {
    const uint32_t prof = Prof();
    TypeMotifAbsenceRessource m;
    B->XiMotifAbsenceRessource()->InitialiserArticle(&m);
    m.Libelle = u"M";
    m.StatutMotif[Professeur] = Personnel;
    const uint32_t motif = Inserer(B->XiMotifAbsenceRessource(), m);
    // The teacher is away on the Monday of week 3 (ten places a day, seven days a week of the year).
    TypeAbsenceRessource a{};
    a.GenreRessource = Professeur;
    a.NumeroRessource = prof;
    a.PlaceDebut = (2 * 7 + 0) * 10;
    a.PlaceFin = (2 * 7 + 0) * 10 + 9;
    a.NumeroMotif = motif;
    const uint32_t absence = Inserer(B->XiAbsenceRessource(), a);

    // Only when locked courses in the way may be moved (the automatic placement cancels later).
    for (const bool autoriser : {true, false}) {
        SCOPED_TRACE(autoriser);
        Services.Annulations.clear();
        const uint32_t c = Cours(2);
        Lien(c, Professeur, prof);
        Placer(c, 2, autoriser ? TypeOptionsPlacementCours{cAutoriserFairePlaceVerrouilles}
                               : TypeOptionsPlacementCours{});
        EXPECT_EQ(Lire(c).Etat, Pose);
        if (!autoriser) {
            EXPECT_TRUE(Services.Annulations.empty());
            continue;
        }
        ASSERT_EQ(Services.Annulations.size(), 1u);
        EXPECT_EQ(Services.Annulations[0].Cours, c);
        EXPECT_EQ(Services.Annulations[0].Domaine, Semaines(3, 3));
        EXPECT_EQ(Services.Annulations[0].Cause, cacAbsence);
        EXPECT_EQ(Services.Annulations[0].NumeroCause, absence);
        EXPECT_EQ(Services.Annulations[0].Options,
                  (TypeOptionsAnnulationCours{cInterdireAnnulationSousJoursFeries, cAutoriserAnnulerCoursPere}));
        ModifierCours(c, [](TypeCours& r) { r.Etat = APoser; r.Place = 50; });
    }
}

// A placement gives the failed courses of its resources a new chance: their reason is reset,
// once each, for the courses of those resources linked over the weeks placed on, and no other.
TEST_F(PlacementCours, FailedCoursesOfItsResourcesOverItsWeeksLoseTheirReason) {
    Trimestres();
    const uint32_t prof = Prof(), autre = Prof();
    struct Cas {
        const char* Nom;
        TypeEtatCours Etat;
        TypeRaisonEchec Raison;
        TypeStatutCours Statut;
        TypeParenteCours Parente;
        TypeDomaine Semaines;   // of its link to the teacher
        uint32_t Liens;         // links to the teacher
        uint32_t Professeur;
        bool Remise;
    };
    const TypeDomaine t1 = Semaines(2, 5), t3 = Semaines(30, 40);
    const Cas cas[] = {
        {"failed, over the weeks", EnEchec, PasDePlace, EnseignementNormal, CoursSimple, t1, 1, prof, true},
        {"linked twice", EnEchec, PasDePlace, EnseignementNormal, CoursSimple, t1, 2, prof, true},
        {"council", EnEchec, DomaineCloture, ConseilDeClasse, CoursSimple, CDomainePlein, 1, prof, true},
        {"other weeks", EnEchec, PasDePlace, EnseignementNormal, CoursSimple, t3, 1, prof, false},
        {"no reason", EnEchec, Indetermine, EnseignementNormal, CoursSimple, t1, 1, prof, false},
        {"a child", EnEchec, PasDePlace, EnseignementNormal, CoursFils, t1, 1, prof, false},
        {"not failed", APoser, PasDePlace, EnseignementNormal, CoursSimple, t1, 1, prof, false},
        {"other teacher", EnEchec, PasDePlace, EnseignementNormal, CoursSimple, t1, 1, autre, false},
    };
    const uint32_t pere = UnCours(CoursPere);
    std::vector<uint32_t> attendus;
    for (const Cas& k : cas) {
        const uint32_t n = UnCours(k.Parente, k.Parente == CoursFils ? pere : 0, 0, 1, Matiere);
        ModifierCours(n, [&](TypeCours& r) {
            r.Etat = k.Etat;
            r.RaisonEchec = k.Raison;
            r.StatutCours = k.Statut;
        });
        for (uint32_t i = 0; i < k.Liens; ++i) Lien(n, Professeur, k.Professeur, k.Semaines);
        if (k.Remise) attendus.push_back(n);
    }
    // Placed on weeks 2 and 3, which widen to the first term: the course's own weeks, no split.
    const uint32_t c = Cours(1);
    ModifierCours(c, [](TypeCours& r) { r.DomainePotentiel = Semaines(1, 14); });
    Lien(c, Professeur, prof);
    EXPECT_FALSE(Placer(c, 3, {}, Semaines(2, 3)).EstUnRefus());
    EXPECT_EQ(Services.RaisonsRemises, attendus);
    for (size_t i = 0; i < std::size(cas); ++i) {
        SCOPED_TRACE(cas[i].Nom);
        const TypeRaisonEchec raison = Lire(pere + 1 + uint32_t(i)).RaisonEchec;
        EXPECT_EQ(raison, cas[i].Remise ? Indetermine : cas[i].Raison);
    }
}

// Whether the base holds a failed course with a reason at all is followed through the course
// table's changes once a placement has asked: a course that fails after that, and a rolled-back
// level that had cleared its reason, still leave the next placement a reason to reset.
TEST_F(PlacementCours, FailedCoursesAreFollowedThroughLaterChangesAndRollbacks) {
    const uint32_t prof = Prof();
    auto place = [&](uint32_t APlace) {
        const uint32_t c = Cours(1);
        Lien(c, Professeur, prof);
        Services.RaisonsRemises.clear();
        EXPECT_FALSE(Placer(c, APlace).EstUnRefus());
        return Services.RaisonsRemises;
    };
    EXPECT_TRUE(place(3).empty()); // nothing failed yet: the table is followed from here
    const uint32_t echec = Cours(1);
    Lien(echec, Professeur, prof);
    ModifierCours(echec, [](TypeCours& r) { r.Etat = EnEchec; r.RaisonEchec = PasDePlace; });
    {
        TypeTransactionBaseXi transaction;
        TSetupBaseXi::DebuterTransactionTables(B, transaction);
        ModifierCours(echec, [](TypeCours& r) { r.RaisonEchec = Indetermine; });
        TSetupBaseXi::AnnulerTransactionTables(transaction);
    }
    ASSERT_EQ(Lire(echec).RaisonEchec, PasDePlace);
    EXPECT_EQ(place(5), std::vector<uint32_t>{echec});
    EXPECT_EQ(Lire(echec).RaisonEchec, Indetermine);
    EXPECT_TRUE(place(7).empty());
}

TEST_F(PlacementCours, LunchOccupationIsRebuiltOnlyWhenLunchServicesAreDistributed) {
    const uint32_t classe = UneClasse();
    struct Cas {
        bool RepartitionGrille, RepartitionCalculateur;
    };
    for (const Cas cas : {Cas{false, false}, Cas{true, false}, Cas{false, true}}) {
        SCOPED_TRACE(testing::Message() << cas.RepartitionGrille << cas.RepartitionCalculateur);
        DemiPension();
        B->ParametresGrille()->SetDemiPensionActivations(true, cas.RepartitionGrille);
        B->ParametresCalculateur()->SetRepartitionServicesDP(cas.RepartitionCalculateur);
        // A course written placed behind the cache's back.
        const uint32_t c = Cours(1, Pose, 4);
        Lien(c, Classe, classe);
        EXPECT_TRUE(B->RequetesCacheOccupation()->SemainesOccupees(4, {Classe, classe}, CDomainePlein).EstVide());
        EXPECT_TRUE(InvaliderCacheOccupationDemiPension(B));
        EXPECT_EQ(B->RequetesCacheOccupation()->SemainesOccupees(4, {Classe, classe}, CDomainePlein).EstVide(),
                  !cas.RepartitionGrille && !cas.RepartitionCalculateur);
        ModifierCours(c, [](TypeCours& r) { r.Etat = APoser; });
    }
}

TEST_F(PlacementCours, RefusedUnplacingOfACourseInTheWayGoesToTheResult) {
    const uint32_t prof = Prof();
    const uint32_t genant = Cours(1, Pose, 12);
    Lien(genant, Professeur, prof);
    const uint32_t c = Cours(1);
    Lien(c, Professeur, prof);
    Services.RefuserDepose.insert(genant);

    const TypeResultatPlacement r = Placer(c, 12, {cAutoriserFairePlaceVerrouilles});
    EXPECT_TRUE(r.Refus.Contains(CODE_REFUS_COURS_VERROUILLE));
    EXPECT_EQ(Services.Deposes, std::vector<uint32_t>{genant});
    EXPECT_EQ(Lire(genant).Etat, Pose);
    // The course in the way stays: no room was made, the course is not written over it.
    EXPECT_NE(Lire(c).Etat, Pose);
    EXPECT_TRUE(r.EstUnRefus());
}

TEST_F(PlacementCours, ExceptionReleasesTheCompactionLockAndPropagates) {
    const uint32_t c = Cours(1, Pose, 3);
    Services.LeverAuAppel = 2; // the second record written: the course at its new place
    EXPECT_THROW(Placer(c, 8), Exception);
    EXPECT_EQ(TServicesPlacementEssai::Compactage(B), 0);
    EXPECT_EQ(Services.MaxVerrouillage, 1);
    EXPECT_FALSE(Services.MisesAJourAnnulations.empty());
}

TEST_F(PlacementCours, AutomaticModeHoldsForTheCallAndIsPutBackAfterAnException) {
    TypeInfoGrilleCalcul info;
    B->ParametresGrille()->GetInfoGrilleCalcul(info);
    G_JeuDeContraintesCours = std::make_unique<TJeuDeContraintesCours>(
        std::make_unique<TContexteContraintesCours>(B, info), TJeuDeContraintesCours::DiagnosticsAEliminerParDefaut(false),
        false);
    struct Cas {
        TypeOptionsPlacementCours Options;
        bool Automatique, Lever;
    };
    for (const Cas& cas : {Cas{{}, true, false}, Cas{{cAutoriserFairePlaceVerrouilles}, false, false},
                           Cas{{}, true, true}}) {
        SCOPED_TRACE(testing::Message() << cas.Automatique << cas.Lever);
        G_JeuDeContraintesCours->SetEnModeAutomatique(!cas.Automatique);
        Services.ModesAutomatiquesVus.clear();
        Services.LeverAuAppel = cas.Lever ? Services.NombreEcritures + 1 : 0;
        const uint32_t c = Cours(1);
        if (cas.Lever)
            EXPECT_THROW(Placer(c, 6, cas.Options), Exception);
        else
            Placer(c, 6, cas.Options);
        ASSERT_FALSE(Services.ModesAutomatiquesVus.empty());
        EXPECT_EQ(Services.ModesAutomatiquesVus[0], cas.Automatique);
        EXPECT_EQ(G_JeuDeContraintesCours->EnModeAutomatique(), !cas.Automatique);
        ModifierCours(c, [](TypeCours& r) { r.Etat = APoser; r.Place = 50; });
    }
}

TEST_F(PlacementCours, WithoutServicesTheForwarderRefusesAndNothingChanges) {
    IServicesPlacement* installes = G_ServicesPlacement;
    G_ServicesPlacement = nullptr;
    const uint32_t c = Cours(1);
    const TypeCours avant = Lire(c);
    // This base has no service list: the forwarder has nobody to send the operations to.
    EXPECT_THROW(ServicesPlacement().VerrouillerCompactage(B), Exception);
    EXPECT_THROW(ServicesPlacement().AnnulerCours(B, c, CDomainePlein, cacAbsence, 1, {}), Exception);
    EXPECT_THROW(Placer(c, 6), Exception);
    G_ServicesPlacement = installes;
    EXPECT_TRUE(TXiCours_Base::ChampsModifies(avant, Lire(c)).Empty());
    EXPECT_EQ(TServicesPlacementEssai::Compactage(B), 0);
}

// The forwarder over a base's list: the course operations reach the declared course services
// with their arguments and answers; a substitute step with nothing of its kind calls nobody, and
// one with something to do asks a substitute service the base does not have.
TEST_F(PlacementCours, TheForwarderSendsTheCourseOperationsToTheDeclaredServices) {
    using namespace ServicesClientEssai;
    IServicesPlacement* installes = G_ServicesPlacement;
    G_ServicesPlacement = nullptr;
    {
        TServicesClientEssai services(B);
        std::vector<std::pair<int32_t, std::vector<uint32_t>>> compactages;
        services.Repondre<IServiceCoursDirect>(IServiceCoursDirect::kNumero_VerrouillerCompactage, [&](TCadreAppel c) {
            const auto cours = Parametre<std::span<const uint32_t>>(c, 1);
            compactages.push_back({Parametre<int32_t>(c, 0), {cours.begin(), cours.end()}});
        });
        TypeDomaine fractionne;
        services.Repondre<IServiceCoursDirect>(IServiceCoursDirect::kNumero_Fractionner, [&](TCadreAppel c) {
            fractionne = TypeDomaine(Parametre<TypeDomaineHebdomadaire>(c, 1));
            Sortie<uint32_t>(c, 2) = 77;
            Resultat<TypeRefus>(c) = TypeRefus{CODE_REFUS_FRACTIONNEMENT};
        });
        std::vector<uint32_t> deposes;
        services.Repondre<IServicePlacementCoursDirect>(IServicePlacementCoursDirect::kNumero_Deposer, [&](TCadreAppel c) {
            const auto cours = Parametre<std::span<const uint32_t>>(c, 0);
            deposes.assign(cours.begin(), cours.end());
            Resultat<TypeRefusMultiple>(c) = {{CODE_REFUS_COURS_VERROUILLE, 1}, {CODE_REFUS_COURS_CLOTURE, 2}};
        });
        TypeRaisonEchec raison = PasEnEchec;
        services.Repondre<IServiceCoursDirect>(IServiceCoursDirect::kNumero_ModifierRaisonEchec,
                                              [&](TCadreAppel c) { raison = Parametre<TypeRaisonEchec>(c, 1); });
        services.Repondre<IServiceCoursDirect>(IServiceCoursDirect::kNumero_Supprimer, [&](TCadreAppel c) {
            Resultat<TypeRefusMultiple>(c) = {{CODE_REFUS_COURS_VERROUILLE, 1}};
        });
        const uint32_t c = Cours(1);
        const uint32_t pere[] = {c};
        ServicesPlacement().VerrouillerCompactage(B);
        ServicesPlacement().DeverrouillerCompactage(B, pere);
        ServicesPlacement().DeverrouillerCompactageSansCours(B);
        EXPECT_EQ(compactages, (std::vector<std::pair<int32_t, std::vector<uint32_t>>>{{1, {}}, {-1, {c}}, {-1, {}}}));
        uint32_t cree = 0;
        EXPECT_EQ(ServicesPlacement().Fractionner(B, c, TypeDomaine(TypeDomaineHebdomadaire{1, 2}), cree),
                  TypeRefus{CODE_REFUS_FRACTIONNEMENT});
        EXPECT_EQ(cree, 77u);
        EXPECT_EQ(fractionne, TypeDomaine(TypeDomaineHebdomadaire{1, 2}));
        EXPECT_EQ(ServicesPlacement().DeposerCours(B, c, CDomainePlein, {cAutoriserDeposeVerrouilles}),
                  (TypeRefus{CODE_REFUS_COURS_VERROUILLE, CODE_REFUS_COURS_CLOTURE}));
        EXPECT_EQ(deposes, std::vector<uint32_t>{c});
        ServicesPlacement().ModifierRaisonEchec(B, c, Indetermine);
        EXPECT_EQ(raison, Indetermine);
        EXPECT_EQ(ServicesPlacement().SupprimerCours(B, pere, {}).size(), 1u);

        // Nothing of the substitutes' kind: nobody is called.
        const size_t appels = services.Appels.size();
        ServicesPlacement().VerrouillerMajAnnulationsPourFairePlace(B);
        ServicesPlacement().MettreAJourAnnulationsPourFairePlace(B, CDomainePlein);
        ServicesPlacement().SupprimerAmenagementsALaSemaine(B, c, false, false, false, CDomainePlein);
        ServicesPlacement().DeverrouillerMajAnnulationsPourFairePlace(B);
        EXPECT_EQ(services.Appels.size(), appels);
        // A cancellation made for room: the update and the course's arrangements need the service.
        TypeAnnulationCours a{B->XiAnnulationCours()->ProchainIdent(), c, cacPourFairePlace, 0,
                              TypeDomaine(TypeDomaineHebdomadaire{3})};
        B->XiAnnulationCours()->CreerArticleSansControle(a);
        EXPECT_THROW(ServicesPlacement().MettreAJourAnnulationsPourFairePlace(B, CDomainePlein), Exception);
        EXPECT_THROW(ServicesPlacement().SupprimerAmenagementsALaSemaine(B, c, false, false, false, CDomainePlein),
                     Exception);
        ServicesPlacement().MettreAJourAnnulationsPourFairePlace(B, TypeDomaine(TypeDomaineHebdomadaire{4}));
        ServicesPlacement().SupprimerAmenagementsALaSemaine(B, c, true, false, false, CDomainePlein);
    }
    G_ServicesPlacement = installes;
}

TEST_F(PlacementCours, TraceLineOfThePlacement) {
    TTraceCalculEssai trace({tcPoserCoursCourant});
    const uint32_t c = Cours(2);
    Placer(c, 5);
    const std::vector<std::string>& lignes = TTraceCalculEssai::Lignes();
    ASSERT_FALSE(lignes.empty());
    const std::string attendu = "<pose cours " + std::to_string(c) + " état Pose place 5 semaine SemaineAB durée 2 dom ";
    EXPECT_EQ(lignes[0].rfind(attendu, 0), 0u) << lignes[0];
}

// ---------------------------------------------------------------------------------------------
// Seeded random runs on small schools: after each placement, move, unplacing or child placement,
// the plain recounts below hold.

namespace {

class PlacementAleatoire : public PlacementCours, public ::testing::WithParamInterface<uint32_t> {
protected:
    int32_t Occurrences(TypeGenreRessource AGenre, uint32_t ANumero) const {
        if (AGenre == Professeur) return std::max(1, B->XiProfesseur()->GetArticleExistant(ANumero)->Contenu().NombreDOccurences);
        if (AGenre == Salle) return std::max(1, B->XiSalle()->GetArticleExistant(ANumero)->Contenu().NombreDOccurences);
        return 1;
    }
    // Per resource linked to the course (or to its children), per place it spans and week it is
    // placed in: the courses placed there that hold the same resource, each course once, the
    // children of one father (laid out by their father) apart. Answers the first overload.
    std::string Surcharge(uint32_t ACours) const {
        const TXiCours* table = B->XiCours();
        const auto liens = [&](uint32_t n) {
            std::vector<TypeRelationCoursRessource> r;
            for (uint32_t l : B->XiRelationCoursRessource()->NumerosRelationsDuCours(n)) {
                TypeRelationCoursRessource rel;
                B->XiRelationCoursRessource()->LireArticle(l, rel);
                if (rel.GenreRessource != Groupe) r.push_back(rel);
            }
            return r;
        };
        const auto place = [&](uint32_t n, const TypeCours& c) {
            if (c.Parente == CoursPere || c.Etat == EnEchec || c.Etat == APoser ||
                (c.StatutCours != EnseignementNormal && c.StatutCours != EnseignementRemplacement))
                return false;
            if (c.Parente == CoursFils) {
                const TypeCours& pere = table->GetArticleExistant(c.NumeroCoursPere)->Contenu();
                if (pere.Etat != Pose && pere.Etat != Impose) return false;
            }
            (void)n;
            return true;
        };
        // The weeks a course takes: those of its weeks that its week kind holds.
        const auto semaines = [&](const TypeCours& c) {
            const TypeFrequencePlace f = GenrePeriodeEnFrequencePlace(c.Periode);
            return c.DomaineCours * (f == H ? CDomainePlein : B->ParametresAnnee()->DomainesFrequences()[f]);
        };
        std::vector<uint32_t> etudies = B->XiCours()->EstCoursPere(ACours)
                                            ? const_cast<TXiCours*>(table)->NumerosCoursFils(ACours)
                                            : std::vector<uint32_t>{ACours};
        const uint32_t n = uint32_t(table->NombreArticles());
        for (uint32_t e : etudies) {
            const TypeCours ce = table->GetArticleExistant(e)->Contenu();
            if (!place(e, ce)) continue;
            TypePlaceEtDuree pe;
            table->GetPlaceEtDuree(e, pe);
            for (const TypeRelationCoursRessource& le : liens(e)) {
                for (uint32_t w = 1; w <= 52; ++w) {
                    if (!(semaines(ce) * le.DomaineRelation).Contient(w)) continue;
                    for (uint32_t p = pe.Place; p < pe.Place + pe.Duree; ++p) {
                        int32_t compte = 0;
                        for (uint32_t autre = 1; autre <= n; ++autre) {
                            TypeCours ca;
                            if (!table->TryLireArticle(autre, ca) || !place(autre, ca) || !semaines(ca).Contient(w))
                                continue;
                            if (autre != e && ca.Parente == CoursFils && ce.Parente == CoursFils &&
                                ca.NumeroCoursPere == ce.NumeroCoursPere)
                                continue;
                            TypePlaceEtDuree pa;
                            table->GetPlaceEtDuree(autre, pa);
                            if (p < pa.Place || p >= pa.Place + pa.Duree) continue;
                            for (const TypeRelationCoursRessource& la : liens(autre))
                                if (la.GenreRessource == le.GenreRessource && la.NumeroRessource == le.NumeroRessource &&
                                    la.DomaineRelation.Contient(w)) {
                                    ++compte;
                                    break;
                                }
                        }
                        if (compte > Occurrences(le.GenreRessource, le.NumeroRessource))
                            return "resource " + std::to_string(int(le.GenreRessource)) + "/" +
                                   std::to_string(le.NumeroRessource) + " place " + std::to_string(p) + " week " +
                                   std::to_string(w) + ": " + std::to_string(compte);
                    }
                }
            }
        }
        return {};
    }
    std::vector<TypeCours> Cours() const {
        std::vector<TypeCours> r;
        for (uint32_t n = 1; n <= uint32_t(B->XiCours()->NombreArticles()); ++n) r.push_back(Lire(n));
        return r;
    }
    static bool Egaux(const std::vector<TypeCours>& A, const std::vector<TypeCours>& B) {
        if (A.size() != B.size()) return false;
        for (size_t i = 0; i < A.size(); ++i)
            if (!TXiCours_Base::ChampsModifies(A[i], B[i]).Empty() || A[i].Familles != B[i].Familles) return false;
        return true;
    }
};

} // namespace

TEST_P(PlacementAleatoire, StepsKeepOccupationsCountsAndCacheRightAndRollBack) {
    std::mt19937 alea(GetParam());
    TypeTailleEcoleAleatoire taille;
    taille.EtatsVaries = true;
    const TEcoleAleatoire ecole = GenererEcoleAleatoire(*this, alea, taille);
    // The course service keeps a child's weeks within its father's and its state its father's:
    // so do the children here.
    for (uint32_t c : ecole.Cours) {
        const TypeCours fils = Lire(c);
        if (fils.Parente != CoursFils) continue;
        const TypeCours pere = Lire(fils.NumeroCoursPere);
        ModifierCours(c, [&](TypeCours& r) {
            r.DomainePotentiel = pere.DomainePotentiel;
            r.DomaineCours = pere.DomaineCours;
            r.Etat = pere.Etat;
        });
    }
    DemiPension();
    for (uint32_t k : ecole.Classes) Compter(Classe, k);
    for (uint32_t k : ecole.Parties) Compter(PartieDivision, k);
    ASSERT_TRUE(CacheEgalReconstruction());
    const uint32_t places = B->ParametresGrille()->PlacesParSemaine();

    int32_t placesFaites = 0, interrompues = 0;
    for (int32_t pas = 0; pas < 80; ++pas) {
        const uint32_t c = ecole.Cours[alea() % ecole.Cours.size()];
        const TypeCours lu = Lire(c);
        const TypeOptionsPlacementCours options =
            alea() % 2 ? TypeOptionsPlacementCours{cAutoriserFairePlaceVerrouilles} : TypeOptionsPlacementCours{};
        const bool rollback = pas % 10 == 9;
        const std::vector<TypeCours> avant = Cours();
        const int32_t verrou = TServicesPlacementEssai::Compactage(B);
        TypeTransactionBaseXi transaction;
        std::unique_ptr<TInfosTransactionSupplementaire> cache;
        if (rollback) {
            TSetupBaseXi::DebuterTransactionTables(B, transaction);
            cache = std::make_unique<TInfosRollbackCacheOccupation>(B->RequetesCacheOccupation());
            Services.LeverAuAppel = Services.NombreEcritures + 1 + int32_t(alea() % 3);
        }
        TypeResultatPlacement r;
        std::string operation;
        try {
            if (lu.Parente == CoursFils) {
                operation = "child";
                PoserCoursFils(B, c, alea() % 3, r, options, CDomaineVide, CDomainePlein, 0, SemaineAB);
            } else if (alea() % 3 == 0) {
                operation = "unplace";
                r.Refus = DeposerCoursPlacement(B, c, CDomainePlein, false, false, false, false, CDomaineVide);
            } else {
                operation = "place";
                const TypeGenrePeriode periode = TypeGenrePeriode(alea() % 3);
                PlacerCours(B, c, alea() % places, r, options, CDomaineVide, 0, CDomainePlein, periode);
            }
        } catch (const Exception&) {
            ASSERT_TRUE(rollback) << operation;
            ++interrompues;
        }
        SCOPED_TRACE(operation + " " + std::to_string(c) + " step " + std::to_string(pas));
        EXPECT_EQ(TServicesPlacementEssai::Compactage(B), verrou);
        if (rollback) {
            Services.LeverAuAppel = 0;
            TSetupBaseXi::AnnulerTransactionTables(transaction);
            cache->Rollback(false);
            MajSuperpositionToutesRessources(); // what the caches do on a rollback
            EXPECT_TRUE(Egaux(Cours(), avant));
            for (uint32_t k : ecole.Classes) Compter(Classe, k);
            for (uint32_t k : ecole.Parties) Compter(PartieDivision, k);
        } else if (r.Refus.Empty() && operation != "unplace" && (Lire(c).Etat == Pose || Lire(c).Etat == Impose)) {
            ++placesFaites;
            EXPECT_EQ(Surcharge(c), "");
        }
        // The rows awaiting a recount are made anew when next read: the others must be right.
        for (const auto& [genre, k] : ecole.Ressources()) {
            if ((genre != Classe && genre != PartieDivision) || RessourceAMettreAJour(genre, k)) continue;
            EXPECT_EQ(Ligne(genre, k), Recompte(genre, k)) << int(genre) << " " << k;
        }
        EXPECT_TRUE(CacheEgalReconstruction());
        if (HasFailure()) break;
    }
    EXPECT_GT(placesFaites, 0);
    EXPECT_GT(interrompues, 0);
}

INSTANTIATE_TEST_SUITE_P(Graines, PlacementAleatoire, ::testing::Range(1u, 13u));
