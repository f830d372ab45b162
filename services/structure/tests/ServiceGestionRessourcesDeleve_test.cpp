// The enrolment engine in process: class moves between dates and over weeks, the marks guarding
// the days a pupil leaves, parts and groups (the generated part made once), each case on a
// small base with the membership rows it starts from.

#include "declarations/ErreursServicesCours.h"
#include "services/marks/ServiceDevoir.h"
#include "services/marks/ServiceNoteDEleve.h"
#include "services/structure/tests/InscriptionsEssai.h"
#include "declarations/assessment/ServicesCompetences.h"
#include "tables/common/ExceptionsServices.h"
#include "tables/competences/TableBrv_RelationElevePilierDeCompetence.h"
#include "declarations/internships/ServicesStagesEleves.h"
#include "foundation/objects/DictionnaireExtensions.h"
#include "storage/NotificationChgt.h"
#include "tables/competences/TableBrv_RelationClassePilierDeCompetence.h"
#include "tables/internships/TableBrv_DatesStage.h"
#include "tables/pedagogy/TableBrv_PilierDeCompetence.h"
#include "tables/internships/TableBrv_RelationSessionDeStageRessource.h"
#include "tables/internships/TableBrv_SessionDeStage.h"
#include "tables/internships/TableBrv_Stage.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Lignes = std::vector<TBaseInscriptionsEssai::Ligne>;

class GestionRessourcesDeleve : public ::testing::Test {
protected:
    void SetUp() override {
        A = B.NouvelleClasse(u"6A");
        C = B.NouvelleClasse(u"6B");
        E = B.NouvelEleve(u"Martin");
        P = B.Premiere();
        D1 = P + 30;
        D2 = P + 60;
        Service = B.Service<IServiceGestionRessourcesDeleve>();
    }
    TIntervalDatetimeDynArray Affecter(uint32_t AClasse, double ADebut, double AFin, bool APartiel = false,
                                       bool AForcer = false) {
        TIntervalDatetimeDynArray ajoutees;
        Service->AffecterLEleveALaClasseEntreLesDates(E, AClasse, TDateTime(ADebut), TDateTime(AFin), APartiel, false,
                                                      AForcer, ajoutees);
        return ajoutees;
    }
    static std::vector<std::pair<double, double>> Paires(const TIntervalDatetimeDynArray& AIntervalles) {
        std::vector<std::pair<double, double>> p;
        for (const auto& i : AIntervalles) p.emplace_back(i.DateDebut, i.DateFin);
        return p;
    }
    static String MessageDe(const std::function<void()>& AOperation) {
        try {
            AOperation();
        } catch (const Exception& e) {
            return e.Message();
        }
        return u"(nothing raised)";
    }

    TBaseInscriptionsEssai B;
    ComPtr<IServiceGestionRessourcesDeleve> Service;
    uint32_t A = 0, C = 0, E = 0;
    double P = 0, D1 = 0, D2 = 0;
};

constexpr double kOuverte = DateFinOuverte;

