// The catalogue of potential violations: the class each diagnostic is recorded as, and what each
// family makes of the current course's contribution, on the small school (ten places a day).

#include "engine/grid/PoidsCours.h"
#include "engine/tests/BaseMoteurEssai.h"
#include "engine/tests/SemainesEssai.h"
#include "engine/tests/TraceCalculEssai.h"
#include "engine/violations/CatalogueViolations.h"
#include "engine/violations/ClassesViolation.h"
#include "tables/timetable/TableBrv_ContrainteMatiereClasse.h"
#include "tables/timetable/TableBrv_ContraintesClasse.h"
#include "tables/timetable/TableBrv_ContraintesProfesseur.h"
#include "tables/timetable/TableBrv_Cours.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TypePreViolation PreCatalogue(TypeDiagnostic ADiagnostic, TypeGenreRessource AGenre, uint32_t ANumero,
                              uint32_t AContrainteMatiere = 0) {
    TypePreViolation p{};
    p.FIdentite = {AGenre, ANumero, 0, 6, pvJournee, ADiagnostic, AContrainteMatiere};
    p.FDomaine = CDomainePlein;
    p.FDebutComplicite = 0;
    p.FDureeComplicite = 50; // the whole week
    p.FDebutDP = 50;         // no lunch break
    return p;
}

TEST(CatalogueViolations, ClassOfEachDiagnostic) {
    // Declared at start of the process already.
    EXPECT_EQ(ClasseViolation(DiagOrdreHebdo), ClassOf<TViolationOrdreHebdo>());
    InitialiserCatalogueViolations();
    struct Cas {
        TypeDiagnostic Diagnostic;
        TClass Classe; // nil: the plain potential violation
    } const cas[] = {
        {DiagPlageHoraireGarantie, ClassOf<TViolationRepartitionDemiJournees>()},
        {DiagDemiJourneeTravaillee, ClassOf<TViolationRepartitionDemiJournees>()},
        {DiagSuccessionMatiere, ClassOf<TViolationSuccessionMatiere>()},
        {DiagMatieresIncompatiblesJournee, ClassOf<TViolationIncompatibiliteMatieres>()},
        {DiagMatieresIncompatiblesMatin, ClassOf<TViolationIncompatibiliteMatieres>()},
        {DiagMatieresIncompatiblesDeuxJours, ClassOf<TViolationIncompatibiliteMatieres>()},
        {DiagMaximumHoraireMatiereJourneeAB, ClassOf<TViolationCumulMatiereSymetrique>()},
        {DiagMaximumHoraireMatiereMatinOuSoirQ, ClassOf<TViolationCumulMatiereSymetrique>()},
        {DiagPoidsPedagogiquesJournee, ClassOf<TViolationPoidsPedagogiques>()},
        {DiagPoidsPedagogiquesMatinOuSoir, ClassOf<TViolationPoidsPedagogiques>()},
        {DiagSitesIncompatiblesHeureTransition, ClassOf<TViolationSite>()},
        {DiagSitesIncompatiblesDureeTrajet, ClassOf<TViolationSite>()},
        {DiagDemiPensionPasDeService, ClassOf<TViolationDemiPension>()},
        {DiagPicOccupation, ClassOf<TViolationPicOccurrences>()},
        {DiagOrdreHebdo, ClassOf<TViolationOrdreHebdo>()},
        {DiagJoursEcourtesGarantis, ClassOf<TViolationJoursEcourtesGarantis>()},
        {DiagEnchainementImposeJournee, ClassOf<TViolationSuccessionImposee>()},
        {DiagEnchainementImposeDemiJournee, ClassOf<TViolationSuccessionImposee>()},
        {DiagSitesIncompatiblesNbTransitions, nullptr},
        {DiagDemiPensionMaximaDepasses, nullptr},
        {DiagMaximumHoraireRessourceJourneeAB, nullptr},
        {DiagOccupe, nullptr},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(int(c.Diagnostic));
        EXPECT_EQ(ClasseViolation(c.Diagnostic), c.Classe);
        const auto v = InstancierViolation(PreCatalogue(c.Diagnostic, Classe, 3));
        EXPECT_EQ(v->ClassType(), c.Classe ? c.Classe : ClassOf<TViolationPotentielle>());
    }

    // What the classes take from the prepared violation.
    TypePreViolation pre = PreCatalogue(DiagSuccessionMatiere, Classe, 3);
    pre.FCoursMaitre = 7;
    pre.FCoursEsclave = 9;
    const auto succession = InstancierViolation(pre);
    const auto& me = dynamic_cast<const TViolationMaitreEsclave&>(*succession);
    EXPECT_EQ(me.CoursMaitre(), 7u);
    EXPECT_EQ(me.CoursEsclave(), 9u);
    pre.FIdentite.FDiagnostic = DiagOrdreHebdo;
    pre.FComplicesSontMat1 = true;
    const auto ordre = InstancierViolation(pre);
    EXPECT_TRUE(dynamic_cast<const TViolationOrdreHebdo&>(*ordre).ComplicesSontMat1());
    EXPECT_EQ(dynamic_cast<const TViolationOrdreHebdo&>(*ordre).PlaceCoursEvalue(), 0xFFFFFFFFu);

    // Master-and-slave violations are one only with the same master and slave.
    TypePreViolation autre = PreCatalogue(DiagSuccessionMatiere, Classe, 3);
    autre.FCoursMaitre = 7;
    autre.FCoursEsclave = 9;
    EXPECT_TRUE(succession->EstFusionnableAvec(TViolationSuccessionMatiere(autre)));
    autre.FCoursEsclave = 8;
    EXPECT_FALSE(succession->EstFusionnableAvec(TViolationSuccessionMatiere(autre)));
    EXPECT_FALSE(TViolationSuccessionMatiere(autre).EstFusionnableAvec(TViolationPotentielle(autre)));
}

