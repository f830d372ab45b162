// The base-operation log: a successful base creation starts it afresh, a failed one does not;
// and a client's call over a real loopback connection creates the row in a transaction whose
// commands reach every connected client, the answer carrying the new row's ident.

#include "services/documents/tests/DocumentsEssai.h"
#include "foundation/objects/DictionnaireExtensions.h"
#include "transport/invocation/NotificationsReseau.h"
#include "transport/invocation/OrdreInvocationService.h"
#include "transport/tests/ClientEssai.h"
#include "transport/tests/PointAccesEssai.h"

#include <gtest/gtest.h>

namespace {

class ServiceInformationBase : public ::testing::Test {
protected:
    uint32_t Creer(TypeInfoBaseOperation AOperation, bool AEnErreur = false) {
        uint32_t n = 0;
        if (AEnErreur)
            B.Journal->CreerEnErreur(AOperation, n);
        else
            B.Journal->Creer(AOperation, n);
        return n;
    }
    TXiInformationBase* Table() const { return B.Couple.BaseXi->Informations; }

    TBaseDocumentsEssai B;
};

} // namespace

TEST_F(ServiceInformationBase, ASuccessfulBaseCreationStartsTheLogAfresh) {
    B.Journal->SupprimerToutes(OOT_AnnulerSiErreur);
    for (int i = 0; i < 10; ++i) Creer(IBO_ImportSCO);
    ASSERT_EQ(Table()->NombreArticles(), 10u);
    Creer(IBO_CreationTLX, true);
    EXPECT_EQ(Table()->NombreArticles(), 11u);
    const uint32_t n = Creer(IBO_CreationTLX);
    EXPECT_EQ(Table()->NombreArticles(), 1u);
    TypeInformationBase info;
    Table()->LireArticle(n, info);
    EXPECT_EQ(info.Operation, IBO_CreationTLX);
    EXPECT_EQ(info.ResultatOperation, IBR_Ok);
}

TEST_F(ServiceInformationBase, OnlyTheCreatingOperationsEmptyTheLog) {
    for (int ordinal = 0; ordinal <= 47; ++ordinal) {
        const bool creation = ordinal == 1 || ordinal == 2 || ordinal == 22 || ordinal == 29 || ordinal == 38 ||
                              ordinal == 43 || ordinal == 46;
        EXPECT_EQ(TServiceInformationBase::EstOperationCreationBase(TypeInfoBaseOperation(ordinal)), creation) << ordinal;
    }
}

TEST_F(ServiceInformationBase, NotReallyOnTheModelTakesTheDateAndApplicationOfNow) {
    B.Journal->SupprimerToutes(OOT_AnnulerSiErreur);
    TypeInformationBase modele;
    Table()->RemplirArticleDefaut(modele);
    modele.Operation = IBO_CreationTLX;
    modele.ResultatOperation = IBR_Echec;
    modele.Date = 1.0;
    modele.ComplementInfo = u"détail";
    uint32_t n = 0;
    B.Journal->CreerSurModele(modele, false, n);
    TypeInformationBase info;
    Table()->LireArticle(n, info);
    EXPECT_NE(info.Date, 1.0);
    EXPECT_EQ(info.ComplementInfo, u"détail");
    EXPECT_EQ(info.ResultatOperation, IBR_Echec);
}

TEST_F(ServiceInformationBase, AnArrayDeletionCollectsEachFailedElement) {
    B.Journal->SupprimerToutes(OOT_AnnulerSiErreur);
    const uint32_t a = Creer(IBO_ImportSCO), c = Creer(IBO_ImportSCO);
    const std::vector<uint32_t> numeros{a, 999, c};
    ComPtr<IResultat> r = B.Journal->SupprimerTableau(numeros, OOT_ContinuerSiErreur);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->NombreResultats(), 1);
    EXPECT_EQ(Table()->NombreArticles(), 0u);
    EXPECT_FALSE(B.Journal->SupprimerTableau({}, OOT_ContinuerSiErreur));
    EXPECT_TRUE(B.Journal->SupprimerTableau({}, OOT_ContinuerSiErreurRetourSucces));
}

