// Teacher and pupil statuses called by logged-in clients through the data server: each change
// one commit the other client receives and a restart replays; a deletion moving its teachers to
// the predefined definitive status, or leaving its pupils and imported pupils with none, in the
// same commit; the array deletion all or nothing, or element by element; refusals decoded with
// the base unchanged.

#include "declarations/mirrors/ServicesGEP.h"
#include "declarations/pupils/ServiceEleve.h"
#include "declarations/references/ServicesReferences.h"
#include "declarations/staff/ServicesPersonnesEtablissement.h"
#include "services/people/tests/PersonnesServeurEssai.h"
#include "storage/tests/TailleJournalEssai.h"
#include "tables/mirrors/TableBrv_EleveGEP.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/people/TableBrv_Statut.h"
#include "tables/references/TableBrv_StatutEleve.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

namespace {

using namespace essai_serveur;

class ServicesStatutsServeur : public ServeurPersonnesEssai {
protected:
    template <class X, class T>
    static T LireStatutsEssai(X* ATable, uint32_t ANumero) {
        T ligne;
        ATable->LireArticle(ANumero, ligne);
        return ligne;
    }
    // A row put straight into its table under an ident of the test's own.
    template <class X, class T>
    static uint32_t InsererStatutsEssai(X* ATable, T ALigne, uint32_t AIdent) {
        ALigne.Ident = AIdent;
        return ATable->CreerArticleSansControle(ALigne);
    }
    uint32_t ProfesseurDuStatut(uint32_t AStatut, uint32_t AIdent) {
        TypeProfesseur p{};
        B.Base()->XiProfesseur()->RemplirArticleDefaut(p);
        p.Nom = u"Dupont";
        p.Prenom = String(u"P") + FromUtf8(std::to_string(AIdent));
        p.NumeroStatut = AStatut;
        return InsererStatutsEssai(B.Base()->XiProfesseur(), p, AIdent);
    }
    uint32_t EleveDesStatuts(uint32_t AActif, uint32_t APrecedent, uint32_t AIdent) {
        TypeEleve e{};
        B.Eleves()->RemplirArticleDefaut(e);
        e.Nom = u"Martin";
        e.Prenom = String(u"E") + FromUtf8(std::to_string(AIdent));
        e.ScolariteActive.NumeroStatutEleve = AActif;
        e.ScolaritePrecedente.NumeroStatutEleve = APrecedent;
        return InsererStatutsEssai(B.Eleves(), e, AIdent);
    }
    uint32_t ImporteDuStatut(uint32_t AStatut, uint32_t AIdent) {
        TypeEleveGEP g{};
        B.Base()->XiEleveGEP()->RemplirArticleDefaut(g);
        g.Nom = String(u"Martin") + FromUtf8(std::to_string(AIdent));
        g.InfoAnneeEnCours.NumeroStatutEleve = AStatut;
        return InsererStatutsEssai(B.Base()->XiEleveGEP(), g, AIdent);
    }
    uint32_t StatutProfesseur(uint32_t N) {
        return LireStatutsEssai<TXiProfesseur, TypeProfesseur>(B.Base()->XiProfesseur(), N).NumeroStatut;
    }
    uint64_t TailleBase() const { return TailleJournal(B.Dossier.Chemin + "/ecole.tlx"); }
};

TEST_F(ServicesStatutsServeur, TeacherStatusesAreCommittedOneByOneAndADeletionMovesItsTeachers) {
    TXiStatut* statuts = B.Base()->XiStatut();
    const uint32_t definitif = statuts->NumeroStatutDefinitif();
    const uint32_t provisoire = statuts->ChercherStatutPredefini(OCST_Pre_Provisoire);
    ASSERT_NE(definitif, 0u);
    ASSERT_NE(provisoire, 0u);
    uint32_t contractuel = 0;
    B.Service<IServiceStatut>()->Creer(u"Contractuel", STP_Provisoire, OCST_Utilisateur, contractuel);
    const uint32_t p1 = ProfesseurDuStatut(contractuel, 7001);
    const uint32_t p2 = ProfesseurDuStatut(contractuel, 7002);
    const uint32_t p3 = ProfesseurDuStatut(provisoire, 7003);
    const uint32_t identContractuel = statuts->IdentDeNumero(contractuel);

    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"paul", u"mdp-paul", DemandeConsult), AutoriseConsult);
    ComPtr<IServiceStatut> service = Distant<IServiceStatut>(auteur);
    size_t commits = 0;
    uint32_t vacataire = 0, modele = 0;
    const std::function<void()> pas[] = {
        [&] { service->Creer(u"Vacataire", STP_Aucun, OCST_Utilisateur, vacataire); },
        [&] {
            TypeStatut s{0, OCST_Utilisateur, u"Stagiaire", STP_Provisoire};
            service->CreerSurModele(s, modele);
        },
        [&] { service->ModifierLibelle(vacataire, u"Vacataire long"); },
        [&] { service->ModifierStatut(vacataire, STP_Definitif); },
        [&] { service->Supprimer(identContractuel); }, // both teachers moved in the same commit
    };
    for (size_t i = 0; i < std::size(pas); ++i) {
        SCOPED_TRACE(i);
        pas[i]();
        ++commits;
        ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == commits; }));
    }
    essaitcp::Traiter(20);
    EXPECT_EQ(Notifications(autre), commits);
    EXPECT_FALSE(statuts->Existe(contractuel));
    EXPECT_EQ(StatutProfesseur(p1), definitif);
    EXPECT_EQ(StatutProfesseur(p2), definitif);
    EXPECT_EQ(StatutProfesseur(p3), provisoire) << "a teacher of another status is left alone";

    const auto relue = Relue();
    TXiStatut* relus = relue->BaseXi->XiStatut();
    ASSERT_NE(relus->NumeroDeIdent(vacataire), 0u) << "the answer is the ident";
    const TypeStatut v = LireStatutsEssai<TXiStatut, TypeStatut>(relus, relus->NumeroDeIdent(vacataire));
    EXPECT_EQ(v.Libelle, u"Vacataire long");
    EXPECT_EQ(v.Statut, STP_Definitif);
    EXPECT_EQ(v.OrigineCreation, OCST_Utilisateur);
    ASSERT_NE(relus->NumeroDeIdent(modele), 0u);
    EXPECT_EQ((LireStatutsEssai<TXiStatut, TypeStatut>(relus, relus->NumeroDeIdent(modele)).Libelle), u"Stagiaire");
    EXPECT_EQ(relus->NumeroDeIdent(identContractuel), 0u);
}

