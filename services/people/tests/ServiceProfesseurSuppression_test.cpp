// The teacher service's deletion over a real school base, the owners of the dependants stood in
// for: the owned records deleted when they exist, assessments of past years kept under a
// history row and this year's left without assessor, a pole's coordinator replaced by the blank
// teacher, and the refusals that leave the base as it was (reserved teacher, history row of the
// same names, a course service that refuses a link, an owner not served yet).

#include "declarations/pupils/ServiceEleve.h"
#include "data/settings/ParametresBrv_Annee.h"
#include "declarations/assessment/ServicesCompetences.h"
#include "declarations/calendar/ServiceDisponibilite.h"
#include "declarations/calendar/ServicesAbsencesRessources.h"
#include "declarations/family/ServiceRessourceCoursDirect.h"
#include "declarations/lessonbook/ServicesContenusCahierDeTexte.h"
#include "declarations/staff/ServiceBasesProfesseurs.h"
#include "declarations/staff/ServicesLiensProfesseurs.h"
#include "declarations/staff/ServicesPersonnels.h"
#include "declarations/staff/ServicesPersonnesEtablissement.h"
#include "declarations/subjects/ServicesFamillesPeriodesNotation.h"
#include "services/messaging/ServicesPublication.h"
#include "services/people/tests/PersonnesEssai.h"
#include "services/planning/ServicesRelationsRessources.h"
#include "services/schoollife/ServiceRetard.h"
#include "services/schoollife/ServicesObservations.h"
#include "services/schoollife/ServicePunition.h"
#include "services/schoollife/ServicesProgrammationReportPunition.h"
#include "tables/competences/TableBrv_RelationEleveCompetence.h"
#include "tables/history/TableBrv_ListesHistoriques.h"
#include "tables/homework/TableBrv_RelationProgressionProfesseur.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/references/TableBrv_PoleDisciplinaire.h"
#include "tables/remaining/TableBrv_BasesProfesseurs.h"
#include "tables/schoollife/TableBrv_NaturePunition.h"
#include "tables/schoollife/TableBrv_ProgrammationPunition.h"
#include "tables/people/TableBrv_RelationProfsIncompatibles.h"
#include "tables/people/TableBrv_StatsUtilisateurInternet.h"
#include "tables/schoollife/TableBrv_Punition.h"
#include "tables/schoollife/TableBrv_Retard.h"
#include "tables/schoollife/TableBrv_ReportPunition.h"
#include "services/teaching/ServicesRelationsProfesseur.h"
#include "tables/marks/TableBrv_RelationProfMetaMatiere.h"
#include "tables/people/TableBrv_RelationProfPoleDisciplinaire.h"
#include "tables/references/TableBrv_Niveau.h"
#include "tables/references/TableBrv_PoleDisciplinaire.h"
#include "tables/timetable/TableBrv_AbsenceRessource.h"
#include "tables/timetable/TableBrv_MetaMatiere.h"
#include "tables/timetable/TableBrv_ContraintesProfesseur.h"
#include "tables/timetable/TableBrv_Disponibilite.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"

#include <gtest/gtest.h>

