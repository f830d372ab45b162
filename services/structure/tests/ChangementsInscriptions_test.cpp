// The enrolment engine in process, what moves a pupil and what stands in his way: the part
// links' check deciding which parts are in the way of a part or a group, the links cleaned when
// a pupil leaves, changes of part and of group, the class with its groups in one call, the shift
// of every row for the sample base, and the checks without effect.

#include "declarations/ErreursServicesCours.h"
#include "services/structure/tests/InscriptionsEssai.h"
#include "tables/common/ExceptionsServices.h"
#include "declarations/assessment/ServicesNotesEleves.h"
#include "tables/marks/TableBrv_RelationDevoirService.h"

#include <gtest/gtest.h>

namespace {

using LignesChangements = std::vector<TBaseInscriptionsEssai::Ligne>;
constexpr double kOuverteChangements = DateFinOuverte;

String MessageChangements(const std::function<void()>& AOperation) {
    try {
        AOperation();
    } catch (const Exception& e) {
        return e.Message();
    }
    return u"(nothing raised)";
}

class ChangementsInscriptions : public ::testing::Test {
protected:
    void SetUp() override {
        A = B.NouvelleClasse(u"6A");
        C = B.NouvelleClasse(u"6B");
        E = B.NouvelEleve(u"Martin");
        P = B.Premiere();
        D1 = P + 30;
        D2 = P + 60;
        Service = B.Service<IServiceGestionRessourcesDeleve>();
        B.Inscrire(E, Classe, A, P, kOuverteChangements);
        Langues = B.NouvellePartition(A, u"Langues");
        Anglais = B.NouvellePartie(A, Langues, u"Anglais");
        Options = B.NouvellePartition(A, u"Options");
        Latin = B.NouvellePartie(A, Options, u"Latin");
    }
    void AjouterALaPartie(uint32_t APartie, bool ASubstitutsNonBloquants = false) {
        Service->AffecterLEleveALaPartieEntreLesDates(E, APartie, TDateTime(D1), TDateTime(D2), false, false, false,
                                                     false, ASubstitutsNonBloquants);
    }

    TBaseInscriptionsEssai B;
    ComPtr<IServiceGestionRessourcesDeleve> Service;
    uint32_t A = 0, C = 0, E = 0, Langues = 0, Anglais = 0, Options = 0, Latin = 0;
    double P = 0, D1 = 0, D2 = 0;
};

} // namespace


TEST_F(ChangementsInscriptions, ThePartLinksCheckDecidesWhichPartsStandInTheWay) {
    struct Cas {
        const char* Libelle;
        uint16_t Code;
        bool SubstitutsNonBloquants;
        const char16_t* Refus; // nullptr: he joins
    };
    const Cas cas[] = {
        {"no conflict", 0, false, nullptr},
        {"a shared course", 0x20, false, u"Ajout élève dans Partie : Parties non GAEV génantes"},
        {"a check that cannot judge the pair", 0xFFFF, false, u"Ajout élève dans Partie : Parties non GAEV génantes"},
        {"substitute courses only, blocking", 0x40, false,
         u"Ajout élève dans Partie : Présence de substituts et substitus bloquants"},
        {"substitute courses only, not blocking", 0x40, true, nullptr},
        {"substitutes and another bit", 0x41, true, u"Ajout élève dans Partie : Parties non GAEV génantes"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Libelle);
        TBaseInscriptionsEssai base;
        const uint32_t a = base.NouvelleClasse(u"6A"), e = base.NouvelEleve(u"Martin");
        base.Inscrire(e, Classe, a, P, kOuverteChangements);
        const uint32_t anglais = base.NouvellePartie(a, base.NouvellePartition(a, u"Langues"), u"Anglais");
        const uint32_t latin = base.NouvellePartie(a, base.NouvellePartition(a, u"Options"), u"Latin");
        base.Inscrire(e, PartieDivision, anglais, P, kOuverteChangements);
        base.CodesLiens()[{anglais, latin}] = c.Code;
        const String message = MessageChangements([&] {
            base.Service<IServiceGestionRessourcesDeleve>()->AffecterLEleveALaPartieEntreLesDates(
                e, latin, TDateTime(D1), TDateTime(D2), false, false, false, false, c.SubstitutsNonBloquants);
        });
        if (c.Refus) {
            EXPECT_EQ(message, c.Refus);
            EXPECT_EQ(base.LignesDe(e, PartieDivision), (LignesChangements{{anglais, P, kOuverteChangements}}));
        } else {
            EXPECT_EQ(message, u"(nothing raised)");
            EXPECT_EQ(base.LignesDe(e, PartieDivision).size(), 2u);
        }
    }
}

