// The document services of a base put in service behind the data server, called by logged-in
// clients over real loopback connections: the log's Creer commits in a transaction, is
// journaled, answers the new row's ident and reaches every logged-in client (a connection that
// has not logged in gets nothing; a consulting user may not create); a file is fetched by its
// row, while the store itself refuses every peer.

#include "server/core/tests/ServeurEssai.h"
#include "server/userbase/ServicesUtilisateurs.h"
#include "services/documents/tests/DocumentsEssai.h"
#include "storage/tests/TailleJournalEssai.h"
#include "transport/invocation/NotificationsReseau.h"
#include "users/TablesUtilisateurs.h"

#include <gtest/gtest.h>

TLX_SERVICE_IMPL(IServiceEssaiServeur)
TLX_CLASS_IMPL(essai_serveur::TServiceEssaiServeur)
TLX_CLASS_IMPL(TGestionBaseUtilisateursEssai)
TLX_CLASS_IMPL(TServiceUtilisateurEssai)

namespace {

using namespace essai_serveur;

// The interlocutor of the school base's services on the server.
constexpr int32_t kInterlocuteurBaseDocuments = 2;

class ServicesDocumentsServeur : public ServeurEssai {
protected:
    void SetUp() override {
        ServeurEssai::SetUp();
        // Committed commands go to the logged-in clients through the server's interlocutor 1.
        B.Couple.Net->SetNotifiant(ComPtr<INotifiantCommandes>(new TNetNotifiantReseau(EnvoiATousLesLogues)).get());
        ComPtr<IInterlocuteur> base(new TInterlocuteurServeurEssai(kInterlocuteurBaseDocuments, B.Liste.get()));
        base->SetContexte(B.Couple.Net->Contexte());
        Serveur->GestionnaireInterlocuteurs->Ajouter({kInterlocuteurBaseDocuments}, base.get());
        Registre->Ajouter({1}, ComPtr<IInterlocuteur>(new TInterlocuteurDiffusionTCP(1, static_cast<ICommuniquantReseau*>(
                                                                                        Serveur.get()))).get());
        TSingletonDictionnaireExtensions::Instance().AjouterExtension(IGestionnaireInterlocuteurs::IID, Registre.get());
    }
    void TearDown() override {
        TSingletonDictionnaireExtensions::Instance().SupprimerExtension(IGestionnaireInterlocuteurs::IID);
        Registre->Vider();
        Proxies.clear();
        ServeurEssai::TearDown();
    }

    // A client; its endpoint notes the orders the server sends it.
    TClientServeurEssai& Client() { return NouveauClient(); }
    // The broadcasts of committed commands a client received.
    static size_t Notifications(const TClientServeurEssai& AClient) {
        return AClient.Point.Nombre(TNotificationsReseau::ClassInfo.Name);
    }
    // The log service of the server's base, called from the client.
    ComPtr<IServiceInformationBase> Journal(TClientServeurEssai& AClient) {
        return ServiceDistant<IServiceInformationBase>(AClient);
    }
    // The same for another interface of the base.
    template <class I>
    ComPtr<I> ServiceDistant(TClientServeurEssai& AClient) {
        ComPtr<IInterlocuteur> interlocuteur;
        CreerInterlocuteurClientUnique(kInterlocuteurBaseDocuments, &AClient.Point, GenreCommunicationTcp,
                                       AClient.Connexion, interlocuteur);
        ComPtr<IInfoServiceInvocable> info(new TInfoServiceInvocableAuto(I::Declaration()));
        ComPtr<IProxyServiceInvocable> proxy(new TProxyGeneriqueServiceInvocable(info.get(), false, -1));
        proxy->SetInvocateur(
            ComPtr<IInvocateurService>(new TInvocateurServiceInterlocuteur(interlocuteur.get(), TGUID{})).get());
        Proxies.push_back(proxy);
        return Supports<I>(proxy);
    }
    TBaseDocumentsEssai B;
    ComPtr<TGestionnaireInterlocuteurs> Registre{new TGestionnaireInterlocuteurs};
    std::vector<ComPtr<IProxyServiceInvocable>> Proxies;
};

} // namespace

