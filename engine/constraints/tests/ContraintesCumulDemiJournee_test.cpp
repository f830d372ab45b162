// Cumulative half-day and day limits: the most places of a teacher or a class per morning,
// afternoon and day (tolerance, twin weeks, the lunch range's joker places, over-diagnosis), the
// teaching weights of a class; then the maximum places against a model on drawn grids.

#include "data/settings/ParametresBrv_Calculateur.h"
#include "engine/constraints/ContraintesCumulDemiJournee.h"
#include "engine/constraints/ContraintesDemiJournees.h"
#include "engine/constraints/ContraintesDemiPension.h"
#include "engine/grid/ParametresEvaluation.h"
#include "engine/grid/ValeursIntermediaires.h"
#include "engine/tests/CompteurAllocationsEssai.h"
#include "engine/tests/MatieresEssai.h"
#include "engine/tests/ModeleContraintesEssai.h"
#include "engine/tests/ModelesFamillesEssai.h"
#include "foundation/options/WinOptions.h"
#include "tables/marks/TableBrv_RelationClasseMatiere.h"
#include "tables/timetable/TableBrv_ContrainteMatiereClasse.h"

namespace {

using ListePlaces = std::vector<uint32_t>;

const TypeDiagnostics CDiagsMaxQ{DiagMaximumHoraireRessourceJourneeQ, DiagMaximumHoraireRessourceMatinQ,
                                 DiagMaximumHoraireRessourceSoirQ, DiagMaximumHoraireRessourceMatinOuSoirQ};
const TypeDiagnostics CDiagsMaxAB{DiagMaximumHoraireRessourceJourneeAB, DiagMaximumHoraireRessourceMatinAB,
                                  DiagMaximumHoraireRessourceSoirAB,
                                  DiagMaximumHoraireRessourceMatinOuSoirAB};
const TypeDiagnostics CDiagsPoids =
    TypeDiagnostics::Range(DiagPoidsPedagogiquesJournee, DiagPoidsPedagogiquesMatinOuSoir);

TContrainte* NouveauMaxHeures(bool AJumelles = false) {
    return new TContrainteMaxHeureRessource(AJumelles ? CDiagsMaxAB : CDiagsMaxQ,
                                            DiagMaximumHoraireRessourceJourneeAB, AJumelles, nullptr);
}
TContrainte* NouvelleDemiPensionPourCumul() {
    return new TContrainteDeDemiPension(DiagnosticsDemiJournees(), DiagDemiPensionPasDeService, nullptr);
}

// Five days of ten places; the lunch range is places 4 to 7.
class CumulDemiJournee : public ModeleContraintesEssai {
protected:
    void SetUp() override {
        ModeleContraintesEssai::SetUp();
        TypeReglageModele r;
        r.DemiPension.FDebutDemiPension = 4;
        r.DemiPension.FFinDemiPension = 8;
        AppliquerReglage(r);
    }
    void Strict(bool AStrict) {
        TypeOptionsCalculQuinzaines o;
        if (AStrict) o.Include(oqMaxHoraireClasseStrictChaqueQuinzaine);
        B->ParametresCalculateur()->SetOptionsCalculQuinzaines(o);
    }
};

TEST_F(CumulDemiJournee, ADayLimitCountsThePlacesTheCourseHoldsFromItsFirstToItsLastPlace) {
    // A teacher with at most 4 places a day (strict), 2 already on Monday at 0-1.
    struct Cas {
        const char* Nom;
        uint32_t Duree;
        std::vector<uint32_t> Fils; // offsets of one-place children: a father; none: a plain course
        ListePlaces Lundi;
    };
    const Cas cas[] = {
        {"two places fit", 2, {}, {}},
        // Away from the cousin the day would hold 5; over it (0-1) the cousin does not count.
        {"three places do not", 3, {}, De(2, 7)},
        {"a father of three places holding two fits", 3, {0, 2}, {}},
    };
    Strict(true);
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        const uint32_t p = Prof();
        ContraintesProf(p, [](TypeContraintesProfesseur& x) { x.MaxHeuresParJour = 4; });
        CousinPose(0, 2, {Professeur, p});
        JeuAvec({{3, NouveauMaxHeures()}});
        uint32_t e = 0;
        if (c.Fils.empty()) {
            e = CoursAEvaluer(c.Duree, {{Professeur, p}});
        } else {
            e = UnCours(CoursPere, 0, 0, c.Duree);
            Lien(e, Professeur, p);
            for (uint32_t o : c.Fils) Lien(UnCours(CoursFils, e, o, 1), Professeur, p);
        }
        const TypeInterditesModele interdites = Interdites(e, SemainesEssai({1}));
        EXPECT_EQ(DuJour(interdites, 0), c.Lundi);
        EXPECT_EQ(DuJour(interdites, 1), ListePlaces{});
        if (!c.Lundi.empty()) {
            EXPECT_TRUE(Grille->DiagnosticsParPlace(c.Lundi.front())[0].Contains(
                DiagMaximumHoraireRessourceJourneeQ));
            EXPECT_FALSE(
                Grille->DiagnosticsParPlace(c.Lundi.front())[0].Contains(DiagMaximumHoraireRessourceMatinQ));
        }
    }
}