TEST_F(ChangementsInscriptions, PartsInTheWayGiveTheGroupRefusalCauses) {
    B.Inscrire(E, PartieDivision, Anglais, P, kOuverteChangements);
    const uint32_t groupe = B.NouveauGroupe(u"Latinistes");
    B.Composer(groupe, Latin, PartieDivision);
    const uint32_t eleves[] = {E};
    struct Cas {
        uint16_t Code;
        TypeCauseRefusAjoutEleveGroupe Cause;
    };
    for (const Cas& c : {Cas{0x20, craeg_EleveOccupe}, Cas{0x40, craeg_CoursSubstituts}}) {
        SCOPED_TRACE(c.Code);
        B.CodesLiens()[{Anglais, Latin}] = c.Code;
        TypeCausesRefusAjoutEleveGroupe causes;
        Service->AffecterTableauDElevesAuGroupeEntreLesDates(eleves, groupe, TDateTime(D1), TDateTime(D2), false, false,
                                                             false, false, causes, OOT_ContinuerSiErreur);
        EXPECT_TRUE(causes.Contains(c.Cause));
        EXPECT_EQ(B.LignesDe(E, PartieDivision), (LignesChangements{{Anglais, P, kOuverteChangements}}));
    }
}

TEST_F(ChangementsInscriptions, LeavingAPartCleansTheLinksThatLostTheirSharedPupils) {
    const uint32_t musique = B.NouvellePartie(A, B.NouvellePartition(A, u"Arts"), u"Musique");
    const uint32_t autre = B.NouvelEleve(u"Durand");
    B.Inscrire(autre, Classe, A, P, kOuverteChangements);
    // Martin shares Anglais with Latin and Musique; Durand still shares Anglais with Musique.
    B.Inscrire(E, PartieDivision, Anglais, P, kOuverteChangements);
    B.Inscrire(E, PartieDivision, Latin, P, kOuverteChangements);
    B.Inscrire(E, PartieDivision, musique, P, kOuverteChangements);
    B.Inscrire(autre, PartieDivision, Anglais, P, kOuverteChangements);
    B.Inscrire(autre, PartieDivision, musique, P, kOuverteChangements);
    const uint32_t auto1 = B.LierParties(Anglais, Latin, true, false), auto2 = B.LierParties(Latin, Anglais, true, false);
    const uint32_t main1 = B.LierParties(Anglais, musique, true, true);
    Service->EnleverLEleveDeLaPartieEntreLesDates(E, Anglais, TDateTime(0), TDateTime(kOuverteChangements), false,
                                                 false);
    TXiRelationPartiesDeClasse* liens = B.Base()->XiRelationPartiesDeClasse();
    EXPECT_FALSE(liens->Existe(auto1));
    EXPECT_FALSE(liens->Existe(auto2)) << "both directions of the automatic link go";
    TypeRelationPartiesDeClasse l{};
    liens->LireArticle(main1, l);
    EXPECT_TRUE(l.Obligatoire) << "Durand still shares the two parts";
    B.Inscrire(E, PartieDivision, Anglais, P, kOuverteChangements);
    Service->EnleverLEleveDeLaPartieEntreLesDates(autre, musique, TDateTime(0), TDateTime(kOuverteChangements),
                                                 false, false);
    Service->EnleverLEleveDeLaPartieEntreLesDates(E, musique, TDateTime(0), TDateTime(kOuverteChangements), false,
                                                 false);
    liens->LireArticle(main1, l);
    EXPECT_TRUE(liens->Existe(main1)) << "a link made by hand stays";
    EXPECT_FALSE(l.Obligatoire) << "no longer mandatory";
}