TEST_F(ServicesDocumentsServeur, ALoggedInClientsCreationIsJournaledAnsweredAsAnIdentAndReachesTheLoggedInClients) {
    TClientServeurEssai& appelant = Client();
    TClientServeurEssai& autre = Client();
    TClientServeurEssai& nonLogue = Client();
    ASSERT_EQ(appelant.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"paul", u"mdp-paul", DemandeConsult), AutoriseConsult);
    ASSERT_NE(nonLogue.Connexion, 0);

    TXiInformationBase* serveur = B.Couple.BaseXi->Informations;
    const uint32_t avant = serveur->NombreArticles();
    const auto tailleAvant = TailleJournal(B.Dossier.Chemin + "/ecole.tlx");

    uint32_t cree = 0;
    Journal(appelant)->Creer(IBO_ImportSCO, cree);

    ASSERT_EQ(serveur->NombreArticles(), avant + 1);
    const uint32_t numero = serveur->NumeroDeIdent(cree);
    ASSERT_NE(numero, 0u) << "the answer carries the new row's ident";
    EXPECT_EQ(serveur->GetArticleExistant(numero)->Contenu().Operation, IBO_ImportSCO);
    EXPECT_FALSE(B.Couple.BaseXi->EnTransaction());
    EXPECT_GT(TailleJournal(B.Dossier.Chemin + "/ecole.tlx"), tailleAvant) << "journaled";

    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(appelant) == 1 && Notifications(autre) == 1; }));
    essaitcp::Traiter();
    EXPECT_EQ(Notifications(nonLogue), 0u) << "a connection that has not logged in receives nothing";

    // Creating needs more than consultation.
    uint32_t refuse = 0;
    EXPECT_THROW(Journal(autre)->Creer(IBO_ImportSCO, refuse), Exception);
    EXPECT_EQ(serveur->NombreArticles(), avant + 1);
}

// A consulting user fetches a file by its row; no peer reaches the store itself.
TEST_F(ServicesDocumentsServeur, AClientFetchesAFileButCannotCallTheStoreItself) {
    uint32_t numero = 0;
    B.Store->CreerFichier(u"a.txt", 1, FluxDocumentsEssai("contenu").get(), numero);
    const uint32_t ident = B.Fichiers()->IdentDeNumero(numero);
    TClientServeurEssai& client = Client();
    ASSERT_EQ(client.SeConnecter(u"paul", u"mdp-paul", DemandeConsult), AutoriseConsult);

    TFluxSerialisable* flux = nullptr;
    ServiceDistant<IServiceFichierExterneServeur>(client)->GetStreamFichierServeur(ident, flux);
    std::unique_ptr<TFluxSerialisable> garde(flux);
    ASSERT_TRUE(flux);
    EXPECT_EQ(ContenuDocumentsEssai(*flux), "contenu");

    // Even a modifying user's call of the store itself is refused.
    TClientServeurEssai& modificateur = Client();
    ASSERT_EQ(modificateur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    TFluxSerialisable* refuse = nullptr;
    try {
        ServiceDistant<IServiceFichierExterne>(modificateur)->GetStreamFichier(ident, refuse);
        ADD_FAILURE() << "the store answered a peer";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"L'invocation à distance n'est pas autorisée pour ce type de service");
    }
    delete refuse;
}

