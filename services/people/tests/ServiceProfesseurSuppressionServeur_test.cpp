// The teacher and staff deletions behind the data server, called by logged-in clients over real
// loopback connections: one commit that the other clients receive and a copy of the base file
// replays, a teacher's history entry kept under a history row and taken back by a namesake; a
// consulting user, the reserved teacher and an unknown ident refused with the base unchanged; a
// teacher's base record logged and deleted the same way; a teacher's courses, availability and
// absence through their real services.

#include "data/settings/ParametresBrv_Annee.h"
#include "declarations/assessment/ServicesCompetences.h"
#include "declarations/calendar/ServiceDisponibilite.h"
#include "declarations/courses/ServicesPlacementCours.h"
#include "declarations/pupils/ServiceEleve.h"
#include "declarations/staff/ServiceBasesProfesseurs.h"
#include "services/teaching/ServicesProfesseursImportes.h"
#include "declarations/staff/ServicesLiensProfesseurs.h"
#include "declarations/staff/ServicesPersonnels.h"
#include "declarations/staff/ServicesPersonnesEtablissement.h"
#include "server/core/tests/ServeurEssai.h"
#include "services/courses/ServiceAbsenceRessource.h"
#include "services/courses/APICoursNormal.h"
#include "services/courses/ServiceAnnulationCoursDirect.h"
#include "services/courses/ServiceCoursDirect.h"
#include "services/courses/ServiceCoursLocal.h"
#include "services/courses/ServiceDisponibilite.h"
#include "services/courses/ServiceRessourceCoursDirect.h"
#include "services/courses/ServicesSuiviRessources.h"
#include "services/people/tests/PersonnesServeurEssai.h"
#include "storage/tests/TailleJournalEssai.h"
#include "tables/competences/TableBrv_RelationEleveCompetence.h"
#include "tables/history/TableBrv_Historique.h"
#include "tables/history/TableBrv_ListesHistoriques.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/timetable/TableBrv_AbsenceRessource.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_Disponibilite.h"
#include "tables/timetable/TableBrv_MotifAbsenceRessource.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "tables/timetable/TableBrv_Salle.h"
#include "tables/timetable/TableBrv_Site.h"
#include "transport/invocation/NotificationsReseau.h"

#include <array>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace {

using namespace essai_serveur;

class ServiceProfesseurSuppressionServeur : public ServeurPersonnesEssai {};

} // namespace

