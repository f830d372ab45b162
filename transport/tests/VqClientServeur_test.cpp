// The endpoint over real loopback connections: a client's call on a service proxy travels as an
// invocation order to a server endpoint, runs there and comes back; what fails comes back as
// the exception order; a synchronous send is never entered twice and never waits for a reply
// that cannot come.

#include "foundation/objects/DictionnaireExtensions.h"
#include "foundation/objects/GestionMessageSimple.h"
#include "foundation/objects/MetaInfo.h"
#include "foundation/serialisation/Erreur.h"
#include "transport/ContexteDesactivation.h"
#include "transport/EvenementsPointAcces.h"
#include "transport/invocation/tests/ServiceEssai.h"
#include "transport/orders/OrdreReponseDifferee.h"
#include "transport/tests/ClientEssai.h"
#include "transport/tests/PointAccesEssai.h"

#include <chrono>

using namespace essaitcp;

namespace {

// The server's interlocutor of invocations, and the one clients name when they call.
constexpr int32_t kInterlocuteurInvocation = 2;

// A command holding nothing of its own.
class TCommandeEssaiPointAcces : public TCommandeReseau {
    TLX_CLASS(TCommandeEssaiPointAcces, TCommandeReseau)
public:
    using TCommandeReseau::TCommandeReseau;
    void Traiter(ComPtr<IResultat>& AResultat) override { AResultat = nullptr; }
};
TLX_CLASS_IMPL(TCommandeEssaiPointAcces)

// A server endpoint whose interlocutor 2 holds the test service, and a client connected to it
// that calls the service through a proxy.
class PointAccesTcp : public AvecQt {
protected:
    void SetUp() override {
        AvecQt::SetUp();
        TCommandeEssaiPointAcces::ClassInfo.DeclarerMetaInfoClasse();
        Serveur = std::make_unique<TPointAccesEssai>();
        Client = std::make_unique<TPointAccesEssai>();
        RecenserServiceEssai(Liste, Service.get());
        Serveur->Recenser(kInterlocuteurInvocation, ComPtr<IInterlocuteur>(new TInterlocuteurListeEssai(2, &Liste)).get());
        ASSERT_TRUE(Serveur->Ecouter());
        Connexion = Client->Contacter(Serveur->Port());
        ASSERT_NE(Connexion, 0);
        CreerInterlocuteurClientUnique(kInterlocuteurInvocation, Client.get(), GenreCommunicationTcp, Connexion,
                                       Interlocuteur);
        ComPtr<IInfoServiceInvocable> info(new TInfoServiceInvocableAuto(IServiceEssaiInvocation::Declaration()));
        Proxy = new TProxyGeneriqueServiceInvocable(info.get(), false, 10);
        Proxy->SetInvocateur(
            ComPtr<IInvocateurService>(new TInvocateurServiceInterlocuteur(Interlocuteur.get(), TGUID{})).get());
        Distant = Supports<IServiceEssaiInvocation>(Proxy);
    }
    void TearDown() override {
        Distant = nullptr;
        Proxy = nullptr;
        Interlocuteur = nullptr;
        Client.reset();
        Serveur.reset();
        AvecQt::TearDown();
    }
    // Sends an invocation order straight through the client's interlocutor.
    void Invoquer(const TGUID& AListe, const TGUID& AService, int32_t ANumero, const TBytes& ARequete = {}) {
        TOrdreInvocationService ordre(Interlocuteur.get(), AListe, AService, ANumero, ARequete);
        ComPtr<IResultat> resultat;
        ordre.Envoyer(&TComportementSynchrone::ClassInfo, 0, resultat);
    }

    std::unique_ptr<TPointAccesEssai> Serveur;
    std::unique_ptr<TPointAccesEssai> Client;
    int32_t Connexion = 0;
    TListeProxiesServicesInvocables Liste;
    ComPtr<TServiceEssaiInvocation> Service{new TServiceEssaiInvocation};
    ComPtr<IInterlocuteur> Interlocuteur;
    ComPtr<IProxyServiceInvocable> Proxy;
    ComPtr<IServiceEssaiInvocation> Distant;
};

} // namespace