TEST_F(ChangementsInscriptions, APupilChangesPartOrGroupOverTheDates) {
    // Part change: Anglais left and Latin joined over the dates.
    B.Inscrire(E, PartieDivision, Anglais, P, kOuverteChangements);
    const uint32_t espagnol = B.NouvellePartie(A, Langues, u"Espagnol");
    Service->ChangerLEleveDePartieEntreLesDates(E, Anglais, espagnol, TDateTime(D1), TDateTime(D2), false, false);
    EXPECT_EQ(B.LignesDe(E, PartieDivision),
              (LignesChangements{{Anglais, P, D1 - 1}, {espagnol, D1, D2}, {Anglais, D2 + 1, kOuverteChangements}}));
    // Without a new part he only leaves.
    Service->ChangerLEleveDePartieEntreLesDates(E, espagnol, 0, TDateTime(D1), TDateTime(D2), false, false);
    EXPECT_EQ(B.LignesDe(E, PartieDivision),
              (LignesChangements{{Anglais, P, D1 - 1}, {Anglais, D2 + 1, kOuverteChangements}}));

    // Group change: from the group holding Anglais to the one holding Latin.
    const uint32_t g1 = B.NouveauGroupe(u"Anglais LV1"), g2 = B.NouveauGroupe(u"Latin");
    B.Composer(g1, Anglais, PartieDivision);
    B.Composer(g2, Latin, PartieDivision);
    Service->ChangerLEleveDeGroupeEntreLesDates(E, g1, g2, TDateTime(D2 + 1), TDateTime(D2 + 20), false, false, false,
                                               false, false);
    EXPECT_EQ(B.LignesDe(E, PartieDivision),
              (LignesChangements{{Anglais, P, D1 - 1}, {Latin, D2 + 1, D2 + 20}, {Anglais, D2 + 21, kOuverteChangements}}));
    // A group holding his whole class cannot be left.
    const uint32_t classe = B.NouveauGroupe(u"Chorale");
    B.Composer(classe, A, Classe);
    const auto avant = B.LignesDe(E, PartieDivision);
    EXPECT_TRUE(LeveResultat<TResultatBaseModificationImpossible>([&] {
        Service->ChangerLEleveDeGroupeEntreLesDates(E, classe, g2, TDateTime(D1), TDateTime(D2), false, false, false,
                                                   false, false);
    }));
    EXPECT_EQ(B.LignesDe(E, PartieDivision), avant);
}

// A change to the part or the group he leaves keeps his rows and his marks in the group: it is
// neither refused for them nor, forced, deletes them.
TEST_F(ChangementsInscriptions, AChangeToTheSamePartOrGroupKeepsHisMarks) {
    const uint32_t g1 = B.NouveauGroupe(u"Anglais LV1");
    B.Composer(g1, Anglais, PartieDivision);
    B.Inscrire(E, PartieDivision, Anglais, P, kOuverteChangements);
    const uint32_t note = B.Noter(E, Groupe, g1, D1 + 10, 1400);
    const auto avant = B.LignesDe(E, PartieDivision);
    for (bool forcer : {false, true}) {
        SCOPED_TRACE(forcer ? "forced" : "not forced");
        EXPECT_EQ(MessageChangements([&] {
                      Service->ChangerLEleveDePartieEntreLesDates(E, Anglais, Anglais, TDateTime(D1), TDateTime(D2),
                                                                 forcer, false);
                  }),
                  u"(nothing raised)");
        EXPECT_EQ(MessageChangements([&] {
                      Service->ChangerLEleveDeGroupeEntreLesDates(E, g1, g1, TDateTime(D1), TDateTime(D2), false, false,
                                                                 false, forcer, false);
                  }),
                  u"(nothing raised)");
        EXPECT_EQ(B.LignesDe(E, PartieDivision), avant);
        EXPECT_TRUE(B.Base()->XiNoteDEleve()->Existe(note));
    }
}

