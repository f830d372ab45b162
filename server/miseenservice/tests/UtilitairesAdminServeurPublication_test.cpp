#include "data/settings/ParametresBrv_TachesAuto.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "server/transfers/tests/BasePublieeEssai.h"
#include "storage/NetParametresBase.h"
#include "server/donnees/ModuleServeurDonnees.h"
#include "server/miseenservice/UtilitairesAdminServeurPublication.h"
#include "transport/ExceptionsReseau.h"
#include "transport/ContexteDesactivation.h"
#include "transport/Serveur.h"
#include "foundation/options/OptionsCommunProduits.h"
#include "users/TablesUtilisateurs.h"
#include "users/tests/BaseUtilisateursEssai.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace {

// A server whose stop runs what the test gives it, and that records each stop's context.
class TServeurMiseEnServiceEssai : public TObjetInterfacable, public virtual IServeur {
public:
    TServeurMiseEnServiceEssai() : TObjetInterfacable(false) {}
    std::function<void(const TContexteDesactivation&)> SurDesactiver;
    std::vector<TContexteDesactivation> Arrets;
    bool Actif = false;
    int Activations = 0;

    void Desactiver(const TContexteDesactivation* AContexte, bool) override {
        Arrets.push_back(*AContexte);
        if (SurDesactiver) SurDesactiver(*AContexte);
        Actif = false;
    }
    void Activer() override {
        ++Activations;
        Actif = true;
    }
    bool EstActif() override { return Actif; }
    bool TcpActif() override { return Actif; }
    void CompterConnexionsProfil(TypeCompteursConnexionsProfil&) override {}
    void SetNomApplication(const String&) override {}
    TGestionnaireInvocateursMultiples* GetGestionnaireInvocateursMultiples() override { return nullptr; }
    uint32_t GetIdentProfilServeur() override { return 0; }
    void SetIdentProfilServeur(uint32_t) override {}
    bool GetDeconnecterClientsMorts() override { return false; }
    void SetDeconnecterClientsMorts(bool) override {}
    bool GetUtiliserUdp() override { return true; }
    void SetUtiliserUdp(bool) override {}
    bool GetUtiliserTcp() override { return true; }
    void SetUtiliserTcp(bool) override {}
    String GetPortUDP() override { return {}; }
    void SetPortUDP(const String&) override {}
    String GetPortTCP() override { return {}; }
    void SetPortTCP(const String&) override {}
    String GetPortLocalUDP() override { return {}; }
    void SetPortLocalUDP(const String&) override {}
    String GetPortLocalTCP() override { return {}; }
    void SetPortLocalTCP(const String&) override {}
    TXiClientConnecte* GetTableClientConnecte() override { return nullptr; }
    TXiClientPresent* GetTableClientPresent() override { return nullptr; }
    TXiClientAContacter* GetTableClientAContacter() override { return nullptr; }
    void AjouterClientAContacter(const TypeDefClientAContacter&) override {}
    void EffacerBlacklist() override {}
    void ReinitialiserPorts() override {}
    void DeconnecterClient(int32_t, TypeModeDeconnexionApplicatif) override {}
    void ModifierClientConnecte(int32_t, const TypeClientIP&) override {}
    bool GetClientConnecte(int32_t, TypeClientIP&) override { return false; }
    const TypeClientIP* ClientConnecte(int32_t) override { return nullptr; }
    bool UtilisateurConnecte(uint32_t) override { return false; }
    void GestionGenreBaseDemandee(int32_t, TypeGenreBaseDemandee, const String&) override {}
    TypeLimitesConnexions GetLimitesConnexions() override { return {}; }
    void SetLimitesConnexions(const TypeLimitesConnexions&) override {}
};

} // namespace

TEST(MiseEnService, ArchiveNames) {
    const std::pair<const char16_t*, bool> cas[] = {
        {u"/srv/Lycee_ArchDu13122026A0905.tlx", true},
        {u"/srv/Lycee.arch", true},
        {u"/srv/Lycee.ARCH", true},
        {u"/srv/Lycee.tlx", false},
        {u"/srv/Lycee_SauvDu13122026A0905.tlx", false},
        {u"/srv/Lycee_ArchDu1312202A0905.tlx", false},
        {u"/srv/_ArchDu13122026A0905.tlx", false},
    };
    for (auto [nom, archive] : cas) EXPECT_EQ(EstNomArchive(nom), archive) << ToUtf8(nom);
}

