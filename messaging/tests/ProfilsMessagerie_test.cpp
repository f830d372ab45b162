// The messaging profiles through the server's interlocutor 8, over real connections with
// clients made of the project's client-side classes, kept in the application parameters file:
// an administrator adds, renames and deletes, the others read; refusals change nothing; an
// older section is read and rewritten in the current form; the profiles outlive a restart.

#include "foundation/crypto/Chiffrement.h"
#include "foundation/crypto/Hexa.h"
#include "messaging/GestionProfilsMessagerie.h"
#include "messaging/ParametresSmtp.h"
#include "server/application/PersistanceParametresApplicatif.h"
#include "server/application/RecuperateurConfiguration.h"
#include "server/application/tests/EssaiApplication.h"
#include "server/core/AdmissionOrdres.h"
#include "server/core/tests/ServeurEssai.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

TLX_SERVICE_IMPL(IServiceEssaiServeur)
TLX_CLASS_IMPL(essai_serveur::TServiceEssaiServeur)
TLX_CLASS_IMPL(TGestionBaseUtilisateursEssai)

using namespace essai_serveur;

namespace {

namespace fs = std::filesystem;

String RefusProfils(const std::function<void()>& AAppel) {
    try {
        AAppel();
    } catch (const Exception& e) {
        return e.Message();
    }
    return String();
}

TypeProfilMessagerie ProfilEssai(const String& ANom, const String& AServeur) {
    TypeProfilMessagerie p;
    p.Identifiant = u"{ignoré}";
    p.Nom = ANom;
    p.Parametres = ParametresSmtpParDefaut();
    p.Parametres.NomServeur = AServeur;
    p.Parametres.PortIpServeur = 587;
    p.Parametres.AvecAuthentification = true;
    p.Parametres.Identifiant.DeChaine(u"compte");
    p.Parametres.MotDePasse.DeChaine(u"mot de passe");
    p.Parametres.TimeOut = 30000;
    // Sender fields are no part of a profile.
    p.Parametres.NomExpediteur = u"Ignoré";
    return p;
}

class ProfilsMessagerie : public ServeurEssai {
protected:
    void SetUp() override {
        ServeurEssai::SetUp();
        Dossier = fs::temp_directory_path() / ("tlx-profils-" + std::to_string(getpid()));
        fs::remove_all(Dossier);
        fs::create_directories(Dossier);
        fs::permissions(Dossier, fs::perms::owner_all, fs::perm_options::replace);
        Fichier = Dossier / "tlxserveur.xcfg";
        Serveur->GestionnaireInterlocuteurs->Ajouter(
            {InterlocuteurProfilsMessagerie},
            ComPtr<IInterlocuteur>(new TInterlocuteurDiffusionTCP(
                                       InterlocuteurProfilsMessagerie, static_cast<ICommuniquantReseau*>(Serveur.get()),
                                       &ListeProfils))
                .get());
    }
    void TearDown() override {
        Clients.clear();
        Arreter();
        ServeurEssai::TearDown();
        fs::remove_all(Dossier);
    }
    // The server's side as the launch makes it: the parameters read from the file, the manager
    // in the locator, the service in interlocutor 8's list.
    void Demarrer() {
        Persistance = new TPersistanceParametresApplicatif(FromUtf8(Fichier.string()), nullptr);
        TSingletonDictionnaireExtensions::AjouterExtension(IPersistanceParametresApplicatif::IID, Persistance.get());
        ComPtr<IGestionProfilsMessagerie> gestion(new TGestionProfilsMessagerie(Persistance.get()));
        TSingletonDictionnaireExtensions::AjouterExtension(IGestionProfilsMessagerie::IID, gestion.get());
        TServiceInvocable::Creer<TServiceProfilsMessagerie>(&ListeProfils, gestion.get());
    }
    // The service, its manager and the parameters in memory go; the file stays.
    void Arreter() {
        Proxies.clear();
        ListeProfils.Vider();
        TSingletonDictionnaireExtensions::SupprimerExtension(IGestionProfilsMessagerie::IID);
        TSingletonDictionnaireExtensions::SupprimerExtension(IPersistanceParametresApplicatif::IID);
        Persistance = nullptr;
    }
    ComPtr<IServiceProfilsMessagerie> Service(TClientServeurEssai& AClient) {
        ComPtr<IInterlocuteur> interlocuteur;
        CreerInterlocuteurClientUnique(InterlocuteurProfilsMessagerie, &AClient.Point, GenreCommunicationTcp,
                                       AClient.Connexion, interlocuteur);
        ComPtr<IInfoServiceInvocable> info(new TInfoServiceInvocableAuto(IServiceProfilsMessagerie::Declaration()));
        ComPtr<IProxyServiceInvocable> proxy(new TProxyGeneriqueServiceInvocable(info.get(), false, -1));
        proxy->SetInvocateur(
            ComPtr<IInvocateurService>(new TInvocateurServiceInterlocuteur(interlocuteur.get(), TGUID{})).get());
        Proxies.push_back(proxy);
        return Supports<IServiceProfilsMessagerie>(proxy);
    }
    TClientServeurEssai& Connecte(const String& ALogin, const String& AMotDePasse, TypeStatutConnection AStatut) {
        TClientServeurEssai& client = NouveauClient();
        EXPECT_EQ(client.SeConnecter(ALogin, AMotDePasse, AStatut), AStatut == DemandeModif ? AutoriseModif : AutoriseConsult);
        return client;
    }
    std::string Contenu() const {
        std::ifstream f(Fichier, std::ios::binary);
        return {std::istreambuf_iterator<char>(f), {}};
    }

