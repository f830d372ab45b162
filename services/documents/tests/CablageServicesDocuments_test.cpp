// The document services of a base put in service behind the data server, called by logged-in
// clients over real loopback connections: the log's Creer commits in a transaction, is
// journaled, answers the new row's ident and reaches every logged-in client (a connection that
// has not logged in gets nothing; a consulting user may not create); a file is fetched by its
// row, while the store itself refuses every peer.

#include "server/core/tests/ServeurEssai.h"
#include "services/documents/tests/DocumentsEssai.h"
#include "transport/invocation/NotificationsReseau.h"

#include <gtest/gtest.h>

TLX_SERVICE_IMPL(IServiceEssaiServeur)
TLX_CLASS_IMPL(essai_serveur::TServiceEssaiServeur)
TLX_CLASS_IMPL(TGestionBaseUtilisateursEssai)
TLX_CLASS_IMPL(TServiceUtilisateurEssai)

namespace {

using namespace essai_serveur;

// The interlocutor of the school base's services on the server.
constexpr int32_t kInterlocuteurBaseDocuments = 2;

// Interlocutor 1 of the server broadcasts committed commands to the logged-in clients.
class TInterlocuteurDiffusionLogues : public TInterlocuteurClient {
public:
    explicit TInterlocuteurDiffusionLogues(ICommuniquantReseau* ACommuniquant)
        : TInterlocuteurClient(1, ACommuniquant, GenreCommunicationTcp) {}
    void AdressageEchange(int32_t, TypeInfosEchange& AInfos) override { AInfos = {0, GE_TousLogues}; }
};

// The interlocutor of the base's services on the server: its default list is the base's.
class TInterlocuteurBaseDocumentsEssai : public TInterlocuteur {
public:
    TInterlocuteurBaseDocumentsEssai(int32_t AIdentifiant, TListeProxiesServicesInvocables* AListe)
        : TInterlocuteur(AIdentifiant, nullptr), FListe(AListe) {}
    TListeProxiesServicesInvocables* GetListeProxiesParDefaut() override { return FListe; }

private:
    TListeProxiesServicesInvocables* FListe;
};

class ServicesDocumentsServeur : public ServeurEssai {
protected:
    void SetUp() override {
        ServeurEssai::SetUp();
        B.Couple.Net->SetNotifiant(ComPtr<INotifiantCommandes>(new TNetNotifiantReseau(0x40)).get());
        ComPtr<IInterlocuteur> base(new TInterlocuteurBaseDocumentsEssai(kInterlocuteurBaseDocuments, B.Liste.get()));
        base->SetContexte(B.Couple.Net->Contexte());
        Serveur->GestionnaireInterlocuteurs->Ajouter({kInterlocuteurBaseDocuments}, base.get());
        Registre->Ajouter({1}, ComPtr<IInterlocuteur>(new TInterlocuteurDiffusionLogues(Serveur.get())).get());
        TSingletonDictionnaireExtensions::Instance().AjouterExtension(IGestionnaireInterlocuteurs::IID, Registre.get());
    }
    void TearDown() override {
        TSingletonDictionnaireExtensions::Instance().SupprimerExtension(IGestionnaireInterlocuteurs::IID);
        Registre->Vider();
        Proxies.clear();
        ServeurEssai::TearDown();
    }

    // A client whose copy of the base takes what the server broadcasts.
    TClientServeurEssai& Client(size_t ACopie) {
        TClientServeurEssai& client = NouveauClient();
        Copies[ACopie].Creer(Dossier.Nom("copie" + std::to_string(ACopie) + ".tlx"));
        ComPtr<IInterlocuteur> diffusion(new essaitcp::TInterlocuteurListeEssai(1, nullptr));
        diffusion->SetContexte(Copies[ACopie].Net->Contexte());
        client.Point.Recenser(1, diffusion.get());
        return client;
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
    uint32_t Lignes(size_t ACopie) const { return Copies[ACopie].BaseXi->Informations->NombreArticles(); }

    TBaseDocumentsEssai B;
    TDossierBrvEssai Dossier;
    TCoupleBrvEssai Copies[3];
    ComPtr<TGestionnaireInterlocuteurs> Registre{new TGestionnaireInterlocuteurs};
    std::vector<ComPtr<IProxyServiceInvocable>> Proxies;
};

} // namespace

TEST_F(ServicesDocumentsServeur, ALoggedInClientsCreationIsJournaledAnsweredAsAnIdentAndReachesTheLoggedInClients) {
    TClientServeurEssai& appelant = Client(0);
    TClientServeurEssai& autre = Client(1);
    TClientServeurEssai& nonLogue = Client(2);
    ASSERT_EQ(appelant.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"paul", u"mdp-paul", DemandeConsult), AutoriseConsult);
    ASSERT_NE(nonLogue.Connexion, 0);

    TXiInformationBase* serveur = B.Couple.BaseXi->Informations;
    const uint32_t avant = serveur->NombreArticles();
    const uint32_t avantCopies[3] = {Lignes(0), Lignes(1), Lignes(2)};
    const auto tailleAvant = std::filesystem::file_size(B.Dossier.Chemin + "/ecole.tlx");

    // The test clients run no order they receive (they share the server's process): what they
    // receive is counted.
    const size_t recus[3] = {appelant.Point.OrdresRecus.size(), autre.Point.OrdresRecus.size(),
                             nonLogue.Point.OrdresRecus.size()};
    uint32_t cree = 0;
    Journal(appelant)->Creer(IBO_ImportSCO, cree);

    ASSERT_EQ(serveur->NombreArticles(), avant + 1);
    const uint32_t numero = serveur->NumeroDeIdent(cree);
    ASSERT_NE(numero, 0u) << "the answer carries the new row's ident";
    EXPECT_EQ(serveur->GetArticleExistant(numero)->Contenu().Operation, IBO_ImportSCO);
    EXPECT_FALSE(B.Couple.BaseXi->EnTransaction());
    EXPECT_GT(std::filesystem::file_size(B.Dossier.Chemin + "/ecole.tlx"), tailleAvant) << "journaled";

    ASSERT_TRUE(essaitcp::Attendre(
        [&] { return appelant.Point.OrdresRecus.size() > recus[0] && autre.Point.OrdresRecus.size() > recus[1]; }));
    essaitcp::Traiter();
    EXPECT_EQ(nonLogue.Point.OrdresRecus.size(), recus[2]) << "a connection that has not logged in receives nothing";
    EXPECT_EQ(Lignes(2), avantCopies[2]);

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
    TClientServeurEssai& client = Client(0);
    ASSERT_EQ(client.SeConnecter(u"paul", u"mdp-paul", DemandeConsult), AutoriseConsult);

    TFluxSerialisable* flux = nullptr;
    ServiceDistant<IServiceFichierExterneServeur>(client)->GetStreamFichierServeur(ident, flux);
    std::unique_ptr<TFluxSerialisable> garde(flux);
    ASSERT_TRUE(flux);
    EXPECT_EQ(ContenuDocumentsEssai(*flux), "contenu");

    // Even a modifying user's call of the store itself is refused.
    TClientServeurEssai& modificateur = Client(1);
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