TEST(MiseEnService, StopConfirmationText) {
    EXPECT_EQ(TexteConfirmationArret({}, u"P", u"N"), u"");
    EXPECT_EQ(TexteConfirmationArret({1, 0, 0}, u"P", u"N"),
              u"Un utilisateur est connecté.\r\nConfirmez-vous l'arrêt du serveur ?");
    EXPECT_EQ(TexteConfirmationArret({3, 1, 2}, u"Publi", u"Notes"),
              u"3 utilisateurs sont connectés.\r\nLa base est publiée sur Internet avec Publi.\r\n"
              u"2 Notes sont connectés.\r\nConfirmez-vous l'arrêt du serveur ?");
    EXPECT_EQ(TexteConfirmationArret({0, 2, 1}, u"Publi", u"Notes"),
              u"2 Publi sont connectés.\r\nUn Notes est connecté.\r\nConfirmez-vous l'arrêt du serveur ?");
    const TypeComptesArretServeur c = ComptesArretServeur({1, 2, 7 /* web services */, 3 /* relays */, 2, 1, 0, 0, 0, 1});
    EXPECT_EQ(c.Utilisateurs, 4u);
    EXPECT_EQ(c.ServeursPublication, 2u);
    EXPECT_EQ(c.ServeursNotes, 1u);
}

// With clients connected the stop asks; the answer without a message service is Yes, and the
// stop then runs without the check. Exclusive mode refuses silently; another failure refuses.
TEST(MiseEnService, StoppingTheServer) {
    TServeurMiseEnServiceEssai serveur;
    serveur.SurDesactiver = [](const TContexteDesactivation& AContexte) {
        TypeCompteursConnexionsProfil compteurs{};
        compteurs[4] = 1;
        if (AContexte.FVerifierClients) throw EErreurArretMiseEnServiceClientsConnectes(compteurs);
    };
    EXPECT_TRUE(ArreterServeur(&serveur, MDA_DeconnexionParAdministrateur, false));
    ASSERT_EQ(serveur.Arrets.size(), 2u);
    EXPECT_TRUE(serveur.Arrets[0].FVerifierClients);
    EXPECT_FALSE(serveur.Arrets[1].FVerifierClients);
    EXPECT_EQ(serveur.Arrets[1].FMotif, MDA_DeconnexionParAdministrateur);
    EXPECT_EQ(serveur.Arrets[1].FProtocoles, (TypeEnsembleProtocoles{UDP, TCP}));

    serveur.Arrets.clear();
    serveur.SurDesactiver = [](const TContexteDesactivation&) { throw EErreurArretMiseEnServiceClientEnModeExclusif(); };
    EXPECT_FALSE(ArreterServeur(&serveur, MDA_DeconnexionParAdministrateur, false));
    EXPECT_EQ(serveur.Arrets.size(), 1u);
    serveur.SurDesactiver = [](const TContexteDesactivation&) { throw EErreurReseau(5, u"x"); };
    EXPECT_FALSE(ArreterServeur(&serveur, MDA_DeconnexionParAdministrateur, true));
}

// The administration's activation (here of an active server, which it stops) needs a super-user
// password of 8 characters at least; a shorter one refuses it and changes nothing, unless the
// products' option lets a super user without a password serve.
TEST(MiseEnService, TheActivationNeedsASuperUserPasswordOfEightCharacters) {
    struct TCas {
        const char16_t* MotDePasse;
        bool OptionSansMotDePasse;
        bool Arrete;
    } cas[] = {{u"", false, false}, {u"1234567", false, false}, {u"  1234567  ", false, false},
               {u"12345678", false, true}, {u"1234567", true, true}};
    const bool option = OptionsCommunProduits.autoriser_mdpSPR_vide;
    for (const TCas& c : cas) {
        ComPtr<TGestionBaseUtilisateursEssai> gestion(new TGestionBaseUtilisateursEssai);
        gestion->Base->Utilisateurs()->NumeroSuperUtilisateur =
            essai_utilisateurs::AjouterUtilisateur(*gestion->Base, u"SPR", u"SPR", false, c.MotDePasse);
        TSingletonDictionnaireExtensions::AjouterExtension(IGestionBaseUtilisateurs::IID,
                                                           static_cast<IGestionBaseUtilisateurs*>(gestion.get()));
        OptionsCommunProduits.autoriser_mdpSPR_vide = c.OptionSansMotDePasse;
        TServeurMiseEnServiceEssai serveur;
        serveur.Actif = true;
        ActiverServeur(&serveur);
        OptionsCommunProduits.autoriser_mdpSPR_vide = option;
        TSingletonDictionnaireExtensions::SupprimerExtension(IGestionBaseUtilisateurs::IID);
        EXPECT_EQ(!serveur.Arrets.empty(), c.Arrete) << ToUtf8(c.MotDePasse) << " " << c.OptionSansMotDePasse;
        EXPECT_EQ(serveur.Actif, !c.Arrete);
    }
}

