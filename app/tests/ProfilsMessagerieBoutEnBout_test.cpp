// The messaging profiles the real server keeps: its launch serves them on interlocutor 8; the
// super user, through the project's client-side classes, adds one and renames it, a client
// that only consults reads them, and after SIGTERM and a restart they are read from the
// settings file.

#include "app/tests/ServeurReel.h"
#include "declarations/messaging/ServiceProfilsMessagerie.h"
#include "server/core/AdmissionOrdres.h"

#include <fstream>

using namespace essai_reel;

namespace {

TEST_F(ServeurBoutEnBout, TheServerKeepsTheMessagingProfilesOverARestart) {
    const auto ServiceProfils = [this](TClientServeurEssai& AClient) {
        return ServiceDistant<IServiceProfilsMessagerie>(AClient, TGUID{}, nullptr,
                                                         InterlocuteurProfilsMessagerie);
    };
    String identifiant;
    {
        TProcessusServeurBoutEnBout serveur(Dossier);
        ASSERT_EQ(serveur.Ligne(), LigneEnService());
        TClientServeurEssai& spr = NouveauClient();
        TClientServeurEssai& lecteur = NouveauClient();
        ASSERT_EQ(spr.SeConnecter(u"SPR", FromUtf8(cMotDePasseBoutEnBout), DemandeModif), AutoriseModif);
        ASSERT_EQ(lecteur.SeConnecter(u"SPR", FromUtf8(cMotDePasseBoutEnBout), DemandeConsult), AutoriseConsult);
        ComPtr<IServiceProfilsMessagerie> profils = ServiceProfils(spr);
        EXPECT_TRUE(profils->RecupererListe().empty());
        TypeProfilMessagerie profil;
        profil.Nom = u"Académie";
        profil.Parametres = ParametresSmtpParDefaut();
        profil.Parametres.NomServeur = u"smtp.ac.example";
        profil.Parametres.PortIpServeur = 465;
        profil.Parametres.TLSImplicite = true;
        profils->AjouterProfil(profil);
        identifiant = profils->RecupererListe().at(0).Identifiant;
        profil.Nom = u"Rectorat";
        profils->ModifierProfil(identifiant, profil);
        const TArrayProfilMessagerie lus = ServiceProfils(lecteur)->RecupererListe();
        ASSERT_EQ(lus.size(), 1u);
        EXPECT_EQ(lus[0].Nom, u"Rectorat");
        // Consulting reads, it does not change.
        profil.Nom = u"Pirate";
        try {
            ServiceProfils(lecteur)->AjouterProfil(profil);
            ADD_FAILURE() << "a consulting client changed the profiles";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), SDroitsInsuffisants);
        }
        profils = nullptr; // lives on its proxy
        Proxies.clear();
        Clients.clear();
        EXPECT_EQ(serveur.Arreter(), 0);
    }
    std::ifstream parametres(Dossier / "config" / "Veltrane" / "TLX" / "SERVEUR" / "tlxserveur.xcfg");
    const std::string texte{std::istreambuf_iterator<char>(parametres), {}};
    EXPECT_NE(texte.find("<PROFILSMESSAGERIE VERSION=\"2\">"), std::string::npos) << texte;
    EXPECT_NE(texte.find("<NOM>Rectorat</NOM>"), std::string::npos);
    EXPECT_EQ(texte.find("Pirate"), std::string::npos);

    TProcessusServeurBoutEnBout serveur(Dossier);
    ASSERT_EQ(serveur.Ligne(), LigneEnService());
    TClientServeurEssai& client = NouveauClient();
    ASSERT_EQ(client.SeConnecter(u"SPR", FromUtf8(cMotDePasseBoutEnBout), DemandeConsult), AutoriseConsult);
    const TArrayProfilMessagerie lus = ServiceProfils(client)->RecupererListe();
    ASSERT_EQ(lus.size(), 1u);
    EXPECT_EQ(lus[0].Identifiant, identifiant);
    EXPECT_EQ(lus[0].Nom, u"Rectorat");
    EXPECT_EQ(lus[0].Parametres.PortIpServeur, 465);
    EXPECT_TRUE(lus[0].Parametres.TLSImplicite);
}

} // namespace