TEST_F(ServiceProfesseurSuppressionServeur, ATeacherDeletedByAClientReachesTheOthersAndIsReplayed) {
    B.Remplacer<IServiceDisponibilite>();
    B.Remplacer<IServiceRelationProfNiveau>();
    B.Remplacer<IServiceRelationEleveSousItem>();
    TBaseXiBrvEssai* b = B.Base();
    B.Remplacer<IServiceRelationEleveCompetence>();
    // The history row's owner, its own service.
    TServiceInvocable::Creer<TServiceProfesseurHistorique>(B.Liste.get(), B.Base());
    // A teacher with a history entry.
    B.RecenserHistorique();
    uint32_t prof = 0;
    B.Service<IServiceProfesseur>()->Creer(u"Dupont", u"Jean", prof);
    uint32_t eleve = 0;
    B.Service<IServiceEleve>()->Creer(u"Martin", u"Léa", TDateTime(40000), eleve);
    TypeHistorique h{};
    b->XiHistorique()->RemplirArticleDefaut(h);
    h.GenreEleveHistorique = EH_Eleve;
    h.NumeroEleve = eleve;
    h.GenreProfesseurHistorique = PH_Professeur;
    h.NumeroProfesseur = prof;
    ASSERT_NE(b->XiHistorique()->CreerArticle(h), 0u);
    const uint32_t identProf = b->XiProfesseur()->IdentDeNumero(prof);
    const uint32_t reserve = b->XiProfesseur()->IdentDeNumero(b->XiProfesseur()->NumeroProfesseurReserve());

    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"paul", u"mdp-paul", DemandeConsult), AutoriseConsult);
    ComPtr<IServiceProfesseur> profs = Distant<IServiceProfesseur>(auteur);
    const auto taille = TailleJournal(B.Dossier.Chemin + "/ecole.tlx");

    // Refusals: a consulting user, the reserved teacher; nothing committed.
    EXPECT_FALSE(MessageDuRefus([&] { Distant<IServiceProfesseur>(autre)->Supprimer(identProf); }).empty());
    EXPECT_NE(ToUtf8(MessageDuRefus([&] { profs->Supprimer(reserve); })).find("article par défaut"),
              std::string::npos);
    essaitcp::Traiter(20);
    EXPECT_EQ(Notifications(autre), 0u);
    EXPECT_EQ(TailleJournal(B.Dossier.Chemin + "/ecole.tlx"), taille);
    EXPECT_TRUE(b->XiProfesseur()->Existe(prof));

    profs->Supprimer(identProf);
    EXPECT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == 1; })) << "one commit";
    essaitcp::Traiter(20);
    EXPECT_EQ(Notifications(autre), 1u);
    EXPECT_GT(TailleJournal(B.Dossier.Chemin + "/ecole.tlx"), taille);

    const auto relue = Relue();
    EXPECT_EQ(relue->BaseXi->XiProfesseur()->NumeroDeIdent(identProf), 0u);
    const uint32_t ancien = relue->BaseXi->XiProfesseurHistorique()->ChercherParNom(u"Dupont", u"Jean", true);
    ASSERT_NE(ancien, 0u);
    EXPECT_EQ(
        relue->BaseXi->XiHistorique()->NumerosHistoriquesDuProfesseur(ancien, PH_ProfesseurHistorique).size(),
        1u)
        << "the entry names the history row";

    // A teacher of the same names takes the history back: the entry names him, the row goes.
    uint32_t cree = 0;
    profs->Creer(u"Dupont", u"Jean", cree);
    EXPECT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == 2; })) << "one more commit";
    const uint32_t nouveau = b->XiProfesseur()->ChercherParNomEtPrenom(u"Dupont", u"Jean");
    ASSERT_NE(nouveau, 0u);
    const uint32_t identNouveau = b->XiProfesseur()->IdentDeNumero(nouveau);
    const auto reprise = Relue();
    EXPECT_EQ(reprise->BaseXi->XiProfesseurHistorique()->ChercherParNom(u"Dupont", u"Jean", true), 0u);
    EXPECT_EQ(reprise->BaseXi->XiHistorique()
                  ->NumerosHistoriquesDuProfesseur(
                      reprise->BaseXi->XiProfesseur()->NumeroDeIdent(identNouveau), PH_Professeur)
                  .size(),
              1u)
        << "the entry is the new teacher's";
}

TEST_F(ServiceProfesseurSuppressionServeur, AStaffMemberDeletedByAClientReachesTheOthersAndIsReplayed) {
    B.Remplacer<IServiceRelationPersonnelRessource>();
    B.Remplacer<IServiceRelationEleveCompetence>();
    B.Remplacer<IServiceRelationEleveSousItem>();
    uint32_t personnel = 0;
    B.Service<IServicePersonnel>()->Creer(u"Durand", u"Marie", personnel);
    const uint32_t ident = B.Base()->XiPersonnel()->IdentDeNumero(personnel);

    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"paul", u"mdp-paul", DemandeConsult), AutoriseConsult);
    const auto taille = TailleJournal(B.Dossier.Chemin + "/ecole.tlx");

    EXPECT_FALSE(MessageDuRefus([&] { Distant<IServicePersonnel>(autre)->Supprimer(ident); }).empty());
    EXPECT_FALSE(MessageDuRefus([&] { Distant<IServicePersonnel>(auteur)->Supprimer(999999); }).empty())
        << "unknown ident";
    essaitcp::Traiter(20);
    EXPECT_EQ(Notifications(autre), 0u);
    EXPECT_EQ(TailleJournal(B.Dossier.Chemin + "/ecole.tlx"), taille);

    Distant<IServicePersonnel>(auteur)->Supprimer(ident);
    EXPECT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == 1; })) << "one commit";
    essaitcp::Traiter(20);
    EXPECT_EQ(Notifications(autre), 1u);
    EXPECT_EQ(Relue()->BaseXi->XiPersonnel()->NumeroDeIdent(ident), 0u);
}