namespace {
class TOrdreNommeEssai : public TCommandeReseau {
    TLX_CLASS(TOrdreNommeEssai, TCommandeReseau)
public:
    using TCommandeReseau::TCommandeReseau;
};
TLX_CLASS_IMPL(TOrdreNommeEssai)
} // namespace

// An order's class found by its name follows the registry: once another entry shares the name,
// the name names nothing, though it named the class the time before.
TEST(ClasseOrdre, TheClassOfANameFollowsTheEntriesAddedMeanwhile) {
    TOrdreNommeEssai::ClassInfo.DeclarerMetaInfoClasse();
    EXPECT_EQ(TVqClientServeur::ClasseOrdreDeNom(u"TORDRENOMMEESSAI"), &TOrdreNommeEssai::ClassInfo);
    EXPECT_EQ(TVqClientServeur::ClasseOrdreDeNom(u"TOrdreNommeEssai"), &TOrdreNommeEssai::ClassInfo);
    EXPECT_EQ(TVqClientServeur::ClasseOrdreDeNom(u"TOrdreNommeEssai"), &TOrdreNommeEssai::ClassInfo);
    TSingletonMetaInfo::GetMetaInfo(TGUID::Parse("{0C7E52A1-5B1D-4C55-9E0A-6F3D2B8A1C01}"), u"AutreNomEssai",
                                    {u"TOrdreNommeEssai"});
    EXPECT_EQ(TVqClientServeur::ClasseOrdreDeNom(u"TOrdreNommeEssai"), nullptr);
    EXPECT_EQ(TVqClientServeur::ClasseOrdreDeNom(u"TInconnuEssai"), nullptr);
}

TEST_F(PointAccesTcp, ACallTravelsOverTheConnectionAndComesBackWithItsValues) {
    String nom = u"é";
    EXPECT_FALSE(Distant->Renommer(7, nom));
    EXPECT_EQ(nom, u"é-7");
    EXPECT_EQ(Distant->Additionner(2, 40), 42);
    EXPECT_EQ(Serveur->OrdresRecus, 2);

    AppelerToutesSortesEssai(Distant.get(), *Service);
    EXPECT_FALSE(Client->EnvoiSynchroneEnCours());
}

TEST_F(PointAccesTcp, TheImplementationsExceptionComesBackAsTheExceptionOrder) {
    try {
        Distant->Echouer(u"refusé", true);
        ADD_FAILURE();
    } catch (const EExceptionEssaiInvocation& e) {
        EXPECT_EQ(e.Message(), u"refusé");
    }
    try {
        Distant->Echouer(u"interdit", false);
        ADD_FAILURE();
    } catch (const EExceptionSerialisable& e) {
        EXPECT_EQ(e.Message(), u"interdit");
    }
    Distant->Vider(); // the connection still serves
    EXPECT_EQ(Service->Vidages, 1);
}