// Leaving a part from the last mark keeps the pupil in it up to his latest real mark in a group
// built on it.
TEST_F(ChangementsInscriptions, LeavingAPartFromTheLastMarkKeepsItUpToTheMarkOfItsGroup) {
    const uint32_t g1 = B.NouveauGroupe(u"Anglais LV1");
    B.Composer(g1, Anglais, PartieDivision);
    B.Inscrire(E, PartieDivision, Anglais, P, kOuverteChangements);
    B.Noter(E, Groupe, g1, D1 + 10, 1400);
    Service->EnleverLEleveDeLaPartieEntreLesDates(E, Anglais, TDateTime(D1), TDateTime(D2), true, false);
    EXPECT_EQ(B.LignesDe(E, PartieDivision),
              (LignesChangements{{Anglais, P, D1 + 10}, {Anglais, D2 + 1, kOuverteChangements}}));
}

TEST_F(ChangementsInscriptions, ChangingGroupFromTheLastMarkKeepsTheOldGroupUpToIt) {
    const uint32_t g1 = B.NouveauGroupe(u"Anglais LV1"), g2 = B.NouveauGroupe(u"Latin");
    B.Composer(g1, Anglais, PartieDivision);
    B.Composer(g2, Latin, PartieDivision);
    B.Inscrire(E, PartieDivision, Anglais, P, kOuverteChangements);
    B.Noter(E, Groupe, g1, D1 + 10, 1400);
    // A later mark in the class's own service is not the group's.
    B.Noter(E, Classe, A, D1 + 20, 1200);
    Service->ChangerLEleveDeGroupeEntreLesDates(E, g1, g2, TDateTime(D1), TDateTime(D2), false, false, true, false,
                                               false);
    EXPECT_EQ(B.LignesDe(E, PartieDivision), (LignesChangements{{Anglais, P, D1 + 10},
                                                                 {Latin, D1 + 11, D2},
                                                                 {Anglais, D2 + 1, kOuverteChangements}}));
    // From the start of the dates, the mark refuses the change and nothing moves.
    const auto avant = B.LignesDe(E, PartieDivision);
    EXPECT_EQ(MessageChangements([&] {
                  Service->ChangerLEleveDeGroupeEntreLesDates(E, g1, g2, TDateTime(D1), TDateTime(D1 + 10), false,
                                                             false, false, false, false);
              }),
              u"Notes non absentes et notées présentes et suppression de notes interdites");
    EXPECT_EQ(B.LignesDe(E, PartieDivision), avant);
}

TEST_F(ChangementsInscriptions, AClassWithItsGroupsInOneCall) {
    B.Inscrire(E, PartieDivision, Anglais, P, kOuverteChangements);
    const uint32_t latinC = B.NouvellePartie(C, B.NouvellePartition(C, u"Options"), u"Latin");
    const uint32_t groupe = B.NouveauGroupe(u"Latin");
    B.Composer(groupe, latinC, PartieDivision);
    const uint32_t groupes[] = {groupe};
    TIntervalDatetimeDynArray ajoutees;
    Service->AffecterLEleveALaClasseEtAuxGroupesPartiesEntreLesDates(E, C, Groupe, groupes, TDateTime(D1), TDateTime(D2),
                                                                    false, false, false, false, false, false, false, {},
                                                                    ajoutees);
    ASSERT_EQ(ajoutees.size(), 1u);
    EXPECT_EQ(B.LignesDe(E, Classe), (LignesChangements{{A, P, D1 - 1}, {C, D1, D2}, {A, D2 + 1, kOuverteChangements}}));
    EXPECT_EQ(B.LignesDe(E, PartieDivision),
              (LignesChangements{{Anglais, P, D1 - 1}, {latinC, D1, D2}, {Anglais, D2 + 1, kOuverteChangements}}));

    // Over several intervals, a refused one skipped only when partial addition is accepted.
    // A group holding the whole of C cannot take him through a part.
    const uint32_t chorale = B.NouveauGroupe(u"Chorale");
    B.Composer(chorale, C, Classe);
    const uint32_t refuses[] = {chorale};
    const TIntervalDatetimeDynArray intervalles = {{TDateTime(D2 + 10), TDateTime(D2 + 20)},
                                                   {TDateTime(D2 + 30), TDateTime(D2 + 40)}};
    const auto avant = B.LignesDe(E, Classe);
    EXPECT_TRUE(LeveResultat<TResultatBaseModificationImpossible>([&] {
        Service->AffecterLEleveALaClasseEtAuxGroupesPartiesPourLesDates(E, C, Groupe, refuses, intervalles, false,
                                                                        false, false, false, false, false, false, {},
                                                                        ajoutees);
    }));
    EXPECT_EQ(B.LignesDe(E, Classe), avant) << "the whole call undone";
    Service->AffecterLEleveALaClasseEtAuxGroupesPartiesPourLesDates(E, C, Groupe, refuses, intervalles, false, false,
                                                                    true, false, false, false, false, {}, ajoutees);
    EXPECT_EQ(B.LignesDe(E, Classe).size(), avant.size() + 4) << "each interval in C, the group given up";
}