TEST_F(GestionRessourcesDeleve, ClassMovesLeaveTheRowsExpected) {
    struct Cas {
        const char* Libelle;
        Lignes Avant;
        uint32_t Classe;
        double Debut, Fin;
        Lignes Apres;
        std::vector<std::pair<double, double>> Resultat;
    };
    // Days relative to the year's first day; A and C stand for the two classes (0 and 1).
    const double p = P, d1 = D1, d2 = D2, o = kOuverte;
    const Cas cas[] = {
        {"a pupil without class is added over the dates", {}, A, d1, d2, {{A, d1, d2}}, {{d1, d2}}},
        {"a move to another class over the dates keeps the old class around them",
         {{A, p, o}}, C, d1, d2, {{A, p, d1 - 1}, {C, d1, d2}, {A, d2 + 1, o}}, {{d1, d2}}},
        {"a move to the class he is in changes nothing", {{A, p, o}}, A, d1, d2, {{A, p, o}}, {{d1, d2}}},
        {"a removal inside one row splits it", {{A, p, o}}, 0, d1, d2, {{A, p, d1 - 1}, {A, d2 + 1, o}}, {{d1, d2}}},
        {"a removal over the whole year removes everything", {{A, p, o}}, 0, p - 10, B.Derniere() + 10, {}, {{0, o}}},
        {"rows of one class that come to touch are merged", {{A, p, d1 - 1}}, A, d1, d2, {{A, p, d2}}, {{d1, d2}}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Libelle);
        TBaseInscriptionsEssai base;
        const uint32_t a = base.NouvelleClasse(u"6A"), autre = base.NouvelleClasse(u"6B");
        ASSERT_EQ(a, A);
        ASSERT_EQ(autre, C);
        const uint32_t e = base.NouvelEleve(u"Martin");
        for (const auto& [r, d, f] : c.Avant) base.Inscrire(e, Classe, r, d, f);
        TIntervalDatetimeDynArray ajoutees;
        base.Service<IServiceGestionRessourcesDeleve>()->AffecterLEleveALaClasseEntreLesDates(
            e, c.Classe, TDateTime(c.Debut), TDateTime(c.Fin), false, false, false, ajoutees);
        EXPECT_EQ(base.LignesDe(e, Classe), c.Apres);
        EXPECT_EQ(Paires(ajoutees), c.Resultat);
    }
}

TEST_F(GestionRessourcesDeleve, AMoveLeavesThePartsOfTheOldClassOverTheDaysMoved) {
    const uint32_t partition = B.NouvellePartition(A, u"Langues");
    const uint32_t partie = B.NouvellePartie(A, partition, u"Anglais");
    B.Inscrire(E, Classe, A, P, kOuverte);
    B.Inscrire(E, PartieDivision, partie, P, kOuverte);
    Affecter(C, D1, D2);
    EXPECT_EQ(B.LignesDe(E, PartieDivision), (Lignes{{partie, P, D1 - 1}, {partie, D2 + 1, kOuverte}}));
}

TEST_F(GestionRessourcesDeleve, RealMarksGuardTheDaysAPupilLeaves) {
    B.Inscrire(E, Classe, A, P, kOuverte);
    const double m = D1 + 5;
    B.Noter(E, Classe, A, m, 1500);
    const Lignes avant = B.LignesDe(E, Classe);

    // Without accepting a partial move or forcing: refused, nothing written.
    EXPECT_EQ(MessageDe([&] { Affecter(C, D1, D2); }),
              u"Notes non absentes et notées présentes et suppression de notes interdites");
    EXPECT_EQ(B.LignesDe(E, Classe), avant);

    // Accepting a partial move: the pupil stays in A up to the mark.
    EXPECT_EQ(Paires(Affecter(C, D1, D2, true)), (std::vector<std::pair<double, double>>{{m + 1, D2}}));
    EXPECT_EQ(B.LignesDe(E, Classe), (Lignes{{A, P, m}, {C, m + 1, D2}, {A, D2 + 1, kOuverte}}));

    // Forcing: the marks' own service deletes the mark and the pupil moves over every day.
    TServiceInvocable::Creer<TServiceNoteDEleve>(B.Liste.get(), B.Base());
    TServiceInvocable::Creer<TServiceDevoir>(B.Liste.get(), B.Base());
    Affecter(C, D1, D2, false, true);
    EXPECT_EQ(B.LignesDe(E, Classe), (Lignes{{A, P, D1 - 1}, {C, D1, D2}, {A, D2 + 1, kOuverte}}));
    EXPECT_EQ(B.Base()->XiNoteDEleve()->NombreArticles(), 0u);
}