TEST_F(PointAccesTcp, WhatCannotBeInvokedOrReadIsRefusedNeverACrash) {
    const TGUID inconnu = TGUID::Parse("{00000000-0000-0000-0000-0000000000AB}");
    const struct {
        const char* Cas;
        TGUID Liste;
        TGUID Service;
        int32_t Numero;
        TBytes Requete;
        const char16_t* Message;
    } cas[] = {
        {"unknown service", {}, inconnu, 3, {}, u"Service non recensé {00000000-0000-0000-0000-0000000000AB}"},
        {"unknown list", inconnu, IServiceEssaiInvocation::IID, 3, {}, u"Liste proxies non recensée {00000000-0000-0000-0000-0000000000AB}"},
        {"method beyond the service", {}, IServiceEssaiInvocation::IID, 8, {}, nullptr},
        {"negative method", {}, IServiceEssaiInvocation::IID, -1, {}, nullptr},
        {"IInterface's _AddRef", {}, IServiceEssaiInvocation::IID, 1, {}, nullptr},
        {"request too short", {}, IServiceEssaiInvocation::IID, 3, Hex("01 00"), u"Erreur de lecture du flux"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        try {
            Invoquer(c.Liste, c.Service, c.Numero, c.Requete);
            ADD_FAILURE() << "accepted";
        } catch (const EExceptionSerialisable& e) {
            if (c.Message) {
                EXPECT_EQ(e.Message(), c.Message);
            }
        }
    }
    EXPECT_EQ(Service->CompteurReferences(), 2);

    // An interlocutor the server does not know.
    ComPtr<IInterlocuteur> inconnuDuServeur;
    CreerInterlocuteurClientUnique(99, Client.get(), GenreCommunicationTcp, Connexion, inconnuDuServeur);
    TOrdreInvocationService ordre(inconnuDuServeur.get(), TGUID{}, IServiceEssaiInvocation::IID, 7, {});
    ComPtr<IResultat> resultat;
    EXPECT_THROW(ordre.Envoyer(&TComportementSynchrone::ClassInfo, 0, resultat), EExceptionSerialisable);

    // Bytes that are no order, from a plain protocol client: the exception order answers.
    TClientEssai brut(Serveur->Port());
    brut.Envoyer(Trame(CM_ENVOYER_OrdreReseau, MessageOrdre(u"X", Hex("01 02 03"), 0, kInterlocuteurInvocation)));
    ASSERT_TRUE(brut.Attendre(1));
    ASSERT_EQ(brut.Recus[0].Id, CM_REPONDRE_OrdreReseau);
    TypeChaineCourte128 nom;
    std::memcpy(&nom, brut.Recus[0].Parametre.data(), sizeof nom);
    EXPECT_EQ(nom.EnChaine(), u"TOrdreDeclencherException");

    EXPECT_EQ(Distant->Additionner(1, 1), 2);
}

// The server core's admission refuses: the sender gets the forced answer, not a wait for ever.
TEST_F(PointAccesTcp, ARefusedOrderIsAnsweredWithAnException) {
    Serveur->Admettre = false;
    try {
        Distant->Vider();
        ADD_FAILURE();
    } catch (const EExceptionSerialisable& e) {
        EXPECT_EQ(e.Message(), u" Réponse forcée sur requete non autorisée");
    }
    EXPECT_EQ(Service->Vidages, 0);
    EXPECT_EQ(Serveur->OrdresAdmis, 1);
}

namespace {

// A refusal whose own fields cannot be written, as an array's result naming the articles its
// rollback took back.
class EExceptionIllisibleEssai : public EExceptionSerialisable {
    TLX_EXCEPTION(EExceptionIllisibleEssai, EExceptionSerialisable)
public:
    using EExceptionSerialisable::EExceptionSerialisable;
    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override {
        EExceptionSerialisable::Serialiser(AFormateur, AFormat);
        throw EWriteError(u"article inexistant");
    }
};
TLX_CLASS_IMPL(EExceptionIllisibleEssai)

class TServiceRefusIllisibleEssai : public TServiceEssaiInvocation {
public:
    void Echouer(const String& AMessage, bool) override { throw EExceptionIllisibleEssai(AMessage); }
};

class PointAccesTcpRefusIllisible : public PointAccesTcp {
protected:
    PointAccesTcpRefusIllisible() { Service = ComPtr<TServiceEssaiInvocation>(new TServiceRefusIllisibleEssai); }
};

} // namespace

// A refusal that cannot be written whole still reaches its sender, by its message: the sender
// waited for ever for a reply that never left. The connection serves on.
TEST_F(PointAccesTcpRefusIllisible, ARefusalThatCannotBeWrittenWholeIsAnsweredByItsMessage) {
    try {
        Distant->Echouer(u"tableau refusé", true);
        ADD_FAILURE();
    } catch (const EExceptionSerialisable& e) {
        EXPECT_EQ(e.Message(), u"tableau refusé");
    }
    EXPECT_FALSE(Client->EnvoiSynchroneEnCours());
    EXPECT_EQ(Distant->Additionner(2, 3), 5);
}

TEST_F(PointAccesTcp, ASecondSynchronousSendDuringTheWaitIsRefused) {
    ComPtr<IResultat> interieur;
    int envois = 0;
    Serveur->SurExecution = [&](TOrdreReseau*) {
        if (envois++) return;
        TOrdreInvocationService autre(Interlocuteur.get(), TGUID{}, IServiceEssaiInvocation::IID, 7, {});
        autre.SetAvecReponse(true);
        Client->EnvoyerOrdreReseauSynchrone(GenreCommunicationTcp, {Connexion, GE_Unique}, interieur, 0, &autre);
    };
    Distant->Vider();
    EXPECT_EQ(Service->Vidages, 1);
    EXPECT_EQ(LibelleResultatEssai(interieur), u"EnvoyerOrdreReseauSynchrone : réentrance");
    EXPECT_TRUE(interieur && interieur->EstErreur());
    EXPECT_EQ(Serveur->OrdresRecus, 1); // the second was never sent
}

TEST_F(PointAccesTcp, AnOrderThatExpectsNoReplyIsNotSentSynchronously) {
    TCommandeEssaiPointAcces commande(Interlocuteur.get());
    ComPtr<IResultat> resultat(new TErreur(u"avant"));
    Client->EnvoyerOrdreReseauSynchrone(GenreCommunicationTcp, {Connexion, GE_Unique}, resultat, 0, &commande);
    EXPECT_FALSE(resultat);
    // Sent without waiting, it arrives.
    Client->EnvoyerOrdreReseauAsynchrone(GenreCommunicationTcp, {Connexion, GE_Unique}, resultat, 0, &commande);
    ASSERT_TRUE(Attendre([&] { return Serveur->OrdresRecus == 1; }));
    Traiter();
    EXPECT_EQ(Serveur->OrdresRecus, 1);
}

// A reply taken by a posted event ends the wait in that turn of the loop, not when the loop's
// next timer is due (the connections' deadlines, checked every 250 ms): the call returns as soon
// as its reply is taken, each of several times.
TEST_F(PointAccesTcp, AReplyTakenByAPostedEventEndsTheWaitAtOnce) {
    Client->ReponsesPostees = true;
    for (int i = 1; i <= 8; ++i) {
        Distant->Vider();
        EXPECT_EQ(Service->Vidages, i);
        EXPECT_LT(std::chrono::steady_clock::now() - Client->ReponsePostee, std::chrono::milliseconds(50)) << i;
    }
}

// No reply can come once the client's TCP communication stops or its connection is lost.
TEST_F(PointAccesTcp, AWaitEndsWhenNoReplyCanCome) {
    Serveur->SurExecution = [&](TOrdreReseau*) { Client->CommunicationTcp()->Desactiver(MDA_Aucun, true); };
    try {
        Distant->Vider();
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"Erreur réseau : probablement dûe à une perte de connexion");
    }

    // The connection goes while the server works: the reply never leaves.
    Connexion = Client->Contacter(Serveur->Port());
    ASSERT_NE(Connexion, 0);
    ComPtr<IInterlocuteur> interlocuteur;
    CreerInterlocuteurClientUnique(kInterlocuteurInvocation, Client.get(), GenreCommunicationTcp, Connexion, interlocuteur);
    Serveur->SurExecution = [&](TOrdreReseau* AOrdre) {
        Serveur->CommunicationTcp()->DeconnecterClient(int32_t(AOrdre->DonneesConnexion));
    };
    TOrdreInvocationService ordre(interlocuteur.get(), TGUID{}, IServiceEssaiInvocation::IID, 7, {});
    ComPtr<IResultat> resultat;
    EXPECT_THROW(ordre.Envoyer(&TComportementSynchrone::ClassInfo, 0, resultat), Exception);
    EXPECT_FALSE(Client->EnvoiSynchroneEnCours());
}