namespace {

class ServiceProfesseurSuppression : public ::testing::Test {
protected:
    void SetUp() override {
        Disponibilites = &B.Remplacer<IServiceDisponibilite>();
        B.Remplacer<IServiceRelationProfNiveau>();
        B.RecenserHistorique();
        TBaseXiBrvEssai* b = B.Base();
        // The assessor of the links named is set, as the competence service does.
        Competences.Actions[IServiceRelationEleveCompetence::kNumero_ModifierIndividuTableau] = [b](TCadreAppel c) {
            for (uint32_t n : *static_cast<const std::span<const uint32_t>*>(c[1])) {
                TypeRelationEleveCompetence r;
                b->XiRelationEleveCompetence()->LireArticle(n, r);
                r.GenreIndividu = *static_cast<TypeGenreIndividu*>(c[2]);
                r.NumeroIndividu = *static_cast<uint32_t*>(c[3]);
                b->XiRelationEleveCompetence()->ModifierArticleSansControle(n, r);
            }
        };
        HistoriquesProf.Actions[IServiceProfesseurHistorique::kNumero_Creer] = [b](TCadreAppel c) {
            TypeProfesseurHistorique h{};
            b->XiProfesseurHistorique()->RemplirArticleDefaut(h);
            h.Nom = *static_cast<const String*>(c[1]);
            h.Prenom = *static_cast<const String*>(c[2]);
            h.NumeroCivilite = *static_cast<uint32_t*>(c[3]);
            *static_cast<uint32_t*>(c[4]) = b->XiProfesseurHistorique()->CreerArticle(h);
        };
    }
    uint32_t Creer(const String& ANom) {
        uint32_t n = 0;
        Professeurs->Creer(ANom, u"Jean", n);
        return n;
    }
    TypeProfesseur Professeur(uint32_t ANumero) const {
        TypeProfesseur p;
        B.Base()->XiProfesseur()->LireArticle(ANumero, p);
        return p;
    }
    // A competence assessment by the teacher, AJours days after the year's first date.
    uint32_t Evaluation(uint32_t AProfesseur, double AJours) {
        TypeRelationEleveCompetence r{};
        B.Base()->XiRelationEleveCompetence()->RemplirArticleDefaut(r);
        r.Ident = B.Base()->XiRelationEleveCompetence()->ProchainIdent();
        r.DateEvaluation = TDateTime(double(B.Base()->ParametresAnnee()->PremiereDate()) + AJours);
        r.NumeroCompetence = ++FCompetences; // one assessment per competence
        r.GenreIndividu = tGI_Professeur;
        r.NumeroIndividu = AProfesseur;
        return B.Base()->XiRelationEleveCompetence()->CreerArticleSansControle(r);
    }
    TypeRelationEleveCompetence LienCompetence(uint32_t ANumero) const {
        TypeRelationEleveCompetence r;
        B.Base()->XiRelationEleveCompetence()->LireArticle(ANumero, r);
        return r;
    }
    size_t NombreProfesseurs() const { return B.Base()->XiProfesseur()->NombreArticles(); }

    uint32_t FCompetences = 0;
    TBasePersonnesEssai B;
    TRemplacantEssai* Disponibilites = nullptr;
    ComPtr<IServiceProfesseur> Professeurs = B.Service<IServiceProfesseur>();
    TRemplacantEssai& Competences = B.Remplacer<IServiceRelationEleveCompetence>();
    TRemplacantEssai& SousItems = B.Remplacer<IServiceRelationEleveSousItem>();
    TRemplacantEssai& HistoriquesProf = B.Remplacer<IServiceProfesseurHistorique>();
};

} // namespace

// The kinds offered to the teacher and the observations the teacher wrote go through their
// service; another teacher's stay.
TEST_F(ServiceProfesseurSuppression, ItsObservationsAndTheKindsOfferedToItGoThroughTheirService) {
    TServiceInvocable::Creer<TServiceObservationProfesseurEleve>(B.Liste.get(), B.Base());
    TServiceInvocable::Creer<TServiceRelationObservationProfesseur>(B.Liste.get(), B.Base());
    TBaseXiBrv* b = B.Base();
    const uint32_t p = Creer(u"Dupont"), q = Creer(u"Martin");
    TypeObservation k{};
    b->XiObservation()->RemplirArticleDefaut(k);
    k.Libelle = u"Bavardage (essai)";
    const uint32_t type = b->XiObservation()->CreerArticle(k);
    uint32_t eleve = 0;
    B.Service<IServiceEleve>()->Creer(u"Durand", u"Léa", TDateTime(40000), eleve);
    uint32_t lienP = 0, lienQ = 0;
    B.Service<IServiceRelationObservationProfesseur>()->Creer(p, type, lienP);
    B.Service<IServiceRelationObservationProfesseur>()->Creer(q, type, lienQ);
    auto observation = [&](uint32_t AProf) {
        TypeObservationProfesseurEleve o{};
        b->XiObservationProfesseurEleve()->RemplirArticleDefaut(o);
        o.NumeroObservation = type;
        o.NumeroEleve = eleve;
        o.GenreIndividu = tGI_Professeur;
        o.NumeroIndividu = AProf;
        return b->XiObservationProfesseurEleve()->CreerArticle(o);
    };
    const uint32_t deP = observation(p), deQ = observation(q);
    Professeurs->Supprimer(p);
    EXPECT_FALSE(b->XiProfesseur()->Existe(p));
    EXPECT_FALSE(b->XiRelationObservationProfesseur()->Existe(lienP));
    EXPECT_FALSE(b->XiObservationProfesseurEleve()->Existe(deP));
    EXPECT_TRUE(b->XiRelationObservationProfesseur()->Existe(lienQ));
    EXPECT_TRUE(b->XiObservationProfesseurEleve()->Existe(deQ));
}

