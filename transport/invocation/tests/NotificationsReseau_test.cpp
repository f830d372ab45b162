#include "data/persistence/CommandeNotification.h"
#include "foundation/objects/DictionnaireExtensions.h"
#include "storage/NetDonneeNotification.h"
#include "storage/tests/BaseEssai.h"
#include "transport/invocation/InvocateursMultiplesCS.h"
#include "transport/invocation/NotificationsReseau.h"
#include "transport/invocation/tests/ServiceEssai.h"

TLX_CLASS_IMPL(TXiArticlesEssai)
TLX_CLASS_IMPL(TNetXiArticlesEssai)
TLX_CLASS_IMPL(TBaseXiEssai)
TLX_CLASS_IMPL(TPersonnalisationEssai)
TLX_CLASS_IMPL(TNetBaseEssai)

TLX_SERVICE(IEvenementsEssai, "{3C5E0B7D-2A91-4F6C-8E14-9D07B2A6C531}",
    (void, SurValeur, (Entree, int32_t, AValeur), (Var, String, ATrace)),
    (void, SurFin))
TLX_SERVICE_IMPL(IEvenementsEssai)

namespace {

// Appends its name to the trace; may unsubscribe itself or fail.
class TAbonneEssai : public TObjetInterfacable, public virtual IEvenementsEssai {
public:
    explicit TAbonneEssai(String ANom) : TObjetInterfacable(true), Nom(std::move(ANom)) {}
    bool ChercherInterface(const TGUID& IID, void** Obj) override {
        return InterfacesDe<IEvenementsEssai>(this, IID, Obj) || TObjetInterfacable::ChercherInterface(IID, Obj);
    }
    void SurValeur(int32_t AValeur, String& ATrace) override {
        ATrace += Nom + String(1, char16_t(u'0' + AValeur));
        Valeurs.push_back(AValeur);
        if (SeRetirer) SeRetirer->Retirer(this);
        if (Echouer) throw EInvalidOperation(u"échec");
    }
    void SurFin() override { ++Fins; }

    String Nom;
    std::vector<int32_t> Valeurs;
    int Fins = 0;
    IInvocateurMultipleInterface* SeRetirer = nullptr;
    bool Echouer = false;
};

// A transport that keeps what it is asked to send.
class TTransportEssai : public TObjetInterfacable, public virtual IInvocateurService {
public:
    TTransportEssai() : TObjetInterfacable(true) {}
    bool ChercherInterface(const TGUID& IID, void** Obj) override {
        return InterfacesDe<IInvocateurService>(this, IID, Obj) || TObjetInterfacable::ChercherInterface(IID, Obj);
    }
    void Invoquer(const TGUID&, int32_t ANumero, const TBytes& ARequete, int32_t, bool, TBytes& AReponse) override {
        Appels.push_back({ANumero, ARequete});
        AReponse = Chaine("retour");
    }
    int32_t GetTypesDeClient() override { return 10; }
    bool EstAsynchrone() override { return false; }
    bool AttendReponse() override { return true; }
    void Ouvrir() override {}
    void GetContexteSerialisation(ComPtr<IContexteSerialisation>& AContexte) override { AContexte = nullptr; }
    void GetInterlocuteur(ComPtr<IInterface>& AInterlocuteur) override { AInterlocuteur = nullptr; }
    void Fermer() override {}
    std::vector<std::pair<int32_t, TBytes>> Appels;
};

ComPtr<IProxyServiceInvocable> ProxyEvenements(int32_t ATypes = 10) {
    ComPtr<IInfoServiceInvocable> info(new TInfoServiceInvocableAuto(IEvenementsEssai::Declaration()));
    return ComPtr<IProxyServiceInvocable>(new TProxyGeneriqueServiceInvocable(info.get(), true, ATypes));
}

} // namespace