namespace {

struct TJournalPointAcces {
    std::vector<String> Lignes;
    void Activation(TypeGenreEvenementChangementActivation AGenre, bool AActive) {
        Lignes.push_back(AGenre == ECA_Pre ? u"pré" : u"post");
        EXPECT_FALSE(AActive);
    }
    void Tcp(bool AActive) { Lignes.push_back(AActive ? u"tcp+" : u"tcp-"); }
    void Refuser(const TContexteDesactivation&, bool& AAutoriser) { AAutoriser = false; }
    void ErreurSocket(TypeErreurSocket AGenre, int32_t ACode, const String& AAdresse) {
        Lignes.push_back(Format(u"erreur %d %d [%s]", int32_t(AGenre), ACode, AAdresse));
    }
    void Decider(TObject*, TSocketTcp*, int32_t& ACode, TypeErreurSocket) { ACode = 77; }
};

std::vector<String>* g_messagesPointAcces = nullptr;
void MessagePointAcces(const String& AMessage, const String&, TypeGenreMessageSimple) {
    if (g_messagesPointAcces) g_messagesPointAcces->push_back(AMessage);
}

} // namespace

TEST_F(PointAccesTcp, DeactivationAsksTheSubscribersUnlessForced) {
    TJournalPointAcces journal;
    TGestionnaireInvocateursMultiples& g = *Serveur->GetGestionnaireInvocateursMultiples();
    g.Creer<TEvenementChangementActivation>().Ajouter(Methode<&TJournalPointAcces::Activation>(&journal));
    g.Creer<TEvenementChangementActivationTcp>().Ajouter(Methode<&TJournalPointAcces::Tcp>(&journal));
    g.Creer<TEvenementQueryDesactivation>().Ajouter(Methode<&TJournalPointAcces::Refuser>(&journal));

    const TContexteDesactivation udpSeul(MDA_Aucun, {UDP}, false);
    Serveur->Desactiver(&udpSeul, true); // UDP is not active: nothing
    Serveur->Desactiver(nullptr, false);
    EXPECT_TRUE(Serveur->TcpActif());
    EXPECT_TRUE(journal.Lignes.empty());
    const TContexteDesactivation arret(MDA_ArretFonctionServeur, {TCP}, false);
    Serveur->Desactiver(&arret, true);
    EXPECT_FALSE(Serveur->EstActif());
    EXPECT_EQ(journal.Lignes, (std::vector<String>{u"pré", u"tcp-", u"post"}));
}