// A teacher's base record logged by a client: a commit the other client receives and the file
// replays; a consulting user, an unknown teacher and a record deleted twice refused.
TEST_F(ServiceProfesseurSuppressionServeur, ATeachersBaseRecordLoggedByAClientReachesTheOthers) {
    TXiProfesseur* profs = B.Base()->XiProfesseur();
    TypeProfesseur p{};
    profs->RemplirArticleDefaut(p);
    p.Nom = u"Dupont";
    p.Ident = 5001;
    const uint32_t prof = profs->IdentDeNumero(profs->CreerArticleSansControle(p));

    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"paul", u"mdp-paul", DemandeConsult), AutoriseConsult);
    ComPtr<IServiceBasesProfesseurs> bases = Distant<IServiceBasesProfesseurs>(auteur);
    uint32_t cree = 0;
    bases->CreerInfosBaseProf(prof, 3, VBP_Email, ExportBaseProfesseur, 4, 3, 2, 1, u"admin",
                              TDateTime(45000), cree);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == 1; })) << "one commit";
    const uint32_t numero = B.Base()->XiBasesProfesseurs()->NumeroDeIdent(cree);
    ASSERT_NE(numero, 0u) << "the answer is the ident";
    const auto taille = TailleJournal(B.Dossier.Chemin + "/ecole.tlx");

    uint32_t refuse = 0;
    EXPECT_FALSE(MessageDuRefus([&] {
                     Distant<IServiceBasesProfesseurs>(autre)->SupprimerInfosBaseProf(cree);
                 }).empty());
    EXPECT_FALSE(MessageDuRefus([&] {
                     bases->CreerInfosBaseProf(999999, 1, VBP_Aucun, ImportBaseProfesseur, 0, 0, 0, 0, u"",
                                               TDateTime(0), refuse);
                 }).empty())
        << "an unknown teacher";
    EXPECT_FALSE(MessageDuRefus([&] {
                     bases->CreerInfosBaseProf(prof, 1, VBP_Aucun, TypeGenreImportExport(200), 0, 0, 0, 0, u"",
                                               TDateTime(0), refuse);
                 }).empty())
        << "an action beyond import and export";
    EXPECT_FALSE(MessageDuRefus([&] {
                     bases->CreerInfosBaseProf(prof, 1, TypeVecteurBaseProfesseur(7), ImportBaseProfesseur, 0, 0,
                                               0, 0, u"", TDateTime(0), refuse);
                 }).empty())
        << "a vector beyond its kinds";
    essaitcp::Traiter(20);
    EXPECT_EQ(Notifications(autre), 1u);
    EXPECT_EQ(TailleJournal(B.Dossier.Chemin + "/ecole.tlx"), taille);

    const auto relue = Relue();
    TypeBasesProfesseurs r;
    relue->BaseXi->XiBasesProfesseurs()->LireArticle(relue->BaseXi->XiBasesProfesseurs()->NumeroDeIdent(cree),
                                                     r);
    EXPECT_EQ(r.NoGeneration, 3u);
    EXPECT_EQ(r.InfosRecuperees[ExportBaseProfesseur].NbNotes, 3u);
    EXPECT_EQ(r.InfosRecuperees[ExportBaseProfesseur].NomExecuteur, u"admin");

    bases->SupprimerInfosBaseProf(cree);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == 2; }));
    EXPECT_FALSE(MessageDuRefus([&] { bases->SupprimerInfosBaseProf(cree); }).empty()) << "deleted twice";
    essaitcp::Traiter(20);
    EXPECT_EQ(Notifications(autre), 2u);
}