TEST(InvocateursMultiples, EveryFiringReachesTheSubscribersInOrder) {
    TGestionnaireInvocateursMultiples gestionnaire;
    ComPtr<IInvocateurMultipleInterface> invocateur = InvocateurMultiple(gestionnaire, IEvenementsEssai::Declaration());
    EXPECT_EQ(invocateur, InvocateurMultiple(gestionnaire, IEvenementsEssai::Declaration()));
    ComPtr<IEvenementsEssai> declencheur = InvocateurDe<IEvenementsEssai>(gestionnaire);
    String trace;
    declencheur->SurValeur(1, trace); // no subscriber: nothing
    EXPECT_EQ(trace, u"");

    ComPtr<TAbonneEssai> a(new TAbonneEssai(u"a")), b(new TAbonneEssai(u"b")), c(new TAbonneEssai(u"c"));
    for (auto* abonne : {a.get(), b.get(), c.get()}) invocateur->Ajouter(static_cast<IEvenementsEssai*>(abonne));
    declencheur->SurValeur(2, trace);
    EXPECT_EQ(trace, u"a2b2c2"); // each one sees what the previous wrote
    declencheur->SurFin();
    EXPECT_EQ(a->Fins + b->Fins + c->Fins, 3);

    invocateur->Suspendre();
    invocateur->Suspendre();
    invocateur->Reprendre();
    declencheur->SurValeur(3, trace);
    EXPECT_EQ(trace, u"a2b2c2");
    invocateur->Reprendre();

    // One that leaves during a firing is still called in it, not in the next.
    b->SeRetirer = invocateur.get();
    trace.clear();
    declencheur->SurValeur(4, trace);
    EXPECT_EQ(trace, u"a4b4c4");
    trace.clear();
    declencheur->SurValeur(5, trace);
    EXPECT_EQ(trace, u"a5c5");

    // A subscriber's exception stops the firing.
    a->Echouer = true;
    EXPECT_THROW(declencheur->SurValeur(6, trace), EInvalidOperation);
    EXPECT_EQ(c->Valeurs.back(), 5);
    EXPECT_THROW(invocateur->Ajouter(ComPtr<IResultat>(new TErreur(u"x")).get()), EInvalidCast);
}

TEST(InvocateursMultiples, ProxiesOfTheClientServerManagerFireOrAreFired) {
    TGestionnaireInvocateursMultiplesCS gestionnaire;
    ComPtr<TAbonneEssai> local(new TAbonneEssai(u"l"));
    InvocateurMultiple(gestionnaire, IEvenementsEssai::Declaration())->Ajouter(static_cast<IEvenementsEssai*>(local.get()));

    // Invoked by a peer, the proxy fires the local subscribers.
    ComPtr<IProxyServiceInvocable> entrant = ProxyEvenements();
    gestionnaire.AjouterProxy(entrant.get(), apiProxyDelencheInvocateur);
    TBytes reponse;
    gestionnaire.InvoquerViaProxy(IEvenementsEssai::IID, 3, nullptr, Hex("07 00 00 00") + Chaine("t"), {}, reponse);
    EXPECT_EQ(local->Valeurs, std::vector<int32_t>{7});
    EXPECT_EQ(reponse, Chaine("tl7"));
    EXPECT_THROW(gestionnaire.InvoquerViaProxy(IServiceEssaiInvocation::IID, 3, nullptr, {}, {}, reponse),
                 EExceptionSerialisable);

    // A local firing goes out through a subscribed proxy.
    TGestionnaireInvocateursMultiplesCS emetteur;
    ComPtr<IProxyServiceInvocable> sortant = ProxyEvenements(16);
    ComPtr<TTransportEssai> transport(new TTransportEssai);
    sortant->SetInvocateur(transport.get());
    emetteur.AjouterProxy(sortant.get(), apiInvocateurDelencheProxy);
    String trace = u"x";
    InvocateurDe<IEvenementsEssai>(emetteur)->SurValeur(2, trace);
    ASSERT_EQ(transport->Appels.size(), 1u);
    EXPECT_EQ(transport->Appels[0], (std::pair<int32_t, TBytes>{3, Hex("02 00 00 00") + Chaine("x")}));
    EXPECT_EQ(trace, u"retour");
    EXPECT_EQ(emetteur.TableauProxies(16).size(), 1u);

    // Emptied, the list unties both ways.
    emetteur.ViderListeProxies();
    InvocateurDe<IEvenementsEssai>(emetteur)->SurFin();
    EXPECT_EQ(transport->Appels.size(), 1u);
    gestionnaire.ViderListeProxies();
    ComPtr<IInterface> service;
    entrant->GetService(service);
    EXPECT_FALSE(service);
}

