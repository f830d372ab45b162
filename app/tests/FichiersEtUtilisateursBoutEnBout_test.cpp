// The real server stores the files of the bases it serves and lets an administrator run its
// user base from a client, both through the project's client-side classes:
// - a document of the establishment, a letter template and an import report, each with its file,
//   are stored under the server's data folder (the store's root open to the server's account
//   alone) and read back by another client; a name climbing out of the store or an absolute one
//   is refused with nothing written;
// - the super user, through the user base's published list, creates a consulting group and a
//   user in it; that user logs in and is refused a change;
// - a user deleted, or whose group is lowered, loses his rights on his open connection at once,
//   and only administrators are told of the users' enciphered logins and passwords.

#include "app/tests/ServeurReel.h"
#include "data/settings/FluxSerialisable.h"
#include "declarations/family/ServicesFamille.h"
#include "declarations/lessonbook/ServicesCahierDeTexte.h"
#include "declarations/lessonbook/ServicesDocumentsJoints.h"
#include "declarations/pupils/ServiceEleve.h"
#include "foundation/crypto/LoginChiffre.h"
#include "server/core/AdmissionOrdres.h"
#include "services/documents/ServiceRapportDImport.h"
#include "transport/users/OrdresBaseUtilisateurs.h"
#include "users/AccesBaseUtilisateurs.h"
#include "users/ServicesBaseUtilisateurs.h"

using namespace essai_reel;

namespace {

std::unique_ptr<TFluxSerialisable> FluxBoutEnBout(const std::string& AContenu) {
    auto flux = std::make_unique<TFluxSerialisable>();
    flux->WriteBuffer(AContenu.data(), int32_t(AContenu.size()));
    flux->SetPosition(0);
    return flux;
}

// The stream a call answered, read and freed.
std::string ContenuBoutEnBout(TFluxSerialisable* AFlux) {
    std::unique_ptr<TFluxSerialisable> garde(AFlux);
    if (!AFlux) return "(none)";
    std::string s(size_t(AFlux->Size()), '\0');
    AFlux->SetPosition(0);
    if (!s.empty()) AFlux->ReadBuffer(s.data(), int32_t(s.size()));
    return s;
}

// The files under the folder whose name holds ATexte.
size_t FichiersNommes(const fs::path& ADossier, const std::string& ATexte) {
    size_t n = 0;
    std::error_code erreur;
    for (auto it = fs::recursive_directory_iterator(ADossier, erreur); it != fs::recursive_directory_iterator(); ++it)
        if (it->path().filename().string().find(ATexte) != std::string::npos) ++n;
    return n;
}

constexpr int32_t cInterlocuteurBaseUtilisateurs = 8;

} // namespace

