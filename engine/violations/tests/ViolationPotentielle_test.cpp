// Potential violations: the class chosen by diagnostic, the quantity arithmetic per diagnostic,
// threshold deltas and texts, and what the current course contributes.

#include "engine/foundations/UtilitaireTraceCalcul.h"
#include "engine/tests/BaseMoteurEssai.h"
#include "engine/tests/SemainesEssai.h"
#include "engine/violations/CatalogueViolations.h"
#include "engine/violations/ClassesViolation.h"
#include "engine/violations/ViolationPotentielle.h"
#include "tables/timetable/TableBrv_Cours.h"

#include <gtest/gtest.h>

namespace {

class TViolationEssai : public TViolationPotentielle {
    TLX_CLASS(TViolationEssai, TViolationPotentielle)
public:
    using TViolationPotentielle::TViolationPotentielle;
};
TLX_CLASS_IMPL(TViolationEssai)

TypePreViolation Pre(TypeDiagnostic ADiagnostic, TypeGenreRessource AGenre = Professeur, uint32_t ANumero = 1,
                     TypeDomaine ADomaine = CDomainePlein) {
    TypePreViolation p{};
    p.FIdentite = {AGenre, ANumero, 0, 6, pvJournee, ADiagnostic, 0};
    p.FDomaine = ADomaine;
    return p;
}

TypeQuantiteViolation Places(int8_t N) {
    TypeQuantiteViolation q{};
    q.SetPlaces(N);
    return q;
}

TEST(ViolationPotentielle, ClassByDiagnostic) {
    InitialiserClassesViolation();
    EXPECT_EQ(InstancierViolation(Pre(DiagPicOccupation))->ClassType(), ClassOf<TViolationPotentielle>());
    DeclarerClasseViolation({DiagPicOccupation}, ClassOf<TViolationEssai>());
    const auto v = InstancierViolation(Pre(DiagPicOccupation, Classe, 4, SemainesEssai({2, 3})));
    EXPECT_EQ(v->ClassType(), ClassOf<TViolationEssai>());
    EXPECT_EQ(v->Identite().FNumeroRessource, 4u);
    EXPECT_EQ(v->Domaine(), SemainesEssai({2, 3}));
    EXPECT_EQ(InstancierViolation(Pre(DiagOrdreHebdo))->ClassType(), ClassOf<TViolationPotentielle>());
    // The other tests find the registry as the process declared it.
    InitialiserCatalogueViolations();
}

TEST(ViolationPotentielle, FusionableWhenIdentitiesAreEqual) {
    TViolationPotentielle a(Pre(DiagOrdreHebdo, Classe, 4, SemainesEssai({1})));
    TViolationPotentielle b(Pre(DiagOrdreHebdo, Classe, 4, SemainesEssai({9})));
    EXPECT_TRUE(a.EstFusionnableAvec(b));
    TypePreViolation autre = Pre(DiagOrdreHebdo, Classe, 4);
    autre.FIdentite.FPlage = pvMatin;
    EXPECT_FALSE(a.EstFusionnableAvec(TViolationPotentielle(autre)));
}

TEST(QuantiteViolation, PlacesAddUpCappedAndSubtractPlainly) {
    struct Cas {
        TypeDiagnostic Diagnostic;
        int8_t A, B, Somme, Difference;
    } const cas[] = {
        {DiagPicOccupation, 100, 100, 127, 0},
        {DiagMaximumHoraireRessourceJourneeAB, 3, 4, 7, -1},
        {DiagPoidsPedagogiquesMatinOuSoir, 120, 10, 127, 110},
        // These were added on 8 bits without a cap: 100 + 100 became a negative quantity.
        {DiagSuccessionMatiere, 100, 100, 127, 0},
        {DiagEnchainementImposeDemiJournee, 100, 28, 127, 72},
        {DiagOrdreHebdo, 2, 5, 7, -3},
        // The subtraction has no floor and no cap.
        {DiagSitesIncompatiblesDureeTrajet, -100, 100, 0, 56},
        {DiagAucun, 5, 5, 5, 5},
        {DiagOccupe, 5, 5, 5, 5},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(int(c.Diagnostic));
        TypeQuantiteViolation q = Places(c.A);
        AjouterQuantite(c.Diagnostic, q, Places(c.B));
        EXPECT_EQ(q.Places(), c.Somme);
        q = Places(c.A);
        SoustraireQuantite(c.Diagnostic, q, Places(c.B));
        EXPECT_EQ(q.Places(), c.Difference);
    }
    EXPECT_EQ(QuantiteEnChaine(DiagPicOccupation, Places(-3)), u"-3");
    EXPECT_EQ(QuantiteEnChaine(DiagOccupe, Places(3)), u"");
}

TEST(QuantiteViolation, DaysAndServices) {
    TypeQuantiteViolation q{}, a{};
    q.SetDemiJours(0, {1, 2, 3});
    q.SetDemiJours(6, {0, 0, 1});
    a.SetDemiJours(0, {1, 0, -5});
    AjouterQuantite(DiagDemiJourneeTravaillee, q, a);
    EXPECT_EQ(QuantiteEnChaine(DiagPlageHoraireGarantie, q), u"2.2.-2/0.0.0/0.0.0/0.0.0/0.0.0/0.0.0/0.0.1/");
    SoustraireQuantite(DiagPlageHoraireGarantie, q, a);
    EXPECT_EQ(q.DemiJours(0).TotalSoir, 3);

    TypeQuantiteViolation l{}, m{};
    l.SetLimitesAuPlus(2, {1, 1});
    m.SetLimitesAuPlus(2, {2, -1});
    AjouterQuantite(DiagJoursEcourtesGarantis, l, m);
    EXPECT_EQ(QuantiteEnChaine(DiagJoursEcourtesGarantis, l), u"0.0/0.0/3.0/0.0/0.0/0.0/0.0/");

    TypeQuantiteViolation s{}, t{};
    s.SetServicesOqp(BitSet{1, 3});
    t.SetServicesOqp(BitSet{3, 12});
    AjouterQuantite(DiagDemiPensionPasDeService, s, t);
    EXPECT_EQ(QuantiteEnChaine(DiagDemiPensionPasDeService, s), u"[1312]");
    SoustraireQuantite(DiagDemiPensionPasDeService, s, Places(0));
    SoustraireQuantite(DiagDemiPensionPasDeService, s, t);
    EXPECT_EQ(s.ServicesOqp(), BitSet{1});
}

TEST(DeltaSeuilViolation, WithinForcedAndText) {
    auto places = [](int8_t N, bool ARespecte = false) {
        TypeDeltaSeuilViolation d{};
        d.FRespecte = ARespecte;
        d.FPlacesSupp = N;
        return d;
    };
    auto champs = [](int8_t A, int8_t B, int8_t C, int8_t D) {
        TypeDeltaSeuilViolation d{};
        d.FDJT = {A, B, C, D};
        return d;
    };
    struct Cas {
        TypeDiagnostic Diagnostic;
        TypeDeltaSeuilViolation Normal, Force;
        bool Dans;
    } const cas[] = {
        {DiagMaximumHoraireRessourceJourneeAB, places(3), places(3), true},
        {DiagMaximumHoraireRessourceJourneeAB, places(4), places(3), false},
        {DiagPoidsPedagogiquesSoir, places(2), places(5), true},
        // Peak of occupation compares nothing.
        {DiagPicOccupation, places(4), places(3), true},
        {DiagPlageHoraireGarantie, champs(1, 2, 9, 9), champs(1, 2, 0, 0), true},
        {DiagJoursEcourtesGarantis, champs(1, 3, 0, 0), champs(1, 2, 0, 0), false},
        {DiagDemiJourneeTravaillee, champs(1, 1, 1, 2), champs(1, 1, 1, 1), false},
        {DiagDemiJourneeTravaillee, champs(1, 1, 1, 1), champs(2, 1, 1, 1), true},
        {DiagOccupe, places(9), places(0), true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(int(c.Diagnostic));
        EXPECT_EQ(DeltaDansSeuilForce(c.Diagnostic, c.Normal, c.Force), c.Dans);
    }
    EXPECT_EQ(DeltaSeuilEnChaine(DiagMaximumHoraireMatiereSoirQ, places(-2, true)), u"respecté-2");
    EXPECT_EQ(DeltaSeuilEnChaine(DiagMaximumHoraireMatiereSoirQ, places(3)), u"violé3");
    EXPECT_EQ(DeltaSeuilEnChaine(DiagPicOccupation, places(3)), u"violé");
    const String noms[] = {u"BUG!", u"matin", u"soir", u"joker", u"journée", u"semaine", u"<transitoire>"};
    for (int p = 0; p <= int(pvTransitoire); ++p) EXPECT_EQ(NomPlageViolation(TypePlageViolation(p)), noms[p]);
}

// The current course's contribution, on the small school (ten places a day, five days).
class ContributionViolation : public BaseMoteurEssai {
protected:
    TypeContributionViolation Contribuer(TViolationPotentielle& AViolation, uint32_t ACours,
                                         TypeInfosPoseViolation& AInfos) {
        B->XiCours()->GestionCourant()->Acceder(ACours);
        uint32_t maitre = 99;
        const TypeContributionViolation c = AViolation.ContributionCoursCourant(AInfos, true, maitre);
        EXPECT_EQ(maitre, 0u);
        return c;
    }
};

TEST_F(ContributionViolation, PlacesInCommonWithTheWindow) {
    const uint32_t prof = Prof();
    const uint32_t places = B->ParametresGrille()->PlacesParSemaine();
    struct Cas {
        uint32_t Place, Duree, DebutComplicite, DureeComplicite;
        TypePlageViolation Plage;
        uint32_t DebutDP, DureeDP; // DebutDP 0: no lunch break
        int8_t Places;             // 0: no contribution
    } const cas[] = {
        {12, 2, 10, 5, pvJournee, 0, 0, 2},
        {12, 4, 10, 3, pvJournee, 0, 0, 1},
        // Touching the window by its end, or by its start, is no overlap.
        {12, 2, 10, 2, pvJournee, 0, 0, 0},
        {12, 2, 14, 3, pvJournee, 0, 0, 0},
        {12, 0, 10, 5, pvJournee, 0, 0, 0},
        {12, 2, 12, 0, pvJournee, 0, 0, 0},
        // Morning or afternoon: doubled less one when the course also meets the lunch break.
        {12, 2, 10, 5, pvMatinOuSoir, 13, 2, 3},
        {12, 2, 10, 5, pvMatinOuSoir, 0, 0, 2},
        {12, 2, 10, 5, pvMatinOuSoir, 20, 2, 2},
        {12, 2, 10, 5, pvMatin, 13, 2, 2},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.Place << "+" << c.Duree << " in " << c.DebutComplicite << "+"
                                        << c.DureeComplicite << " plage " << int(c.Plage));
        const uint32_t cours = UnCours(CoursSimple, 0, c.Place, c.Duree);
        Lien(cours, Professeur, prof, SemainesEssai({1, 2, 3}));
        ModifierCours(cours, [](TypeCours& AC) { AC.DomaineCours = SemainesEssai({2, 3, 4}); });
        TypePreViolation pre = Pre(DiagMaximumHoraireRessourceJourneeAB, Professeur, prof, SemainesEssai({3, 4, 5}));
        pre.FIdentite.FPlage = c.Plage;
        pre.FDebutComplicite = c.DebutComplicite;
        pre.FDureeComplicite = c.DureeComplicite;
        pre.FDebutDP = c.DebutDP ? c.DebutDP : places;
        pre.FDureeDP = c.DureeDP;
        TViolationPotentielle v(pre);
        TypeInfosPoseViolation infos;
        const TypeContributionViolation contribution = Contribuer(v, cours, infos);
        EXPECT_EQ(infos.PlaceTestee, c.Place);
        EXPECT_EQ(contribution.FQuantiteContribuee.Places(), c.Places);
        // The violation's weeks, the link's and the course's.
        EXPECT_EQ(contribution.FDomaineContribue, c.Places ? SemainesEssai({3}) : CDomaineVide);
    }
}

TEST_F(ContributionViolation, WeeksOfTheResourceFamily) {
    QuinzainesImpairesPaires();
    const uint32_t classe = UneClasse(), partie = Partie(classe), autre = UneClasse();
    const uint32_t prof = Prof();
    const uint32_t pere = UnCours(CoursSimple, 0, 20, 2);
    Lien(pere, PartieDivision, partie, SemainesEssai({3, 4, 5}));
    Lien(pere, Classe, autre, SemainesEssai({1, 2}));
    Lien(pere, Professeur, prof, SemainesEssai({1, 7}));
    TypePreViolation pre = Pre(DiagPicOccupation, Classe, classe, SemainesEssai({1, 3, 4, 7}));
    pre.FDebutComplicite = 20;
    pre.FDureeComplicite = 1;
    TViolationPotentielle v(pre);

    // A class part's links count for its class; another class's or a teacher's do not.
    TypeInfosPoseViolation infos;
    EXPECT_EQ(Contribuer(v, pere, infos).FDomaineContribue, SemainesEssai({3, 4}));
    EXPECT_EQ(Contribuer(v, pere, infos).FQuantiteContribuee.Places(), 1);

    // A simulated placement: the place given, the weeks of its week kind (odd weeks here).
    infos.PereEstDepose = true;
    infos.PlaceTestee = 19;
    infos.FrequenceTestee = SemaineA;
    const TypeContributionViolation simulee = Contribuer(v, pere, infos);
    EXPECT_EQ(infos.PlaceTestee, 19u);
    EXPECT_EQ(simulee.FDomaineContribue, SemainesEssai({3}));
    infos.PlaceTestee = 30;
    EXPECT_TRUE(Contribuer(v, pere, infos).FDomaineContribue.EstVide());

    // The family of the violation's resource: a class holds its parts, a teacher only himself.
    TViolationPotentielle surPartie(Pre(DiagPicOccupation, PartieDivision, partie));
    EXPECT_TRUE(surPartie.ConcerneLaMemeRessourceQue(Pre(DiagOccupe, Classe, classe).FIdentite));
    EXPECT_FALSE(surPartie.ConcerneLaMemeRessourceQue(Pre(DiagOccupe, Classe, autre).FIdentite));
    EXPECT_FALSE(surPartie.ConcerneLaMemeRessourceQue(Pre(DiagOccupe, Professeur, prof).FIdentite));
}

TEST(ViolationPotentielle, TraceText) {
    TypePreViolation pre = Pre(DiagOrdreHebdo, Salle, 7, SemainesEssai({2}));
    pre.FIdentite.FPremierJour = 1;
    pre.FIdentite.FDernierJour = 2;
    pre.FIdentite.FPlage = pvMatinOuSoir;
    pre.FDebutComplicite = 10;
    pre.FDureeComplicite = 5;
    EXPECT_EQ(TViolationPotentielle(pre).FormatViolation(),
              u"diag " + DiagnosticEnChaineCourte(DiagOrdreHebdo) + u" ress 7 [Salle] jours 1-2 plage joker dom " +
                  SemainesEssai({2}).ToString() + u" complicite 10-14");
}

} // namespace