// The row goes with the records it owns; a number that designates nothing is skipped.
TEST_F(ServiceProfesseurSuppression, TheRowGoesWithItsOwnedRecordsAndMissingOnesAreSkipped) {
    const uint32_t p = Creer(u"Dupont");
    const TypeProfesseur avant = Professeur(p);
    ASSERT_NE(avant.NumeroAuthentifiant, 0u);
    ASSERT_TRUE(B.Base()->XiContraintesProfesseur()->Existe(avant.NumeroContraintes));
    Professeurs->Supprimer(p);
    EXPECT_FALSE(B.Base()->XiProfesseur()->Existe(p));
    EXPECT_FALSE(B.Base()->XiContraintesProfesseur()->Existe(avant.NumeroContraintes));
    for (uint32_t login : {avant.NumeroAuthentifiant, avant.NumeroAuthentifiantENT, avant.NumeroAuthentifiantKelvora})
        EXPECT_FALSE(B.Base()->XiAuthentifiant()->Existe(login));
    EXPECT_EQ(B.Base()->XiProfesseurHistorique()->NombreArticles(), 0u) << "nothing to archive";

    // No constraints record, no address, no CAS login.
    const uint32_t q = Creer(u"Martin");
    TypeProfesseur r = Professeur(q);
    const uint32_t contraintes = r.NumeroContraintes;
    r.NumeroContraintes = 0;
    r.NumeroCoordonnees = 0;
    r.NumeroAuthentifiantCAS = 0;
    B.Base()->XiProfesseur()->ModifierArticleSansControle(q, r);
    B.Base()->XiContraintesProfesseur()->Supprimer(contraintes);
    Professeurs->Supprimer(q);
    EXPECT_FALSE(B.Base()->XiProfesseur()->Existe(q));
}

// The teacher's pole and subject-group links go through their services.
TEST_F(ServiceProfesseurSuppression, ItsPoleAndSubjectGroupLinksGoThroughTheirServices) {
    TServiceInvocable::Creer<TServiceRelationProfPoleDisciplinaire>(B.Liste.get(), B.Base());
    TServiceInvocable::Creer<TServiceRelationProfMetaMatiere>(B.Liste.get(), B.Base());
    TBaseXiBrvEssai* b = B.Base();
    const uint32_t p = Creer(u"Dupont");
    TypePoleDisciplinaire pole{};
    b->XiPoleDisciplinaire()->RemplirArticleDefaut(pole);
    pole.Libelle = u"POLE ESSAI";
    TypeMetaMatiere meta{};
    b->XiMetaMatiere()->RemplirArticleDefaut(meta);
    meta.Libelle = u"GROUPE ESSAI";
    const uint32_t niveau = b->XiNiveau()->ChercherParLibelle(u"6EME");
    ASSERT_NE(niveau, 0u);
    uint32_t lienPole = 0, lienGroupe = 0;
    B.Service<IServiceRelationProfPoleDisciplinaire>()->Creer(p, b->XiPoleDisciplinaire()->CreerArticle(pole), lienPole);
    B.Service<IServiceRelationProfMetaMatiere>()->Creer(p, b->XiMetaMatiere()->CreerArticle(meta), niveau, lienGroupe);
    Professeurs->Supprimer(p);
    EXPECT_FALSE(b->XiProfesseur()->Existe(p));
    EXPECT_FALSE(b->XiRelationProfPoleDisciplinaire()->Existe(lienPole));
    EXPECT_FALSE(b->XiRelationProfMetaMatiere()->Existe(lienGroupe));
}

// Only the assessments of earlier years make a history row, which they then name; this year's
// lose their assessor.
TEST_F(ServiceProfesseurSuppression, PastYearsAssessmentsGoUnderAHistoryRowAndThisYearsLoseTheirAssessor) {
    struct Cas {
        const char* Libelle;
        std::vector<double> Jours; // after the year's first date
        bool Historique;
    };
    const Cas cas[] = {
        {"this year only", {0, 30}, false},
        {"one the day before the year", {-1, 10}, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Libelle);
        const uint32_t p = Creer(u"Leroy");
        std::vector<uint32_t> liens;
        for (double j : c.Jours) liens.push_back(Evaluation(p, j));
        Professeurs->Supprimer(p);
        const uint32_t ancien = B.Base()->XiProfesseurHistorique()->ChercherParNom(u"Leroy", u"Jean", true);
        EXPECT_EQ(ancien != 0, c.Historique);
        for (size_t i = 0; i < liens.size(); ++i) {
            const TypeRelationEleveCompetence r = LienCompetence(liens[i]);
            if (c.Jours[i] < 0) {
                EXPECT_EQ(r.GenreIndividu, tGI_ProfesseurHistorique);
                EXPECT_EQ(r.NumeroIndividu, ancien);
            } else {
                EXPECT_EQ(r.GenreIndividu, tGI_Administratif);
                EXPECT_EQ(r.NumeroIndividu, 0u);
            }
        }
    }
}