TEST_F(ServeurBoutEnBout, DocumentsLettersAndReportsKeepTheirFilesUnderTheDataFolder) {
    TProcessusServeurBoutEnBout serveur(Dossier);
    ASSERT_EQ(serveur.Ligne(), LigneEnService());
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"SPR", FromUtf8(cMotDePasseBoutEnBout), DemandeModif), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"SPR", FromUtf8(cMotDePasseBoutEnBout), DemandeConsult), AutoriseConsult);
    // It takes the base, as a client does, and so receives its commits.
    EXPECT_FALSE(TTransfertsBoutEnBout(autre).Telecharger(std::make_unique<TInfosProductionFluxNetBase>()).empty());
    const TGUID liste = ServiceDistant<IServiceBasePubliee>(auteur, TGUID{})->IdentifiantReseauBasePubliee();
    ComPtr<IServiceDocJointEtablissement> documents = ServiceDistant<IServiceDocJointEtablissement>(auteur, liste);
    ComPtr<IServiceLettreType> lettres = ServiceDistant<IServiceLettreType>(auteur, liste);
    ComPtr<IServiceRapportDImport> rapports = ServiceDistant<IServiceRapportDImport>(auteur, liste);
    auto lettre = [&](const String& ANom, uint32_t& ANumero) {
        lettres->Creer(ANom, FluxBoutEnBout("modèle").get(), OCLT_Utilisateur, u"Absences", CM_Absence, 0, 0,
                       EncodeDate(2025, 9, 1), GIM_Responsable, GIM_Eleve, false, TypeProduitsMessage{PVQ_TLX}, {},
                       ANumero);
    };

    uint32_t document = 0, modele = 0, rapport = 0;
    documents->CreerPieceJointe(u"", u"Menu.pdf", FluxBoutEnBout("menu").get(), document);
    lettre(u"Absences.COU", modele);
    rapports->Creer(u"Import", EncodeDate(2025, 9, 2), 0, FluxBoutEnBout("<rapport/>").get(),
                    TypeProduitsMessage{PVQ_TLX}, rapport);
    EXPECT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == 3; })) << "one commit each";

    TFluxSerialisable* lu = nullptr;
    ServiceDistant<IServiceDocJointEtablissementServeur>(autre, liste)->RecupererSurLeClient(document, lu);
    EXPECT_EQ(ContenuBoutEnBout(lu), "menu");
    lu = nullptr;
    ServiceDistant<IServiceLettreTypeServeur>(autre, liste)->RecupererStreamFichier(modele, lu);
    EXPECT_EQ(ContenuBoutEnBout(lu), "modèle");
    lu = nullptr;
    ServiceDistant<IServiceRapportDImport>(autre, liste)->RecupererStreamFichier(rapport, lu);
    EXPECT_EQ(ContenuBoutEnBout(lu), "<rapport/>");

    const fs::path racine = DossierDonnees() / "FichiersExternes";
    EXPECT_TRUE(fs::is_regular_file(racine / "DocJointEtablissement" / "Menu.pdf"));
    EXPECT_EQ(FichiersNommes(racine, "Absences"), 1u) << "the template's file";
    EXPECT_EQ(FichiersNommes(racine, "Import"), 1u) << "the report's file";
    EXPECT_EQ(fs::status(racine).permissions() & fs::perms::all, fs::perms::owner_all) << "the server's account alone";
    // So is everything in it, whatever the umask the server runs under.
    size_t dossiers = 0, fichiers = 0;
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(racine)) {
        const fs::perms droits = fs::symlink_status(e.path()).permissions() & fs::perms::all;
        if (e.is_directory()) {
            ++dossiers;
            EXPECT_EQ(droits, fs::perms::owner_all) << e.path();
        } else {
            ++fichiers;
            EXPECT_EQ(droits, fs::perms::owner_read | fs::perms::owner_write) << e.path();
        }
    }
    EXPECT_GE(dossiers, 3u) << "the kinds' folders";
    EXPECT_GE(fichiers, 3u);

    // Names that would leave the store, or name a file elsewhere: refused, nothing written.
    const std::string ailleurs = (Dossier / "Evasion").string();
    struct TCas {
        const char* Libelle;
        std::function<void()> Appel;
    };
    uint32_t refuse = 0;
    const TCas cas[] = {
        {"a document climbing out", [&] { documents->CreerPieceJointe(u"", u"../../Evasion.pdf", FluxBoutEnBout("x").get(), refuse); }},
        {"a document named absolutely",
         [&] { documents->CreerPieceJointe(u"", FromUtf8(ailleurs + ".pdf"), FluxBoutEnBout("x").get(), refuse); }},
        {"a template climbing out", [&] { lettre(u"../../Evasion.COU", refuse); }},
        {"a template named absolutely", [&] { lettre(FromUtf8(ailleurs + ".COU"), refuse); }},
        {"a report climbing out",
         [&] { rapports->Creer(u"../../Evasion", EncodeDate(2025, 9, 2), 0, FluxBoutEnBout("x").get(), {PVQ_TLX}, refuse); }},
        {"a report named absolutely",
         [&] { rapports->Creer(FromUtf8(ailleurs), EncodeDate(2025, 9, 2), 0, FluxBoutEnBout("x").get(), {PVQ_TLX}, refuse); }},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Libelle);
        EXPECT_FALSE(MessageDuRefus(c.Appel).empty());
    }
    essaitcp::Traiter(50);
    EXPECT_EQ(Notifications(autre), 3u) << "the refusals committed nothing";
    EXPECT_EQ(FichiersNommes(Dossier, "Evasion"), 0u) << "no file written";

    documents = nullptr;
    lettres = nullptr;
    rapports = nullptr;
    Proxies.clear();
    Clients.clear();
    EXPECT_EQ(serveur.Arreter(), 0);
}