// The course, availability and absence owners real, the others stood in: a teacher with a course
// he shares with a room, an availability, an absence and a past-year assessment goes in one commit
// the others receive; a course he alone staffs refuses the deletion ("Modification impossible")
// with the base unchanged.
TEST_F(ServiceProfesseurSuppressionServeur, ATeacherWithHisCoursesAndAvailabilitiesGoesInOneCommit) {
    TBaseXiBrvEssai* b = B.Base();
    TListeProxiesServicesInvocables* liste = B.Liste.get();
    TServiceInvocable::Creer<TServiceCoursLocal>(liste, b);
    TServiceInvocable::Creer<TAPICoursNormal>(liste, b);
    TServiceInvocable::Creer<TServiceCoursDirect>(liste, b);
    TServiceInvocable::Creer<TServiceModificationRessource>(liste, b);
    TServiceInvocable::Creer<TServiceRessourceCoursDirect>(liste, b);
    TServiceInvocable::Creer<TServiceAnnulationCoursDirect>(liste, b);
    TServiceInvocable::Creer<TServiceAnnulationCours>(liste, b);
    TServiceInvocable::Creer<TServiceAbsenceRessource>(liste, b);
    TServiceInvocable::Creer<TServiceInfosDemandeRemplacement>(liste, b);
    TServiceInvocable::Creer<TServiceDisponibilite>(liste, b);
    B.Remplacer<IServiceRelationProfNiveau>();
    B.Remplacer<IServiceRelationEleveSousItem>();
    B.Remplacer<IServiceRelationEleveCompetence>()
        .Actions[IServiceRelationEleveCompetence::kNumero_ModifierIndividuTableau] = [b](TCadreAppel c) {
        for (uint32_t n : *static_cast<const std::span<const uint32_t>*>(c[1])) {
            TypeRelationEleveCompetence r;
            b->XiRelationEleveCompetence()->LireArticle(n, r);
            r.GenreIndividu = *static_cast<TypeGenreIndividu*>(c[2]);
            r.NumeroIndividu = *static_cast<uint32_t*>(c[3]);
            b->XiRelationEleveCompetence()->ModifierArticleSansControle(n, r);
        }
    };
    TServiceInvocable::Creer<TServiceProfesseurHistorique>(B.Liste.get(), B.Base());

    uint32_t prof = 0, seul = 0;
    B.Service<IServiceProfesseur>()->Creer(u"Dupont", u"Jean", prof);
    B.Service<IServiceProfesseur>()->Creer(u"Petit", u"Anne", seul);
    TypeSalle salle{};
    b->XiSalle()->RemplirArticleDefaut(salle);
    salle.Nom = u"S1";
    salle.Ident = b->XiSalle()->ProchainIdent();
    const uint32_t s1 = b->XiSalle()->CreerArticleSansControle(salle);
    auto cours = [&] {
        TypeCours c;
        b->XiCours()->RemplirArticleDefaut(c);
        c.NumeroSite = b->XiSite()->NumeroSitePrincipal();
        c.Etat = Pose;
        c.Duree = 1;
        c.DomaineCours = c.DomainePotentiel = CDomainePlein;
        const uint32_t n = b->XiCours()->CreerArticle(c);
        c.NumeroCoursPere = n;
        b->XiCours()->ModifierArticle(n, c);
        return n;
    };
    auto lier = [&](uint32_t ACours, uint32_t ARessource, TypeGenreRessource AGenre) {
        TypeRelationCoursRessource r{};
        b->XiRelationCoursRessource()->RemplirArticleDefaut(r);
        r.NumeroCours = ACours;
        r.NumeroRessource = ARessource;
        r.GenreRessource = AGenre;
        r.DomaineRelation = CDomainePlein;
        return b->XiRelationCoursRessource()->CreerArticle(r);
    };
    const uint32_t c1 = cours(), c2 = cours();
    const uint32_t lienProf = lier(c1, prof, TypeGenreRessource::Professeur);
    const uint32_t lienSalle = lier(c1, s1, TypeGenreRessource::Salle);
    lier(c2, seul, TypeGenreRessource::Professeur);
    // A father course and its child, both his and the room's: his father's link takes the child
    // with it, which must not end the deletion.
    auto parent = [&](TypeParenteCours AParente, uint32_t APere) {
        TypeCours c;
        b->XiCours()->RemplirArticleDefaut(c);
        c.NumeroSite = b->XiSite()->NumeroSitePrincipal();
        c.Parente = AParente;
        c.NumeroCoursPere = APere;
        c.DomainePotentiel = CDomainePlein;
        const uint32_t n = B.Service<IServiceCoursBasNiveau>()->DoCreerCours(c);
        lier(n, prof, TypeGenreRessource::Professeur);
        lier(n, s1, TypeGenreRessource::Salle);
        return n;
    };
    const uint32_t pere = parent(CoursPere, 0), fils = parent(CoursFils, pere);
    TypeDisponibilite d{};
    b->XiDisponibilite()->RemplirArticleDefaut(d);
    d.GenreArticle = GA_Professeur;
    d.NumeroArticle = prof;
    d.PlaceDebut = 2;
    d.PlaceFin = 3;
    d.DomaineDisponibilite = CDomainePlein;
    b->XiDisponibilite()->CreerArticle(d);
    TypeAbsenceRessource a{};
    b->XiAbsenceRessource()->RemplirArticleDefaut(a);
    a.Ident = b->XiAbsenceRessource()->ProchainIdent();
    a.GenreRessource = TypeGenreRessource::Professeur;
    a.NumeroRessource = prof;
    a.PlaceDebut = 100;
    a.PlaceFin = 120;
    TypeMotifAbsenceRessource m{};
    b->XiMotifAbsenceRessource()->RemplirArticleDefaut(m);
    m.Libelle = u"Motif de la suppression";
    a.NumeroMotif = b->XiMotifAbsenceRessource()->CreerArticle(m);
    b->XiAbsenceRessource()->CreerArticle(a);
    TypeRelationEleveCompetence e{};
    b->XiRelationEleveCompetence()->RemplirArticleDefaut(e);
    e.Ident = b->XiRelationEleveCompetence()->ProchainIdent();
    e.DateEvaluation = TDateTime(double(b->ParametresAnnee()->PremiereDate()) - 30);
    e.NumeroCompetence = 1;
    e.GenreIndividu = tGI_Professeur;
    e.NumeroIndividu = prof;
    const uint32_t evaluation = b->XiRelationEleveCompetence()->CreerArticleSansControle(e);
    const uint32_t identProf = b->XiProfesseur()->IdentDeNumero(prof),
                   identSeul = b->XiProfesseur()->IdentDeNumero(seul);

    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    // The super user: the teacher's courses change with him, which asks the right to them.
    ASSERT_EQ(auteur.SeConnecter(u"SPR", u"secret"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"paul", u"mdp-paul", DemandeConsult), AutoriseConsult);
    ComPtr<IServiceProfesseur> profs = Distant<IServiceProfesseur>(auteur);
    const auto taille = TailleJournal(B.Dossier.Chemin + "/ecole.tlx");

    EXPECT_NE(ToUtf8(MessageDuRefus([&] { profs->Supprimer(identSeul); })).find("Modification impossible"),
              std::string::npos)
        << "the last resource of his course";
    essaitcp::Traiter(20);
    EXPECT_EQ(Notifications(autre), 0u);
    EXPECT_EQ(TailleJournal(B.Dossier.Chemin + "/ecole.tlx"), taille);
    EXPECT_TRUE(b->XiProfesseur()->Existe(seul));

    // What the file holds before and after: the journal replays the deletion of his rows.
    auto sesLignes = [&](TBaseXiBrvEssai* ABase) {
        const uint32_t p = ABase->XiProfesseur()->NumeroDeIdent(identProf);
        return std::array<bool, 4>{
            p != 0,
            !ABase->XiRelationCoursRessource()
                 ->NumerosRelationsDeLaRessource(p, TypeGenreRessource::Professeur)
                 .empty(),
            !ABase->XiDisponibilite()->NumerosDisponibilitesDeLArticle(p, GA_Professeur).empty(),
            ABase->XiAbsenceRessource()->NombreArticles() != 0};
    };
    EXPECT_EQ(sesLignes(Relue()->BaseXi.get()), (std::array<bool, 4>{true, true, true, true}));

    profs->Supprimer(identProf);
    EXPECT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == 1; })) << "one commit";
    essaitcp::Traiter(20);
    EXPECT_EQ(Notifications(autre), 1u);
    const auto relue = Relue();
    TBaseXiBrvEssai* r = relue->BaseXi.get();
    EXPECT_EQ(sesLignes(r), (std::array<bool, 4>{false, false, false, false}));
    EXPECT_TRUE(r->XiRelationCoursRessource()->NumeroDeIdent(
                    b->XiRelationCoursRessource()->IdentDeNumero(lienSalle)) != 0)
        << "the course keeps its room";
    EXPECT_FALSE(b->XiRelationCoursRessource()->Existe(lienProf));
    EXPECT_FALSE(b->XiCours()->Existe(fils)) << "the child he alone staffed goes with his father's link";
    EXPECT_EQ(b->XiRelationCoursRessource()->NumerosRelationsDuCoursParGenre(pere, TypeGenreRessource::Salle).size(), 1u)
        << "the father keeps its room";
    // The stand-ins' work, in the base in service.
    const uint32_t ancien = b->XiProfesseurHistorique()->ChercherParNom(u"Dupont", u"Jean", true);
    ASSERT_NE(ancien, 0u);
    TypeRelationEleveCompetence lue;
    b->XiRelationEleveCompetence()->LireArticle(evaluation, lue);
    EXPECT_EQ(lue.GenreIndividu, tGI_ProfesseurHistorique);
    EXPECT_EQ(lue.NumeroIndividu, ancien);
}