TEST_F(ServicesStatutsServeur, APupilStatusDeletedLeavesItsPupilsAndImportedPupilsWithNone) {
    ComPtr<IServiceStatutEleve> local = B.Service<IServiceStatutEleve>();
    TXiStatutEleve* statuts = B.Base()->XiStatutEleve();
    uint32_t a = 0, b = 0;
    local->Creer(u"Scolaire", a);
    local->Creer(u"Apprenti", b);
    const uint32_t e1 = EleveDesStatuts(a, b, 8001);
    const uint32_t e2 = EleveDesStatuts(b, a, 8002);
    const uint32_t g1 = ImporteDuStatut(a, 8003);
    const uint32_t g2 = ImporteDuStatut(b, 8004);
    
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"paul", u"mdp-paul", DemandeConsult), AutoriseConsult);
    ComPtr<IServiceStatutEleve> service = Distant<IServiceStatutEleve>(auteur);
    size_t commits = 0;
    uint32_t c = 0, d = 0;
    const std::function<void()> pas[] = {
        [&] { service->Creer(u"Stagiaire", c); },
        [&] { service->ModifierLibelleLong(c, u"Stagiaire de la formation"); },
        [&] { service->ModifierLibelleCourt(c, u"STG"); },
        [&] { service->ModifierCodeSconet(c, u"ST"); },
        [&] {
            TypeStatutEleve s{0, u"Auditeur", u"AUD", u"AU"};
            service->CreerSurModele(s, d);
        },
    };
    for (size_t i = 0; i < std::size(pas); ++i) {
        SCOPED_TRACE(i);
        pas[i]();
        ++commits;
        ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == commits; }));
    }
    essaitcp::Traiter(20);
    EXPECT_EQ(Notifications(autre), commits);
    local->Supprimer(a);
    EXPECT_FALSE(statuts->Existe(a));
    EXPECT_EQ(B.Eleve(e1).ScolariteActive.NumeroStatutEleve, 0u);
    EXPECT_EQ(B.Eleve(e1).ScolaritePrecedente.NumeroStatutEleve, b) << "another status kept";
    EXPECT_EQ(B.Eleve(e2).ScolariteActive.NumeroStatutEleve, b);
    EXPECT_EQ(B.Eleve(e2).ScolaritePrecedente.NumeroStatutEleve, 0u);
    TXiEleveGEP* importes = B.Base()->XiEleveGEP();
    EXPECT_EQ((LireStatutsEssai<TXiEleveGEP, TypeEleveGEP>(importes, g1).InfoAnneeEnCours.NumeroStatutEleve), 0u);
    EXPECT_EQ((LireStatutsEssai<TXiEleveGEP, TypeEleveGEP>(importes, g2).InfoAnneeEnCours.NumeroStatutEleve), b);

    const TypeStatutEleve s = LireStatutsEssai<TXiStatutEleve, TypeStatutEleve>(statuts, statuts->NumeroDeIdent(c));
    EXPECT_EQ(s.LibelleLong, u"Stagiaire de la formation");
    EXPECT_EQ(s.LibelleCourt, u"STG");
    EXPECT_EQ(s.CodeSconet, u"ST");
    EXPECT_NE(statuts->NumeroDeIdent(d), 0u);
}

