// A user's preferences reset behind the data server by a logged-in administrator over a real
// loopback connection: the file of that user and product goes, every other file of the users'
// folder stays; a user logged in elsewhere keeps his; the print parameters delete nothing; a
// user who does not administer and a product beyond its enumeration are refused.

#include "data/persistence/NetBase.h"
#include "foundation/files/NomsFichiers.h"
#include "foundation/objects/DictionnaireExtensions.h"
#include "server/core/ServicesInvocables.h"
#include "services/people/ServiceFichierParametreUtilisateur.h"
#include "services/people/tests/PersonnesServeurEssai.h"
#include "transport/Serveur.h"
#include "transport/invocation/InfoServiceInvocable.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <string>

namespace {

using namespace essai_serveur;
namespace fs = std::filesystem;

class ServiceFichierParametreUtilisateurServeur : public ServeurPersonnesEssai {
protected:
    void SetUp() override {
        ServeurPersonnesEssai::SetUp();
        TSingletonDictionnaireExtensions::AjouterExtension(IServeur::IID, static_cast<IServeur*>(Serveur.get()));
        TServiceInvocable::Creer<TServiceFichierParametreUtilisateur>(B.Liste.get(), B.Couple.Net.get(), B.Base());
        // Marie's preferences for this product and for another, her import file, Paul's.
        for (const fs::path& f : {Preferences(Modificateur), Preferences(Modificateur, PVQ_VARENTA),
                                  Import(Modificateur), Preferences(Consultant)})
            Ecrire(f);
    }
    void TearDown() override {
        TSingletonDictionnaireExtensions::SupprimerExtension(IServeur::IID);
        ServeurPersonnesEssai::TearDown();
    }

    fs::path Preferences(uint32_t AUtilisateur, TypeProduitVeltrane AProduit = PVQ_TLX) {
        return CheminSysteme(B.Couple.Net->NomFichierParametresUtilisateur(0, IdentDe(AUtilisateur), AProduit));
    }
    fs::path Import(uint32_t AUtilisateur) {
        return CheminSysteme(B.Couple.Net->NomFichierImport(0, IdentDe(AUtilisateur), PVQ_TLX));
    }
    static void Ecrire(const fs::path& AFichier) {
        fs::create_directories(AFichier.parent_path());
        std::ofstream(AFichier) << "<Preferences/>";
    }
    // Every file of the users' folder.
    std::set<std::string> FichiersUtilisateurs() {
        std::set<std::string> r;
        for (const auto& e : fs::directory_iterator(Preferences(Modificateur).parent_path()))
            r.insert(e.path().filename().string());
        return r;
    }

    struct TReponse {
        bool Connecte = false, Inexistant = false;
    };
    TReponse Reinitialiser(TClientServeurEssai& AClient, uint32_t AUtilisateur, bool AImpression = false,
                           TypeProduitVeltrane AProduit = PVQ_TLX) {
        TReponse r;
        ComPtr<IServiceFichierParametreUtilisateur> s = Distant<IServiceFichierParametreUtilisateur>(AClient);
        const ComPtr<IResultat> resultat =
            AImpression ? s->SupprimerFichierParametreImpression(IdentDe(AUtilisateur), AProduit, r.Connecte, r.Inexistant)
                        : s->SupprimerFichierParametreUtilisateur(IdentDe(AUtilisateur), AProduit, r.Connecte,
                                                                  r.Inexistant);
        EXPECT_FALSE(resultat);
        return r;
    }
};

} // namespace