TEST_F(CumulDemiJournee, TheToleranceAddsHalfASequenceToEachLimit) {
    // A morning limit of 8 on a day of twelve places whose morning runs to place 10 (the end of
    // the lunch range): cousins hold 7 morning places on Monday; a course of 2 makes 9.
    TypeReglageModele r = Reglage;
    r.PlacesParJour = 12;
    r.DemiPension.FDebutDemiPension = 10;
    r.DemiPension.FFinDemiPension = 11;
    AppliquerReglage(r);
    struct Cas {
        bool Strict;
        uint32_t Duree;
        bool Refuse;
    };
    for (const Cas& c : {Cas{false, 2, false}, Cas{false, 3, true}, Cas{true, 2, true}}) {
        SCOPED_TRACE(c.Strict);
        SCOPED_TRACE(c.Duree);
        Strict(c.Strict);
        const uint32_t k = UneClasse();
        ContraintesClasse(k, [](TypeContraintesClasse& x) { x.MaxHeuresMatin = 8; });
        CousinPose(0, 3, {Classe, k});
        CousinPose(3, 3, {Classe, k});
        CousinPose(6, 1, {Classe, k});
        JeuAvec({{3, NouveauMaxHeures()}});
        const TypeInterditesModele interdites =
            Interdites(CoursAEvaluer(c.Duree, {{Classe, k}}), SemainesEssai({1}));
        // Starts 7 and on keep clear of the cousins; all of them touch the morning.
        const ListePlaces lundi = DuJour(interdites, 0);
        EXPECT_EQ(std::find(lundi.begin(), lundi.end(), 8u) != lundi.end(), c.Refuse);
        EXPECT_EQ(DuJour(interdites, 1), ListePlaces{});
    }
}

TEST_F(CumulDemiJournee, WithTwinWeeksAWeekAndItsTwinShareOneAllowance) {
    // A day limit of 4 places per week: over weeks 1 and 2 together 8, a weekly course counting
    // double. A weekly cousin of 2 places on Monday leaves room for a course of 2, not of 3.
    CalculerParametresEvaluation(*B);
    ASSERT_EQ(SemaineJumelle(1), 2u);
    struct Cas {
        uint32_t Duree;
        bool Refuse;
    };
    for (const Cas& c : {Cas{2, false}, Cas{3, true}}) {
        SCOPED_TRACE(c.Duree);
        const uint32_t p = Prof();
        ContraintesProf(p, [](TypeContraintesProfesseur& x) { x.MaxHeuresParJour = 4; });
        CousinPose(0, 2, {Professeur, p});
        JeuAvec({{3, NouveauMaxHeures(true)}});
        const TypeInterditesModele interdites =
            Interdites(CoursAEvaluer(c.Duree, {{Professeur, p}}), SemainesEssai({1, 2}));
        EXPECT_EQ(DuJour(interdites, 0, 1), c.Refuse ? De(2, 7) : ListePlaces{});
        EXPECT_EQ(DuJour(interdites, 0, 2), DuJour(interdites, 0, 1));
        if (c.Refuse) {
            EXPECT_TRUE(Grille->DiagnosticsParPlace(2)[0].Contains(DiagMaximumHoraireRessourceJourneeAB));
        }
    }
    EXPECT_TRUE(Jeu->ContraintesDeNiveau(3)[0]->StrPourTrace().ends_with(u" - cumul jumelles AB"));
}

// Reads, before the grids go back, whether the day grid reports its overruns divided by 4.
class TMaxHeuresLues : public TContrainteMaxHeureRessource {
public:
    using TContrainteMaxHeureRessource::TContrainteMaxHeureRessource;
    void Finaliser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override {
        Divise = ValeursIntermediairesNumero(3)->DiviserLesDepassements;
        TContrainteMaxHeureRessource::Finaliser(AValeursPlaces, ADomaine);
    }
    bool Divise = false;
};