// A group of both classes keeps the pupil moving from one to the other: his mark in the group's
// service for his former class is the group's, and neither refuses the move nor, forced, goes.
// A group of the former class only is left with it, and its mark guards the move.
TEST_F(GestionRessourcesDeleve, AMarkInAGroupHeStaysInDoesNotGuardTheClassHeLeaves) {
    const uint32_t latin = B.NouveauGroupe(u"Latin");
    B.Composer(latin, A, Classe);
    B.Composer(latin, C, Classe);
    B.Inscrire(E, Classe, A, P, kOuverte);
    TypeDevoir devoir{};
    B.Base()->XiDevoir()->RemplirArticleDefaut(devoir);
    devoir.NumeroService = B.NouveauServiceDEnseignement({{u"NumeroClasse", A}, {u"NumeroGroupe", latin}});
    devoir.DateDevoir = TDateTime(D1 + 5);
    devoir.DateCreation = TDateTime(D1 + 5);
    TypeNoteDEleve note{};
    B.Base()->XiNoteDEleve()->RemplirArticleDefaut(note);
    note.Note = 1500;
    note.NumeroEleve = E;
    note.NumeroDevoir = B.Base()->XiDevoir()->CreerArticleSansControle(devoir);
    const uint32_t n = B.Base()->XiNoteDEleve()->CreerArticleSansControle(note);
    TServiceInvocable::Creer<TServiceNoteDEleve>(B.Liste.get(), B.Base());
    TServiceInvocable::Creer<TServiceDevoir>(B.Liste.get(), B.Base());
    for (bool forcer : {false, true}) {
        SCOPED_TRACE(forcer ? "forced" : "not forced");
        EXPECT_EQ(MessageDe([&] { Affecter(C, D1, D2, false, forcer); }), u"(nothing raised)");
        EXPECT_EQ(B.LignesDe(E, Classe), (Lignes{{A, P, D1 - 1}, {C, D1, D2}, {A, D2 + 1, kOuverte}}));
        EXPECT_TRUE(B.Base()->XiNoteDEleve()->Existe(n));
        Affecter(A, D1, D2);
    }
    EXPECT_EQ(Paires(Affecter(C, D1, D2, true)), (std::vector<std::pair<double, double>>{{D1, D2}}))
        << "a partial move is not stopped at it";
    Affecter(A, D1, D2);
    // Without the new class the group is left with the class: the mark guards it again.
    B.Base()->XiRelationGroupeComposante()->Supprimer(
        B.Base()->XiRelationGroupeComposante()->ChercherRelation(latin, Classe, C));
    EXPECT_EQ(MessageDe([&] { Affecter(C, D1, D2); }),
              u"Notes non absentes et notées présentes et suppression de notes interdites");
}

TEST_F(GestionRessourcesDeleve, BadDatesAndUnknownArticlesAreRefusedBeforeAnyWrite) {
    EXPECT_EQ(MessageDe([&] { Affecter(A, D2, D1); }), u"La date d'entrée est supérieure à la date de sortie");
    // A pupil who left before the interval.
    TypeEleve e = B.Eleve(E);
    e.DateSortieEtablissement = TDateTime(D1 - 1);
    B.Eleves()->ModifierArticle(E, e);
    EXPECT_EQ(MessageDe([&] { Affecter(A, D1, D2); }), u"L'élève n'est pas présent dans l'établissement à ces dates");
    // Dates in order, but outside the school year: the year is named, not their order.
    e.DateSortieEtablissement = TDateTime(0);
    B.Eleves()->ModifierArticle(E, e);
    const double derniere = B.Base()->ParametresAnnee()->DerniereDate();
    const String annee = u"Les dates sont hors de l'année scolaire (du " + DateToStr(TDateTime(P)) + u" au " +
                         DateToStr(TDateTime(std::trunc(derniere))) + u")";
    EXPECT_EQ(MessageDe([&] { Affecter(A, derniere + 60, derniere + 365); }), annee);
    EXPECT_EQ(MessageDe([&] { Affecter(A, P - 365, P - 60); }), annee);
    EXPECT_THROW(Affecter(9999, D1, D2), Exception);
    EXPECT_TRUE(B.LignesDe(E, Classe).empty());
    EXPECT_EQ(B.Lignes->Creations, 0);
}

