// The user-base window in window mode over a server in the test's process: what the
// administrator does in it goes through the user-base services as a client's calls, and decides
// what a client of the project's client classes may then do.

#include "ui/administration/tests/serveur/PiloteFenetreUtilisateurs.h"

#include "declarations/ServiceFichierParametreUtilisateur.h"
#include "services/people/ServiceFichierParametreUtilisateur.h"

#include "declarations/family/ServiceRessourceCoursDirect.h"
#include "foundation/objects/GestionMessageSimple.h"
#include "host/ApplicationQt.h"
#include "server/userbase/ServicesUtilisateurs.h"
#include "services/courses/tests/CoursEssai.h"
#include "services/tests/ServeurServicesEssai.h"
#include "tables/common/ServicesCopiesUtilisateurs.h"
#include "tables/people/TableBrv_CopieUtilisateur.h"
#include "tables/people/TableBrv_PrecisionDroit.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "verification/tables/VerificateurCopieUtilisateur.h"
#include "verification/tests/BaseServicesEssai.h"
#include "users/TablesUtilisateurs.h"

#include <QApplication>

#include <deque>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

using namespace essai_services;

// The framework's Qt application, made as window mode makes it: one that shows windows.
QCoreApplication* ApplicationFenetres(int& argc, char** argv, void*, void (*)(void*), void (*)(void*)) {
    return new QApplication(argc, argv);
}
const bool g_fabrique = [] {
    TApplicationQt::InstallerFabriqueQt(ApplicationFenetres);
    return true;
}();

// The boxes the windows show: each message noted, each question answered from the queue (yes
// when it is empty).
std::vector<String> g_messages;
std::deque<int32_t> g_reponses;
int32_t RepondreMessage(const String& AMessage, const String&, TypeGenreMessageSimple) {
    g_messages.push_back(AMessage);
    if (g_reponses.empty()) return cReponseMessageSimpleOui;
    const int32_t r = g_reponses.front();
    g_reponses.pop_front();
    return r;
}

// The session's rules, as the application's user base gives them for the account the window
// works for.
class TAdministrationEssai : public TObjetInterfacable, public virtual IAdministrationBaseUtilisateur {
    TLX_CLASS(TAdministrationEssai, TObjetInterfacable)
    TLX_INTERFACES(IAdministrationBaseUtilisateur)
public:
    TAdministrationEssai(TBaseXiUtilisateurs* ABase, bool ASPR, bool AAdministrateur)
        : TObjetInterfacable(true), FBase(ABase), FSPR(ASPR), FAdministrateur(AAdministrateur) {}
    String Profil = u"Profil"; // the name of the default server profile
    bool EstSPR() override { return FSPR; }
    bool AvecMarquageNonModifiables() override { return true; }
    bool PeutModifierBaseUtilisateur() override { return FAdministrateur; }
    bool PeutModifierBaseUtilisateurEt(bool A) override { return FAdministrateur && A; }
    bool EstModifiable(const TypeArticleBaseUtilisateur& A) override {
        if (!FAdministrateur) return false;
        if (A.TableBaseUtilisateur == tbuGroupeUtilisateurs) return FBase->Groupes()->EstModifiable(A.NumeroArticle);
        if (A.TableBaseUtilisateur == tbuUtilisateur) return FBase->Utilisateurs()->EstModifiable(A.NumeroArticle);
        return false;
    }
    bool EstAdministrable(const TypeArticleBaseUtilisateur& A) override {
        return A.TableBaseUtilisateur != tbuUtilisateur || A.NumeroArticle != FBase->Utilisateurs()->NumeroInvite ||
               A.NumeroArticle == 0;
    }
    bool EstSupprimable(const TypeArticleBaseUtilisateur& A) override {
        if (!FAdministrateur) return false;
        if (A.TableBaseUtilisateur == tbuGroupeUtilisateurs) return FBase->Groupes()->EstSupprimable(A.NumeroArticle);
        if (A.TableBaseUtilisateur == tbuUtilisateur) return FBase->Utilisateurs()->EstSupprimable(A.NumeroArticle);
        return false;
    }
    void GetNomProfilServeurParDefaut(String& ANom) override { ANom = Profil; }
    void CreerAffichageDroits(void*&, IInterface*, String& AMessage) override { AMessage.clear(); }
    void GetDroitsParDefaut(TypeGenreAutorisation, TBytes& ADroits) override { ADroits.assign(32, 0); }
    void GetDroitsTlxParDefaut(TypeGenreAutorisation AGenre, TBytes& ADroits) override {
        TypeDroitsFonctionnelsTlx d;
        d.RemplirParDefaut(AGenre);
        d.VersFormatMemoire(AGenre, ADroits);
    }
    void AdapterDroitsAuGenre(TypeGenreAutorisation, const TBytes& A, TBytes& B) override { B = A; }
    void AdapterDroitsTlxAuGenre(TypeGenreAutorisation, const TBytes& A, TBytes& B) override { B = A; }
    void GetDroitsDuModeleDeGroupe(TypeGenreAutorisation, const String&, TBytes& ADroits) override { ADroits.assign(32, 0); }
    void GetDroitsTlxDuModeleDeGroupe(TypeGenreAutorisation AGenre, const String&, TBytes& ADroits) override {
        GetDroitsTlxParDefaut(AGenre, ADroits);
    }

private:
    TBaseXiUtilisateurs* FBase;
    bool FSPR, FAdministrateur;
};

class AdministrationUtilisateurs : public TServeurBaseEssai<TBaseCoursEssai> {
protected:
    static constexpr int32_t InterlocuteurBaseUtilisateurs = 8;