// The array deletion with a failing second element: all or nothing takes back the first one and
// its pupil's change; element by element deletes the others and reports the failing one.
TEST_F(ServicesStatutsServeur, TheArrayDeletionIsAllOrNothingOrElementByElement) {
    ComPtr<IServiceStatutEleve> service = B.Service<IServiceStatutEleve>();
    TXiStatutEleve* statuts = B.Base()->XiStatutEleve();
    uint32_t a = 0, b = 0;
    service->Creer(u"Scolaire", a);
    service->Creer(u"Apprenti", b);
    const uint32_t eleve = EleveDesStatuts(a, 0, 8101);
    const uint32_t inconnu = 999999;

    EXPECT_THROW(service->SupprimerTableau(std::vector<uint32_t>{a, inconnu, b}, OOT_AnnulerSiErreur), Exception);
    EXPECT_TRUE(statuts->Existe(a));
    EXPECT_TRUE(statuts->Existe(b));
    EXPECT_EQ(B.Eleve(eleve).ScolariteActive.NumeroStatutEleve, a);
    EXPECT_FALSE(B.Base()->EnTransaction());

    uint32_t c = 0;
    service->Creer(u"Libre", c);
    service->SupprimerTableau(std::vector<uint32_t>{c}, OOT_AnnulerSiErreur);
    EXPECT_FALSE(statuts->Existe(c));
    ComPtr<IResultat> r = service->SupprimerTableau(std::vector<uint32_t>{a, inconnu, b}, OOT_ContinuerSiErreur);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->EstErreur());
    EXPECT_FALSE(statuts->Existe(a));
    EXPECT_FALSE(statuts->Existe(b));
    EXPECT_EQ(B.Eleve(eleve).ScolariteActive.NumeroStatutEleve, 0u);
    EXPECT_FALSE(B.Base()->EnTransaction());
}