TEST_F(ServiceFichierParametreUtilisateurServeur, TheUsersFileOfThatProductGoesAndEveryOtherStays) {
    TClientServeurEssai& admin = NouveauClient();
    ASSERT_EQ(admin.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    std::set<std::string> restants = FichiersUtilisateurs();

    TReponse r = Reinitialiser(admin, Modificateur);
    EXPECT_FALSE(r.Connecte);
    EXPECT_FALSE(r.Inexistant);
    EXPECT_FALSE(fs::exists(Preferences(Modificateur)));
    restants.erase(Preferences(Modificateur).filename().string());
    EXPECT_EQ(FichiersUtilisateurs(), restants) << "her other product's, her import file and Paul's stay";

    r = Reinitialiser(admin, Modificateur);
    EXPECT_FALSE(r.Connecte);
    EXPECT_TRUE(r.Inexistant) << "gone already";
    r = Reinitialiser(admin, SansAffectation);
    EXPECT_TRUE(r.Inexistant) << "never had one";
}

TEST_F(ServiceFichierParametreUtilisateurServeur, AUserLoggedInElsewhereKeepsHisFile) {
    TClientServeurEssai& admin = NouveauClient();
    TClientServeurEssai& marie = NouveauClient();
    ASSERT_EQ(admin.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    ASSERT_EQ(marie.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);

    const TReponse r = Reinitialiser(admin, Modificateur);
    EXPECT_TRUE(r.Connecte);
    EXPECT_FALSE(r.Inexistant);
    EXPECT_TRUE(fs::exists(Preferences(Modificateur)));
    // The connected user's own is kept too (his client writes it back when it closes).
    EXPECT_TRUE(Reinitialiser(admin, Administrateur).Connecte);
}

TEST_F(ServiceFichierParametreUtilisateurServeur, ThePrintParametersDeleteNothing) {
    TClientServeurEssai& admin = NouveauClient();
    ASSERT_EQ(admin.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    const std::set<std::string> avant = FichiersUtilisateurs();

    const TReponse r = Reinitialiser(admin, Modificateur, true);
    EXPECT_FALSE(r.Connecte);
    EXPECT_TRUE(r.Inexistant) << "no print-parameters file is kept";
    EXPECT_EQ(FichiersUtilisateurs(), avant);
}

TEST_F(ServiceFichierParametreUtilisateurServeur, ARefusedCallChangesNothing) {
    TClientServeurEssai& admin = NouveauClient();
    TClientServeurEssai& marie = NouveauClient();
    TClientServeurEssai& paul = NouveauClient();
    ASSERT_EQ(admin.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    ASSERT_EQ(marie.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(paul.SeConnecter(u"paul", u"mdp-paul", DemandeConsult), AutoriseConsult);
    const std::set<std::string> avant = FichiersUtilisateurs();

    for (bool impression : {false, true}) {
        EXPECT_FALSE(MessageDuRefus([&] { Reinitialiser(marie, Consultant, impression); }).empty())
            << "a user who does not administer";
        EXPECT_FALSE(MessageDuRefus([&] { Reinitialiser(paul, Consultant, impression); }).empty())
            << "a consulting user";
        EXPECT_EQ(MessageDuRefus([&] { Reinitialiser(admin, Consultant, impression, TypeProduitVeltrane(8)); }),
                  String(u"Valeur hors limites : 8"));
    }
    EXPECT_EQ(FichiersUtilisateurs(), avant);
}

// Both operations are also open to the holder of the exclusive mode and to the other connections
// meanwhile, for every client type.
TEST_F(ServiceFichierParametreUtilisateurServeur, BothOperationsAreOpenDuringExclusiveModeToEveryClientType) {
    ComPtr<IProxyServiceInvocable> proxy = B.Liste->GetProxy(IServiceFichierParametreUtilisateur::IID);
    EXPECT_EQ(proxy->GetTypesDeClient(), -1);
    ComPtr<IInfoServiceInvocable> info;
    Supports<IAvecInfoServiceInvocable>(proxy)->GetInfoServiceInvocable(info);
    for (const char16_t* operation : {u"SupprimerFichierParametreUtilisateur", u"SupprimerFichierParametreImpression"})
        EXPECT_EQ(info->GetInfoMethodeDeNom(operation)->FAutorisationsSpeciales, AS_AutoriseTous) << ToUtf8(operation);
}