    void SetUp() override {
        TServeurBaseEssai::SetUp();
        ListeUTI = std::make_unique<TProxiesServicesLocauxUTI>(&FGestion.Base());
        Serveur->GestionnaireInterlocuteurs->Ajouter(
            {InterlocuteurBaseUtilisateurs},
            ComPtr<IInterlocuteur>(new TInterlocuteurDiffusionTCP(InterlocuteurBaseUtilisateurs,
                                                                  static_cast<ICommuniquantReseau*>(Serveur.get()),
                                                                  ListeUTI.get()))
                .get());
        g_messages.clear();
        g_reponses.clear();
        Boites = new TGestionMessageSimpleCallback(RepondreMessage, false, nullptr);
        Pile = new TPileGestionMessageSimple(Boites.get());
        TSingletonDictionnaireExtensions::AjouterExtension(IPileGestionMessageSimple::IID, Pile.get());
    }
    void TearDown() override {
        Fenetre.reset();
        Proxies.clear();
        TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID);
        Pile = nullptr;
        Boites = nullptr;
        Clients.clear();
        ListeUTI.reset();
        TServeurBaseEssai::TearDown();
    }

    // The user base's services over a logged-in client's connection, as a remote program calls them.
    TSourceServicesUtilisateurs Source(TClientServeurEssai& AClient) {
        return [this, &AClient](const TGUID& AIID) -> ComPtr<IInterface> {
            const TDeclarationService* d = AIID == IServiceGroupeUtilisateurs::IID       ? &IServiceGroupeUtilisateurs::Declaration()
                                           : AIID == IServiceAffectationUtilisateur::IID ? &IServiceAffectationUtilisateur::Declaration()
                                           : AIID == IServiceUtilisateur::IID            ? &IServiceUtilisateur::Declaration()
                                                                                         : nullptr;
            if (AIID == IServiceCopieUtilisateur::IID) return ComPtr<IInterface>(Distant<IServiceCopieUtilisateur>(AClient).get());
            if (AIID == IServiceCopieGroupeUtilisateur::IID)
                return ComPtr<IInterface>(Distant<IServiceCopieGroupeUtilisateur>(AClient).get());
            if (AIID == IServiceFichierParametreUtilisateur::IID)
                return ComPtr<IInterface>(Distant<IServiceFichierParametreUtilisateur>(AClient).get());
            if (!d) return nullptr;
            ComPtr<IInterlocuteur> interlocuteur;
            CreerInterlocuteurClientUnique(InterlocuteurBaseUtilisateurs, &AClient.Point, GenreCommunicationTcp,
                                           AClient.Connexion, interlocuteur);
            ComPtr<IInfoServiceInvocable> info(new TInfoServiceInvocableAuto(*d));
            ComPtr<IProxyServiceInvocable> proxy(new TProxyGeneriqueServiceInvocable(info.get(), false, -1));
            proxy->SetInvocateur(
                ComPtr<IInvocateurService>(new TInvocateurServiceInterlocuteur(interlocuteur.get(), TGUID{})).get());
            Proxies.push_back(proxy);
            return ComPtr<IInterface>(proxy.get());
        };
    }
    // The window, for a session of the super user (ASPR) or of an account that may not change
    // the user base, over that client's connection.
    TPiloteFenetreUtilisateurs& Ouvrir(TClientServeurEssai& AClient, bool ASPR, bool AAdministrateur,
                                       TBaseXiBrv* AEcole = nullptr, std::function<String(uint32_t)> APreferences = {}) {
        Fenetre.reset();
        Administration = new TAdministrationEssai(&FGestion.Base(), ASPR, AAdministrateur);
        Fenetre = std::make_unique<TPiloteFenetreUtilisateurs>(&FGestion.Base(), Administration.get(), Source(AClient),
                                                               AEcole, std::move(APreferences));
        return *Fenetre;
    }
    // The same session on the users' page of the main window.
    TPiloteFenetreUtilisateurs& OuvrirPage(TClientServeurEssai& AClient) {
        Fenetre.reset();
        Administration = new TAdministrationEssai(&FGestion.Base(), true, true);
        Fenetre = std::make_unique<TPiloteFenetreUtilisateurs>(TPiloteFenetreUtilisateurs::TSurPagePrincipale{}, &FGestion.Base(),
                                                               Administration.get(), Source(AClient));
        return *Fenetre;
    }
    String DernierMessage() const { return g_messages.empty() ? String() : g_messages.back(); }
    bool MessageVu(const String& AMessage) const {
        return std::find(g_messages.begin(), g_messages.end(), AMessage) != g_messages.end();
    }
    uint32_t Groupe(const String& ANom) { return FGestion.Base().Groupes()->ChercherParNom(ANom); }
    uint32_t GroupeDe(uint32_t AUtilisateur) {
        return FGestion.Base().Affectations()->GroupeDeUtilisateurSurProfil(AUtilisateur, Profil);
    }

    std::unique_ptr<TProxiesServicesLocauxUTI> ListeUTI;
    ComPtr<IGestionMessageSimple> Boites;
    ComPtr<IPileGestionMessageSimple> Pile;
    ComPtr<TAdministrationEssai> Administration;
    std::unique_ptr<TPiloteFenetreUtilisateurs> Fenetre;
};