// No base open: nothing is put in service, and the start makes sure the server is stopped,
// silently and without checking the clients.
TEST(MiseEnService, WithoutAnOpenBaseTheStartLeavesTheServerStopped) {
    TServeurMiseEnServiceEssai serveur;
    EXPECT_FALSE(PeutMettreEnService(u"", false, true));
    EXPECT_FALSE(DemarrerBaseAuLancement(&serveur, true));
    EXPECT_EQ(serveur.Activations, 0);
    ASSERT_EQ(serveur.Arrets.size(), 1u);
    EXPECT_EQ(serveur.Arrets[0].FMotif, MDA_Silencieux);
    EXPECT_FALSE(serveur.Arrets[0].FVerifierClients);
}

namespace {

// A base 0 in service over a real file in a folder of its own.
class MiseEnServiceBase : public ::testing::Test {
protected:
    void TearDown() override { std::filesystem::remove_all(Dossier.Chemin); }
    TDossierBrvEssai Dossier;
    essaibasepubliee::TBasesPublieesEssai Bases;
};

} // namespace

TEST_F(MiseEnServiceBase, AnOpenBaseMayBeServedAnArchiveNever) {
    Bases.Creer(Dossier.Nom("Lycee.tlx"));
    EXPECT_TRUE(PeutMettreEnService(u"", false, false));
    Bases.Net()->Fermer(false);
    Bases.Liste->Vider();
    Bases.Creer(Dossier.Nom("Lycee_ArchDu13122026A0905.tlx"));
    EXPECT_FALSE(PeutMettreEnService(u"", false, true));
}

// A task whose folder exists is switched on, the archive daily; the backup counter and the
// archive's other settings are kept.
TEST_F(MiseEnServiceBase, TheTasksFoldersThatExistAreSwitchedOn) {
    Bases.Creer(Dossier.Nom("Lycee.tlx"));
    auto* taches = ParametresDeClasse<TParametresTachesAuto>(Bases.Net()->BaseXi());
    ASSERT_NE(taches, nullptr);
    const std::string sauvegardes = Dossier.Chemin + "/sauvegardes", archives = Dossier.Chemin + "/archives";
    std::filesystem::create_directories(sauvegardes);
    std::filesystem::create_directories(archives);
    TypeParametresSauvegarde s = taches->Valeurs().SauvegardeTlx[1];
    s.SauvegardeActive = false;
    s.RepertoireSauvegarde = FromUtf8(sauvegardes);
    s.CompteurDerniereSauvegarde = 7;
    taches->SetSauvegardeTlx(true, s);
    TypeArchivageAutomatiqueTlx a = taches->Valeurs().ArchivageTlx[1];
    a.Activation = true;
    a.OptionsArchivage = {oaAChaqueOuverture};
    a.Repertoire = FromUtf8(archives);
    a.NombreMax = 4;
    taches->SetArchivageTlx(true, a);

    PreparerRepertoiresTachesAuto(Bases.Net());
    const TypeParametresSauvegarde& s2 = taches->Valeurs().SauvegardeTlx[1];
    EXPECT_TRUE(s2.SauvegardeActive);
    EXPECT_EQ(s2.RepertoireSauvegarde, FromUtf8(sauvegardes));
    EXPECT_EQ(s2.CompteurDerniereSauvegarde, 7);
    const TypeArchivageAutomatiqueTlx& a2 = taches->Valeurs().ArchivageTlx[1];
    EXPECT_TRUE(a2.Activation);
    EXPECT_EQ(a2.OptionsArchivage, (TypeOptionsArchivage{oaAChaqueOuverture, oaQuotidien}));
    EXPECT_EQ(a2.Repertoire, FromUtf8(archives));
    EXPECT_EQ(a2.NombreMax, 4u);
}