// A teacher with courses, availabilities, an absence and assessments of this and past years goes
// in one deletion: each owner gets exactly his rows (the course links with no week left), the
// past assessments name the new history row, and nothing of his is left.
TEST_F(ServiceProfesseurSuppression,
       ATeacherWithCoursesAvailabilitiesAbsencesAndAssessmentsGoesInOneDeletion) {
    TBaseXiBrvEssai* b = B.Base();
    TRemplacantEssai& cours = B.Remplacer<IServiceRessourceCoursDirect>();
    TRemplacantEssai& absences = B.Remplacer<IServiceAbsenceRessource>();
    std::vector<uint32_t> liensRecus, disposRecues, absencesRecues;
    cours.Actions[IServiceRessourceCoursDirect::kNumero_SetDomaineRelationCoursRessource] =
        [&](TCadreAppel c) {
            const uint32_t lien = *static_cast<uint32_t*>(c[1]);
            EXPECT_TRUE(static_cast<const TypeDomaineHebdomadaire*>(c[2])->Empty())
                << "no week left to the teacher";
            EXPECT_EQ(*static_cast<TypeGenreRessource*>(c[3]), TypeGenreRessource::Professeur);
            liensRecus.push_back(lien);
            b->XiRelationCoursRessource()->Supprimer(lien);
        };
    auto supprimerSur = [](TXiClientServeur_* ATable, std::vector<uint32_t>& ARecus) {
        return [ATable, &ARecus](TCadreAppel c) {
            for (uint32_t n : *static_cast<const std::span<const uint32_t>*>(c[1])) {
                ARecus.push_back(n);
                ATable->Supprimer(n);
            }
        };
    };
    Disponibilites->Actions[IServiceDisponibilite::kNumero_SupprimerTableau] =
        supprimerSur(b->XiDisponibilite(), disposRecues);
    absences.Actions[IServiceAbsenceRessource::kNumero_SupprimerTableau] =
        supprimerSur(b->XiAbsenceRessource(), absencesRecues);

    const uint32_t p = Creer(u"Garnier"), autre = Creer(u"Lefebvre");
    auto lier = [&](uint32_t ACours, uint32_t AProf) {
        TypeRelationCoursRessource r{};
        b->XiRelationCoursRessource()->RemplirArticleDefaut(r);
        r.Ident = b->XiRelationCoursRessource()->ProchainIdent();
        r.NumeroCours = ACours;
        r.GenreRessource = TypeGenreRessource::Professeur;
        r.NumeroRessource = AProf;
        return b->XiRelationCoursRessource()->CreerArticleSansControle(r);
    };
    auto disponibilite = [&](uint32_t AProf, uint32_t APlace) {
        TypeDisponibilite d{};
        b->XiDisponibilite()->RemplirArticleDefaut(d);
        d.Ident = b->XiDisponibilite()->ProchainIdent();
        d.GenreArticle = GA_Professeur;
        d.NumeroArticle = AProf;
        d.PlaceDebut = d.PlaceFin = APlace;
        return b->XiDisponibilite()->CreerArticleSansControle(d);
    };
    auto absence = [&](uint32_t AProf) {
        TypeAbsenceRessource a{};
        b->XiAbsenceRessource()->RemplirArticleDefaut(a);
        a.Ident = b->XiAbsenceRessource()->ProchainIdent();
        a.GenreRessource = TypeGenreRessource::Professeur;
        a.NumeroRessource = AProf;
        a.PlaceDebut = 10;
        a.PlaceFin = 20;
        return b->XiAbsenceRessource()->CreerArticleSansControle(a);
    };
    std::vector<uint32_t> liens = {lier(1, p), lier(2, p)},
                          dispos = {disponibilite(p, 3), disponibilite(p, 7)};
    const std::vector<uint32_t> sesAbsences = {absence(p)};
    const uint32_t lienAutre = lier(1, autre), dispoAutre = disponibilite(autre, 3),
                   absenceAutre = absence(autre);
    const uint32_t passee = Evaluation(p, -40), presente = Evaluation(p, 12),
                   deLAutre = Evaluation(autre, -40);

    Professeurs->Supprimer(p);

    EXPECT_FALSE(b->XiProfesseur()->Existe(p));
    std::sort(liensRecus.begin(), liensRecus.end());
    std::sort(liens.begin(), liens.end());
    EXPECT_EQ(liensRecus, liens);
    std::sort(disposRecues.begin(), disposRecues.end());
    std::sort(dispos.begin(), dispos.end());
    EXPECT_EQ(disposRecues, dispos);
    EXPECT_EQ(absencesRecues, sesAbsences);
    EXPECT_TRUE(b->XiRelationCoursRessource()->Existe(lienAutre));
    EXPECT_TRUE(b->XiDisponibilite()->Existe(dispoAutre));
    EXPECT_TRUE(b->XiAbsenceRessource()->Existe(absenceAutre));
    const uint32_t ancien = b->XiProfesseurHistorique()->ChercherParNom(u"Garnier", u"Jean", true);
    ASSERT_NE(ancien, 0u) << "a history row of his names";
    EXPECT_EQ(b->XiProfesseurHistorique()->NombreArticles(), 1u);
    EXPECT_EQ(LienCompetence(passee).GenreIndividu, tGI_ProfesseurHistorique);
    EXPECT_EQ(LienCompetence(passee).NumeroIndividu, ancien);
    EXPECT_EQ(LienCompetence(presente).GenreIndividu, tGI_Administratif);
    EXPECT_EQ(LienCompetence(presente).NumeroIndividu, 0u);
    EXPECT_EQ(LienCompetence(deLAutre).NumeroIndividu, autre);
    EXPECT_FALSE(b->EnTransaction());
}