TEST_F(PointAccesTcp, SocketErrorsAreHandledAndTold) {
    TJournalPointAcces journal;
    Serveur->GetGestionnaireInvocateursMultiples()->Creer<TEvenementErreurSocketTCP>().Ajouter(
        Methode<&TJournalPointAcces::ErreurSocket>(&journal));
    std::vector<String> messages;
    g_messagesPointAcces = &messages;
    ComPtr<IPileGestionMessageSimple> pile(new TPileGestionMessageSimple(
        ComPtr<IGestionMessageSimple>(new TGestionMessageSimpleCallback(nullptr, false, &MessagePointAcces)).get()));
    TSingletonDictionnaireExtensions::AjouterExtension(IPileGestionMessageSimple::IID, pile.get());

    int32_t code = 5;
    Serveur->CommunicationTcp()->ErreurSocket(nullptr, ES_Connexion, code);
    EXPECT_EQ(code, 0); // handled
    code = 6;
    Serveur->CommunicationTcp()->ErreurSocket(nullptr, ES_Deconnexion, code);
    Serveur->OnErreurSocket = Methode<&TJournalPointAcces::Decider>(&journal);
    code = 7;
    Serveur->CommunicationTcp()->ErreurSocket(nullptr, ES_Envoi, code);

    TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID);
    g_messagesPointAcces = nullptr;
    EXPECT_EQ(journal.Lignes, (std::vector<String>{u"erreur 3 0 []", u"erreur 4 0 []", u"erreur 1 77 []"}));
    // Only the first shows a message: a peer leaving is no error to show, the handler decided the last.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], u"Une erreur réseau est survenue (\"Connexion impossible\" sur le socket \"\").\n"
                           u"Vérifier les paramètres de communication et l'état des applications.");
}