class CatalogueContribution : public BaseMoteurEssai {
protected:
    void SetUp() override {
        BaseMoteurEssai::SetUp();
        InitialiserCatalogueViolations();
        ReinitialiserPoidsCours(B);
        K = UneClasse();
        P = Prof();
        M1 = UneMatiere();
        M2 = UneMatiere();
        M3 = UneMatiere();
    }
    uint32_t ContrainteMatiere(TypeIncompatibiliteMatiereClasse AGenre) {
        TypeContrainteMatiereClasse c;
        B->XiContrainteMatiereClasse()->InitialiserArticle(&c);
        c.NumeroClasse = K;
        c.NumeroMatiere1 = M1;
        c.NumeroMatiere2 = M2;
        c.Incompatibilite = AGenre;
        return Inserer(B->XiContrainteMatiereClasse(), c);
    }
    // A course of the class placed at APlace, weekly over AWeeks.
    uint32_t CoursDeK(uint32_t APlace, uint32_t ADuree, uint32_t AMatiere,
                      const TypeDomaine& ASemaines = CDomainePlein) {
        const uint32_t c = UnCours(CoursSimple, 0, APlace, ADuree, AMatiere);
        ModifierCours(c, [&](TypeCours& AC) { AC.DomaineCours = ASemaines; });
        Lien(c, Classe, K);
        return c;
    }
    struct TResultat {
        TypeContributionViolation Contribution;
        uint32_t Maitre;
    };
    TResultat Contribuer(TViolationPotentielle& AViolation, uint32_t ACours, bool AEstCoursEvalue = true) {
        B->XiCours()->GestionCourant()->Acceder(ACours);
        TypeInfosPoseViolation infos;
        TResultat r{};
        r.Maitre = 99;
        r.Contribution = AViolation.ContributionCoursCourant(infos, AEstCoursEvalue, r.Maitre);
        EXPECT_EQ(B->XiCours()->GestionCourant()->NumeroArticleCourant(), ACours);
        return r;
    }
    int8_t Places(TViolationPotentielle& AViolation, uint32_t ACours) {
        return Contribuer(AViolation, ACours).Contribution.FQuantiteContribuee.Places();
    }
    TypeDomaine Semaines(TViolationPotentielle& AViolation, uint32_t ACours, bool AEstCoursEvalue = true) {
        return Contribuer(AViolation, ACours, AEstCoursEvalue).Contribution.FDomaineContribue;
    }

    uint32_t K = 0, P = 0, M1 = 0, M2 = 0, M3 = 0;
};