// A pole the teacher coordinated gets the blank teacher; a progression he alone held is deleted
// with its files.
TEST_F(ServiceProfesseurSuppression, APoleGetsTheBlankTeacherAndASoleProgressionIsDeleted) {
    TRemplacantEssai& poles = B.Remplacer<IServicePoleDisciplinaire>();
    TRemplacantEssai& progressions = B.Remplacer<IServiceProgression>();
    uint32_t coordinateur = 1, pole = 0;
    std::vector<uint32_t> progressionsRecues;
    bool avecFichiers = false;
    poles.Actions[IServicePoleDisciplinaire::kNumero_ModifierCoordinateurTableau] = [&](TCadreAppel c) {
        for (uint32_t n : *static_cast<const std::span<const uint32_t>*>(c[1])) pole = n;
        coordinateur = *static_cast<uint32_t*>(c[2]);
        TypePoleDisciplinaire r;
        B.Base()->XiPoleDisciplinaire()->LireArticle(pole, r);
        r.NumeroCoordinateur = coordinateur;
        B.Base()->XiPoleDisciplinaire()->ModifierArticleSansControle(pole, r);
    };
    progressions.Actions[IServiceProgression::kNumero_SupprimerTableau] = [&](TCadreAppel c) {
        for (uint32_t n : *static_cast<const std::span<const uint32_t>*>(c[1])) progressionsRecues.push_back(n);
        avecFichiers = *static_cast<const bool*>(c[2]);
        for (uint32_t l : B.Base()->XiRelationProgressionProfesseur()->RelationsDeLaProgression(progressionsRecues.back()))
            B.Base()->XiRelationProgressionProfesseur()->Supprimer(l);
    };
    const uint32_t p = Creer(u"Petit");
    TypePoleDisciplinaire r{};
    B.Base()->XiPoleDisciplinaire()->RemplirArticleDefaut(r);
    r.Ident = B.Base()->XiPoleDisciplinaire()->ProchainIdent();
    r.Libelle = u"Sciences";
    r.NumeroCoordinateur = p;
    const uint32_t numeroPole = B.Base()->XiPoleDisciplinaire()->CreerArticleSansControle(r);
    TypeRelationProgressionProfesseur l{};
    B.Base()->XiRelationProgressionProfesseur()->RemplirArticleDefaut(l);
    l.Ident = B.Base()->XiRelationProgressionProfesseur()->ProchainIdent();
    l.NumeroProgression = 7;
    l.NumeroProfesseur = p;
    B.Base()->XiRelationProgressionProfesseur()->CreerArticleSansControle(l);

    Professeurs->Supprimer(p);
    EXPECT_EQ(pole, numeroPole);
    EXPECT_EQ(coordinateur, B.Base()->XiProfesseur()->NumeroProfesseurReserve());
    EXPECT_NE(coordinateur, 0u);
    EXPECT_EQ(progressionsRecues, std::vector<uint32_t>{7});
    EXPECT_TRUE(avecFichiers);
}

