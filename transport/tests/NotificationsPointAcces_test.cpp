// The commands of a commit reach every client connected to the server endpoint over real
// loopback connections, as one notification order per commit, in commit order.

#include "foundation/objects/DictionnaireExtensions.h"
#include "storage/tests/BaseEssai.h"
#include "transport/invocation/NotificationsReseau.h"
#include "transport/tests/ClientEssai.h"
#include "transport/tests/PointAccesEssai.h"

using namespace essaitcp;

namespace {

// The server's interlocutor 1: its sending flags choose the clients, as the server's
// broadcasting interlocutor does (0x20 every connected client, 0x40 the logged-in ones).
class TInterlocuteurDiffusionEssai : public TInterlocuteurClient {
public:
    explicit TInterlocuteurDiffusionEssai(ICommuniquantReseau* ACommuniquant)
        : TInterlocuteurClient(1, ACommuniquant, GenreCommunicationTcp) {}
    void AdressageEchange(int32_t AArgument, TypeInfosEchange& AInfos) override {
        AInfos = {0, (AArgument & 0x40) && !(AArgument & 0x20) ? GE_TousLogues : GE_TousConnectes};
    }
};

class NotificationsPointAcces : public AvecQt {
protected:
    void SetUp() override {
        AvecQt::SetUp();
        Serveur = std::make_unique<TPointAccesEssai>();
        for (auto& client : Clients) client = std::make_unique<TPointAccesEssai>();
        ASSERT_TRUE(Serveur->Ecouter());
        Base.Creer(Dossier.Nom("serveur.tlx"));
        Base.Net->SetNotifiant(ComPtr<INotifiantCommandes>(new TNetNotifiantReseau(0x20)).get());
        Registre->Ajouter({1}, ComPtr<IInterlocuteur>(new TInterlocuteurDiffusionEssai(Serveur.get())).get());
        TSingletonDictionnaireExtensions::Instance().AjouterExtension(IGestionnaireInterlocuteurs::IID, Registre.get());
        for (size_t i = 0; i < 2; ++i) {
            Bases[i].Net->CreerFichier(Dossier.Nom("client" + std::to_string(i) + ".tlx"), {2}, nullptr);
            // The client reads what interlocutor 1 sends under its own base's context.
            ComPtr<IInterlocuteur> diffusion(new TInterlocuteurListeEssai(1, nullptr));
            diffusion->SetContexte(Bases[i].Net->Contexte());
            Clients[i]->Recenser(1, diffusion.get());
            ASSERT_NE(Clients[i]->Contacter(Serveur->Port()), 0);
        }
        ASSERT_TRUE(Attendre([&] { return Serveur->CommunicationTcp()->TableClientConnecte()->NombreArticles() == 2; }));
    }
    void TearDown() override {
        TSingletonDictionnaireExtensions::Instance().SupprimerExtension(IGestionnaireInterlocuteurs::IID);
        Registre->Vider();
        for (auto& client : Clients) client.reset();
        Serveur.reset();
        AvecQt::TearDown();
    }
    void Valider(std::initializer_list<const char16_t*> ANoms) {
        ComPtr<ITransactionBase> t;
        Base.BaseXi->DebuterTransaction(false, t);
        for (const char16_t* nom : ANoms) Base.BaseXi->Articles->Ajouter(nom, 1);
        t->Valider();
    }

    TDossierEssai Dossier;
    TPersonnalisationEssai Perso;
    TCoupleEssai Base{&Perso};
    TCoupleEssai Bases[2]{TCoupleEssai(&Perso), TCoupleEssai(&Perso)};
    std::unique_ptr<TPointAccesEssai> Serveur;
    std::unique_ptr<TPointAccesEssai> Clients[2];
    ComPtr<TGestionnaireInterlocuteurs> Registre{new TGestionnaireInterlocuteurs};
};

} // namespace

TEST_F(NotificationsPointAcces, EveryClientGetsEachCommitAsOneOrderInCommitOrder) {
    Valider({u"A", u"B"});
    Valider({u"C"});
    Valider({u"D", u"E"});
    ASSERT_TRUE(Attendre([&] {
        return Bases[0].BaseXi->Articles->NombreArticles() == 5 && Bases[1].BaseXi->Articles->NombreArticles() == 5;
    }));
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Bases[i].BaseXi->Articles->Noms(), (std::vector<String>{u"A", u"B", u"C", u"D", u"E"}));
        EXPECT_EQ(Bases[i].BaseXi->Articles->Noms(), Base.BaseXi->Articles->Noms());
        EXPECT_EQ(Clients[i]->OrdresRecus, 3);
    }
    EXPECT_EQ(Serveur->OrdresRecus, 0);
}

// A commit whose notification would reach nobody (here: no client is logged in) sends nothing;
// the same addressing counts once a client is of it.
TEST_F(NotificationsPointAcces, ACommitNobodyWouldReceiveSendsNothing) {
    EXPECT_TRUE(Serveur->ADesDestinataires(GenreCommunicationTcp, {0, GE_TousConnectes}));
    EXPECT_FALSE(Serveur->ADesDestinataires(GenreCommunicationTcp, {0, GE_TousLogues}));
    EXPECT_FALSE(Serveur->ADesDestinataires(GenreCommunicationTcp, {0, GE_TousLoguesAvecBasePublieeDemandee}));
    EXPECT_TRUE(Serveur->ADesDestinataires(GenreCommunicationTcp, {12345, GE_Unique}));
    Base.Net->SetNotifiant(ComPtr<INotifiantCommandes>(new TNetNotifiantReseau(0x40)).get());
    Valider({u"A"});
    Base.Net->SetNotifiant(ComPtr<INotifiantCommandes>(new TNetNotifiantReseau(0x20)).get());
    Valider({u"B"});
    ASSERT_TRUE(Attendre([&] { return Clients[0]->OrdresRecus == 1 && Clients[1]->OrdresRecus == 1; }));
    Traiter();
    EXPECT_EQ(Bases[0].BaseXi->Articles->Noms(), (std::vector<String>{u"B"}));
    EXPECT_EQ(Base.BaseXi->Articles->Noms(), (std::vector<String>{u"A", u"B"}));
}