TEST_F(CatalogueContribution, MasterAndSlave) {
    const uint32_t succession = ContrainteMatiere(SuccessionInterdite);
    // The master teaches the first subject through its teacher in weeks 3-7, the slave the
    // second in weeks 2-5; their own subjects are neither.
    const uint32_t maitre = CoursDeK(12, 2, M3);
    Lien(maitre, Professeur, P, SemainesEssai({3, 4, 5, 6, 7}), M1);
    const uint32_t esclave = CoursDeK(14, 1, M3, SemainesEssai({1, 2, 3, 4, 5, 6}));
    Lien(esclave, Professeur, Prof(), SemainesEssai({2, 3, 4, 5}), M2);
    const uint32_t autre = CoursDeK(16, 1, M1);
    TypePreViolation pre = PreCatalogue(DiagSuccessionMatiere, Classe, K, succession);
    pre.FCoursMaitre = maitre;
    pre.FCoursEsclave = esclave;

    TViolationSuccessionMatiere v(pre);
    // The slave: one place over its weeks, its second-subject weeks and the master's first.
    TResultat r = Contribuer(v, esclave);
    EXPECT_EQ(r.Contribution.FDomaineContribue, SemainesEssai({3, 4, 5}));
    EXPECT_EQ(r.Contribution.FQuantiteContribuee.Places(), 1);
    EXPECT_EQ(r.Maitre, maitre);
    // The master: its base contribution narrowed the same way, naming the slave and its father.
    r = Contribuer(v, maitre);
    EXPECT_EQ(r.Contribution.FDomaineContribue, SemainesEssai({3, 4, 5}));
    EXPECT_EQ(r.Contribution.FQuantiteContribuee.Places(), 1);
    EXPECT_EQ(r.Maitre, 0u);
    EXPECT_EQ(r.Contribution.FNumeroCompliceEsclave, esclave);
    EXPECT_EQ(r.Contribution.FNumeroPereDeCompliceEsclave, esclave);
    // Neither master nor slave: nothing.
    r = Contribuer(v, autre);
    EXPECT_TRUE(r.Contribution.FDomaineContribue.EstVide());
    EXPECT_EQ(r.Contribution.FQuantiteContribuee.Places(), 0);
    EXPECT_EQ(r.Maitre, 0u);

    {
        TTraceCalculEssai trace({tcPoserViolation});
        Contribuer(v, esclave);
        Contribuer(v, maitre);
        const std::string t1 = ToUtf8(SemainesEssai({3, 4, 5, 6, 7}).ToString());
        const std::string t2 = ToUtf8(SemainesEssai({2, 3, 4, 5}).ToString());
        EXPECT_EQ(trace.Lignes(),
                  (std::vector<std::string>{"   cours esclave de " + std::to_string(maitre),
                                            "       (dommat maître " + t1 + " dommat esclave " + t2 + ")",
                                            "   cours maître, dont esclave est " + std::to_string(esclave),
                                            "       (dommat maître " + t1 + " dommat esclave " + t2 + ")"}));
    }

    // A plain master-and-slave violation: the slave its weeks, no quantity; the master its places.
    TViolationMaitreEsclave simple(pre);
    r = Contribuer(simple, esclave);
    EXPECT_EQ(r.Contribution.FDomaineContribue, SemainesEssai({1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(r.Contribution.FQuantiteContribuee.Places(), 0);
    EXPECT_EQ(r.Maitre, maitre);
    EXPECT_EQ(Places(simple, maitre), 2);
    // Sites: one place, master or slave.
    pre.FIdentite.FDiagnostic = DiagSitesIncompatiblesDureeTrajet;
    TViolationSite site(pre);
    EXPECT_EQ(Places(site, maitre), 1);
    EXPECT_EQ(Places(site, esclave), 1);
    EXPECT_EQ(Semaines(site, esclave), SemainesEssai({1, 2, 3, 4, 5, 6}));
    EXPECT_TRUE(Semaines(site, autre).EstVide());
}

TEST_F(CatalogueContribution, TwoSubjectsOfAClass) {
    const uint32_t contrainte = ContrainteMatiere(MemeJournee);
    const uint32_t long1 = CoursDeK(12, 3, M1);
    const uint32_t long2 = CoursDeK(22, 3, M2);
    const uint32_t aucune = CoursDeK(32, 2, M3);
    // The first subject only through its teacher, in weeks 1-4.
    const uint32_t parLien = CoursDeK(2, 1, M3);
    Lien(parLien, Professeur, P, SemainesEssai({1, 2, 3, 4}), M1);
    // A child teaches its father's subject too.
    const uint32_t pere = UnCours(CoursPere, 0, 40, 4, M2);
    const uint32_t fils = UnCours(CoursFils, pere, 1, 2, M3);
    Lien(fils, Classe, K);
    // The first subject, but not to this class: another class takes it.
    const uint32_t ailleurs = UnCours(CoursSimple, 0, 5, 1, M1);
    Lien(ailleurs, Classe, UneClasse());
    struct Cas {
        TypeDiagnostic Diagnostic;
        uint32_t Cours;
        int8_t Places;
        TypeDomaine Semaines;
    } const cas[] = {
        // One unit per course, whatever its length.
        {DiagMatieresIncompatiblesJournee, long1, 1, CDomainePlein * CMasqueDomaine},
        {DiagEnchainementImposeJournee, long2, 1, CDomainePlein * CMasqueDomaine},
        // Maximum hours: its places.
        {DiagMaximumHoraireMatiereJourneeAB, long1, 3, CDomainePlein * CMasqueDomaine},
        {DiagMaximumHoraireMatiereJourneeAB, long2, 3, CDomainePlein * CMasqueDomaine},
        // Neither subject: no week.
        {DiagMaximumHoraireMatiereJourneeAB, aucune, 2, CDomaineVide},
        {DiagMatieresIncompatiblesJournee, aucune, 1, CDomaineVide},
        {DiagMaximumHoraireMatiereJourneeAB, parLien, 1, SemainesEssai({1, 2, 3, 4})},
        {DiagMaximumHoraireMatiereJourneeAB, fils, 2, CDomainePlein * CMasqueDomaine},
        {DiagMaximumHoraireMatiereJourneeAB, ailleurs, 0, CDomaineVide},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << int(c.Diagnostic) << " course " << c.Cours);
        const auto v = InstancierViolation(PreCatalogue(c.Diagnostic, Classe, K, contrainte));
        const TResultat r = Contribuer(*v, c.Cours);
        EXPECT_EQ(r.Contribution.FDomaineContribue, c.Semaines);
        if (!c.Semaines.EstVide()) {
            EXPECT_EQ(r.Contribution.FQuantiteContribuee.Places(), c.Places);
        }
    }

    // A subject constraint that does not exist names no subject.
    const auto sansContrainte = InstancierViolation(PreCatalogue(DiagMaximumHoraireMatiereJourneeAB, Classe, K, 999));
    EXPECT_TRUE(Semaines(*sansContrainte, long1).EstVide());
    EXPECT_TRUE(Semaines(*sansContrainte, parLien).EstVide());

    TViolationCumulMatiere v(PreCatalogue(DiagMaximumHoraireMatiereJourneeAB, Classe, K, contrainte));
    EXPECT_EQ(v.FormatViolation(),
              TViolationPotentielle(PreCatalogue(DiagMaximumHoraireMatiereJourneeAB, Classe, K, contrainte))
                      .FormatViolation() +
                  Format(u" cmat %u (%u+%u)", contrainte, M1, M2));
    // The working fields: the weeks of each subject the course gives the class.
    Contribuer(v, parLien);
    EXPECT_EQ(v.DomaineMat1(), SemainesEssai({1, 2, 3, 4}));
    EXPECT_TRUE(v.DomaineMat2().EstVide());
}

TEST_F(CatalogueContribution, WeeklyOrder) {
    const uint32_t contrainte = ContrainteMatiere(OrdreHebdo);
    struct Cas {
        bool ComplicesSontMat1;
        uint32_t PlaceEvaluee;   // 0: no evaluated course yet
        uint32_t PlaceComplice;
        bool Participe;
    } const cas[] = {
        // Before any evaluated course: accomplices of the first subject never take part, those
        // of the second always.
        {true, 0, 12, false},
        {false, 0, 12, true},
        // The evaluated course at place 10.
        {true, 10, 12, true},
        {true, 10, 8, false},
        {true, 10, 10, false},
        {false, 10, 8, true},
        {false, 10, 12, false},
        {false, 10, 10, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.ComplicesSontMat1 << " " << c.PlaceEvaluee << " " << c.PlaceComplice);
        const uint32_t matiereComplice = c.ComplicesSontMat1 ? M1 : M2;
        const uint32_t matiereEvaluee = c.ComplicesSontMat1 ? M2 : M1;
        TypePreViolation pre = PreCatalogue(DiagOrdreHebdo, Classe, K, contrainte);
        pre.FComplicesSontMat1 = c.ComplicesSontMat1;
        TViolationOrdreHebdo v(pre);
        if (c.PlaceEvaluee) {
            const uint32_t evalue = CoursDeK(c.PlaceEvaluee, 2, matiereEvaluee);
            const TResultat r = Contribuer(v, evalue, true);
            EXPECT_EQ(v.PlaceCoursEvalue(), c.PlaceEvaluee);
            EXPECT_EQ(r.Contribution.FDomaineContribue, CDomainePlein * CMasqueDomaine);
            EXPECT_EQ(r.Contribution.FQuantiteContribuee.Places(), 1);
        }
        const uint32_t complice = CoursDeK(c.PlaceComplice, 2, matiereComplice);
        EXPECT_EQ(Semaines(v, complice, false).EstVide(), !c.Participe);
        // A course of the evaluated course's subject is no accomplice.
        EXPECT_TRUE(Semaines(v, CoursDeK(c.PlaceComplice, 1, matiereEvaluee), false).EstVide());
    }
}

TEST_F(CatalogueContribution, WeightsAndOccurrences) {
    const uint32_t salle = UneSalle();
    struct Cas {
        uint32_t Poids;
        int8_t Places;
    } const cas[] = {{3, 6}, {0, 0}, {1, 2}, {100, int8_t(uint8_t(200))}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Poids);
        const uint32_t cours = CoursDeK(12, 4, M1);
        if (c.Poids) PoidsCoursDeBase(B).Ajouter({cours, K, c.Poids});
        TypePreViolation pre = PreCatalogue(DiagPoidsPedagogiquesJournee, Classe, K);
        pre.FDebutComplicite = 14; // two places of the course
        pre.FDureeComplicite = 5;
        TViolationPoidsPedagogiques v(pre);
        const TResultat r = Contribuer(v, cours);
        EXPECT_EQ(r.Contribution.FQuantiteContribuee.Places(), c.Places);
        EXPECT_FALSE(r.Contribution.FDomaineContribue.EstVide());
    }

    // Two links to the room over the violation's weeks, a third outside them.
    const uint32_t cours = UnCours(CoursSimple, 0, 12, 3);
    Lien(cours, Salle, salle, SemainesEssai({1, 2}));
    Lien(cours, Salle, salle, SemainesEssai({3}));
    Lien(cours, Salle, salle, SemainesEssai({40}));
    Lien(cours, Salle, UneSalle(), SemainesEssai({1}));
    TypePreViolation pre = PreCatalogue(DiagPicOccupation, Salle, salle);
    pre.FDomaine = SemainesEssai({1, 2, 3, 4});
    TViolationPicOccurrences pic(pre);
    EXPECT_EQ(Places(pic, cours), 2);
    EXPECT_EQ(Semaines(pic, cours), SemainesEssai({1, 2, 3}));
    // Outside the complicity window: nothing.
    pre.FDebutComplicite = 20;
    pre.FDureeComplicite = 5;
    TViolationPicOccurrences ailleurs(pre);
    EXPECT_EQ(Places(ailleurs, cours), 0);
    EXPECT_TRUE(Semaines(ailleurs, cours).EstVide());
}

TEST_F(CatalogueContribution, HalfDaysShortenedDaysAndLunchServices) {
    B->ParametresGrille()->SetDemiPensionDebutFin(4, 5);
    struct CasDemiJour {
        uint32_t Place, Duree;
        TypeJourViole Jour;
        int8_t Matin, Midi, Soir;
    } const demiJours[] = {
        {12, 3, 1, 1, 1, 0}, // day place 2 to 4: morning and lunch, not the evening
        {14, 1, 1, 0, 1, 0},
        {15, 2, 1, 0, 0, 1},
        {3, 4, 0, 1, 1, 1},
        {40, 1, 4, 1, 0, 0},
    };
    for (const CasDemiJour& c : demiJours) {
        SCOPED_TRACE(c.Place);
        const uint32_t cours = CoursDeK(c.Place, c.Duree, M1, SemainesEssai({5, 6}));
        TViolationRepartitionDemiJournees v(PreCatalogue(DiagDemiJourneeTravaillee, Classe, K));
        const TResultat r = Contribuer(v, cours);
        TypeQuantiteViolation attendue{};
        attendue.SetDemiJours(c.Jour, {c.Matin, c.Midi, c.Soir});
        EXPECT_EQ(r.Contribution.FQuantiteContribuee, attendue);
        EXPECT_EQ(r.Contribution.FDomaineContribue, SemainesEssai({5, 6}));
    }

    // Late starts guaranteed for 2 places, early ends for 3 (H = 7) for the teacher; the class
    // (and so its parts) only early ends of 1 place (H = 9).
    TypeContraintesProfesseur cp;
    B->XiContraintesProfesseur()->InitialiserArticle(&cp);
    cp.JoursEcourtesAuPlusTotGarantis = 1;
    cp.NombreHeuresEcourteesAuPlusTot = 2;
    cp.JoursEcourtesAuPlusTardGarantis = 2;
    cp.NombreHeuresEcourteesAuPlusTard = 3;
    const uint32_t numeroCp = Inserer(B->XiContraintesProfesseur(), cp);
    TypeProfesseur prof;
    B->XiProfesseur()->LireArticle(P, prof);
    prof.NumeroContraintes = numeroCp;
    B->XiProfesseur()->ModifierArticleSansControle(P, prof);
    TypeContraintesClasse ck;
    B->XiContraintesClasse()->InitialiserArticle(&ck);
    ck.JoursEcourtesAuPlusTotGarantis = 0;
    ck.NombreHeuresEcourteesAuPlusTot = 4; // not guaranteed: no late start
    ck.JoursEcourtesAuPlusTardGarantis = 1;
    ck.NombreHeuresEcourteesAuPlusTard = 1;
    const uint32_t numeroCk = Inserer(B->XiContraintesClasse(), ck);
    TypeClasse classe;
    B->XiClasse()->LireArticle(K, classe);
    classe.NumeroContraintes = numeroCk;
    B->XiClasse()->ModifierArticleSansControle(K, classe);
    const uint32_t partie = Partie(K), salle = UneSalle();
    struct CasEcourte {
        TypeGenreRessource Genre;
        uint32_t Numero;
        uint32_t Place, Duree;
        int8_t Tot, Tard; // both 0: no week
    } const ecourtes[] = {
        {Professeur, P, 11, 1, 1, 0},
        {Professeur, P, 12, 2, 0, 0},
        {Professeur, P, 16, 1, 0, 0},
        {Professeur, P, 16, 2, 0, 1},
        {Professeur, P, 0, 10, 1, 1},
        {Classe, K, 20, 2, 0, 0},
        {Classe, K, 28, 2, 0, 1},
        {PartieDivision, partie, 28, 2, 0, 1},
        {PartieDivision, partie, 27, 2, 0, 0},
        // A room keeps the whole day.
        {Salle, salle, 20, 10, 0, 0},
    };
    for (const CasEcourte& c : ecourtes) {
        SCOPED_TRACE(testing::Message() << int(c.Genre) << " " << c.Place << "+" << c.Duree);
        const uint32_t cours = UnCours(CoursSimple, 0, c.Place, c.Duree);
        Lien(cours, c.Genre, c.Numero);
        TViolationJoursEcourtesGarantis v(PreCatalogue(DiagJoursEcourtesGarantis, c.Genre, c.Numero));
        const TResultat r = Contribuer(v, cours);
        TypeQuantiteViolation attendue{};
        attendue.SetLimitesAuPlus(TypeJourViole(c.Place / 10), {c.Tot, c.Tard});
        EXPECT_EQ(r.Contribution.FQuantiteContribuee, attendue);
        EXPECT_EQ(r.Contribution.FDomaineContribue.EstVide(), !c.Tot && !c.Tard);
    }

    // Services [3, 5) and [5, 7) active, [4, 6) not.
    ServiceDemiPension(0, 3, 5, true);
    ServiceDemiPension(1, 5, 7, true);
    ServiceDemiPension(2, 4, 6, false);
    struct CasService {
        uint32_t Place, Duree;
        BitSet Services; // empty: no week
    } const services[] = {
        {14, 1, BitSet{0}}, {14, 2, BitSet{0, 1}}, {16, 3, BitSet{1}}, {17, 1, BitSet{}}, {0, 3, BitSet{}},
    };
    for (const CasService& c : services) {
        SCOPED_TRACE(testing::Message() << c.Place << "+" << c.Duree);
        const uint32_t cours = CoursDeK(c.Place, c.Duree, M1);
        TViolationDemiPension v(PreCatalogue(DiagDemiPensionPasDeService, Classe, K));
        const TResultat r = Contribuer(v, cours);
        EXPECT_EQ(r.Contribution.FQuantiteContribuee.ServicesOqp(), c.Services);
        EXPECT_EQ(r.Contribution.FDomaineContribue.EstVide(), c.Services.Count() == 0);
    }
}

} // namespace