TEST_F(ServeurBoutEnBout, AnAdministratorMakesAConsultingUserWhoMayChangeNothing) {
    TProcessusServeurBoutEnBout serveur(Dossier);
    ASSERT_EQ(serveur.Ligne(), LigneEnService());
    TClientServeurEssai& spr = NouveauClient();
    ASSERT_EQ(spr.SeConnecter(u"SPR", FromUtf8(cMotDePasseBoutEnBout), DemandeModif), AutoriseModif);
    const TGUID utilisateurs =
        ServiceDistant<IServiceBasePubliee>(spr, TGUID{}, nullptr, cInterlocuteurBaseUtilisateurs)->IdentifiantReseauBasePubliee();
    ASSERT_NE(utilisateurs, TGUID{}) << "the user base's list is published";
    auto service = [&]<class I>(std::type_identity<I>) {
        return ServiceDistant<I>(spr, utilisateurs, nullptr, cInterlocuteurBaseUtilisateurs);
    };

    uint32_t groupe = 0, utilisateur = 0, affectation = 0;
    service(std::type_identity<IServiceGroupeUtilisateurs>{})->Creer(GA_Consult, u"Lecteurs", {}, {}, groupe);
    TypeLoginChiffre login;
    login.DeChaine(u"lecteur");
    ComPtr<IServiceUtilisateur> comptes = service(std::type_identity<IServiceUtilisateur>{});
    comptes->Creer(u"", u"Lecteur", u"Léo", login, GU_Standard, utilisateur);
    TypeMotDePasseChiffre motDePasse;
    motDePasse.DeChaine(u"mot-de-passe-du-lecteur");
    comptes->ModifierMotDePasse(utilisateur, motDePasse);
    // The server's only profile, the first the user base made.
    service(std::type_identity<IServiceAffectationUtilisateur>{})->Creer(1, utilisateur, groupe, affectation);
    EXPECT_NE(affectation, 0u);

    TClientServeurEssai& lecteur = NouveauClient();
    EXPECT_EQ(lecteur.SeConnecter(u"lecteur", u"mot-de-passe-du-lecteur", DemandeConsult), AutoriseConsult);
    TClientServeurEssai& temoin = NouveauClient();
    ASSERT_EQ(temoin.SeConnecter(u"SPR", FromUtf8(cMotDePasseBoutEnBout), DemandeConsult), AutoriseConsult);
    EXPECT_FALSE(TTransfertsBoutEnBout(temoin).Telecharger(std::make_unique<TInfosProductionFluxNetBase>()).empty());
    essaitcp::Traiter(50);
    const size_t vues = Notifications(temoin);
    const TGUID liste = ServiceDistant<IServiceBasePubliee>(lecteur, TGUID{})->IdentifiantReseauBasePubliee();
    uint32_t eleve = 0;
    EXPECT_FALSE(MessageDuRefus([&] {
                     ServiceDistant<IServiceEleve>(lecteur, liste)->Creer(u"Martin", u"Léa", TDateTime(40000), eleve);
                 }).empty())
        << "a change of the school base";
    EXPECT_FALSE(MessageDuRefus([&] {
                     ServiceDistant<IServiceUtilisateur>(lecteur, utilisateurs, nullptr, cInterlocuteurBaseUtilisateurs)
                         ->ModifierNom(utilisateur, u"Pirate");
                 }).empty())
        << "a change of the user base";
    essaitcp::Traiter(50);
    EXPECT_EQ(Notifications(temoin), vues) << "nothing committed";

    comptes = nullptr;
    Proxies.clear();
    Clients.clear();
    EXPECT_EQ(serveur.Arreter(), 0);
}