// Each refusal leaves the teacher and everything that names him as they were.
// A punishment the teacher asked for and supervises loses him through the punishment schedule
// and postponement services, and stays.
TEST_F(ServiceProfesseurSuppression, SupervisedPunishmentsLoseTheTeacherThroughTheirServices) {
    TBaseXiBrvEssai* b = B.Base();
    TServiceInvocable::Creer<TServicePunition>(B.Liste.get(), b);
    TServiceInvocable::Creer<TServiceProgrammationPunition>(B.Liste.get(), b);
    TServiceInvocable::Creer<TServiceReportPunition>(B.Liste.get(), b);
    const uint32_t p = Creer(u"Surveillant");
    TypePunition punition{};
    b->XiPunition()->RemplirArticleDefaut(punition);
    punition.NumeroNaturePunition = b->XiNaturePunition()->NatureDOrigine(OCNP_Pre_Retenue);
    punition.NumeroProfesseurDemandeur = p;
    const uint32_t n = b->XiPunition()->CreerArticle(punition);
    TypeReportPunition report{};
    b->XiReportPunition()->RemplirArticleDefaut(report);
    report.NumeroProfesseurSurveillant = p;
    const uint32_t r = b->XiReportPunition()->CreerArticle(report);
    TypeProgrammationPunition programmation{};
    b->XiProgrammationPunition()->RemplirArticleDefaut(programmation);
    programmation.NumeroPunition = n;
    programmation.NumeroProfesseurSurveillant = p;
    programmation.NumeroReportPunition = r;
    const uint32_t s = b->XiProgrammationPunition()->CreerArticle(programmation);

    Professeurs->Supprimer(p);
    EXPECT_FALSE(b->XiProfesseur()->Existe(p));
    EXPECT_EQ(b->XiPunition()->GetArticleExistant(n)->Contenu().NumeroProfesseurDemandeur, 0u);
    EXPECT_EQ(b->XiProgrammationPunition()->GetArticleExistant(s)->Contenu().NumeroProfesseurSurveillant, 0u);
    EXPECT_EQ(b->XiReportPunition()->GetArticleExistant(r)->Contenu().NumeroProfesseurSurveillant, 0u);
    EXPECT_FALSE(b->EnTransaction());
}

// Owners served on the base take their part: the latenesses he noted stay without him, his
// incompatibilities (on either side) and his web-usage rows of both teachers' spaces go.
TEST_F(ServiceProfesseurSuppression, LatenessesIncompatibilitiesAndWebUsageGoThroughTheirServices) {
    TBaseXiBrvEssai* b = B.Base();
    TServiceInvocable::Creer<TServiceRetard>(B.Liste.get(), b);
    TServiceInvocable::Creer<TServiceRelationProfsIncompatibles>(B.Liste.get(), b);
    TServiceInvocable::Creer<TServiceStatsUtilisateurInternet>(B.Liste.get(), b);
    const uint32_t p = Creer(u"Vidal"), autre = Creer(u"Lopez");
    TypeRetard retard{};
    b->XiRetard()->RemplirArticleDefaut(retard);
    retard.Ident = b->XiRetard()->ProchainIdent();
    retard.NumeroProfesseur = p;
    const uint32_t r = b->XiRetard()->CreerArticleSansControle(retard);
    std::vector<uint32_t> incompatibilites;
    for (auto [un, deux] : {std::pair{p, autre}, std::pair{autre, p}}) {
        TypeRelationProfsIncompatibles l{};
        l.Ident = b->XiRelationProfsIncompatibles()->ProchainIdent();
        l.NumeroProf1 = un;
        l.NumeroProf2 = deux;
        incompatibilites.push_back(b->XiRelationProfsIncompatibles()->CreerArticleSansControle(l));
    }
    std::vector<uint32_t> usages;
    for (TypeGenreEspace espace : {Espace_Professeur, Mobile_Professeur}) {
        TypeStatsUtilisateurInternet u{};
        b->XiStatsUtilisateurInternet()->RemplirArticleDefaut(u);
        u.Espace = espace;
        u.NumeroUtilisateur = p;
        usages.push_back(b->XiStatsUtilisateurInternet()->CreerArticleSansControle(u));
    }

    Professeurs->Supprimer(p);
    EXPECT_FALSE(b->XiProfesseur()->Existe(p));
    ASSERT_TRUE(b->XiRetard()->Existe(r));
    EXPECT_EQ(b->XiRetard()->GetArticleExistant(r)->Contenu().NumeroProfesseur, 0u);
    for (uint32_t n : incompatibilites) EXPECT_FALSE(b->XiRelationProfsIncompatibles()->Existe(n));
    for (uint32_t n : usages) EXPECT_FALSE(b->XiStatsUtilisateurInternet()->Existe(n));
    EXPECT_TRUE(b->XiProfesseur()->Existe(autre));
    EXPECT_FALSE(b->EnTransaction());
}