TEST_F(ServicesStatutsServeur, RefusalsReachTheClientAndChangeNothing) {
    TXiStatut* statuts = B.Base()->XiStatut();
    const uint32_t definitif = statuts->IdentDeNumero(statuts->NumeroStatutDefinitif());
    const uint32_t provisoire = statuts->IdentDeNumero(statuts->ChercherStatutPredefini(OCST_Pre_Provisoire));
    uint32_t utilisateur = 0, supprime = 0, eleveA = 0, eleveB = 0;
    B.Service<IServiceStatut>()->Creer(u"Contractuel", STP_Provisoire, OCST_Utilisateur, utilisateur);
    B.Service<IServiceStatut>()->Creer(u"Ancien", STP_Provisoire, OCST_Utilisateur, supprime);
    const uint32_t identSupprime = statuts->IdentDeNumero(supprime);
    B.Service<IServiceStatut>()->Supprimer(supprime);
    B.Service<IServiceStatutEleve>()->Creer(u"Scolaire", eleveA);
    B.Service<IServiceStatutEleve>()->Creer(u"Apprenti", eleveB);
    const uint32_t identUtilisateur = statuts->IdentDeNumero(utilisateur);
    const uint32_t identEleveB = B.Base()->XiStatutEleve()->IdentDeNumero(eleveB);
    // A teacher's ident that no status bears.
    const uint32_t prof = B.Base()->XiProfesseur()->IdentDeNumero(ProfesseurDuStatut(utilisateur, 7501));
    ASSERT_EQ(statuts->NumeroDeIdent(prof), 0u);

    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"paul", u"mdp-paul", DemandeConsult), AutoriseConsult);
    ComPtr<IServiceStatut> service = Distant<IServiceStatut>(auteur);
    ComPtr<IServiceStatutEleve> eleves = Distant<IServiceStatutEleve>(auteur);
    const auto taille = TailleBase();
    const size_t statuts0 = statuts->NombreArticles(), eleves0 = B.Base()->XiStatutEleve()->NombreArticles();

    struct Cas {
        const char* Libelle;
        std::function<void()> Appel;
        const char* Message;
    };
    uint32_t cree = 0;
    const Cas refus[] = {
        {"a consulting user",
         [&] { Distant<IServiceStatut>(autre)->Creer(u"Vacataire", STP_Aucun, OCST_Utilisateur, cree); }, ""},
        {"a consulting user deleting a pupil status",
         [&] { Distant<IServiceStatutEleve>(autre)->Supprimer(identEleveB); }, ""},
        {"renaming the predefined definitive status", [&] { service->ModifierLibelle(definitif, u"X"); },
         "article par défaut"},
        {"changing the predefined provisional status", [&] { service->ModifierStatut(provisoire, STP_Aucun); },
         "article par défaut"},
        {"deleting the predefined definitive status", [&] { service->Supprimer(definitif); },
         "article par défaut"},
        {"deleting the predefined provisional status", [&] { service->Supprimer(provisoire); },
         "article par défaut"},
        {"a label held", [&] { service->Creer(u"Contractuel", STP_Aucun, OCST_Utilisateur, cree); }, ""},
        {"renaming to a label held", [&] { service->ModifierLibelle(identUtilisateur, u"Définitif"); }, ""},
        {"a status beyond its range",
         [&] { service->ModifierStatut(identUtilisateur, TypeStatutProfesseur(7)); }, ""},
        {"an origin beyond its range",
         [&] { service->Creer(u"Vacataire", STP_Aucun, TypeOrigineCreationStatutProfesseur(9), cree); }, ""},
        {"an unknown status", [&] { service->Supprimer(999999); }, ""},
        {"a deleted status", [&] { service->ModifierLibelle(identSupprime, u"X"); }, ""},
        {"a teacher's ident as a status", [&] { service->Supprimer(prof); }, ""},
        {"a pupil long label held", [&] { eleves->ModifierLibelleLong(identEleveB, u"Scolaire"); }, ""},
        {"an unknown pupil status", [&] { eleves->Supprimer(999999); }, ""},
        {"a pupil status array with an unknown one",
         [&] { eleves->SupprimerTableau(std::vector<uint32_t>{identEleveB, 999999}, OOT_AnnulerSiErreur); }, ""},
    };
    for (const Cas& c : refus) {
        SCOPED_TRACE(c.Libelle);
        const std::string message = ToUtf8(MessageDuRefus(c.Appel));
        EXPECT_FALSE(message.empty());
        EXPECT_NE(message.find(c.Message), std::string::npos) << message;
    }
    essaitcp::Traiter(20);
    EXPECT_EQ(Notifications(autre), 0u) << "nothing committed";
    EXPECT_EQ(TailleBase(), taille) << "nothing journaled";
    EXPECT_EQ(statuts->NombreArticles(), statuts0);
    EXPECT_EQ(B.Base()->XiStatutEleve()->NombreArticles(), eleves0);
    EXPECT_EQ((LireStatutsEssai<TXiStatut, TypeStatut>(statuts, statuts->NumeroStatutDefinitif()).Libelle),
              u"Définitif");
    EXPECT_EQ((LireStatutsEssai<TXiStatut, TypeStatut>(statuts, utilisateur).Statut), STP_Provisoire);
}

} // namespace