TEST_F(GestionRessourcesDeleve, AWeekSetStopsAtTheYearsLastWeekWhateverItHolds) {
    bool dansAnnee = false;
    const int32_t derniere = B.Base()->ParametresAnnee()->NumeroSemaineDeDate(TDateTime(B.Derniere()), dansAnnee);
    TypeDomaine semaines;
    semaines.AjouterIntervalle(uint32_t(derniere - 1), 55);
    Service->AffecterLEleveALaClasseSurLeDomaine(E, A, semaines, false, false, false);
    const Lignes lignes = B.LignesDe(E, Classe);
    ASSERT_EQ(lignes.size(), 1u) << "the two weeks merged into one row";
    EXPECT_EQ(std::get<2>(lignes[0]), B.Derniere());
    // Removal over the same weeks never skips a week.
    Service->EnleverLEleveDeSesClassesSurLeDomaine(E, semaines, false, false);
    EXPECT_TRUE(B.LignesDe(E, Classe).empty());
}

TEST_F(GestionRessourcesDeleve, PartRowsSplitAndJoin) {
    const uint32_t partition = B.NouvellePartition(A, u"Langues");
    const uint32_t partie = B.NouvellePartie(A, partition, u"Anglais");
    B.Inscrire(E, Classe, A, P, kOuverte);
    // Joining a part just before a row of it makes one row.
    B.Inscrire(E, PartieDivision, partie, D2 + 1, P + 90);
    Service->AffecterLEleveALaPartieEntreLesDates(E, partie, TDateTime(D1), TDateTime(D2), false, false, false, false,
                                                 false);
    EXPECT_EQ(B.LignesDe(E, PartieDivision), (Lignes{{partie, D1, P + 90}}));
    // Leaving inside the row splits it.
    Service->EnleverLEleveDeLaPartieEntreLesDates(E, partie, TDateTime(D1 + 10), TDateTime(D1 + 20), false, false);
    EXPECT_EQ(B.LignesDe(E, PartieDivision), (Lignes{{partie, D1, D1 + 9}, {partie, D1 + 21, P + 90}}));
    // A hand-made part stays when its last pupil leaves.
    Service->EnleverLEleveDeLaPartieEntreLesDates(E, partie, TDateTime(0), TDateTime(kOuverte), false, false);
    EXPECT_TRUE(B.LignesDe(E, PartieDivision).empty());
    EXPECT_TRUE(B.Base()->XiPartieDeClasse()->Existe(partie));
    EXPECT_EQ(B.Parties->Nombre(IServicePartieDeClasse::kNumero_Supprimer), 0u);
}

TEST_F(GestionRessourcesDeleve, PartRefusals) {
    const uint32_t partition = B.NouvellePartition(A, u"Langues");
    const uint32_t partie = B.NouvellePartie(A, partition, u"Anglais");
    auto ajouter = [&](bool APartiel, bool ASansClasse) {
        Service->AffecterLEleveALaPartieEntreLesDates(E, partie, TDateTime(D1), TDateTime(D2), APartiel, ASansClasse,
                                                     false, false, false);
    };
    EXPECT_THROW(ajouter(false, false), EErreurSansClasse);
    B.Inscrire(E, Classe, C, P, kOuverte);
    EXPECT_THROW(ajouter(true, false), EErreurClasse) << "another class";
    EXPECT_TRUE(B.LignesDe(E, PartieDivision).empty());
}

TEST_F(GestionRessourcesDeleve, APupilMovesInsideAGaevPartition) {
    const uint32_t partition = B.NouvellePartition(A, u"Groupes de besoin", true);
    const uint32_t p1 = B.NouvellePartie(A, partition, u"G1"), p2 = B.NouvellePartie(A, partition, u"G2");
    B.Inscrire(E, Classe, A, P, kOuverte);
    B.Inscrire(E, PartieDivision, p1, P, kOuverte);
    Service->AffecterLEleveALaPartieEntreLesDates(E, p2, TDateTime(D1), TDateTime(D2), false, false, false, false,
                                                 false);
    EXPECT_EQ(B.LignesDe(E, PartieDivision), (Lignes{{p1, P, D1 - 1}, {p2, D1, D2}, {p1, D2 + 1, kOuverte}}));
}