// A pupil put back in a group he keeps gets back the grading periods of his assignments in it,
// but only while he is the class's only pupil in the group.
TEST_F(ChangementsInscriptions, AKeptGroupsAssignmentsGetTheirPeriodsBackForTheClasssOnlyPupil) {
    const uint32_t latinC = B.NouvellePartie(C, B.NouvellePartition(C, u"Options"), u"Latin");
    const uint32_t groupe = B.NouveauGroupe(u"Latin");
    B.Composer(groupe, latinC, PartieDivision);
    B.Base()->XiRelationRessourceEleve()->Supprimer(B.Base()->XiRelationRessourceEleve()->TousLesNumeros().front());
    B.Inscrire(E, Classe, C, P, kOuverteChangements);
    B.Inscrire(E, PartieDivision, latinC, P, kOuverteChangements);
    const uint32_t service = B.NouveauServiceDEnseignement({{u"NumeroClasse", C}, {u"NumeroGroupe", groupe}});
    TypeDevoir d{};
    B.Base()->XiDevoir()->RemplirArticleDefaut(d);
    d.NumeroService = service;
    d.DateDevoir = TDateTime(D1 + 5);
    const uint32_t devoir = B.Base()->XiDevoir()->CreerArticleSansControle(d);
    TypeRelationDevoirService r{};
    B.Base()->XiRelationDevoirService()->RemplirArticleDefaut(r);
    r.NumeroDevoir = devoir;
    r.NumeroService = service;
    r.NumeroPeriodeNotationPrincipale = 7;
    r.NumeroPeriodeNotationSecondaire = 9;
    const uint32_t lien = B.Base()->XiRelationDevoirService()->CreerArticleSansControle(r);
    TRemplacantEssai& liens = B.Remplacer<IServiceRelationDevoirService>();
    std::vector<std::tuple<int32_t, uint32_t, uint32_t>> appels;
    for (int32_t op : {IServiceRelationDevoirService::kNumero_ModifierPeriodePrincipale,
                       IServiceRelationDevoirService::kNumero_ModifierPeriodeSecondaire})
        liens.Actions[op] = [&appels, op](TCadreAppel c) {
            appels.emplace_back(op, *static_cast<uint32_t*>(c[1]), *static_cast<uint32_t*>(c[2]));
        };
    const uint32_t groupes[] = {groupe};
    auto remettre = [&] {
        TIntervalDatetimeDynArray ajoutees;
        Service->AffecterLEleveALaClasseEtAuxGroupesPartiesEntreLesDates(E, C, Groupe, groupes, TDateTime(D1),
                                                                        TDateTime(D2), false, false, false, false,
                                                                        false, false, false, {}, ajoutees);
    };
    remettre();
    EXPECT_EQ(appels, (std::vector<std::tuple<int32_t, uint32_t, uint32_t>>{
                          {IServiceRelationDevoirService::kNumero_ModifierPeriodePrincipale, lien, 7u},
                          {IServiceRelationDevoirService::kNumero_ModifierPeriodeSecondaire, lien, 9u}}));

    const uint32_t autre = B.NouvelEleve(u"Durand");
    B.Inscrire(autre, Classe, C, P, kOuverteChangements);
    B.Inscrire(autre, PartieDivision, latinC, P, kOuverteChangements);
    appels.clear();
    remettre();
    EXPECT_TRUE(appels.empty()) << "another pupil of the class is in the group";
}