TEST_F(ServiceProfesseurSuppression, RefusalsLeaveTheBaseUnchanged) {
    TRemplacantEssai& cours = B.Remplacer<IServiceRessourceCoursDirect>();
    cours.Actions[IServiceRessourceCoursDirect::kNumero_SetDomaineRelationCoursRessource] = [](TCadreAppel c) {
        *static_cast<TypeRefus*>(c[0]) = TypeRefus{CODE_REFUS_COURS_CLOTURE};
    };
    TXiProfesseur* t = B.Base()->XiProfesseur();
    struct Cas {
        const char* Libelle;
        std::function<uint32_t()> Preparer; // the teacher to delete
        std::function<bool(const std::function<void()>&)> Refus;
    };
    auto message = [](const char* AExtrait) {
        return [AExtrait](const std::function<void()>& AOperation) {
            try {
                AOperation();
            } catch (Exception& e) {
                return ToUtf8(e.Message()).find(AExtrait) != std::string::npos;
            }
            return false;
        };
    };
    const Cas cas[] = {
        {"reserved teacher", [&] { return t->NumeroProfesseurReserve(); }, message("article par défaut")},
        {"history row of the same names",
         [&] {
             const uint32_t p = Creer(u"Bernard");
             Evaluation(p, -20);
             TypeProfesseurHistorique h{};
             B.Base()->XiProfesseurHistorique()->RemplirArticleDefaut(h);
             h.Nom = u"Bernard";
             h.Prenom = u"Jean";
             B.Base()->XiProfesseurHistorique()->CreerArticle(h);
             return p;
         },
         message("existe déjà")},
        {"course service refusing a link",
         [&] {
             const uint32_t p = Creer(u"Moreau");
             TypeRelationCoursRessource r{};
             B.Base()->XiRelationCoursRessource()->RemplirArticleDefaut(r);
             r.Ident = B.Base()->XiRelationCoursRessource()->ProchainIdent();
             r.NumeroCours = 1;
             r.GenreRessource = TypeGenreRessource::Professeur;
             r.NumeroRessource = p;
             B.Base()->XiRelationCoursRessource()->CreerArticleSansControle(r);
             return p;
         },
         message("Modification impossible")},
        {"owner not served yet",
         [&] {
             const uint32_t p = Creer(u"Roux");
             TypeRelationProgressionProfesseur l{};
             B.Base()->XiRelationProgressionProfesseur()->RemplirArticleDefaut(l);
             for (uint32_t prof : {p, t->NumeroProfesseurReserve()}) { // a shared progression
                 l.Ident = B.Base()->XiRelationProgressionProfesseur()->ProchainIdent();
                 l.NumeroProgression = 9;
                 l.NumeroProfesseur = prof;
                 B.Base()->XiRelationProgressionProfesseur()->CreerArticleSansControle(l);
             }
             return p;
         },
         message("Service non recensé")},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Libelle);
        const uint32_t p = c.Preparer();
        const size_t profs = NombreProfesseurs(), historiques = B.Base()->XiProfesseurHistorique()->NombreArticles();
        const size_t competences = B.Base()->XiRelationEleveCompetence()->NombreArticles();
        const TypeProfesseur avant = Professeur(p);
        EXPECT_TRUE(c.Refus([&] { Professeurs->Supprimer(p); }));
        EXPECT_EQ(NombreProfesseurs(), profs);
        EXPECT_TRUE(t->Existe(p));
        EXPECT_EQ(B.Base()->XiProfesseurHistorique()->NombreArticles(), historiques);
        EXPECT_EQ(B.Base()->XiRelationEleveCompetence()->NombreArticles(), competences);
        if (avant.NumeroAuthentifiant) {
            EXPECT_TRUE(B.Base()->XiAuthentifiant()->Existe(avant.NumeroAuthentifiant));
        }
        if (c.Libelle[0] == 'h') {
            for (uint32_t n : B.Base()->XiRelationEleveCompetence()->NumerosResultatsDeLIndividu(p, tGI_Professeur))
                EXPECT_EQ(LienCompetence(n).NumeroIndividu, p) << "the assessment still names the teacher";
        }
    }
}