TEST_F(GestionRessourcesDeleve, AGroupWithoutAPartOfTheClassGetsAGeneratedPartOnce) {
    const uint32_t g1 = B.NouveauGroupe(u"Latin"), g2 = B.NouveauGroupe(u"Grec");
    B.Inscrire(E, Classe, A, P, kOuverte);
    const uint32_t autre = B.NouvelEleve(u"Durand");
    B.Inscrire(autre, Classe, A, P, kOuverte);

    // Creation not allowed: refused, or committed with nothing added when partial presence is accepted.
    EXPECT_TRUE(LeveResultat<TResultatBaseModificationImpossible>([&] {
        Service->AffecterLEleveAuGroupeEntreLesDates(E, g1, TDateTime(D1), TDateTime(D2), false, false, false, false);
    }));
    Service->AffecterLEleveAuGroupeEntreLesDates(E, g1, TDateTime(D1), TDateTime(D2), true, false, false, false);
    EXPECT_TRUE(B.LignesDe(E, PartieDivision).empty());
    EXPECT_EQ(B.Partitions->Appels.size(), 0u);

    Service->AffecterLEleveAuGroupeEntreLesDates(E, g1, TDateTime(D1), TDateTime(D2), false, true, false, false);
    Service->AffecterLEleveAuGroupeEntreLesDates(autre, g2, TDateTime(D1), TDateTime(D2), false, true, false, false);
    EXPECT_EQ(B.Partitions->Nombre(IServicePartition::kNumero_Creer), 1u) << "the generated partition is reused";
    const std::vector<uint32_t> parties1 =
        B.Base()->XiRelationGroupeComposante()->NumerosPartiesDeClasseDuGroupeDansLaClasse(g1, A);
    ASSERT_EQ(parties1.size(), 1u);
    TypePartieDeClasse partie{};
    B.Base()->XiPartieDeClasse()->LireArticle(parties1[0], partie);
    EXPECT_EQ(partie.Nom, u"Latin");
    EXPECT_EQ(partie.GenerationAutomatique, GAPVarentaNonGAEV);
    TypePartition partition{};
    B.Base()->XiPartition()->LireArticle(partie.NumeroPartition, partition);
    EXPECT_EQ(partition.Nom, u"Varenta");
    EXPECT_EQ(partition.GenerationAutomatique, GAPVarentaNonGAEV);
    EXPECT_EQ(B.LignesDe(E, PartieDivision), (Lignes{{parties1[0], D1, D2}}));

    // Its last pupil leaving deletes the generated part.
    Service->EnleverLEleveDeLaPartieEntreLesDates(E, parties1[0], TDateTime(0), TDateTime(kOuverte), false, false);
    EXPECT_EQ(B.Parties->Nombre(IServicePartieDeClasse::kNumero_Supprimer), 1u);
    EXPECT_FALSE(B.Base()->XiPartieDeClasse()->Existe(parties1[0]));
}

TEST_F(GestionRessourcesDeleve, GroupRefusalCauses) {
    B.Inscrire(E, Classe, A, P, kOuverte);
    struct Cas {
        const char* Libelle;
        std::function<uint32_t()> Groupe;
        TypeCauseRefusAjoutEleveGroupe Cause;
    };
    const Cas cas[] = {
        {"the whole class is a component",
         [&] {
             const uint32_t g = B.NouveauGroupe(u"Chorale");
             B.Composer(g, A, Classe);
             return g;
         },
         craeg_ClasseEntiereEleveDansGroupe},
        {"two parts of the class", [&] {
             const uint32_t g = B.NouveauGroupe(u"Sport");
             const uint32_t partition = B.NouvellePartition(A, u"Demi");
             B.Composer(g, B.NouvellePartie(A, partition, u"D1"), PartieDivision);
             B.Composer(g, B.NouvellePartie(A, partition, u"D2"), PartieDivision);
             return g;
         },
         craeg_PasUnicitePartieDeClasse},
        {"creation not allowed", [&] { return B.NouveauGroupe(u"Théâtre"); }, craeg_CreationPartiePasAutorisee},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Libelle);
        const uint32_t g = c.Groupe();
        TypeCausesRefusAjoutEleveGroupe causes;
        const uint32_t eleves[] = {E};
        ComPtr<IResultat> r = Service->AffecterTableauDElevesAuGroupeEntreLesDates(
            eleves, g, TDateTime(D1), TDateTime(D2), false, false, false, false, causes, OOT_ContinuerSiErreur);
        EXPECT_TRUE(causes.Contains(c.Cause));
        EXPECT_TRUE(r);
        EXPECT_TRUE(B.LignesDe(E, PartieDivision).empty());
    }
}

} // namespace