TEST_F(CumulDemiJournee, OnlyTwinWeeksReportTheirOverrunsDividedByFour) {
    CalculerParametresEvaluation(*B);
    for (bool jumelles : {false, true}) {
        SCOPED_TRACE(jumelles);
        const uint32_t p = Prof();
        ContraintesProf(p, [](TypeContraintesProfesseur& x) { x.MaxHeuresParJour = 4; });
        auto* c = new TMaxHeuresLues(jumelles ? CDiagsMaxAB : CDiagsMaxQ, DiagMaximumHoraireRessourceJourneeAB,
                                     jumelles, nullptr);
        JeuAvec({{3, c}});
        Interdites(CoursAEvaluer(2, {{Professeur, p}}), SemainesEssai({1, 2}));
        EXPECT_EQ(c->Divise, jumelles);
    }
}

TEST_F(CumulDemiJournee, ACousinWhollyInTheLunchRangeCountsTwiceLessOneForEitherHalfDay) {
    // Lunch over places 4-7 with services at 4 and 7; at most one place in the morning and one
    // in the afternoon (strict). A cousin at 5 and the course at 6 both lie between the
    // half-days: they count 1 + 0 against the two half-days' 2. A morning cousin more tips it.
    Strict(true);
    Reglage.DemiPension.FActivation = true;
    Reglage.JoursDemiPension = {true, true, true, true, true, false, false};
    for (uint32_t s : {0u, 1u}) {
        Reglage.DemiPension.FServices[s].FDebutService = s == 0 ? 4 : 7;
        Reglage.DemiPension.FServices[s].FFinService = s == 0 ? 5 : 8;
        Reglage.DemiPension.FServices[s].FServiceActif = true;
        Reglage.DemiPension.FServices[s].FEffectifService = 10;
    }
    AppliquerReglage(Reglage);
    for (bool matin : {false, true}) {
        SCOPED_TRACE(matin);
        const uint32_t k = UneClasse();
        ContraintesClasse(k, [](TypeContraintesClasse& x) {
            x.MaxHeuresMatin = 1;
            x.MaxHeuresApresMidi = 1;
        });
        CousinPose(5, 1, {Classe, k});
        if (matin) CousinPose(0, 1, {Classe, k});
        JeuAvec({{3, NouvelleDemiPensionPourCumul()}, {3, NouveauMaxHeures()}});
        const TypeInterditesModele interdites =
            Interdites(CoursAEvaluer(1, {{Classe, k}}), SemainesEssai({1}), CDiagsMaxQ);
        const ListePlaces lundi = DuJour(interdites, 0);
        EXPECT_EQ(std::find(lundi.begin(), lundi.end(), 6u) != lundi.end(), matin);
        if (matin) {
            EXPECT_TRUE(Grille->DiagnosticsParPlace(6)[0].Contains(DiagMaximumHoraireRessourceMatinOuSoirQ));
        }
    }
}

TEST_F(CumulDemiJournee, UnderOverDiagnosisCousinsCountEvenWhereTheyAreInTheWay) {
    // At most 3 places a day (strict); a cousin on Monday at 0-1; a course of 2. Starting at 0
    // or 1 the course overlaps the cousin, which then does not count, unless over-diagnosis.
    Strict(true);
    const bool avant = OptionsVeltrane.evaluateur.activer_surdiagnostics;
    struct TRemettre {
        bool V;
        ~TRemettre() { OptionsVeltrane.evaluateur.activer_surdiagnostics = V; }
    } remettre{avant};
    for (bool sur : {false, true}) {
        SCOPED_TRACE(sur);
        OptionsVeltrane.evaluateur.activer_surdiagnostics = sur;
        const uint32_t p = Prof();
        ContraintesProf(p, [](TypeContraintesProfesseur& x) { x.MaxHeuresParJour = 3; });
        CousinPose(0, 2, {Professeur, p});
        JeuAvec({{3, NouveauMaxHeures()}});
        const TypeInterditesModele interdites =
            Interdites(CoursAEvaluer(2, {{Professeur, p}}), SemainesEssai({1}), CDiagsMaxQ);
        EXPECT_EQ(DuJour(interdites, 0), sur ? De(0, 8) : De(2, 8));
    }
}