namespace {

// The interlocutor 1 of the server: each order it sends is written once and read by every
// client under the client's own context (which names the client's net base).
class TDiffusionEssai : public TInterlocuteur, public virtual IComportementAsynchrone {
public:
    TDiffusionEssai() : TInterlocuteur(1, nullptr) { NePlusCompterReferences(); }
    bool ChercherInterface(const TGUID& IID, void** Obj) override {
        return InterfacesDe<IComportementAsynchrone>(this, IID, Obj) || TInterlocuteur::ChercherInterface(IID, Obj);
    }
    void EnvoyerOrdreAsynchrone(TOrdreReseau* AOrdre, int32_t AArgument, ComPtr<IResultat>& AResultat) override {
        AResultat = nullptr;
        Arguments.push_back(AArgument);
        Ordres.push_back(EcrireOrdreEssai(AOrdre, &TFSModeRequete::ClassInfo, nullptr));
        for (TCoupleEssai* client : Clients) {
            TMemoryStream flux;
            Remplir(flux, Ordres.back());
            TBinaryFormatter formateur(nullptr, true, &flux, false);
            formateur.SetContexte(client->Net->Contexte());
            std::unique_ptr<TObject> ordre(formateur.ReadObject(&TFSModeRequete::ClassInfo));
            EXPECT_EQ(flux.Position(), flux.Size());
            EXPECT_FALSE(dynamic_cast<TOrdreReseau&>(*ordre).AvecReponse());
            ComPtr<IResultat> resultat;
            dynamic_cast<TOrdreReseau&>(*ordre).ExecuterLocalement(resultat);
        }
    }
    std::vector<TCoupleEssai*> Clients;
    std::vector<TBytes> Ordres;
    std::vector<int32_t> Arguments;
};

class NotificationsReseau : public ::testing::Test {
protected:
    void SetUp() override {
        Serveur.Creer(Dossier.Nom("serveur.tlx"));
        Serveur.Net->SetNotifiant(ComPtr<INotifiantCommandes>(new TNetNotifiantReseau(0x20)).get());
        for (size_t i = 0; i < 2; ++i) {
            Clients[i].Net->CreerFichier(Dossier.Nom("client" + std::to_string(i) + ".tlx"), {2}, nullptr);
            Diffusion.Clients.push_back(&Clients[i]);
        }
        Registre->Ajouter({1}, &Diffusion);
        TSingletonDictionnaireExtensions::Instance().AjouterExtension(IGestionnaireInterlocuteurs::IID, Registre.get());
    }
    void TearDown() override {
        TSingletonDictionnaireExtensions::Instance().SupprimerExtension(IGestionnaireInterlocuteurs::IID);
    }
    void Valider(std::initializer_list<const char16_t*> ANoms) {
        ComPtr<ITransactionBase> t;
        Serveur.BaseXi->DebuterTransaction(false, t);
        for (const char16_t* nom : ANoms) Serveur.BaseXi->Articles->Ajouter(nom, 1);
        t->Valider();
    }

    TDossierEssai Dossier;
    TPersonnalisationEssai Perso;
    TCoupleEssai Serveur{&Perso};
    TCoupleEssai Clients[2]{TCoupleEssai(&Perso), TCoupleEssai(&Perso)};
    TDiffusionEssai Diffusion;
    ComPtr<TGestionnaireInterlocuteurs> Registre{new TGestionnaireInterlocuteurs};
};

} // namespace

TEST_F(NotificationsReseau, TheCommandsOfACommitReachEveryClientAsOneOrder) {
    Valider({u"A", u"B"});
    ASSERT_EQ(Diffusion.Ordres.size(), 1u);
    for (auto& client : Clients) EXPECT_EQ(client.BaseXi->Articles->Noms(), (std::vector<String>{u"A", u"B"}));
    Valider({u"C"});
    ASSERT_EQ(Diffusion.Ordres.size(), 2u);
    for (auto& client : Clients) EXPECT_EQ(client.BaseXi->Articles->Noms(), Serveur.BaseXi->Articles->Noms());
    EXPECT_EQ(Diffusion.Arguments, (std::vector<int32_t>{0x20, 0x20}));
    // The order: its class, no reply expected, then the count and the commands' bytes.
    const TBytes& ordre = Diffusion.Ordres[1];
    const TBytes entete = Chaine("TNOTIFICATIONSRESEAU") + Hex("00");
    ASSERT_GT(ordre.size(), entete.size() + 4);
    EXPECT_EQ(TBytes(ordre.begin(), ordre.begin() + std::ptrdiff_t(entete.size())), entete);
    const uint32_t n = ordre[entete.size()] | ordre[entete.size() + 1] << 8 | ordre[entete.size() + 2] << 16 |
                       uint32_t(ordre[entete.size() + 3]) << 24;
    EXPECT_EQ(n, ordre.size() - entete.size() - 4);

    // A rolled-back transaction sends nothing.
    ComPtr<ITransactionBase> t;
    Serveur.BaseXi->DebuterTransaction(false, t);
    Serveur.BaseXi->Articles->Ajouter(u"D", 1);
    t->Annuler();
    EXPECT_EQ(Diffusion.Ordres.size(), 2u);
}