TEST_F(GestionRessourcesDeleve, TheCompetenceLinksFollowTheLastClassOfTheYear) {
    TRemplacantEssai& competences = B.Remplacer<IServiceRelationElevePilierDeCompetence>();
    std::vector<std::pair<uint32_t, uint32_t>> suivies;
    competences.Actions[IServiceRelationElevePilierDeCompetence::kNumero_ModifierLesCompetencesDEleveNumeroSuiteAChangmentClasse] =
        [&](TCadreAppel c) { suivies.emplace_back(*static_cast<uint32_t*>(c[2]), *static_cast<uint32_t*>(c[3])); };
    Affecter(A, P, B.Derniere());
    EXPECT_TRUE(suivies.empty()) << "a pupil without competence links calls nobody";
    TypeRelationElevePilierDeCompetence lien{};
    B.Base()->XiRelationElevePilierDeCompetence()->RemplirArticleDefaut(lien);
    lien.NumeroEleve = E;
    ASSERT_NE(B.Base()->XiRelationElevePilierDeCompetence()->CreerArticleSansControle(lien), 0u);
    Affecter(C, D1, D2);
    EXPECT_TRUE(suivies.empty()) << "his last class is still A";
    Affecter(C, D2 + 1, B.Derniere());
    EXPECT_EQ(suivies, (std::vector<std::pair<uint32_t, uint32_t>>{{C, A}}));
}

// A pupil moving class takes his internship sessions of the former class along to the new one,
// over the days his internship overlaps; every class change is signalled to the change tracker.
TEST_F(GestionRessourcesDeleve, AClassMoveCarriesTheInternshipSessionsAndIsSignalled) {
    TBaseXiBrv* b = B.Base();
    TypeSessionDeStage session{};
    b->XiSessionDeStage()->RemplirArticleDefaut(session);
    session.Libelle = u"Stage";
    const uint32_t s = b->XiSessionDeStage()->CreerArticleSansControle(session);
    auto nommer = [&](uint32_t AClasse) {
        TypeRelationSessionDeStageRessource r{};
        b->XiRelationSessionDeStageRessource()->RemplirArticleDefaut(r);
        r.Ident = b->XiRelationSessionDeStageRessource()->ProchainIdent();
        r.NumeroSessionDeStage = s;
        r.GenreRessource = Classe;
        r.NumeroRessource = AClasse;
        b->XiRelationSessionDeStageRessource()->CreerArticleSansControle(r);
    };
    nommer(A);
    TypeStage stage{};
    b->XiStage()->RemplirArticleDefaut(stage);
    stage.NumeroEleve = E;
    stage.NumeroSessionDeStage = s;
    TypeDatesStage dates{};
    b->XiDatesStage()->RemplirArticleDefaut(dates);
    dates.NumeroStage = b->XiStage()->CreerArticleSansControle(stage);
    dates.DateDebut = TDateTime(D1 + 5);
    dates.DateFin = TDateTime(D1 + 10);
    b->XiDatesStage()->CreerArticleSansControle(dates);
    TRemplacantEssai& ressources = B.Remplacer<IServiceRelationSessionDeStageRessource>();
    std::vector<std::tuple<uint32_t, TypeGenreRessource, uint32_t>> ajouts;
    ressources.Actions[IServiceRelationSessionDeStageRessource::kNumero_Creer] = [&](TCadreAppel c) {
        ajouts.emplace_back(*static_cast<uint32_t*>(c[1]), *static_cast<TypeGenreRessource*>(c[2]),
                            *static_cast<uint32_t*>(c[3]));
    };
    ComPtr<INotificationChgt> suivi(new TNotificationChgtTlx);
    TSingletonDictionnaireExtensions::AjouterExtension(INotificationChgt::IID, suivi.get());
    struct Retrait {
        ~Retrait() { TSingletonDictionnaireExtensions::SupprimerExtension(INotificationChgt::IID); }
    } retrait;

    Affecter(A, P, B.Derniere());
    EXPECT_TRUE(ajouts.empty()) << "no former class";
    EXPECT_TRUE(suivi->ChangementEnAttente(MEAVA_RESS, 0));
    suivi->AcquitterChangements(0);
    Affecter(C, D2, D2 + 10);
    EXPECT_TRUE(ajouts.empty()) << "the internship is not in the days moved";
    EXPECT_TRUE(suivi->ChangementEnAttente(MEAVA_RESS, 0));
    Affecter(C, D1, D1 + 20);
    EXPECT_EQ(ajouts, (std::vector<std::tuple<uint32_t, TypeGenreRessource, uint32_t>>{{s, Classe, C}}));
    ajouts.clear();
    nommer(C);
    Affecter(A, D1, D1 + 20);
    Affecter(C, D1, D1 + 20);
    EXPECT_TRUE(ajouts.empty()) << "the session names both classes already";
}