// A class whose part addition fails is given up with the exception among the causes; the days
// left uncovered refuse the whole call and nothing stays.
TEST_F(ChangementsInscriptions, AGroupAdditionFailingInAClassIsRefusedWholeWithTheExceptionCause) {
    B.Inscrire(E, PartieDivision, Anglais, P, kOuverteChangements);
    const uint32_t groupe = B.NouveauGroupe(u"Latinistes");
    B.Composer(groupe, Latin, PartieDivision);
    B.LiensParties->Actions[IServiceGestionParties::kNumero_LierLaPartieAuxParties] = [](TCadreAppel) {
        throw EOperationNonApplicable(u"lien refusé");
    };
    EXPECT_TRUE(LeveResultat<TResultatBaseModificationImpossible>([&] {
        Service->AffecterLEleveAuGroupeEntreLesDates(E, groupe, TDateTime(D1), TDateTime(D2), true, false, false, false);
    }));
    const uint32_t eleves[] = {E};
    TypeCausesRefusAjoutEleveGroupe causes;
    Service->AffecterTableauDElevesAuGroupeEntreLesDates(eleves, groupe, TDateTime(D1), TDateTime(D2), true, false,
                                                         false, false, causes, OOT_ContinuerSiErreur);
    EXPECT_TRUE(causes.Contains(craeg_Exception));
    EXPECT_EQ(B.LignesDe(E, PartieDivision), (LignesChangements{{Anglais, P, kOuverteChangements}}));
}

TEST_F(ChangementsInscriptions, TheSampleBaseShiftMovesEveryRowAndDropsWhatEnds) {
    const double ancienne = B.Derniere(), nouvelle = B.Derniere() + 7;
    const uint32_t autre = B.NouvelEleve(u"Durand");
    const uint32_t vide = B.NouvellePartie(A, B.NouvellePartition(A, u"Varenta"), u"Vide", GAPVarentaNonGAEV);
    B.Inscrire(autre, Classe, C, P, ancienne);
    B.Inscrire(autre, PartieDivision, Latin, nouvelle - 3, nouvelle);
    Service->TraiterLesRessourcesDesElevesPourFabricationBaseExempleVA(TDateTime(7), TDateTime(ancienne),
                                                                      TDateTime(nouvelle));
    struct Cas {
        uint32_t Eleve;
        TypeGenreRessource Genre;
        LignesChangements Attendues;
    };
    const Cas cas[] = {
        {E, Classe, {{A, P + 7, nouvelle}}},          // an open end stops at the new last date
        {autre, Classe, {{C, P + 7, nouvelle}}},      // the old last date becomes the new one
        {autre, PartieDivision, {}},                  // starting after the new last date: gone
    };
    for (const Cas& c : cas) EXPECT_EQ(B.LignesDe(c.Eleve, c.Genre), c.Attendues);
    EXPECT_FALSE(B.Base()->XiPartieDeClasse()->Existe(vide)) << "a generated part without pupils is deleted";
    EXPECT_TRUE(B.Base()->XiPartieDeClasse()->Existe(Latin)) << "a hand-made one stays";
}