TEST_F(CumulDemiJournee, TeachingWeightsOfAClassAreLimitedPerDay) {
    // A weight limit of 5 sequences a day (10 places), every place of the subject weighing 2 for
    // the class: a cousin of 3 places on Monday weighs 6; a course of 3 places (6) passes the
    // limit away from it. A class part's courses weigh for its class; a teacher has no limit.
    TypeInfosPoids poids;
    poids.LimiteJournee = 5;
    B->ParametresCalculateur()->SetInfosPoids(poids);
    for (TypeGenreRessource genre : {Classe, PartieDivision, Professeur}) {
        SCOPED_TRACE(int(genre));
        const uint32_t k = UneClasse(), m = UneMatiere();
        TypeRelationClasseMatiere lien{};
        lien.NumeroClasse = k;
        lien.NumeroMatiere = m;
        lien.Poids = 2;
        Inserer(B->XiRelationClasseMatiere(), lien);
        const uint32_t r = genre == Classe ? k : genre == PartieDivision ? Partie(k) : Prof();
        CousinPose(0, 3, {genre, r}, m);
        JeuAvec({{3, new TContraintePoidsPedagogiques(CDiagsPoids, DiagPoidsPedagogiquesJournee, nullptr)}});
        for (uint32_t duree : {2u, 3u}) {
            SCOPED_TRACE(duree);
            const TypeInterditesModele interdites =
                Interdites(CoursAEvaluer(duree, {{genre, r}}, m), SemainesEssai({1}));
            EXPECT_EQ(DuJour(interdites, 0), genre == Professeur || duree == 2 ? ListePlaces{} : De(3, 7));
            EXPECT_EQ(DuJour(interdites, 1), ListePlaces{});
        }
    }
}

TEST_F(CumulDemiJournee, AWarmEvaluationAllocatesNothingMoreForTheHalfDayConstraints) {
    // Lunch managed with three services; a class with every half-day limit and weights, a
    // teacher with guaranteed free time and worked half-days; cousins on both. The set with the
    // half-day constraints allocates no more per warm evaluation than the first level alone.
    Reglage.DemiPension.FActivation = true;
    Reglage.JoursDemiPension = {true, true, true, true, true, false, false};
    for (uint32_t s = 0; s < 3; ++s) {
        TypeServiceDemiPension& sv = Reglage.DemiPension.FServices[s];
        sv.FDebutService = 4 + s;
        sv.FFinService = 5 + s;
        sv.FServiceActif = true;
        sv.FEffectifService = 10;
    }
    AppliquerReglage(Reglage);
    TypeInfosPoids poids;
    poids.LimiteMatin = poids.LimiteApMidi = poids.LimiteJournee = 3;
    B->ParametresCalculateur()->SetInfosPoids(poids);
    CalculerParametresEvaluation(*B);
    const uint32_t k = UneClasse(), p = Prof();
    ContraintesClasse(k, [](TypeContraintesClasse& x) {
        x.MaxHeuresMatin = x.MaxHeuresApresMidi = 3;
        x.MaxHeuresParJour = 6;
        x.MaxMatinsTravailles = 3;
    });
    ContraintesProf(p, [](TypeContraintesProfesseur& x) {
        x.JoursLibresGarantis = 1;
        x.DemiJoursLibresGarantis = 1;
        x.TravailEnDemiJournee = true;
    });
    // Weighted subjects: a weight of 0 is not kept by the weights' cache, and asking for it
    // again walks the course's links.
    const uint32_t m = UneMatiere();
    TypeRelationClasseMatiere lien{};
    lien.NumeroClasse = k;
    lien.NumeroMatiere = m;
    lien.Poids = 1;
    Inserer(B->XiRelationClasseMatiere(), lien);
    std::mt19937 alea(3);
    CousinsAleatoires(alea, {{Classe, k}, {Professeur, p}}, 12, {m});
    const uint32_t e = CoursAEvaluer(2, {{Classe, k}, {Professeur, p}}, m);
    auto allocations = [&](bool AAvecDemiJournees) {
        if (AAvecDemiJournees)
            JeuAvec(
                {{2, new TContrainteRecreation({DiagRecreation}, DiagAucun, nullptr)},
                 {3, NouvelleDemiPensionPourCumul()},
                 {3, new TContraintePlagesHorairesGaranties({DiagPlageHoraireGarantie},
                                                            DiagPlageHoraireGarantie, nullptr)},
                 {3, new TContrainteMaxDemiJourneesTravaillees({DiagDemiJourneeTravaillee},
                                                               DiagDemiJourneeTravaillee, nullptr)},
                 {3, NouveauMaxHeures()},
                 {3, NouveauMaxHeures(true)},
                 {3, new TContraintePoidsPedagogiques(CDiagsPoids, DiagPoidsPedagogiquesJournee, nullptr)}});
        else
            JeuAvec({});
        for (int i = 0; i < 3; ++i) Interdites(e); // warm-up
        TCompteurAllocationsEssai compteur;
        Jeu->AppliquerContraintesCoursNumero(e, CSemainesModele, meEvaluerCoursPlacesPossibles, true, {},
                                             *Grille);
        return compteur.Nombre();
    };
    const uint64_t seul = allocations(false);
    EXPECT_LE(allocations(true), seul);
}