// While one connection holds the base in exclusive mode, another may still fetch files and
// reports, but not change the base.
TEST_F(ServicesDocumentsServeur, FilesAndReportsAreFetchedWhileAnotherConnectionHoldsTheBase) {
    uint32_t fichier = 0, rapport = 0;
    B.Store->CreerFichier(u"a.txt", 1, FluxDocumentsEssai("fichier").get(), fichier);
    B.Rapports->Creer(u"Import", 1.0, 5, FluxDocumentsEssai("<rapport/>").get(), {}, rapport);
    TClientServeurEssai& detenteur = Client();
    ASSERT_EQ(detenteur.SeConnecter(u"SPR", u"secret"), AutoriseModif);
    TClientServeurEssai& autre = Client();
    ASSERT_EQ(autre.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    TDemanderModeExclusif demande(nullptr, 1);
    ASSERT_TRUE(detenteur.EnvoyerOrdre(demande));
    ASSERT_TRUE(demande.Accepte);

    TFluxSerialisable* flux = nullptr;
    ServiceDistant<IServiceFichierExterneServeur>(autre)->GetStreamFichierServeur(B.Fichiers()->IdentDeNumero(fichier),
                                                                                 flux);
    std::unique_ptr<TFluxSerialisable> garde(flux);
    ASSERT_TRUE(flux);
    EXPECT_EQ(ContenuDocumentsEssai(*flux), "fichier");
    TFluxSerialisable* fluxRapport = nullptr;
    ServiceDistant<IServiceRapportDImport>(autre)->RecupererStreamFichier(
        B.Couple.BaseXi->XiRapportDImport()->IdentDeNumero(rapport), fluxRapport);
    std::unique_ptr<TFluxSerialisable> gardeRapport(fluxRapport);
    ASSERT_TRUE(fluxRapport);
    EXPECT_EQ(ContenuDocumentsEssai(*fluxRapport), "<rapport/>");

    const uint32_t avant = B.Couple.BaseXi->Informations->NombreArticles();
    uint32_t cree = 0;
    EXPECT_THROW(Journal(autre)->Creer(IBO_ImportSCO, cree), Exception);
    EXPECT_EQ(B.Couple.BaseXi->Informations->NombreArticles(), avant);
    Journal(detenteur)->Creer(IBO_ImportSCO, cree);
    EXPECT_EQ(B.Couple.BaseXi->Informations->NombreArticles(), avant + 1);
}

// An administrator creates an online account of the school base and changes it; the journal
// of the base file holds both, and a user who may only modify is refused.
TEST_F(ServicesDocumentsServeur, AnAdministratorsOnlineAccountChangesAreJournaledAndReplayed) {
    TXiRazeVer* comptes = B.Couple.BaseXi->GetTableDeClasse<TXiRazeVer>();
    ASSERT_TRUE(comptes);
    TServiceInvocable::Creer<TServiceRazeVer>(B.Liste.get(), B.Couple.BaseXi.get(), comptes);
    TClientServeurEssai& administrateur = Client();
    ASSERT_EQ(administrateur.SeConnecter(u"SPR", u"secret"), AutoriseModif);
    ComPtr<IServiceRazeVer> service = ServiceDistant<IServiceRazeVer>(administrateur);

    uint32_t ident = 0;
    service->Creer(u"prof@ecole.fr", u" secret ", ident);
    const uint32_t numero = comptes->NumeroDeIdent(ident);
    ASSERT_NE(numero, 0u) << "the answer carries the new account's ident";
    EXPECT_EQ(service->ModifierEmail(ident, u"professeur@ecole.fr").get(), nullptr);
    service->ModifierSurSuccesCreation(ident, u"{8F0C6E2A-1B3D-4C5E-9F70-A1B2C3D4E5F6}");
    EXPECT_THROW(service->ModifierEmail(ident + 1000, u"x"), Exception);

    TClientServeurEssai& modificateur = Client();
    ASSERT_EQ(modificateur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    EXPECT_THROW(ServiceDistant<IServiceRazeVer>(modificateur)->ModifierEmail(ident, u"pirate@ailleurs.fr"),
                 Exception);
    EXPECT_EQ(comptes->GetArticleExistant(numero)->Contenu().Email, u"professeur@ecole.fr");

    // A copy of the base file reads the account back from its journal.
    const std::string copie = B.Dossier.Chemin + "/copie.tlx";
    std::filesystem::copy_file(B.Dossier.Chemin + "/ecole.tlx", copie);
    TCoupleBrvEssai relue;
    relue.Lire(FromUtf8(copie));
    TXiRazeVer* relus = relue.BaseXi->GetTableDeClasse<TXiRazeVer>();
    ASSERT_TRUE(relus);
    const uint32_t numeroRelu = relus->NumeroDeIdent(ident);
    ASSERT_NE(numeroRelu, 0u);
    const TypeRazeVer& compte = relus->GetArticleExistant(numeroRelu)->Contenu();
    EXPECT_EQ(compte.Email, u"professeur@ecole.fr");
    EXPECT_EQ(compte.Etat, ELE_Normal);
    EXPECT_EQ(compte.Guid, u"{8F0C6E2A-1B3D-4C5E-9F70-A1B2C3D4E5F6}");
    EXPECT_EQ(compte.MotDePasse.EnChaine(), u"secret");
}