namespace {

using namespace essaitcp;

constexpr int32_t kInterlocuteurInvocationDocuments = 2;

// Interlocutor 1 of the server broadcasts committed commands to every connected client.
class TInterlocuteurDiffusionDocuments : public TInterlocuteurClient {
public:
    explicit TInterlocuteurDiffusionDocuments(ICommuniquantReseau* ACommuniquant)
        : TInterlocuteurClient(1, ACommuniquant, GenreCommunicationTcp) {}
    void AdressageEchange(int32_t, TypeInfosEchange& AInfos) override { AInfos = {0, GE_TousConnectes}; }
};

class InformationBaseBoucleLocale : public AvecQt {
protected:
    void SetUp() override {
        AvecQt::SetUp();
        Serveur = std::make_unique<TPointAccesEssai>();
        B.Couple.Net->SetNotifiant(ComPtr<INotifiantCommandes>(new TNetNotifiantReseau(0x20)).get());
        ComPtr<IInterlocuteur> invocation(
            new TInterlocuteurListeEssai(kInterlocuteurInvocationDocuments, B.Liste.get()));
        invocation->SetContexte(B.Couple.Net->Contexte());
        Serveur->Recenser(kInterlocuteurInvocationDocuments, invocation.get());
        Registre->Ajouter({1}, ComPtr<IInterlocuteur>(new TInterlocuteurDiffusionDocuments(Serveur.get())).get());
        TSingletonDictionnaireExtensions::Instance().AjouterExtension(IGestionnaireInterlocuteurs::IID, Registre.get());
        ASSERT_TRUE(Serveur->Ecouter());
        for (size_t i = 0; i < 2; ++i) {
            Clients[i] = std::make_unique<TPointAccesEssai>();
            Bases[i].Creer(Dossier.Nom("client" + std::to_string(i) + ".tlx"));
            ComPtr<IInterlocuteur> diffusion(new TInterlocuteurListeEssai(1, nullptr));
            diffusion->SetContexte(Bases[i].Net->Contexte());
            Clients[i]->Recenser(1, diffusion.get());
            Connexions[i] = Clients[i]->Contacter(Serveur->Port());
            ASSERT_NE(Connexions[i], 0);
        }
        ASSERT_TRUE(Attendre([&] { return Serveur->CommunicationTcp()->TableClientConnecte()->NombreArticles() == 2; }));
        CreerInterlocuteurClientUnique(kInterlocuteurInvocationDocuments, Clients[0].get(), GenreCommunicationTcp,
                                       Connexions[0], Interlocuteur);
        ComPtr<IInfoServiceInvocable> info(new TInfoServiceInvocableAuto(IServiceInformationBase::Declaration()));
        Proxy = new TProxyGeneriqueServiceInvocable(info.get(), false, 10);
        Proxy->SetInvocateur(
            ComPtr<IInvocateurService>(new TInvocateurServiceInterlocuteur(Interlocuteur.get(), TGUID{})).get());
        Distant = Supports<IServiceInformationBase>(Proxy);
    }
    void TearDown() override {
        Distant = nullptr;
        Proxy = nullptr;
        Interlocuteur = nullptr;
        TSingletonDictionnaireExtensions::Instance().SupprimerExtension(IGestionnaireInterlocuteurs::IID);
        Registre->Vider();
        for (auto& client : Clients) client.reset();
        Serveur.reset();
        AvecQt::TearDown();
    }

    TBaseDocumentsEssai B;
    TDossierBrvEssai Dossier;
    TCoupleBrvEssai Bases[2];
    std::unique_ptr<TPointAccesEssai> Serveur;
    std::unique_ptr<TPointAccesEssai> Clients[2];
    int32_t Connexions[2]{};
    ComPtr<TGestionnaireInterlocuteurs> Registre{new TGestionnaireInterlocuteurs};
    ComPtr<IInterlocuteur> Interlocuteur;
    ComPtr<IProxyServiceInvocable> Proxy;
    ComPtr<IServiceInformationBase> Distant;
};

} // namespace

TEST_F(InformationBaseBoucleLocale, AClientsCreationIsCommittedJournaledAndReachesEveryClient) {
    TXiInformationBase* serveur = B.Couple.BaseXi->Informations;
    const uint32_t avant = serveur->NombreArticles();
    const uint32_t avantClients[2] = {Bases[0].BaseXi->Informations->NombreArticles(),
                                      Bases[1].BaseXi->Informations->NombreArticles()};
    const std::string fichier = B.Dossier.Chemin + "/ecole.tlx";
    const auto tailleAvant = std::filesystem::file_size(fichier);
    uint32_t cree = 0;
    Distant->Creer(IBO_ImportSCO, cree);

    ASSERT_EQ(serveur->NombreArticles(), avant + 1);
    // The answer carries the new row's ident, not the server's number.
    std::vector<uint32_t> numeros;
    for (uint32_t n : *serveur) numeros.push_back(n);
    const uint32_t nouveau = *std::max_element(numeros.begin(), numeros.end(), [&](uint32_t a, uint32_t b) {
        return serveur->IdentDeNumero(a) < serveur->IdentDeNumero(b);
    });
    EXPECT_EQ(cree, serveur->IdentDeNumero(nouveau));
    EXPECT_FALSE(B.Couple.BaseXi->EnTransaction());

    // Committed: the commands were appended to the base file's journal.
    EXPECT_GT(std::filesystem::file_size(fichier), tailleAvant);

    // Both connected clients, the caller and the other, receive the change.
    ASSERT_TRUE(Attendre([&] {
        return Bases[0].BaseXi->Informations->NombreArticles() == avantClients[0] + 1 &&
               Bases[1].BaseXi->Informations->NombreArticles() == avantClients[1] + 1;
    }));
    EXPECT_NE(Bases[1].BaseXi->Informations->NumeroDeIdent(cree), 0u);
}