// Subject pairs of a class through the ordinary set: mornings end at place 6 (the end of the
// lunch range 4-5), afternoons start at 4.
class CumulMatieres : public MatieresEssai {
protected:
    void SetUp() override {
        MatieresEssai::SetUp();
        TypeDemiPension dp;
        dp.FDebutDemiPension = 4;
        dp.FFinDemiPension = 6;
        B->ParametresGrille()->ChargerDemiPension(dp);
    }
};

TEST_F(CumulMatieres, IncompatibleSubjectsShareNoHalfDayOrNoDay) {
    // A course of subject A against a cousin of subject B on Monday at place 1, and one of
    // subject A on Tuesday at place 1. Starting at 1 the course overlaps the cousin: the
    // cousin does not count there (the occupation does).
    struct Cas {
        const char* Nom;
        TypeIncompatibiliteMatiereClasse Regle;
        TypeDiagnostic Diagnostic;
        std::vector<uint32_t> Attendu;
    };
    const Cas cas[] = {
        {"same half-day", MemeDemiJournee, DiagMatieresIncompatiblesMatin, {0, 2, 3, 4, 5}},
        {"same day", MemeJournee, DiagMatieresIncompatiblesJournee, {0, 2, 3, 4, 5, 6, 7, 8, 9}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TearDown();
        SetUp();
        Regle(Ma, Mb, c.Regle);
        Cousin(1, 1, Mb);
        Cousin(10 + 1, 1, Ma);
        Evaluer(AEvaluer(1, Ma));
        EXPECT_EQ(Interdites(c.Diagnostic), c.Attendu);
        EXPECT_TRUE(Interdites(DiagMatieresIncompatiblesSoir).empty());
    }
}

TEST_F(CumulMatieres, ThePlacesOfAPairOfSubjectsAreLimitedPerDay) {
    // At most 3 places a day of subjects A and B together (the rule read from the course's
    // subject A); 2 places of B on Monday at 0-1, of A on Tuesday at 0-1, of another subject on
    // Wednesday.
    Regle(Ma, Mb, MaxHJournee, 3);
    Cousin(0, 2, Mb);
    Cousin(10, 2, Ma);
    const uint32_t autre = UneMatiere();
    Cousin(20, 3, autre);
    Evaluer(AEvaluer(2, Ma));
    // Monday and Tuesday are over away from their cousins (a start at 9 leaves the day as
    // well); Wednesday's subject is another one.
    std::vector<uint32_t> attendu = Plage(2, 9);
    for (uint32_t p : Plage(12, 19)) attendu.push_back(p);
    EXPECT_EQ(Interdites(DiagMaximumHoraireMatiereJourneeQ), attendu);
}

// ---------------------------------------------------------------------------------------------
// Model

class CumulDemiJourneeModele : public ModeleContraintesEssai {};

TEST_F(CumulDemiJourneeModele, NoMorningAfternoonOrDayHoldsMorePlacesThanTheLimits) {
    // Without lunch management the morning runs to the end of the lunch range and the
    // afternoon from its start. A course is refused at a start place when, in some half-day it
    // touches, or over the day, its places and those of the day's cousins it does not overlap
    // pass the limit (raised by one place unless strict).
    int32_t interdites = 0;
    for (uint32_t graine = 1; graine <= 40; ++graine) {
        SCOPED_TRACE(graine);
        std::mt19937 alea(graine);
        const TypeReglageModele r = ReglerGrilleAleatoire(alea, false);
        SCOPED_TRACE(TexteReglage());
        const bool strict = uint32_t(alea()) % 2;
        TypeOptionsCalculQuinzaines o;
        if (strict) o.Include(oqMaxHoraireClasseStrictChaqueQuinzaine);
        B->ParametresCalculateur()->SetOptionsCalculQuinzaines(o);
        const uint32_t tm = uint32_t(alea()) % 6, ts = uint32_t(alea()) % 6, tj = uint32_t(alea()) % 9;
        const bool classe = uint32_t(alea()) % 2;
        const uint32_t n = classe ? UneClasse() : Prof();
        const TRessourceModele ressource{classe ? Classe : Professeur, n};
        ContraintesRessource(ressource, [&](auto& c) {
            c.MaxHeuresMatin = tm;
            c.MaxHeuresApresMidi = ts;
            c.MaxHeuresParJour = tj;
        });
        const std::vector<TypeCousinModele> cousins =
            CousinsAleatoires(alea, {ressource}, 3 + uint32_t(alea()) % 8);
        JeuAvec({{3, NouveauMaxHeures()}});
        const uint32_t duree = 1 + uint32_t(alea()) % 3;
        const uint32_t e = CoursAEvaluer(duree, {ressource});

        const TypeLimitesHeuresModele limites{tm, ts, tj, strict};
        const TypeInterditesModele attendu =
            ModeleSurPlaces(duree, CSemainesModele, [&](uint32_t s, uint32_t w) {
                return DepasseLimitesHeuresModele(r, limites, cousins, s, duree, w);
            });
        const TypeInterditesModele obtenu = Interdites(e);
        EXPECT_TRUE(MemesInterdites(obtenu, attendu));
        interdites += int32_t(obtenu.size());
    }
    EXPECT_GT(interdites, 50);
}

} // namespace

