// The teacher and staff deletions behind the data server, called by logged-in clients over real
// loopback connections: one commit that the other clients receive and a copy of the base file
// replays, a teacher's history entry kept under a history row; a consulting user, the reserved
// teacher and an unknown ident refused with the base unchanged.

#include "declarations/assessment/ServicesCompetences.h"
#include "declarations/calendar/ServiceDisponibilite.h"
#include "declarations/pupils/ServiceEleve.h"
#include "declarations/staff/ServicesLiensProfesseurs.h"
#include "declarations/staff/ServicesPersonnels.h"
#include "declarations/staff/ServicesPersonnesEtablissement.h"
#include "tables/history/TableBrv_Historique.h"
#include "server/core/tests/ServeurEssai.h"
#include "services/people/tests/PersonnesServeurEssai.h"
#include "tables/history/TableBrv_ListesHistoriques.h"
#include "tables/people/TableBrv_Professeur.h"
#include "transport/invocation/NotificationsReseau.h"

#include <gtest/gtest.h>

#include <filesystem>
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
    // The history row's owner, as its service does on the table.
    B.Remplacer<IServiceProfesseurHistorique>().Actions[IServiceProfesseurHistorique::kNumero_Creer] = [b](TCadreAppel c) {
        TypeProfesseurHistorique h{};
        b->XiProfesseurHistorique()->RemplirArticleDefaut(h);
        h.Nom = *static_cast<const String*>(c[1]);
        h.Prenom = *static_cast<const String*>(c[2]);
        h.NumeroCivilite = *static_cast<uint32_t*>(c[3]);
        *static_cast<uint32_t*>(c[4]) = b->XiProfesseurHistorique()->CreerArticle(h);
    };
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
    const auto taille = std::filesystem::file_size(B.Dossier.Chemin + "/ecole.tlx");

    // Refusals: a consulting user, the reserved teacher; nothing committed.
    EXPECT_FALSE(MessageDuRefus([&] { Distant<IServiceProfesseur>(autre)->Supprimer(identProf); }).empty());
    EXPECT_NE(ToUtf8(MessageDuRefus([&] { profs->Supprimer(reserve); })).find("article par défaut"), std::string::npos);
    essaitcp::Traiter(20);
    EXPECT_EQ(Notifications(autre), 0u);
    EXPECT_EQ(std::filesystem::file_size(B.Dossier.Chemin + "/ecole.tlx"), taille);
    EXPECT_TRUE(b->XiProfesseur()->Existe(prof));

    profs->Supprimer(identProf);
    EXPECT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == 1; })) << "one commit";
    essaitcp::Traiter(20);
    EXPECT_EQ(Notifications(autre), 1u);
    EXPECT_GT(std::filesystem::file_size(B.Dossier.Chemin + "/ecole.tlx"), taille);

    const auto relue = Relue();
    EXPECT_EQ(relue->BaseXi->XiProfesseur()->NumeroDeIdent(identProf), 0u);
    const uint32_t ancien = relue->BaseXi->XiProfesseurHistorique()->ChercherParNom(u"Dupont", u"Jean", true);
    ASSERT_NE(ancien, 0u);
    EXPECT_EQ(relue->BaseXi->XiHistorique()->NumerosHistoriquesDuProfesseur(ancien, PH_ProfesseurHistorique).size(), 1u)
        << "the entry names the history row";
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
    const auto taille = std::filesystem::file_size(B.Dossier.Chemin + "/ecole.tlx");

    EXPECT_FALSE(MessageDuRefus([&] { Distant<IServicePersonnel>(autre)->Supprimer(ident); }).empty());
    EXPECT_FALSE(MessageDuRefus([&] { Distant<IServicePersonnel>(auteur)->Supprimer(999999); }).empty()) << "unknown ident";
    essaitcp::Traiter(20);
    EXPECT_EQ(Notifications(autre), 0u);
    EXPECT_EQ(std::filesystem::file_size(B.Dossier.Chemin + "/ecole.tlx"), taille);

    Distant<IServicePersonnel>(auteur)->Supprimer(ident);
    EXPECT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == 1; })) << "one commit";
    essaitcp::Traiter(20);
    EXPECT_EQ(Notifications(autre), 1u);
    EXPECT_EQ(Relue()->BaseXi->XiPersonnel()->NumeroDeIdent(ident), 0u);
}