// Every ordinary teacher goes; each reserved one is a failed element.
TEST_F(ServiceProfesseurSuppression, DeletingAllKeepsTheReservedTeachersAsFailures) {
    Creer(u"Dupont");
    Creer(u"Durand");
    const size_t reserves = B.Base()->XiProfesseur()->NombreProfesseursReserves();
    ASSERT_GT(reserves, 0u);
    ComPtr<IResultat> r = Professeurs->SupprimerTous(OOT_ContinuerSiErreur);
    EXPECT_EQ(NombreProfesseurs(), reserves);
    ASSERT_TRUE(r);
    EXPECT_EQ(size_t(r->NombreResultats()), reserves);
}

// ---------------------------------------------------------------------------------------------
// The teacher base records: the counts of one action fill that action's entry only, a record
// deleted twice is refused (a failed element in the array form), and a teacher's deletion takes
// his records through their service.

namespace {

class ServiceBasesProfesseurs : public ::testing::Test {
protected:
    void SetUp() override {
        B.Remplacer<IServiceDisponibilite>();
        B.Remplacer<IServiceRelationProfNiveau>();
        B.Remplacer<IServiceRelationEleveCompetence>();
        B.Remplacer<IServiceRelationEleveSousItem>();
        Professeurs->Creer(u"Dupont", u"Jean", Prof);
    }
    uint32_t Creer(TypeGenreImportExport AAction) {
        uint32_t n = 0;
        Bases->CreerInfosBaseProf(Prof, 3, VBP_Email, AAction, 1, 2, 3, 4, u"admin", TDateTime(45000), n);
        return n;
    }
    TypeBasesProfesseurs Lire(uint32_t ANumero) const {
        TypeBasesProfesseurs r;
        B.Base()->XiBasesProfesseurs()->LireArticle(ANumero, r);
        return r;
    }

    TBasePersonnesEssai B;
    ComPtr<IServiceBasesProfesseurs> Bases = B.Service<IServiceBasesProfesseurs>();
    ComPtr<IServiceProfesseur> Professeurs = B.Service<IServiceProfesseur>();
    uint32_t Prof = 0;
};

} // namespace

TEST_F(ServiceBasesProfesseurs, TheCountsOfAnActionFillItsEntryOnly) {
    const TypeBasesProfesseurs r = Lire(Creer(ExportBaseProfesseur));
    EXPECT_EQ(r.NumeroProfesseur, Prof);
    EXPECT_EQ(r.NoGeneration, 3u);
    EXPECT_EQ(r.Vecteur, VBP_Email);
    const TypeNbInfosRecuperees& e = r.InfosRecuperees[ExportBaseProfesseur];
    EXPECT_EQ(e.NbDevoirs + e.NbNotes + e.NbAppreciations + e.NbOrientationsEleve, 10u);
    EXPECT_EQ(e.NomExecuteur, u"admin");
    EXPECT_EQ(double(e.Date), 45000.0);
    const TypeNbInfosRecuperees& i = r.InfosRecuperees[ImportBaseProfesseur];
    EXPECT_EQ(i.NbDevoirs + i.NbNotes + i.NbAppreciations + i.NbOrientationsEleve, 0u);
    EXPECT_TRUE(i.NomExecuteur.empty());

    uint32_t n = 0;
    EXPECT_THROW(Bases->CreerInfosBaseProf(999999, 1, VBP_Aucun, ImportBaseProfesseur, 0, 0, 0, 0, u"", TDateTime(0), n),
                 EExceptionArticleInexistant);
}

TEST_F(ServiceBasesProfesseurs, ARecordDeletedTwiceIsRefused) {
    const uint32_t a = Creer(ImportBaseProfesseur), b = Creer(ExportBaseProfesseur);
    Bases->SupprimerInfosBaseProf(a);
    EXPECT_THROW(Bases->SupprimerInfosBaseProf(a), EExceptionArticleInexistant);
    const uint32_t liste[] = {a, b};
    ComPtr<IResultat> r = Bases->SupprimerTableauInfosBaseProf(liste, OOT_ContinuerSiErreur);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->NombreResultats(), 1);
    EXPECT_FALSE(B.Base()->XiBasesProfesseurs()->Existe(b));
}

TEST_F(ServiceBasesProfesseurs, ATeachersDeletionTakesHisRecords) {
    const uint32_t a = Creer(ImportBaseProfesseur);
    Professeurs->Supprimer(Prof);
    EXPECT_FALSE(B.Base()->XiProfesseur()->Existe(Prof));
    EXPECT_FALSE(B.Base()->XiBasesProfesseurs()->Existe(a));
}