namespace {

class IncompatibiliteModele : public ModeleContraintesEssai {
protected:
    void Regle(uint32_t AClasse, uint32_t AM1, uint32_t AM2, TypeIncompatibiliteMatiereClasse AGenre) {
        TypeContrainteMatiereClasse r;
        B->XiContrainteMatiereClasse()->InitialiserArticle(&r);
        r.NumeroClasse = AClasse;
        r.NumeroMatiere1 = AM1;
        r.NumeroMatiere2 = AM2;
        r.Incompatibilite = AGenre;
        Inserer(B->XiContrainteMatiereClasse(), r);
    }
};

TEST_F(IncompatibiliteModele, ACourseSharesNoHalfDayOrDayWithACousinOfTheIncompatibleSubject) {
    // A course of subject A is refused where a cousin of subject B it does not overlap lies in
    // a half-day it touches (same half-day rule: the morning runs to the end of the lunch range,
    // the afternoon from its start), or on its day (same day rule). Cousins of A or of another
    // subject do not count.
    const TypeDiagnostics diags{DiagMatieresIncompatiblesJournee, DiagMatieresIncompatiblesMatin,
                                DiagMatieresIncompatiblesSoir, DiagMatieresIncompatiblesMatinOuSoir};
    int32_t interdites = 0;
    for (uint32_t graine = 1; graine <= 40; ++graine) {
        SCOPED_TRACE(graine);
        std::mt19937 alea(graine);
        const TypeReglageModele r = ReglerGrilleAleatoire(alea, false);
        SCOPED_TRACE(TexteReglage());
        const uint32_t k = UneClasse(), ma = UneMatiere(), mb = UneMatiere(), autre = UneMatiere();
        const uint32_t choix = uint32_t(alea()) % 3;
        const bool demiJournee = choix != 1, journee = choix != 0;
        if (demiJournee) Regle(k, ma, mb, MemeDemiJournee);
        if (journee) Regle(k, ma, mb, MemeJournee);
        const std::vector<TypeCousinModele> cousins =
            CousinsAleatoires(alea, {{Classe, k}}, 3 + uint32_t(alea()) % 6, {ma, mb, mb, autre});
        ASSERT_TRUE(JeuDuCatalogue(u"TContraintesMatieres"));
        const uint32_t duree = 1 + uint32_t(alea()) % 3;
        const uint32_t e = CoursAEvaluer(duree, {{Classe, k}}, ma);
        const TypeInterditesModele attendu =
            ModeleSurPlaces(duree, CSemainesModele, [&](uint32_t s, uint32_t w) {
                return MatiereIncompatibleModele(r, cousins, mb, demiJournee, journee, s, duree, w);
            });
        const TypeInterditesModele obtenu = Interdites(e, CSemainesModele, diags);
        EXPECT_TRUE(MemesInterdites(obtenu, attendu));
        interdites += int32_t(obtenu.size());
    }
    EXPECT_GT(interdites, 50);
}

} // namespace