TEST_F(NotificationsReseau, AnOrdersCommandsAreWrittenOnceAndOnlyThoseForTheClients) {
    TNotificationsReseau ordre(&Diffusion);
    ordre.SetCommandes({{Hex("AA BB"), {ACS_DiffusionClient}}, {Hex("CC"), {ACS_EcritureDansFichier}},
                        {Hex("DD"), {ACS_EcritureDansFichier, ACS_DiffusionClient}}});
    EXPECT_EQ(EcrireOrdreEssai(&ordre, &TFSModeRequete::ClassInfo, nullptr),
              Chaine("TNOTIFICATIONSRESEAU") + Hex("00") + Hex("03 00 00 00 AA BB DD"));
    EXPECT_EQ(EcrireOrdreEssai(&ordre, &TFSModeRequete::ClassInfo, nullptr),
              Chaine("TNOTIFICATIONSRESEAU") + Hex("00") + Hex("00 00 00 00"));
}

// A call on a notification proxy becomes a command of the current transaction; committed, it
// reaches the clients, where it fires the subscribers of the client base's manager.
TEST_F(NotificationsReseau, ANotificationProxyCallReachesTheClientsSubscribers) {
    auto ajouterNotifications = [](TCoupleEssai& ACouple) {
        auto* notifications = new TNetDonneeNotification(ACouple.Net.get());
        ACouple.Net->AjouterNetDonnee(notifications);
        LierNotificationsReseau(notifications, ACouple.BaseXi.get());
    };
    ajouterNotifications(Serveur);
    ComPtr<TAbonneEssai> abonnes[2] = {ComPtr<TAbonneEssai>(new TAbonneEssai(u"0")),
                                       ComPtr<TAbonneEssai>(new TAbonneEssai(u"1"))};
    for (size_t i = 0; i < 2; ++i) {
        ajouterNotifications(Clients[i]);
        auto* cs = dynamic_cast<TGestionnaireInvocateursMultiplesCS*>(Clients[i].BaseXi->GestionnaireInvocateursMultiplesCS());
        ASSERT_TRUE(cs);
        cs->AjouterProxy(ProxyEvenements().get(), apiProxyDelencheInvocateur);
        InvocateurMultiple(*cs, IEvenementsEssai::Declaration())->Ajouter(static_cast<IEvenementsEssai*>(abonnes[i].get()));
    }
    ComPtr<IProxyServiceInvocable> proxy = ProxyEvenements();
    proxy->SetInvocateur(ComPtr<IInvocateurService>(new TNetInvocateurNotifications(Serveur.Net.get(), 10)).get());
    ComPtr<IEvenementsEssai> notifier = Supports<IEvenementsEssai>(proxy);

    ComPtr<ITransactionBase> t;
    Serveur.BaseXi->DebuterTransaction(false, t);
    Serveur.BaseXi->Articles->Ajouter(u"A", 1);
    String trace = u"t";
    notifier->SurValeur(4, trace);
    EXPECT_EQ(trace, u"t"); // no reply comes back
    EXPECT_TRUE(Diffusion.Ordres.empty());
    t->Valider();
    ASSERT_EQ(Diffusion.Ordres.size(), 1u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(abonnes[i]->Valeurs, std::vector<int32_t>{4});
        EXPECT_EQ(Clients[i].BaseXi->Articles->Noms(), std::vector<String>{u"A"});
    }
    // Outside a transaction it is committed alone, at once.
    notifier->SurFin();
    EXPECT_EQ(Diffusion.Ordres.size(), 2u);
    EXPECT_EQ(abonnes[0]->Fins + abonnes[1]->Fins, 2);
}