// Joining or leaving a part is signalled as a GAEV change for a GAEV part, a resource change for
// another; joining a group whose classes are assessed on the modern-language pillar adds it.
TEST_F(GestionRessourcesDeleve, PartChangesAreSignalledByKindAndALanguageGroupAddsThePillar) {
    TBaseXiBrv* b = B.Base();
    const uint32_t simple = B.NouvellePartie(A, B.NouvellePartition(A, u"Langues"), u"Anglais");
    const uint32_t gaev = B.NouvellePartie(A, B.NouvellePartition(A, u"Besoins", true), u"G1");
    B.Inscrire(E, Classe, A, P, kOuverte);
    if (b->XiPilierDeCompetence()->PilierLVEA2() == 0) {
        TypePilierDeCompetence p{};
        b->XiPilierDeCompetence()->RemplirArticleDefaut(p);
        p.Code = u"LVE-A2";
        p.OrigineCreation = OCPIL_LVE_A2;
        b->XiPilierDeCompetence()->CreerArticleSansControle(p);
    }
    const uint32_t lve = b->XiPilierDeCompetence()->PilierLVEA2();
    ASSERT_NE(lve, 0u);
    const uint32_t langues = B.NouveauGroupe(u"Anglais");
    B.Composer(langues, simple, PartieDivision);
    TypeRelationClassePilierDeCompetence pilier{};
    b->XiRelationClassePilierDeCompetence()->RemplirArticleDefaut(pilier);
    pilier.NumeroClasse = A;
    pilier.NumeroPilierDeCompetence = lve;
    b->XiRelationClassePilierDeCompetence()->CreerArticleSansControle(pilier);
    TRemplacantEssai& piliers = B.Remplacer<IServiceRelationElevePilierDeCompetence>();
    std::vector<uint32_t> lves;
    piliers.Actions[IServiceRelationElevePilierDeCompetence::kNumero_AjouterLVE] = [&](TCadreAppel c) {
        lves.push_back(*static_cast<uint32_t*>(c[1]));
    };
    ComPtr<INotificationChgt> suivi(new TNotificationChgtTlx);
    TSingletonDictionnaireExtensions::AjouterExtension(INotificationChgt::IID, suivi.get());
    struct Retrait {
        ~Retrait() { TSingletonDictionnaireExtensions::SupprimerExtension(INotificationChgt::IID); }
    } retrait;
    auto signales = [&] {
        std::pair<bool, bool> r{suivi->ChangementEnAttente(MEAVA_GAEV, 0), suivi->ChangementEnAttente(MEAVA_RESS, 0)};
        suivi->AcquitterChangements(0);
        return r;
    };
    const std::pair<bool, bool> gaevSeul{true, false}, ressourceSeule{false, true};

    Service->AffecterLEleveALaPartieEntreLesDates(E, simple, TDateTime(D1), TDateTime(D2), false, false, false, false,
                                                 false);
    EXPECT_EQ(signales(), ressourceSeule);
    EXPECT_EQ(lves, std::vector<uint32_t>{E});
    Service->EnleverLEleveDeLaPartieEntreLesDates(E, simple, TDateTime(D1), TDateTime(D2), false, false);
    EXPECT_EQ(signales(), ressourceSeule);
    Service->AffecterLEleveALaPartieEntreLesDates(E, gaev, TDateTime(D1), TDateTime(D2), false, false, false, false,
                                                 false);
    EXPECT_EQ(signales(), gaevSeul);
    Service->EnleverLEleveDeLaPartieEntreLesDates(E, gaev, TDateTime(D1), TDateTime(D2), false, false);
    EXPECT_EQ(signales(), gaevSeul);
    EXPECT_EQ(lves.size(), 1u) << "the GAEV part is in no language group";
}