namespace {

// A command whose reply waits, when its endpoint allows it, for a work that ends on a later pass
// of the loop: with the value 42, or with the error the request names.
class TCommandeDiffereeEssai : public TCommandeReseau, public IOrdreReponseDifferee {
    TLX_CLASS(TCommandeDiffereeEssai, TCommandeReseau)
public:
    using TCommandeReseau::TCommandeReseau;
    void PermettreReponseDifferee(TFinReponse AFin) override { FFin = std::move(AFin); }
    bool ReponseEnAttente() const override { return FEnAttente; }
    void Traiter(ComPtr<IResultat>& AResultat) override {
        AResultat = nullptr;
        ++Executees();
        if (!FFin) {
            Valeur = 7;
            return;
        }
        FEnAttente = true;
        TApplicationQt::Poster([this] {
            FEnAttente = false;
            Valeur = 42;
            const TFinReponse fin = FFin;
            fin(Erreur.empty() ? nullptr : std::make_exception_ptr(EExceptionSerialisable(Erreur)));
        });
    }
    void SerialiserRequete(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override {
        TCommandeReseau::SerialiserRequete(AFormateur, AFormat);
        AFormateur->WriteString(Erreur);
    }
    void DeserialiserRequete(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override {
        TCommandeReseau::DeserialiserRequete(AFormateur, AFormat);
        AFormateur->ReadString(Erreur);
    }
    void SerialiserReponse(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override {
        TCommandeReseau::SerialiserReponse(AFormateur, AFormat);
        AFormateur->WriteInteger(Valeur);
    }
    void DeserialiserReponse(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override {
        TCommandeReseau::DeserialiserReponse(AFormateur, AFormat);
        AFormateur->ReadInteger(Valeur);
    }
    static int& Executees() {
        static int n = 0;
        return n;
    }

    String Erreur;
    int32_t Valeur = 0;

private:
    TFinReponse FFin;
    bool FEnAttente = false;
};
TLX_CLASS_IMPL(TCommandeDiffereeEssai)

} // namespace

// An order that leaves its reply to the end of its work is answered then, with the values the
// work gave, or with the error it ended with.
TEST_F(PointAccesTcp, AnOrderWaitingForItsWorkIsAnsweredOnceItEnds) {
    TCommandeDiffereeEssai::ClassInfo.DeclarerMetaInfoClasse();
    TCommandeDiffereeEssai ordre(Interlocuteur.get());
    ordre.SetAvecReponse(true);
    ComPtr<IResultat> resultat;
    Client->EnvoyerOrdreReseauSynchrone(GenreCommunicationTcp, {Connexion, GE_Unique}, resultat, 0, &ordre);
    EXPECT_FALSE(resultat && resultat->EstErreur());
    EXPECT_EQ(ordre.Valeur, 42);

    TCommandeDiffereeEssai refusee(Interlocuteur.get());
    refusee.SetAvecReponse(true);
    refusee.Erreur = u"travail échoué";
    try {
        Client->EnvoyerOrdreReseauSynchrone(GenreCommunicationTcp, {Connexion, GE_Unique}, resultat, 0, &refusee);
        ADD_FAILURE();
    } catch (const EExceptionSerialisable& e) {
        EXPECT_EQ(e.Message(), u"travail échoué");
    }
    EXPECT_EQ(refusee.Valeur, 0);
    EXPECT_EQ(TCommandeDiffereeEssai::Executees(), 2);
    Distant->Vider(); // the connection still serves
    EXPECT_EQ(Service->Vidages, 1);
}
