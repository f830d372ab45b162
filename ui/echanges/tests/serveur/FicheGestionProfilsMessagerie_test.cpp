// The messaging profiles form over the profiles service of a server in the test's process,
// reached by clients made of the project's client-side classes: what the form creates, changes
// and deletes reaches the service only on validation, and another client then lists it;
// cancelling sends nothing; a user who does not administer gets the refusals counted.

#include "ui/echanges/tests/serveur/PiloteProfilsEssai.h"

#include "foundation/objects/GestionMessageSimple.h"
#include "messaging/GestionProfilsMessagerie.h"
#include "messaging/tests/ReglagesEssai.h"
#include "server/core/AdmissionOrdres.h"
#include "server/core/tests/ServeurEssai.h"

#include <gtest/gtest.h>

TLX_SERVICE_IMPL(IServiceEssaiServeur)
TLX_CLASS_IMPL(essai_serveur::TServiceEssaiServeur)
TLX_CLASS_IMPL(TGestionBaseUtilisateursEssai)

using namespace essai_serveur;

namespace {

std::vector<String> g_messages;
int32_t NoterMessage(const String& AMessage, const String&, TypeGenreMessageSimple) {
    g_messages.push_back(AMessage);
    return 1;
}

TypeProfilMessagerie ProfilEssai(const String& ANom, const String& AServeur) {
    TypeProfilMessagerie p;
    p.Nom = ANom;
    p.Parametres = ParametresSmtpParDefaut();
    p.Parametres.NomServeur = AServeur;
    p.Parametres.PortIpServeur = 587;
    return p;
}

class FicheGestionProfilsMessagerie : public ServeurEssai {
protected:
    void SetUp() override {
        ServeurEssai::SetUp();
        g_messages.clear();
        Pile = ComPtr<TPileGestionMessageSimple>(new TPileGestionMessageSimple(Notes.get()));
        TSingletonDictionnaireExtensions::AjouterExtension(IPileGestionMessageSimple::IID, Pile.get());
        Reglages = std::make_unique<essai_reglages::TReglagesEssai>();
        Serveur->GestionnaireInterlocuteurs->Ajouter(
            {InterlocuteurProfilsMessagerie},
            ComPtr<IInterlocuteur>(new TInterlocuteurDiffusionTCP(InterlocuteurProfilsMessagerie,
                                                                  static_cast<ICommuniquantReseau*>(Serveur.get()),
                                                                  &ListeProfils))
                .get());
        ComPtr<IGestionProfilsMessagerie> gestion(new TGestionProfilsMessagerie(Reglages.get()));
        TServiceInvocable::Creer<TServiceProfilsMessagerie>(&ListeProfils, gestion.get());
    }
    void TearDown() override {
        Proxies.clear();
        Clients.clear();
        ListeProfils.Vider();
        Reglages.reset();
        TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID);
        ServeurEssai::TearDown();
    }
    ComPtr<IServiceProfilsMessagerie> Service(const String& ALogin, const String& AMotDePasse,
                                              TypeStatutConnection AStatut) {
        TClientServeurEssai& client = NouveauClient();
        EXPECT_EQ(client.SeConnecter(ALogin, AMotDePasse, AStatut), AStatut == DemandeModif ? AutoriseModif : AutoriseConsult);
        ComPtr<IInterlocuteur> interlocuteur;
        CreerInterlocuteurClientUnique(InterlocuteurProfilsMessagerie, &client.Point, GenreCommunicationTcp,
                                       client.Connexion, interlocuteur);
        ComPtr<IInfoServiceInvocable> info(new TInfoServiceInvocableAuto(IServiceProfilsMessagerie::Declaration()));
        ComPtr<IProxyServiceInvocable> proxy(new TProxyGeneriqueServiceInvocable(info.get(), false, -1));
        proxy->SetInvocateur(
            ComPtr<IInvocateurService>(new TInvocateurServiceInterlocuteur(interlocuteur.get(), TGUID{})).get());
        Proxies.push_back(proxy);
        return Supports<IServiceProfilsMessagerie>(proxy);
    }
    static std::vector<String> Noms(const TArrayProfilMessagerie& AProfils) {
        std::vector<String> noms;
        for (const TypeProfilMessagerie& p : AProfils) noms.push_back(p.Nom);
        return noms;
    }

    ComPtr<IGestionMessageSimple> Notes{new TGestionMessageSimpleCallback(NoterMessage, false, nullptr)};
    ComPtr<TPileGestionMessageSimple> Pile;
    std::unique_ptr<essai_reglages::TReglagesEssai> Reglages;
    TListeProxiesServicesInvocables ListeProfils;
    std::vector<ComPtr<IProxyServiceInvocable>> Proxies;
};

TEST_F(FicheGestionProfilsMessagerie, ChangesReachTheServiceOnlyOnValidationAndAnotherClientListsThem) {
    ComPtr<IServiceProfilsMessagerie> anne = Service(u"anne", u"mdp-anne", DemandeModif);
    ComPtr<IServiceProfilsMessagerie> paul = Service(u"paul", u"mdp-paul", DemandeConsult);
    anne->AjouterProfil(ProfilEssai(u"Lycée", u"smtp.lycee.example"));
    anne->AjouterProfil(ProfilEssai(u"Académie", u"smtp.ac.example"));
    const TArrayProfilMessagerie avant = paul->RecupererListe();

    // Cancelled: nothing is sent.
    GererProfilsPuisAnnuler(anne.get());
    EXPECT_EQ(Noms(paul->RecupererListe()), Noms(avant));
    EXPECT_TRUE(g_messages.empty());

    GererProfilsPuisValider(anne.get(), [&] { return Noms(paul->RecupererListe()); }, Noms(avant), g_messages);
    EXPECT_EQ(g_messages.size(), 1u) << "no failure reported";

    const TArrayProfilMessagerie apres = paul->RecupererListe();
    ASSERT_EQ(Noms(apres), (std::vector<String>{u"Académie de Lyon", u"Rectorat"}));
    EXPECT_EQ(apres[0].Identifiant, avant[1].Identifiant) << "a modified profile keeps its identifier";
    EXPECT_EQ(apres[0].Parametres.TimeOut, 45000u);
    EXPECT_EQ(apres[0].Parametres.NomServeur, u"smtp.ac.example");
    EXPECT_EQ(apres[1].Parametres.NomServeur, u"smtp.rectorat.example");
}

TEST_F(FicheGestionProfilsMessagerie, AUserWhoDoesNotAdministerGetsEveryChangeRefusedAndCounted) {
    ComPtr<IServiceProfilsMessagerie> anne = Service(u"anne", u"mdp-anne", DemandeModif);
    ComPtr<IServiceProfilsMessagerie> marie = Service(u"marie", u"mdp-marie", DemandeModif);
    anne->AjouterProfil(ProfilEssai(u"Lycée", u"smtp.lycee.example"));
    GererProfilsCreerDeux(marie.get());
    ASSERT_EQ(g_messages.size(), 1u);
    EXPECT_EQ(g_messages[0], String(u"2 échec(s)\r\n") + SDroitsInsuffisants + u"\r\n" + SDroitsInsuffisants);
    EXPECT_EQ(Noms(anne->RecupererListe()), std::vector<String>{u"Lycée"});
}

} // namespace