TEST_F(GestionRessourcesDeleve, LeavingAGroupLeavesItsPartUnlessTheWholeClassIsInIt) {
    const uint32_t g = B.NouveauGroupe(u"Latin");
    const uint32_t partie = B.NouvellePartie(A, B.NouvellePartition(A, u"Latin"), u"Latin");
    B.Composer(g, partie, PartieDivision);
    B.Inscrire(E, Classe, A, P, kOuverte);
    B.Inscrire(E, PartieDivision, partie, P, kOuverte);
    Service->EnleverLEleveDuGroupeEntreLesDates(E, g, TDateTime(D1), TDateTime(D2), false, false);
    EXPECT_EQ(B.LignesDe(E, PartieDivision), (Lignes{{partie, P, D1 - 1}, {partie, D2 + 1, kOuverte}}));

    const uint32_t chorale = B.NouveauGroupe(u"Chorale");
    B.Composer(chorale, A, Classe);
    EXPECT_TRUE(LeveResultat<TResultatBaseModificationImpossible>(
        [&] { Service->EnleverLEleveDuGroupeEntreLesDates(E, chorale, TDateTime(D1), TDateTime(D2), false, false); }));
    EXPECT_EQ(B.LignesDe(E, Classe), (Lignes{{A, P, kOuverte}}));
}

TEST_F(GestionRessourcesDeleve, EmptyingAPartStopsAtAPupilWithRealMarksInItsGroups) {
    const uint32_t g = B.NouveauGroupe(u"Latin");
    const uint32_t partie = B.NouvellePartie(A, B.NouvellePartition(A, u"Latin"), u"Latin");
    B.Composer(g, partie, PartieDivision);
    const uint32_t note = B.NouvelEleve(u"Noté");
    for (uint32_t e : {E, note}) {
        B.Inscrire(e, Classe, A, P, kOuverte);
        B.Inscrire(e, PartieDivision, partie, P, kOuverte);
    }
    B.Noter(note, Groupe, g, D1 + 3, 1400);
    ComPtr<IResultat> r =
        Service->ViderLaPartieEntreLesDates(partie, TDateTime(D1), TDateTime(D2), false, OOT_ContinuerSiErreur);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->EstErreur()) << "the marked pupil reported";
    EXPECT_EQ(B.LignesDe(E, PartieDivision), (Lignes{{partie, P, D1 - 1}, {partie, D2 + 1, kOuverte}}));
    EXPECT_EQ(B.LignesDe(note, PartieDivision), (Lignes{{partie, P, kOuverte}})) << "kept whole";
}