// The whole path: a group and a user made in the window log in from a client at once with
// exactly the rights ticked, and a login renamed in the window stops the old one.
TEST_F(AdministrationUtilisateurs, AGroupAndAUserMadeInTheWindowLogInWithTheRightsTicked) {
    TBaseXiBrv* b = B.Base();
    TypeMatiere m{};
    b->XiMatiere()->RemplirArticleDefaut(m);
    m.Code = u"HIST";
    m.Libelle = u"Histoire";
    const uint32_t histoire = b->XiMatiere()->CreerArticle(m);
    m.Code = u"GEO";
    m.Libelle = u"Géographie";
    const uint32_t geographie = b->XiMatiere()->CreerArticle(m);
    const uint32_t cours = B.NouveauCoursPlace(TBaseCoursEssai::Semaines(1, 52));
    const uint32_t prof = B.NouveauProfesseur(u"Martin");
    const uint32_t lien = B.Lier(cours, prof, Professeur, TBaseCoursEssai::Semaines(1, 52));

    TClientServeurEssai& spr = NouveauClient();
    ASSERT_EQ(spr.SeConnecter(u"SPR", u"secret"), AutoriseModif);
    TPiloteFenetreUtilisateurs& f = Ouvrir(spr, true, true);
    ASSERT_EQ(f.AffichageActif(), 0);

    // A group typed in the tree's creation line: created at the modification level, current.
    f.CreerGroupe(u"Surveillants");
    const uint32_t surveillants = Groupe(u"Surveillants");
    ASSERT_NE(surveillants, 0u) << ToUtf8(DernierMessage());
    TypeGroupeUtilisateurs g;
    FGestion.Base().Groupes()->LireGroupeUtilisateurs(surveillants, g);
    EXPECT_EQ(g.Autorisations, GA_Modif);
    EXPECT_EQ(f.GroupeCourant(), u"Surveillants");

    // Its course rights (week management): both ticked as created.
    f.ChoisirCategorie(LCA_GestionParSemaine);
    EXPECT_EQ(f.EtatDroit(u"ModifCours"), 1);
    EXPECT_EQ(f.EtatDroit(u"MemoCoursModif"), 1);

    // A user of the group: login then name in the users display's creation line, then a
    // password too short, and one long enough.
    ASSERT_TRUE(f.Afficher(1));
    f.SelectionnerArbre(u"Surveillants");
    f.CreerUtilisateur(u"jdupont", u"Dupont");
    const uint32_t jdupont = FGestion.Base().Utilisateurs()->ChercherParLoginTexte(u"jdupont");
    ASSERT_NE(jdupont, 0u) << ToUtf8(DernierMessage());
    EXPECT_EQ(GroupeDe(jdupont), surveillants);
    TypeUtilisateur u;
    FGestion.Base().Utilisateurs()->LireUtilisateur(jdupont, u);
    EXPECT_EQ(u.Nom, u"Dupont");
    EXPECT_FALSE(u.AdminPotentiel) << "outside the Administration group";
    ASSERT_EQ(f.LigneUtilisateur(u"jdupont"), 1);
    // In the Administration group, a user made is one who may be an administrator.
    f.SelectionnerArbre(u"Administration");
    f.CreerUtilisateur(u"jadmin", u"Admin");
    const uint32_t jadmin = FGestion.Base().Utilisateurs()->ChercherParLoginTexte(u"jadmin");
    ASSERT_NE(jadmin, 0u) << ToUtf8(DernierMessage());
    EXPECT_EQ(GroupeDe(jadmin), Groupe(u"Administration"));
    FGestion.Base().Utilisateurs()->LireUtilisateur(jadmin, u);
    EXPECT_TRUE(u.AdminPotentiel);
    f.SelectionnerArbre(u"Surveillants");
    f.ModifierUtilisateur(2, 1, {u"court", u"motdepasse1"});
    EXPECT_TRUE(MessageVu(u"Le mot de passe doit comporter au moins 8 caractères !"));

    // He logs in from a client and changes a course: his group has the right.
    TClientServeurEssai& client = NouveauClient();
    ASSERT_EQ(client.SeConnecter(u"jdupont", u"motdepasse1"), AutoriseModif);
    ComPtr<IServiceRessourceCoursDirect> liens = Distant<IServiceRessourceCoursDirect>(client);
    EXPECT_EQ(MessageDuRefus([&] { liens->ModifierMatiereProfDansCours(cours, prof, histoire); }), String());
    EXPECT_EQ(B.Lien(lien).NumeroMatiere, histoire);

    // "Gérer les cours" unticked in the groups display: the same call is refused.
    ASSERT_TRUE(f.Afficher(0));
    f.SelectionnerArbre(u"Surveillants");
    f.ChoisirCategorie(LCA_GestionParSemaine);
    f.CliquerDroit(u"ModifCours");
    EXPECT_EQ(f.EtatDroit(u"ModifCours"), 0);
    FGestion.Base().Groupes()->LireGroupeUtilisateurs(surveillants, g);
    TypeDroitsFonctionnelsTlx stockes;
    ASSERT_TRUE(stockes.DepuisFormatMemoire(GA_Modif, g.DroitsTlx));
    EXPECT_FALSE(stockes.FDFTransversaux.Contains(185)) << "the course right left the group's stored rights";
    EXPECT_NE(MessageDuRefus([&] { liens->ModifierMatiereProfDansCours(cours, prof, geographie); }), String());
    EXPECT_EQ(B.Lien(lien).NumeroMatiere, histoire) << "refused, nothing changed";

    // The login renamed in the window: the old one no longer logs in, the new one does.
    ASSERT_TRUE(f.Afficher(1));
    f.SelectionnerArbre(u"Surveillants");
    f.ModifierUtilisateur(0, 1, {u"jdupont2"});
    EXPECT_EQ(FGestion.Base().Utilisateurs()->ChercherParLoginTexte(u"jdupont2"), jdupont);
    EXPECT_EQ(NouveauClient().SeConnecter(u"jdupont", u"motdepasse1"), NonAutorise);
    EXPECT_EQ(NouveauClient().SeConnecter(u"jdupont2", u"motdepasse1"), AutoriseModif);

    // No password in clear in the base's files, its journal included.
    const std::string utf16("m\0o\0t\0d\0e\0p\0a\0s\0s\0e\0001", 22);
    for (const auto& e : std::filesystem::recursive_directory_iterator(B.Dossier.Chemin)) {
        if (!e.is_regular_file()) continue;
        std::ifstream fichier(e.path(), std::ios::binary);
        const std::string contenu((std::istreambuf_iterator<char>(fichier)), std::istreambuf_iterator<char>());
        EXPECT_EQ(contenu.find("motdepasse1"), std::string::npos) << e.path();
        EXPECT_EQ(contenu.find(utf16), std::string::npos) << e.path();
    }
}