namespace {

// Whether the bytes hold the text, in UTF-8 or UTF-16.
bool OctetsContiennent(const TBytes& AOctets, const String& ATexte) {
    const std::string utf8 = ToUtf8(ATexte);
    std::string utf16;
    for (char16_t c : ATexte) {
        utf16 += char(c & 0xFF);
        utf16 += char(c >> 8);
    }
    const std::string octets(AOctets.begin(), AOctets.end());
    return octets.find(utf8) != std::string::npos || octets.find(utf16) != std::string::npos;
}

// The user-base changes of users a client received, kept with their bytes.
std::vector<TBytes> ChangementsUtilisateurs(const TClientServeurEssai& AClient) {
    std::vector<TBytes> r;
    for (const auto& [nom, octets] : AClient.Point.OctetsGardes)
        if (nom == TOrdreModificationUtilisateur::ClassInfo.Name) r.push_back(octets);
    return r;
}

} // namespace

// Rights follow the user base at once: a user deleted, or whose group was lowered to
// consultation, is refused his next change on the connection he opened before, and nothing of it
// reaches the other clients. The user rows the clients
// are told of carry the enciphered login and password to the administrators only.
TEST_F(ServeurBoutEnBout, RightsFollowTheUserBaseAtOnceAndLoginSecretsGoToAdministratorsOnly) {
    TProcessusServeurBoutEnBout serveur(Dossier);
    ASSERT_EQ(serveur.Ligne(), LigneEnService());
    TClientServeurEssai& spr = NouveauClient();
    ASSERT_EQ(spr.SeConnecter(u"SPR", FromUtf8(cMotDePasseBoutEnBout), DemandeModif), AutoriseModif);
    const TGUID utilisateurs =
        ServiceDistant<IServiceBasePubliee>(spr, TGUID{}, nullptr, cInterlocuteurBaseUtilisateurs)->IdentifiantReseauBasePubliee();
    auto service = [&]<class I>(std::type_identity<I>) {
        return ServiceDistant<I>(spr, utilisateurs, nullptr, cInterlocuteurBaseUtilisateurs);
    };
    ComPtr<IServiceGroupeUtilisateurs> groupes = service(std::type_identity<IServiceGroupeUtilisateurs>{});
    ComPtr<IServiceUtilisateur> comptes = service(std::type_identity<IServiceUtilisateur>{});
    ComPtr<IServiceAffectationUtilisateur> affectations = service(std::type_identity<IServiceAffectationUtilisateur>{});
    uint32_t redacteurs = 0, lecteurs = 0;
    groupes->Creer(GA_Modif, u"Rédacteurs", {}, {}, redacteurs);
    groupes->Creer(GA_Consult, u"Lecteurs", {}, {}, lecteurs);
    // A user of the group on the server's only profile, with his password.
    auto compte = [&](const String& ALogin, uint32_t AGroupe) {
        TypeLoginChiffre login;
        login.DeChaine(ALogin);
        uint32_t numero = 0, affectation = 0;
        comptes->Creer(u"", ALogin, u"", login, GU_Standard, numero);
        TypeMotDePasseChiffre motDePasse;
        motDePasse.DeChaine(u"mdp-" + ALogin);
        comptes->ModifierMotDePasse(numero, motDePasse);
        affectations->Creer(1, numero, AGroupe, affectation);
        return numero;
    };
    const uint32_t supprime = compte(u"redacteur-supprime", redacteurs);
    compte(u"redacteur-abaisse", redacteurs);
    compte(u"lecteur", lecteurs);

    TClientServeurEssai& deSupprime = NouveauClient();
    TClientServeurEssai& dAbaisse = NouveauClient();
    TClientServeurEssai& lecteur = NouveauClient();
    TClientServeurEssai& temoin = NouveauClient();
    ASSERT_EQ(deSupprime.SeConnecter(u"redacteur-supprime", u"mdp-redacteur-supprime", DemandeModif), AutoriseModif);
    ASSERT_EQ(dAbaisse.SeConnecter(u"redacteur-abaisse", u"mdp-redacteur-abaisse", DemandeModif), AutoriseModif);
    ASSERT_EQ(lecteur.SeConnecter(u"lecteur", u"mdp-lecteur", DemandeConsult), AutoriseConsult);
    ASSERT_EQ(temoin.SeConnecter(u"SPR", FromUtf8(cMotDePasseBoutEnBout), DemandeConsult), AutoriseConsult);
    EXPECT_FALSE(TTransfertsBoutEnBout(temoin).Telecharger(std::make_unique<TInfosProductionFluxNetBase>()).empty());
    const TGUID liste = ServiceDistant<IServiceBasePubliee>(spr, TGUID{})->IdentifiantReseauBasePubliee();
    auto creerEleve = [&](TClientServeurEssai& AClient, const String& ANom) {
        return MessageDuRefus([&] {
            uint32_t eleve = 0;
            ServiceDistant<IServiceEleve>(AClient, liste)->Creer(ANom, u"Léa", TDateTime(40000), eleve);
        });
    };
    EXPECT_EQ(ToUtf8(creerEleve(deSupprime, u"Avant")), "");
    EXPECT_EQ(ToUtf8(creerEleve(dAbaisse, u"Avant aussi")), "");
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(temoin) >= 2; }));

    // A user made and given a password: the consulting client is told of him without secret,
    // the administrator with them.
    for (TClientServeurEssai* c : {&spr, &lecteur}) c->Point.OrdresGardes.push_back(TOrdreModificationUtilisateur::ClassInfo.Name);
    TypeLoginChiffre login;
    login.DeChaine(u"nouveau");
    TypeMotDePasseChiffre motDePasse;
    motDePasse.DeChaine(u"secret-du-nouveau");
    uint32_t nouveau = 0;
    comptes->Creer(u"", u"Nouveau", u"", login, GU_Standard, nouveau);
    comptes->ModifierMotDePasse(nouveau, motDePasse);
    ASSERT_TRUE(essaitcp::Attendre([&] {
        return ChangementsUtilisateurs(lecteur).size() >= 2 && ChangementsUtilisateurs(spr).size() >= 2;
    }));
    for (const TBytes& o : ChangementsUtilisateurs(lecteur)) {
        EXPECT_FALSE(OctetsContiennent(o, login.EnChaineHexa())) << "the enciphered login";
        EXPECT_FALSE(OctetsContiennent(o, motDePasse.EnChaineHexa())) << "the enciphered password";
        EXPECT_TRUE(OctetsContiennent(o, u"Nouveau")) << "the row itself";
    }
    EXPECT_TRUE(OctetsContiennent(ChangementsUtilisateurs(spr).front(), login.EnChaineHexa()));
    EXPECT_TRUE(OctetsContiennent(ChangementsUtilisateurs(spr).back(), motDePasse.EnChaineHexa()));

    // Deleted, and lowered to consultation: refused at once, nothing committed.
    comptes->Supprimer(supprime);
    groupes->ModifierAutorisations(redacteurs, GA_Consult);
    // The base's copies of the users follow, in commits of their own.
    essaitcp::Traiter(100);
    const size_t vues = Notifications(temoin);
    EXPECT_FALSE(creerEleve(deSupprime, u"Après suppression").empty());
    EXPECT_EQ(creerEleve(dAbaisse, u"Après abaissement"), String(SDroitsInsuffisants));
    essaitcp::Traiter(100);
    EXPECT_EQ(Notifications(temoin), vues) << "nothing reached the other clients";
    // The administrator still administers the users.
    EXPECT_EQ(ToUtf8(MessageDuRefus([&] { comptes->ModifierNom(nouveau, u"Renommé"); })), "");

    groupes = nullptr;
    comptes = nullptr;
    affectations = nullptr;
    Proxies.clear();
    Clients.clear();
    EXPECT_EQ(serveur.Arreter(), 0);
}