// Pupil statuses deleted by a client, alone and in arrays of both options, idents above the
// table's row count: each call one commit, the pupils and imported pupils of the status left
// with none, those of the other statuses untouched.
TEST_F(ServicesStatutsServeur, PupilStatusDeletionsThroughTheServerLeaveTheirPupilsWithNone) {
    ComPtr<IServiceStatutEleve> local = B.Service<IServiceStatutEleve>();
    TXiStatutEleve* statuts = B.Base()->XiStatutEleve();
    uint32_t vide1 = 0, vide2 = 0, a = 0, b = 0, c = 0, garde = 0;
    local->Creer(u"Vide 1", vide1);
    local->Creer(u"Vide 2", vide2);
    local->Creer(u"Scolaire", a);
    local->Creer(u"Apprenti", b);
    local->Creer(u"Stagiaire", c);
    local->Creer(u"Gardé", garde);
    local->Supprimer(vide1);
    local->Supprimer(vide2);
    ASSERT_GT(statuts->IdentDeNumero(garde), statuts->NombreArticles());
    const uint32_t e1 = EleveDesStatuts(a, b, 8001);
    const uint32_t e2 = EleveDesStatuts(c, garde, 8002);
    const uint32_t g1 = ImporteDuStatut(b, 8003);
    const uint32_t g2 = ImporteDuStatut(garde, 8004);
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"paul", u"mdp-paul", DemandeConsult), AutoriseConsult);
    ComPtr<IServiceStatutEleve> service = Distant<IServiceStatutEleve>(auteur);
    essaitcp::Traiter(20);
    size_t commits = Notifications(autre);
    const std::function<void()> pas[] = {
        [&] { service->Supprimer(a); },
        [&] { service->SupprimerTableau(std::vector<uint32_t>{b}, OOT_AnnulerSiErreur); },
        [&] { service->SupprimerTableau(std::vector<uint32_t>{c}, OOT_ContinuerSiErreur); },
    };
    for (size_t i = 0; i < std::size(pas); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(essai_serveur::MessageDuRefus(pas[i]), u"");
        ++commits;
        ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == commits; }));
    }
    essaitcp::Traiter(20);
    EXPECT_EQ(Notifications(autre), commits);
    EXPECT_FALSE(statuts->Existe(a) || statuts->Existe(b) || statuts->Existe(c));
    EXPECT_TRUE(statuts->Existe(garde));
    EXPECT_EQ(B.Eleve(e1).ScolariteActive.NumeroStatutEleve, 0u);
    EXPECT_EQ(B.Eleve(e1).ScolaritePrecedente.NumeroStatutEleve, 0u);
    EXPECT_EQ(B.Eleve(e2).ScolariteActive.NumeroStatutEleve, 0u);
    EXPECT_EQ(B.Eleve(e2).ScolaritePrecedente.NumeroStatutEleve, garde);
    TXiEleveGEP* importes = B.Base()->XiEleveGEP();
    EXPECT_EQ((LireStatutsEssai<TXiEleveGEP, TypeEleveGEP>(importes, g1).InfoAnneeEnCours.NumeroStatutEleve), 0u);
    EXPECT_EQ((LireStatutsEssai<TXiEleveGEP, TypeEleveGEP>(importes, g2).InfoAnneeEnCours.NumeroStatutEleve), garde);
    EXPECT_FALSE(B.Base()->EnTransaction());
}