// Dragging a user onto another group's row moves him (a client logged in sees it); into the
// Administration group only a user who may be an administrator; a group with users asks before
// it goes.
TEST_F(AdministrationUtilisateurs, DragAndDropMovesAUserAndDeletingAGroupWithUsersAsksFirst) {
    TClientServeurEssai& temoin = NouveauClient();
    ASSERT_EQ(temoin.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    TClientServeurEssai& spr = NouveauClient();
    ASSERT_EQ(spr.SeConnecter(u"SPR", u"secret"), AutoriseModif);
    TPiloteFenetreUtilisateurs& f = Ouvrir(spr, true, true);
    const uint32_t consultation = Groupe(u"Consultation"), modification = Groupe(u"Modification");
    ASSERT_EQ(GroupeDe(Consultant), consultation);

    // A user's row opens his group's users in a window of their own, a user's creation started.
    bool creation = false;
    g_messages.clear();
    EXPECT_EQ(f.OuvrirUtilisateursDuGroupe(u"paul", &creation),
              (std::pair<String, int>{u"Administration des utilisateurs du groupe Consultation", 1}));
    EXPECT_TRUE(creation) << "the creation line's entry runs as the window shows";
    // Closed by Fermer at once, nothing typed: the creation is dropped, nothing refused.
    EXPECT_EQ(g_messages, std::vector<String>{});
    // Resized small, it cuts nothing; large, its list takes the room.
    std::vector<std::string> defauts;
    f.OuvrirUtilisateursDuGroupe(u"paul", nullptr, &defauts);
    EXPECT_EQ(defauts, std::vector<std::string>{});

    // The tree deployed: "Replier" folds a group, then "Déployer" only is offered.
    EXPECT_FALSE(f.CommandeGroupe(u"Consultation", "CmdPopUpGroupeDeployer"));
    EXPECT_TRUE(f.CommandeGroupe(u"Consultation", "CmdPopUpGroupeReplier"));
    EXPECT_EQ(f.LigneArbre(u"paul"), 0);
    EXPECT_TRUE(f.CommandeGroupe(u"Consultation", "CmdPopUpGroupeDeployer"));
    ASSERT_NE(f.LigneArbre(u"paul"), 0);

    f.Glisser(u"paul", u"Modification");
    EXPECT_EQ(GroupeDe(Consultant), modification) << ToUtf8(DernierMessage());
    EXPECT_TRUE(essaitcp::Attendre([&] { return temoin.Point.Nombre(u"TOrdreModificationAffectationUtilisateur") >= 1; }));
    EXPECT_NE(f.LigneArbre(u"paul"), 0);
    // Onto a row of his own group: nothing.
    f.Glisser(u"paul", u"marie");
    EXPECT_EQ(GroupeDe(Consultant), modification);

    // Into the Administration group: refused by the service for a user who may not be an
    // administrator, and the window does not make one of him on the way.
    TypeUtilisateur u;
    FGestion.Base().Utilisateurs()->LireUtilisateur(Consultant, u);
    u.AdminPotentiel = false;
    FGestion.Base().Utilisateurs()->ModifierArticle(Consultant, u);
    g_messages.clear();
    f.Glisser(u"paul", u"Administration");
    EXPECT_EQ(GroupeDe(Consultant), modification);
    EXPECT_FALSE(g_messages.empty()) << "the refusal is shown";
    FGestion.Base().Utilisateurs()->LireUtilisateur(Consultant, u);
    EXPECT_FALSE(u.AdminPotentiel);

    // The group with users: asked first, naming its users; "no" keeps it and them. (Saying yes
    // needs the user base's transactions, which this fixture's in-memory user base lacks.)
    f.SelectionnerArbre(u"Modification");
    ASSERT_EQ(f.GroupeCourant(), u"Modification");
    g_messages.clear();
    g_reponses = {7};
    f.Supprimer();
    ASSERT_EQ(g_messages.size(), 1u);
    EXPECT_EQ(g_messages[0],
              u"Voulez-vous vraiment supprimer le groupe 'Modification et les utilisateurs affectés à ce groupe'?");
    EXPECT_EQ(Groupe(u"Modification"), modification);
    EXPECT_EQ(GroupeDe(Consultant), modification);
    EXPECT_NE(f.LigneArbre(u"paul"), 0);
}

// A session that may not change the user base: the window offers no command, and the services
// refuse the same changes called from that connection.
TEST_F(AdministrationUtilisateurs, ANonAdministratorsWindowOffersNoCommandAndTheServiceRefuses) {
    TClientServeurEssai& marie = NouveauClient();
    ASSERT_EQ(marie.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    TPiloteFenetreUtilisateurs& f = Ouvrir(marie, false, false);
    EXPECT_FALSE(f.ArbreAvecCommandes());
    f.SelectionnerArbre(u"Consultation");
    ASSERT_TRUE(f.Afficher(1));
    f.SelectionnerArbre(u"Consultation");
    EXPECT_FALSE(f.UtilisateursAvecCommandes());
    EXPECT_TRUE(f.UtilisateurMarque(1, 1)) << "read-only: the users marked in the list's light colour";
    // The drop and the delete key do nothing.
    f.Glisser(u"paul", u"Modification");
    EXPECT_EQ(GroupeDe(Consultant), Groupe(u"Consultation"));

    TServicesAdministrationUtilisateurs services(Source(marie));
    uint32_t numero = 0;
    EXPECT_FALSE(services.CreerGroupe(GA_Modif, u"Pirates", {}, {}, numero));
    EXPECT_NE(services.DernierRefus(), String());
    EXPECT_FALSE(services.ModifierNomGroupe(Groupe(u"Consultation"), u"Pirates"));
    TypeAffectationUtilisateur a;
    const uint32_t affectation = FGestion.Base().Affectations()->LireAffectation(Consultant, Profil, a);
    EXPECT_FALSE(services.ModifierGroupeAffectation(affectation, Groupe(u"Modification")));
    EXPECT_EQ(Groupe(u"Pirates"), 0u);
    EXPECT_NE(Groupe(u"Consultation"), 0u);
    EXPECT_EQ(GroupeDe(Consultant), Groupe(u"Consultation"));
}

// The super user's own password from the administration window: a wrong current password is
// refused and nothing is stored; the right one stores the new password, with which he logs in.
TEST_F(AdministrationUtilisateurs, TheSuperUsersPasswordChangesOnlyWithTheCurrentOne) {
    TypeUtilisateur spr;
    FGestion.Base().Utilisateurs()->LireUtilisateur(SuperUtilisateur, spr);
    spr.MDPModifiable = true;
    FGestion.Base().Utilisateurs()->ModifierArticle(SuperUtilisateur, spr);

    EXPECT_FALSE(ChangerMotDePasseSPREssai(u"pas-le-bon", u"nouveau-mdp1"));
    FGestion.Base().Utilisateurs()->LireUtilisateur(SuperUtilisateur, spr);
    EXPECT_TRUE(spr.MotDePasse.MemeValeurQue(StringView(u"secret")));
    EXPECT_TRUE(MessageVu(u"Mot de passe actuel incorrect !") || MessageVu(u"Mot de passe incorrect"));

    g_messages.clear();
    EXPECT_TRUE(ChangerMotDePasseSPREssai(u"secret", u"nouveau-mdp1")) << ToUtf8(DernierMessage());
    FGestion.Base().Utilisateurs()->LireUtilisateur(SuperUtilisateur, spr);
    EXPECT_TRUE(spr.MotDePasse.MemeValeurQue(StringView(u"nouveau-mdp1")));
    EXPECT_EQ(NouveauClient().SeConnecter(u"SPR", u"secret"), NonAutorise);
    EXPECT_EQ(NouveauClient().SeConnecter(u"SPR", u"nouveau-mdp1"), AutoriseModif);
}

// The summary of a base's users: the copies of users removed from the server show as such; one's
// data transferred to another user and the unused copies deleted go through the copies'
// services, and the base verifier then finds nothing on the copies.
TEST_F(AdministrationUtilisateurs, TheBasesUsersSummaryTransfersAndDeletesThroughTheServices) {
    TBaseXiBrv* b = B.Base();
    // The service of the users' preferences files, as the served base publishes it.
    TServiceInvocable::Creer<TServiceFichierParametreUtilisateur>(B.Liste.get(), B.Couple.Net.get(), b);
    FGestion.Base().Profils()->NumeroProfilCourant = Profil; // the server's profile, whose groups the copies follow
    TXiCopieUtilisateur* copies = b->XiCopieUtilisateur();
    TypeCopieGroupeUtilisateur g{};
    b->XiCopieGroupeUtilisateur()->RemplirArticleDefaut(g);
    g.Nom = u"Modification";
    g.NumeroOriginal = GroupeModification;
    const uint32_t copieGroupe = b->XiCopieGroupeUtilisateur()->CreerArticle(g);
    const auto copie = [&](const String& ANom, uint32_t AOriginal) {
        TypeCopieUtilisateur c{};
        copies->RemplirArticleDefaut(c);
        c.Nom = ANom;
        c.NumeroOriginal = AOriginal;
        c.NumeroCopieGroupe = copieGroupe;
        return copies->CreerArticle(c);
    };
    // Two users copied into the base, then removed from the server.
    using namespace essai_utilisateurs;
    const uint32_t ancien = AjouterUtilisateur(FGestion.Base(), u"ancien", u"Ancien");
    const uint32_t parti = AjouterUtilisateur(FGestion.Base(), u"parti", u"Parti");
    const uint32_t copieMarie = copie(u"Marie", Modificateur);
    const uint32_t copieAncien = copie(u"Ancien", ancien);
    copie(u"Parti", parti);
    FGestion.Base().Utilisateurs()->Supprimer(ancien);
    FGestion.Base().Utilisateurs()->Supprimer(parti);
    // The removed user's room booking right names his copy.
    TypePrecisionDroit p{};
    b->XiPrecisionDroit()->RemplirArticleDefaut(p);
    p.Genre = GPD_ReservationSalleHebdo;
    p.Pour = {GPDP_Utilisateur, copieAncien};
    p.Sur = {GPDS_Salle, B.NouvelleSalle(u"S1", 5001)};
    const uint32_t precision = b->XiPrecisionDroit()->CreerArticle(p);

    // The users' preferences files as the base names them, in a folder of the test's.
    const std::filesystem::path dossier =
        std::filesystem::temp_directory_path() / ("tlx-preferences-" + std::to_string(getpid()));
    std::filesystem::create_directories(dossier);
    std::vector<uint32_t> identsPreferences;
    const auto preferences = [&](uint32_t AIdent) {
        identsPreferences.push_back(AIdent);
        return FromUtf8((dossier / ("u" + std::to_string(AIdent) + ".xcfg")).string());
    };

    TClientServeurEssai& spr = NouveauClient();
    ASSERT_EQ(spr.SeConnecter(u"SPR", u"secret"), AutoriseModif);
    TPiloteFenetreUtilisateurs& f = Ouvrir(spr, true, true, b, preferences);
    ASSERT_TRUE(f.AvecRecapitulatif());
    ASSERT_TRUE(f.Afficher(2));
    EXPECT_EQ(f.LignesRecapitulatif(),
              (std::vector<String>{u"Modification: 1 0", u"Ancien: 0 1", u"Marie: 1 0", u"Parti: 0 0"}));

    // A removed user's line says why it stands out, under the hint cursor; a name that fits its
    // column gives no hint.
    EXPECT_EQ(f.SurvolerCopie(u"Parti"),
              std::make_pair(String(u"Parti existe dans la base alors qu'il n'existe plus en tant qu'utilisateur sur le "
                                    u"serveur."),
                             true));
    EXPECT_EQ(f.SurvolerCopie(u"Marie"), std::make_pair(String(), false));

    // The removed user's data to Marie, confirmed.
    g_messages.clear();
    std::vector<std::string> proposes;
    std::string titre;
    ASSERT_TRUE(f.TransfererCopie(u"Ancien", u"Marie", &proposes, &titre));
    EXPECT_EQ(titre, "Remplacement d'utilisateur référencé");
    EXPECT_EQ(proposes, std::vector<std::string>{"Marie"}) << "the users still on the server";
    ASSERT_EQ(g_messages.size(), 1u);
    EXPECT_EQ(g_messages[0], u"Confirmez-vous le transfert des références dans la base de Ancien à Marie ?");
    b->XiPrecisionDroit()->LireArticle(precision, p);
    EXPECT_EQ(p.Pour.NumeroPour, copieMarie);
    EXPECT_EQ(f.LignesRecapitulatif(),
              (std::vector<String>{u"Modification: 1 0", u"Ancien: 0 0", u"Marie: 1 1", u"Parti: 0 0"}));

    // The unused copies deleted, each confirmed; a referenced one cannot be.
    f.SupprimerCopie(u"Marie");
    EXPECT_TRUE(copies->Existe(copieMarie));
    f.SupprimerCopie(u"Ancien");
    f.SupprimerCopie(u"Parti");
    EXPECT_EQ(f.LignesRecapitulatif(), (std::vector<String>{u"Modification: 1 0", u"Marie: 1 1"}));
    EXPECT_EQ(copies->NombreArticles(), 1u);

    // Her preferences reset through the base's service, which finds no file of hers.
    g_messages.clear();
    ASSERT_TRUE(f.ReinitialiserPreferences(u"Marie"));
    EXPECT_EQ(g_messages, (std::vector<String>{u"Cet utilisateur n'a pas de fichier de préférences"}));

    // Her preferences file seen in the file manager: none yet, then its folder; not offered for
    // two lines.
    std::vector<std::string> montres;
    g_messages.clear();
    ASSERT_TRUE(f.VoirPreferences(u"Marie", montres));
    EXPECT_EQ(g_messages, (std::vector<String>{u"Cet utilisateur n'a pas de fichier de préférences"}));
    EXPECT_TRUE(montres.empty());
    TypeUtilisateur marie;
    ASSERT_TRUE(FGestion.Base().Utilisateurs()->LireUtilisateur(Modificateur, marie));
    EXPECT_EQ(identsPreferences, std::vector<uint32_t>{marie.Ident}) << "her file, by her Ident on the server";
    std::ofstream(dossier / ("u" + std::to_string(marie.Ident) + ".xcfg")) << "<preferences/>";
    g_messages.clear();
    ASSERT_TRUE(f.VoirPreferences(u"Marie", montres));
    EXPECT_EQ(g_messages, std::vector<String>{});
    EXPECT_EQ(montres, std::vector<std::string>{dossier.string()});
    EXPECT_FALSE(f.VoirPreferences(u"Marie", montres, u"Modification")) << "with two lines selected";
    std::filesystem::remove_all(dossier);
    EXPECT_EQ(VerifierTableEssai<TVerificateurCopieUtilisateur>(b, copies, false), String());
}

// A display is not changed while a cell is being typed in (the entry is ended, taken); a frame that cannot be built (no
// default server profile) leaves the window empty, and "Fermer" still closes it.
TEST_F(AdministrationUtilisateurs, TheDisplayStaysDuringAnEntryAndAWindowWithoutFrameCloses) {
    TClientServeurEssai& spr = NouveauClient();
    ASSERT_EQ(spr.SeConnecter(u"SPR", u"secret"), AutoriseModif);
    TPiloteFenetreUtilisateurs& f = Ouvrir(spr, true, true);
    bool saisieFinie = false;
    EXPECT_FALSE(f.ChangerAffichagePendantSaisie(u"Modification", 1, saisieFinie));
    EXPECT_TRUE(saisieFinie) << "the entry ended, taken, by the refused switch";
    EXPECT_EQ(f.AffichageActif(), 0);
    EXPECT_TRUE(f.Afficher(1)) << "once the entry is over";

    Fenetre.reset();
    Administration = new TAdministrationEssai(&FGestion.Base(), true, true);
    Administration->Profil = u"Inconnu";
    Fenetre = std::make_unique<TPiloteFenetreUtilisateurs>(&FGestion.Base(), Administration.get(), Source(spr));
    EXPECT_FALSE(Fenetre->AvecFrame());
    ASSERT_TRUE(Fenetre->Visible());
    Fenetre->Fermer();
    EXPECT_FALSE(Fenetre->Visible());
}

// A group's automatic disconnection: the check box and the delay in minutes, stored in seconds
// through the groups' service; a delay of 0 is not stored.
TEST_F(AdministrationUtilisateurs, AGroupsAutomaticDisconnectionIsStoredInSeconds) {
    TClientServeurEssai& spr = NouveauClient();
    ASSERT_EQ(spr.SeConnecter(u"SPR", u"secret"), AutoriseModif);
    TPiloteFenetreUtilisateurs& f = Ouvrir(spr, true, true);
    f.SelectionnerArbre(u"Consultation");
    ASSERT_EQ(f.GroupeCourant(), u"Consultation");
    const uint32_t consultation = Groupe(u"Consultation");
    TypeGroupeUtilisateurs g;
    FGestion.Base().Groupes()->LireGroupeUtilisateurs(consultation, g);
    ASSERT_FALSE(g.DeconnexionAuto);
    const uint32_t delai = g.DelaiDeconnexion;

    f.CliquerDeconnexion();
    FGestion.Base().Groupes()->LireGroupeUtilisateurs(consultation, g);
    EXPECT_TRUE(g.DeconnexionAuto);
    EXPECT_EQ(g.DelaiDeconnexion, delai);
    f.SaisirDelai(u"20");
    FGestion.Base().Groupes()->LireGroupeUtilisateurs(consultation, g);
    EXPECT_EQ(g.DelaiDeconnexion, 1200u);
    f.SaisirDelai(u"0", true);
    FGestion.Base().Groupes()->LireGroupeUtilisateurs(consultation, g);
    EXPECT_EQ(g.DelaiDeconnexion, 1200u) << "not stored";
}

// The type cell toggles MODIF and CONSULT once confirmed, through the groups' service; an
// administration group keeps its kind.
TEST_F(AdministrationUtilisateurs, TheTypeCellTogglesModifAndConsultOnceConfirmed) {
    TClientServeurEssai& spr = NouveauClient();
    ASSERT_EQ(spr.SeConnecter(u"SPR", u"secret"), AutoriseModif);
    TPiloteFenetreUtilisateurs& f = Ouvrir(spr, true, true);
    const auto genre = [&](const String& ANom) {
        TypeGroupeUtilisateurs g;
        FGestion.Base().Groupes()->LireGroupeUtilisateurs(Groupe(ANom), g);
        return g.Autorisations;
    };
    g_messages.clear();
    g_reponses = {7};
    f.BasculerType(u"Modification");
    EXPECT_EQ(g_messages, (std::vector<String>{u"Le groupe Modification passera en consultation et ses autorisations "
                                               u"redeviendront celles du modèle de ce type de groupe.\r\n"
                                               u"Confirmez-vous cette modification ?"}));
    EXPECT_EQ(genre(u"Modification"), GA_Modif) << "answered no";
    f.BasculerType(u"Modification");
    EXPECT_EQ(genre(u"Modification"), GA_Consult);
    f.BasculerType(u"Modification");
    EXPECT_EQ(genre(u"Modification"), GA_Modif);
    g_messages.clear();
    f.BasculerType(u"Administration");
    EXPECT_EQ(genre(u"Administration"), GA_Admin);
}

} // namespace

TLX_CLASS_IMPL(TAdministrationEssai)

// A name or a password validated with Enter goes on to the next user's, and stops past the last;
// a dragged user's ghost names his group and login.
TEST_F(AdministrationUtilisateurs, ANameOrAPasswordEnteredGoesOnToTheNextUsers) {
    TClientServeurEssai& spr = NouveauClient();
    ASSERT_EQ(spr.SeConnecter(u"SPR", u"secret"), AutoriseModif);
    TPiloteFenetreUtilisateurs& f = Ouvrir(spr, true, true);
    f.CreerGroupe(u"Surveillants");
    ASSERT_TRUE(f.Afficher(1));
    f.SelectionnerArbre(u"Surveillants");
    f.CreerUtilisateur(u"adupont", u"Dupont");
    f.CreerUtilisateur(u"bmartin", u"Martin");
    const uint32_t dupont = FGestion.Base().Utilisateurs()->ChercherParLoginTexte(u"adupont");
    const uint32_t martin = FGestion.Base().Utilisateurs()->ChercherParLoginTexte(u"bmartin");
    ASSERT_NE(dupont, 0u);
    ASSERT_NE(martin, 0u);
    ASSERT_EQ(f.LigneUtilisateur(u"bmartin"), 2);
    EXPECT_EQ(f.FantomeUtilisateur(2), u"Surveillants - bmartin") << "the dragged row's ghost";
    EXPECT_FALSE(f.UtilisateurMarque(1, 1)) << "a user who may be changed is not marked";

    f.ModifierUtilisateur(1, 1, {u"Durand", u"Moreau"});
    TypeUtilisateur u;
    FGestion.Base().Utilisateurs()->LireUtilisateur(dupont, u);
    EXPECT_EQ(u.Nom, u"Durand");
    FGestion.Base().Utilisateurs()->LireUtilisateur(martin, u);
    EXPECT_EQ(u.Nom, u"Moreau") << "the second user's name edited next";

    f.ModifierUtilisateur(2, 1, {u"motdepasse1", u"motdepasse2"});
    EXPECT_EQ(NouveauClient().SeConnecter(u"adupont", u"motdepasse1"), AutoriseModif);
    EXPECT_EQ(NouveauClient().SeConnecter(u"bmartin", u"motdepasse2"), AutoriseModif);

    // The columns fill the list's width, wider or narrower than their first widths (160, 200,
    // 120, 20): wider, each in turn by its first width over the total as it then stands.
    int totale = 0;
    const std::vector<int> larges = f.LargeursUtilisateurs(1100, totale);
    EXPECT_EQ(totale, 1100);
    ASSERT_EQ(larges.size(), 4u);
    EXPECT_GT(larges[0], 300);
    EXPECT_LT(larges[1], 2 * 200) << "measured again after the login's column grew";
    const std::vector<int> etroites = f.LargeursUtilisateurs(400, totale);
    EXPECT_EQ(totale, 400);
    EXPECT_EQ(etroites[3], 20) << "the lock column stays in sight";
}

// The users' page of the main window works as the window of its own: a user made there, given a
// password, logs in from a client.
TEST_F(AdministrationUtilisateurs, AUserMadeOnTheMainWindowsUsersPageLogsIn) {
    TClientServeurEssai& spr = NouveauClient();
    ASSERT_EQ(spr.SeConnecter(u"SPR", u"secret"), AutoriseModif);
    TPiloteFenetreUtilisateurs& f = OuvrirPage(spr);
    f.CreerGroupe(u"Surveillants");
    ASSERT_NE(Groupe(u"Surveillants"), 0u) << ToUtf8(DernierMessage());
    ASSERT_TRUE(f.Afficher(1));
    f.SelectionnerArbre(u"Surveillants");
    f.CreerUtilisateur(u"jdupont", u"Dupont");
    const uint32_t jdupont = FGestion.Base().Utilisateurs()->ChercherParLoginTexte(u"jdupont");
    ASSERT_NE(jdupont, 0u) << ToUtf8(DernierMessage());
    EXPECT_EQ(GroupeDe(jdupont), Groupe(u"Surveillants"));
    ASSERT_EQ(f.LigneUtilisateur(u"jdupont"), 1);
    f.ModifierUtilisateur(2, 1, {u"motdepasse1"});

    EXPECT_EQ(NouveauClient().SeConnecter(u"jdupont", u"motdepasse1"), AutoriseModif);
    EXPECT_EQ(NouveauClient().SeConnecter(u"jdupont", u"autre-mot"), NonAutorise);
}

// A login the server refuses where the window's own search lets it through (its key cannot tell
// it from another account's) is said with the server's reason, at creation as at a change; the
// window only beeped, or kept the former login without a word. A user made has no usable
// password until one is given; a password's length is counted as it is kept.
TEST_F(AdministrationUtilisateurs, ALoginTheServerRefusesIsSaidWithItsReasonAndAPasswordCountsAsKept) {
    TClientServeurEssai& spr = NouveauClient();
    ASSERT_EQ(spr.SeConnecter(u"SPR", u"secret"), AutoriseModif);
    TPiloteFenetreUtilisateurs& f = Ouvrir(spr, true, true);
    f.CreerGroupe(u"Surveillants");
    ASSERT_TRUE(f.Afficher(1));
    f.SelectionnerArbre(u"Surveillants");
    f.CreerUtilisateur(u"иван", u"Иванов");
    ASSERT_NE(FGestion.Base().Utilisateurs()->ChercherParLoginTexte(u"иван"), 0u) << ToUtf8(DernierMessage());
    const size_t avant = FGestion.Base().Utilisateurs()->NombreArticles();

    using services_utilisateurs_messages::SLoginIndistinct;
    g_messages.clear();
    f.CreerUtilisateur(u"петр", u"Петров");
    EXPECT_EQ(FGestion.Base().Utilisateurs()->NombreArticles(), avant) << "nobody created";
    EXPECT_TRUE(MessageVu(SLoginIndistinct)) << ToUtf8(DernierMessage());

    f.CreerUtilisateur(u"jdupont", u"Dupont");
    const uint32_t jdupont = FGestion.Base().Utilisateurs()->ChercherParLoginTexte(u"jdupont");
    ASSERT_NE(jdupont, 0u);
    // Made, no password given yet: nobody logs in under his login (an empty password did).
    EXPECT_EQ(NouveauClient().SeConnecter(u"jdupont", u""), NonAutorise);
    g_messages.clear();
    f.ModifierUtilisateur(0, f.LigneUtilisateur(u"jdupont"), {u"петр"});
    EXPECT_EQ(FGestion.Base().Utilisateurs()->ChercherParLoginTexte(u"jdupont"), jdupont) << "the former login kept";
    EXPECT_TRUE(MessageVu(SLoginIndistinct)) << ToUtf8(DernierMessage());

    // Spaces at the ends are no part of a password (they are cut when it is enciphered): seven
    // characters between them are too few. One with accents and inner spaces, typed in the
    // window, is the one a client logs in with.
    g_messages.clear();
    f.ModifierUtilisateur(2, f.LigneUtilisateur(u"jdupont"), {u" 1234567 ", u"Été à l'île"});
    EXPECT_TRUE(MessageVu(u"Le mot de passe doit comporter au moins 8 caractères !"));
    EXPECT_EQ(NouveauClient().SeConnecter(u"jdupont", u"1234567"), NonAutorise);
    EXPECT_EQ(NouveauClient().SeConnecter(u"jdupont", u"Été à l'île"), AutoriseModif);
    EXPECT_EQ(NouveauClient().SeConnecter(u"jdupont", u"ete a l'ile"), NonAutorise);
}