TEST_F(ChangementsInscriptions, TheChecksWithoutEffectLeaveTheBaseAsItWas) {
    ComPtr<IServiceIntegriteRessourcesDEleve> integrite = B.Service<IServiceIntegriteRessourcesDEleve>();
    ASSERT_TRUE(integrite);
    const uint32_t groupe = B.NouveauGroupe(u"Grec");
    const size_t parties = B.Base()->XiPartieDeClasse()->NombreArticles();
    bool creation = false;
    TypeCausesRefusAjoutEleveGroupe causes;
    TIntervalDatetimeDynArray ajoutables;
    integrite->TesterAffectationDeLEleveAuGroupe(E, groupe, {{TDateTime(D1), TDateTime(D2)}}, false, false, false,
                                                 creation, causes, ajoutables);
    EXPECT_TRUE(creation);
    EXPECT_TRUE(causes.Contains(craeg_CreationPartiePasAutorisee));
    EXPECT_TRUE(ajoutables.empty());
    integrite->TesterAffectationDeLEleveAuGroupe(E, groupe, {{TDateTime(D1), TDateTime(D2)}}, true, false, false,
                                                 creation, causes, ajoutables);
    EXPECT_TRUE(causes.Empty());
    ASSERT_EQ(ajoutables.size(), 1u);
    EXPECT_EQ(double(ajoutables[0].DateDebut), D1);
    EXPECT_EQ(B.Base()->XiPartieDeClasse()->NombreArticles(), parties) << "the part made in the simulation undone";
    EXPECT_TRUE(B.LignesDe(E, PartieDivision).empty());

    B.Inscrire(E, PartieDivision, Anglais, P, kOuverteChangements);
    B.CodesLiens()[{Anglais, Latin}] = 0x40;
    bool incoherentes = true, coupee = true, partiel = true, mauvaise = true, sans = true;
    TCardinalDynArray genantes, substituts;
    TDateTime noteGenantes, noteSubstituts;
    integrite->AnalyserAffectationDeLEleveALaPartie(E, Latin, TDateTime(D1), TDateTime(D2), false, incoherentes, coupee,
                                                    partiel, mauvaise, sans, genantes, substituts, noteGenantes,
                                                    noteSubstituts);
    EXPECT_FALSE(incoherentes || coupee || partiel || mauvaise || sans);
    EXPECT_TRUE(genantes.empty());
    EXPECT_EQ(substituts, TCardinalDynArray{Anglais});
    integrite->AnalyserAffectationDeLEleveALaPartie(E, B.NouvellePartie(C, B.NouvellePartition(C, u"L"), u"L1"),
                                                    TDateTime(D1), TDateTime(D2), false, incoherentes, coupee, partiel,
                                                    mauvaise, sans, genantes, substituts, noteGenantes, noteSubstituts);
    EXPECT_TRUE(mauvaise) << "a part of another class";
    EXPECT_TRUE(genantes.empty() && substituts.empty());
    EXPECT_EQ(B.LignesDe(E, PartieDivision), (LignesChangements{{Anglais, P, kOuverteChangements}}));
}

TEST_F(ChangementsInscriptions, TheGaevCoursePupilsChangeThroughTheirGaevParts) {
    const uint32_t besoins = B.NouvellePartition(A, u"Besoins", true);
    const uint32_t g1 = B.NouvellePartie(A, besoins, u"G1"), g2 = B.NouvellePartie(A, besoins, u"G2");
    const uint32_t autre = B.NouvelEleve(u"Durand");
    B.Inscrire(autre, Classe, A, P, kOuverteChangements);
    B.Inscrire(E, PartieDivision, g1, P, kOuverteChangements);
    B.Inscrire(autre, PartieDivision, g2, P, kOuverteChangements);
    TypeDomaine annee;
    annee.AjouterIntervalle(1, 52);
    const uint32_t cours = B.NouveauCoursPlace(annee);
    B.Lier(cours, g1, PartieDivision, annee);
    TypeDomaine semaine;
    semaine.AjouterSemaine(10);
    TDateTime debut, fin;
    B.Base()->ParametresAnnee()->DatesDuDomaine(semaine, debut, fin);
    // Martin leaves the course's part over week 10; Durand joins it.
    const uint32_t enlever[] = {E}, ajouter[] = {autre};
    Service->ModifierLesElevesDuCoursGAEVSurLeDomaine(cours, annee, semaine, enlever, ajouter, false);
    EXPECT_EQ(B.LignesDe(E, PartieDivision),
              (LignesChangements{{g1, P, double(debut) - 1}, {g1, double(fin) + 1, kOuverteChangements}}));
    const auto lignesDurand = B.LignesDe(autre, PartieDivision);
    EXPECT_NE(std::find(lignesDurand.begin(), lignesDurand.end(),
                        TBaseInscriptionsEssai::Ligne{g1, double(debut), double(fin)}),
              lignesDurand.end());

    // A pupil following a course through his class cannot be changed that way.
    const uint32_t deClasse = B.NouveauCoursPlace(annee);
    B.Lier(deClasse, A, Classe, annee);
    const auto avant = B.LignesDe(E, Classe);
    EXPECT_TRUE(LeveResultat<TResultatBaseModificationImpossible>(
        [&] { Service->ModifierLesElevesDuCoursGAEVSurLeDomaine(deClasse, annee, semaine, enlever, {}, false); }));
    EXPECT_EQ(B.LignesDe(E, Classe), avant);
}