    fs::path Dossier, Fichier;
    ComPtr<TPersistanceParametresApplicatif> Persistance;
    TListeProxiesServicesInvocables ListeProfils;
    std::vector<ComPtr<IProxyServiceInvocable>> Proxies;
};

TEST_F(ProfilsMessagerie, AnAdministratorChangesTheProfilesTheOthersReadThem) {
    Demarrer();
    TClientServeurEssai& anne = Connecte(u"anne", u"mdp-anne", DemandeModif);
    TClientServeurEssai& marie = Connecte(u"marie", u"mdp-marie", DemandeModif);
    TClientServeurEssai& paul = Connecte(u"paul", u"mdp-paul", DemandeConsult);
    ComPtr<IServiceProfilsMessagerie> administrateur = Service(anne);
    ComPtr<IServiceProfilsMessagerie> modificateur = Service(marie);
    ComPtr<IServiceProfilsMessagerie> lecteur = Service(paul);

    EXPECT_TRUE(lecteur->RecupererListe().empty());
    administrateur->AjouterProfil(ProfilEssai(u"Académie", u"smtp.ac.example"));
    administrateur->AjouterProfil(ProfilEssai(u"Lycée", u"smtp.lycee.example"));
    TArrayProfilMessagerie liste = lecteur->RecupererListe();
    ASSERT_EQ(liste.size(), 2u);
    const String academie = liste[0].Identifiant;
    EXPECT_EQ(academie.size(), 38u);
    EXPECT_NE(academie, u"{ignoré}");
    EXPECT_EQ(liste[0].Nom, u"Académie");
    EXPECT_EQ(liste[0].Parametres.NomServeur, u"smtp.ac.example");
    EXPECT_EQ(liste[0].Parametres.PortIpServeur, 587);
    EXPECT_EQ(EnClair(liste[0].Parametres.Identifiant), u"compte");
    EXPECT_EQ(EnClair(liste[0].Parametres.MotDePasse), u"mot de passe");
    EXPECT_EQ(liste[1].Nom, u"Lycée");

    // Refusals: a name another profile has in another case; a user who does not administer.
    const std::string avant = Contenu();
    EXPECT_EQ(RefusProfils([&] { administrateur->AjouterProfil(ProfilEssai(u"ACADÉMIE", u"x")); }),
              u"Un profil de messagerie existe déjà avec ce nom (ACADÉMIE)");
    EXPECT_EQ(RefusProfils([&] { administrateur->ModifierProfil(academie, ProfilEssai(u"lycée", u"x")); }),
              u"Un profil de messagerie existe déjà avec ce nom (lycée)");
    for (IServiceProfilsMessagerie* service : {modificateur.get(), lecteur.get()}) {
        EXPECT_EQ(RefusProfils([&] { service->AjouterProfil(ProfilEssai(u"Pirate", u"x")); }), SDroitsInsuffisants);
        EXPECT_EQ(RefusProfils([&] { service->ModifierProfil(academie, ProfilEssai(u"Pirate", u"x")); }),
                  SDroitsInsuffisants);
        EXPECT_EQ(RefusProfils([&] { service->SupprimerProfil(academie); }), SDroitsInsuffisants);
    }
    EXPECT_EQ(Contenu(), avant);
    EXPECT_EQ(modificateur->RecupererListe().size(), 2u);

    // Renamed to its own name, then to another; the identifier stays whatever the profile says.
    administrateur->ModifierProfil(academie, ProfilEssai(u"académie", u"smtp.ac.example"));
    TypeProfilMessagerie rectorat = ProfilEssai(u"Rectorat", u"smtp.rectorat.example");
    rectorat.Parametres.TLSImplicite = true;
    administrateur->ModifierProfil(academie, rectorat);
    liste = modificateur->RecupererListe();
    ASSERT_EQ(liste.size(), 2u);
    EXPECT_EQ(liste[0].Identifiant, academie);
    EXPECT_EQ(liste[0].Nom, u"Rectorat");
    EXPECT_TRUE(liste[0].Parametres.TLSImplicite);

    administrateur->SupprimerProfil(liste[1].Identifiant);
    administrateur->SupprimerProfil(u"{00000000-0000-0000-0000-000000000000}");
    liste = lecteur->RecupererListe();
    ASSERT_EQ(liste.size(), 1u);
    EXPECT_EQ(liste[0].Nom, u"Rectorat");

    // After a restart, the same profiles from the file. A service pointer lives on its proxy:
    // let go of them before the proxies go.
    administrateur = nullptr;
    modificateur = nullptr;
    lecteur = nullptr;
    Clients.clear();
    Arreter();
    Demarrer();
    TClientServeurEssai& zoe = Connecte(u"paul", u"mdp-paul", DemandeConsult);
    const TArrayProfilMessagerie relue = Service(zoe)->RecupererListe();
    ASSERT_EQ(relue.size(), 1u);
    EXPECT_EQ(relue[0].Identifiant, academie);
    EXPECT_EQ(relue[0].Nom, u"Rectorat");
    EXPECT_EQ(relue[0].Parametres.NomServeur, u"smtp.rectorat.example");
    EXPECT_TRUE(relue[0].Parametres.TLSImplicite);
    EXPECT_EQ(relue[0].Parametres.TimeOut, 30000u);
    EXPECT_EQ(EnClair(relue[0].Parametres.MotDePasse), u"mot de passe");
    EXPECT_EQ(relue[0].Parametres.NomExpediteur, u"");
}

TEST_F(ProfilsMessagerie, AnOlderSectionIsReadThenRewrittenInTheCurrentForm) {
    // The older cipher's password under the key the setting gives.
    const uint8_t cle[] = {0xC0, 0xFF, 0xEE};
    const std::u16string clair = u"vieux";
    TBytes octets;
    for (const char16_t c : clair) {
        octets.push_back(uint8_t(c));
        octets.push_back(uint8_t(c >> 8));
    }
    ChiffrerTampon(octets.data(), octets.data(), octets.size(), cle, sizeof cle);
    const std::string ancien = ToUtf8(OctetsEnHexa(octets.data(), octets.size()));
    std::ofstream(Fichier) << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<ROOT VERSION=\"21.0\">"
                              "<Messagerie><CleMotDePasseAncien>C0FFEE</CleMotDePasseAncien></Messagerie>"
                              "<PROFILSMESSAGERIE><PROFIL><IDENTIFIANTPROFIL>{A}</IDENTIFIANTPROFIL><NOM>Ancien</NOM>"
                              "<NOMSERVEUR>smtp.example</NOMSERVEUR><PORTIPSERVEUR>25</PORTIPSERVEUR>"
                              "<AVECAUTHENTIFICATION>TRUE</AVECAUTHENTIFICATION><IDENTIFIANT>Jean</IDENTIFIANT>"
                              "<MOTDEPASSE>" + ancien + "</MOTDEPASSE><TLSIMPLICITE>false</TLSIMPLICITE>"
                              "</PROFIL><PROFIL><IDENTIFIANTPROFIL>{B}</IDENTIFIANTPROFIL><NOM>Sans mot de passe</NOM>"
                              "<PORTIPSERVEUR>99999</PORTIPSERVEUR><MOTDEPASSE>zz</MOTDEPASSE></PROFIL>"
                              "</PROFILSMESSAGERIE></ROOT>\r\n";
    Demarrer();
    TClientServeurEssai& anne = Connecte(u"anne", u"mdp-anne", DemandeModif);
    ComPtr<IServiceProfilsMessagerie> service = Service(anne);
    TArrayProfilMessagerie liste = service->RecupererListe();
    ASSERT_EQ(liste.size(), 2u);
    const TypeParametresSmtp& a = liste[0].Parametres;
    EXPECT_EQ(liste[0].Identifiant, u"{A}");
    EXPECT_TRUE(a.AvecAuthentification);
    EXPECT_EQ(EnClair(a.Identifiant), u"Jean");
    EXPECT_EQ(a.Identifiant.FModeComparaison, 0u);
    EXPECT_EQ(EnClair(a.MotDePasse), u"vieux");
    // Absent or invalid: 0 and false; no time-out element: no time-out.
    EXPECT_EQ(a.TimeOut, 0u);
    EXPECT_FALSE(a.IgnorerStartTls);
    EXPECT_EQ(liste[1].Parametres.PortIpServeur, 0);
    EXPECT_EQ(EnClair(liste[1].Parametres.MotDePasse), u"");

    // Any change writes version 2, each profile's elements in their order.
    service->SupprimerProfil(u"{B}");
    liste = service->RecupererListe();
    ASSERT_EQ(liste.size(), 1u);
    const std::string identifiant = ToUtf8(liste[0].Parametres.Identifiant.EnChaineHexa());
    const std::string motDePasse = ToUtf8(liste[0].Parametres.MotDePasse.EnChaineHexa());
    EXPECT_TRUE(identifiant.ends_with("00000000"));
    EXPECT_EQ(Contenu(), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                         "<ROOT VERSION=\"21.0\">\r\n"
                         "  <Messagerie>\r\n"
                         "    <CleMotDePasseAncien>C0FFEE</CleMotDePasseAncien>\r\n"
                         "  </Messagerie>\r\n"
                         "  <PROFILSMESSAGERIE VERSION=\"2\">\r\n"
                         "    <PROFIL>\r\n"
                         "      <IDENTIFIANTPROFIL>{A}</IDENTIFIANTPROFIL>\r\n"
                         "      <NOM>Ancien</NOM>\r\n"
                         "      <NOMSERVEUR>smtp.example</NOMSERVEUR>\r\n"
                         "      <PORTIPSERVEUR>25</PORTIPSERVEUR>\r\n"
                         "      <AVECAUTHENTIFICATION>true</AVECAUTHENTIFICATION>\r\n"
                         "      <IDENTIFIANT>" + identifiant + "</IDENTIFIANT>\r\n"
                         "      <MOTDEPASSE>" + motDePasse + "</MOTDEPASSE>\r\n"
                         "      <TLSIMPLICITE>false</TLSIMPLICITE>\r\n"
                         "      <IGNORERSTARTTLS>false</IGNORERSTARTTLS>\r\n"
                         "      <TIMEOUT>0</TIMEOUT>\r\n"
                         "    </PROFIL>\r\n"
                         "  </PROFILSMESSAGERIE>\r\n"
                         "</ROOT>\r\n");
    service = nullptr;
    Clients.clear();
    Arreter();
    Demarrer();
    TClientServeurEssai& paul = Connecte(u"paul", u"mdp-paul", DemandeConsult);
    liste = Service(paul)->RecupererListe();
    ASSERT_EQ(liste.size(), 1u);
    EXPECT_EQ(EnClair(liste[0].Parametres.Identifiant), u"Jean");
    EXPECT_EQ(EnClair(liste[0].Parametres.MotDePasse), u"vieux");
}

TEST_F(ProfilsMessagerie, ASaveThatFailsKeepsWhatTheFileHolds) {
    Demarrer();
    ComPtr<IGestionProfilsMessagerie> gestion = ObtenirGestionProfilsMessagerie();
    ASSERT_TRUE(gestion);
    gestion->AjouterProfil(ProfilEssai(u"Gardé", u"smtp.example"));
    // A folder in the file's place: the file cannot be replaced.
    fs::remove(Fichier);
    fs::create_directory(Fichier);
    EXPECT_EQ(RefusProfils([&] { gestion->AjouterProfil(ProfilEssai(u"Perdu", u"smtp.example")); }),
              SProfilsMessagerieNonEnregistres);
    EXPECT_THROW(gestion->SupprimerProfil(gestion->RecupererListe()[0].Identifiant), Exception);
    fs::remove(Fichier);
    const TArrayProfilMessagerie liste = gestion->RecupererListe();
    ASSERT_EQ(liste.size(), 1u);
    EXPECT_EQ(liste[0].Nom, u"Gardé");
}

// After an upgrade the first start reads the settings of the older version's copy and saves a
// settings file of its own, and the copy is consulted no more: the profiles read from it must be
// in that file, else they were gone at the second start.
TEST(ProfilsMessagerieRecuperes, ProfilesTakenOverFromAnOlderVersionAreStillThereAtTheSecondStart) {
    const fs::path dossier = fs::temp_directory_path() / ("tlx-profils-recuperes-" + std::to_string(getpid()));
    fs::remove_all(dossier);
    essaiapplication::TEnvironnement env;
    env.Definir("STATE_DIRECTORY", std::nullopt);
    env.Definir("CONFIGURATION_DIRECTORY", std::nullopt);
    env.Definir("XDG_CONFIG_HOME", (dossier / "config").string());
    env.Definir("XDG_DATA_HOME", (dossier / "donnees").string());
    const ComPtr<IInformationApplication> information =
        essaiapplication::EnregistrerInformation(TypeVersion({25, 1, 4}, u"TLX"));
    const fs::path configuration = dossier / "config" / "Veltrane" / "TLX" / "SERVEUR";
    fs::create_directories(configuration);
    std::ofstream(configuration / "25- 0.mxcfg", std::ios::binary)
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?><ROOT><PROFILSMESSAGERIE VERSION=\"2\"><PROFIL>"
           "<IDENTIFIANTPROFIL>{A}</IDENTIFIANTPROFIL><NOM>Rectorat</NOM><NOMSERVEUR>smtp.example</NOMSERVEUR>"
           "<PORTIPSERVEUR>587</PORTIPSERVEUR><TIMEOUT>30000</TIMEOUT></PROFIL></PROFILSMESSAGERIE></ROOT>";
    const String fichier = FromUtf8((configuration / "serveur.xcfg").string());
    for (const char* demarrage : {"first start", "second start"}) {
        SCOPED_TRACE(demarrage);
        ComPtr<TPersistanceParametresApplicatif> persistance(
            new TPersistanceParametresApplicatif(fichier, new TRecuperateurConfiguration));
        ComPtr<TGestionProfilsMessagerie> gestion(new TGestionProfilsMessagerie(persistance.get()));
        const TArrayProfilMessagerie liste = gestion->RecupererListe();
        ASSERT_EQ(liste.size(), 1u);
        EXPECT_EQ(liste[0].Identifiant, u"{A}");
        EXPECT_EQ(liste[0].Nom, u"Rectorat");
        EXPECT_EQ(liste[0].Parametres.TimeOut, 30000u);
        // What any start saves of its own.
        TNoeudXML connexion;
        persistance->DonnerNoeud(u"ParametresConnexionServeur", 1, connexion, true);
        EXPECT_TRUE(persistance->Enregistrer());
    }
    TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplication::IID);
    fs::remove_all(dossier);
}

} // namespace
