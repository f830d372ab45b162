// Transfers over real TCP connections: the server's connection identifier of each order
// message is the connection the order runs for.

#include "server/transfers/tests/TransfertFluxEssai.h"
#include "transport/BlackListageClientServeur.h"
#include "transport/CommunicationTcpServeur.h"
#include "transport/tests/ClientEssai.h"

using namespace essaitransfert;

namespace {

// A client's way to the server: each order travels in an order message on its socket; the
// reply message, when one is awaited, gives the reply's bytes.
class TInterlocuteurTcpTransfert : public TInterlocuteurEnBoucle {
public:
    explicit TInterlocuteurTcpTransfert(uint16_t APort) : Client(APort) {}

    TBytes Recevoir(const TBytes& ARequete) override {
        uint32_t longueur;
        std::memcpy(&longueur, ARequete.data(), 4);
        const String nom = FromUtf8(std::string(ARequete.begin() + 4, ARequete.begin() + 4 + longueur));
        const bool avecReponse = ARequete[4 + longueur] != 0;
        const size_t recus = Client.Recus.size();
        const TBytes message = TBytes{1, 0} + essaitcp::Octets(TypeInfosEchange{0, GE_Unique}) +
                               essaitcp::Octets(TypeChaineCourte128(nom)) + essaitcp::Octets(int32_t(0)) +
                               essaitcp::Octets(int32_t(1)) + essaitcp::Octets(uint32_t(ARequete.size())) + ARequete;
        const TBytes trame = essaitcp::Trame(CM_ENVOYER_OrdreReseau, message);
        if (Retenues) {
            Retenues->insert(Retenues->end(), trame.begin(), trame.end());
            return {};
        }
        Client.Envoyer(trame);
        if (!avecReponse) return {};
        EXPECT_TRUE(Client.Attendre(recus + 1));
        const essaitcp::TPaquetEssai& paquet = Client.Recus.back();
        EXPECT_EQ(paquet.Id, CM_REPONDRE_OrdreReseau);
        return TBytes(paquet.Parametre.begin() + TailleEnteteReponseOrdre, paquet.Parametre.end());
    }

    essaitcp::TClientEssai Client;
    // When set, the frames are added there instead of sent (the test sends their bytes itself).
    TBytes* Retenues = nullptr;
};

class TransfertTcp : public essaitcp::AvecQt {
protected:
    void SetUp() override {
        essaitcp::AvecQt::SetUp();
        FBlackListe.DeclarerEvenement(u"Connexion", false, true, 20, 0);
        FBlackListe.DeclarerEvenement(u"EchangeDonnées", true, true, 500, 0);
        FBlackListe.SetLimiteBlackListage(EntiteIP, 1000000);
        Gestionnaire = new TGestionnaireTransfertFluxServeur(&Evenements);
        Flux = new TGestionFluxEssai;
        Gestionnaire->AjouterGestionFlux(Flux.get());
        TSingletonDictionnaireExtensions::AjouterExtension(IGestionnaireTransfertFluxServeur::IID,
                                                           static_cast<IGestionnaireTransfertFluxServeur*>(Gestionnaire.get()));
        FServeur = std::make_unique<TCommunicationTcpServeur>(&FBlackListe);
        FServeur->FAdresseLocal = u"127.0.0.1";
        FServeur->SurTraitementOrdreReseauAutorise = Methode<&TransfertTcp::Autoriser>(this);
        FServeur->ExecuterOrdreReseau = Methode<&TransfertTcp::Executer>(this);
        FServeur->SurChangementClientsConnectes = Methode<&TransfertTcp::Changement>(this);
        ASSERT_TRUE(FServeur->Activer());
    }
    void TearDown() override {
        FServeur.reset();
        TSingletonDictionnaireExtensions::SupprimerExtension(IGestionnaireTransfertFluxServeur::IID);
        Gestionnaire = nullptr;
        essaitcp::AvecQt::TearDown();
    }

    bool Autoriser(int32_t, const String&, int32_t, int32_t) { return true; }
    // As the endpoint does: the order is read, given the connection it came on, run, and answered
    // (with the exception order when it fails) when its sender waits.
    void Executer(const sockaddr_in&, const TypeInfosEchange& AInfos, const String&, int32_t, int32_t, TBytes& AOrdre) {
        FExecution.DonneesConnexion = uint32_t(AInfos.IdentConnexion);
        const TBytes reponse = FExecution.Recevoir(AOrdre);
        if (reponse.empty()) return;
        uint32_t longueur;
        std::memcpy(&longueur, reponse.data(), 4);
        const String nom = FromUtf8(std::string(reponse.begin() + 4, reponse.begin() + 4 + longueur));
        FServeur->RepondreOrdreReseau(AInfos, TypeChaineCourte128(nom), reponse.data(), uint32_t(reponse.size()));
    }
    // As the endpoint does: the change goes to the multicast event.
    void Changement(uint32_t, TypeGenreChangementClientsConnectes AChangement, int32_t AIdent) {
        Evenements.Creer<TEvenementChangementClientsConnectes>().Invoquer(AChangement, AIdent);
    }
    std::unique_ptr<TInterlocuteurTcpTransfert> Connecter() {
        auto interlocuteur = std::make_unique<TInterlocuteurTcpTransfert>(FServeur->GetPortNum());
        EXPECT_TRUE(essaitcp::Attendre([&] { return interlocuteur->Client.Connecte(); }));
        return interlocuteur;
    }

    TClassBlackListageClientServeur FBlackListe;
    TGestionnaireInvocateursMultiples Evenements;
    ComPtr<TGestionnaireTransfertFluxServeur> Gestionnaire;
    ComPtr<TGestionFluxEssai> Flux;
    std::unique_ptr<TCommunicationTcpServeur> FServeur;
    TInterlocuteurEnBoucle FExecution;
};

TEST_F(TransfertTcp, EachConnectionReachesItsOwnTransfersOnly) {
    auto premiere = Connecter();
    auto seconde = Connecter();
    TClientTransfert un(*premiere), deux(*seconde);

    // Up and down in pieces, compressed, on the first connection.
    Flux->Contenu = ContenuEssai(200000);
    EXPECT_EQ(un.Telecharger(u"base", false, 65536), Flux->Contenu);
    const TBytes envoye = ContenuEssai(150000);
    const int32_t envoi = un.Televerser(u"retour", false, envoye, 30000, false);

    // The second connection can neither write into it nor close it.
    const String inconnu = Format(u"Transfert de flux inconnu (%d)", envoi);
    EXPECT_EQ(ErreurDe([&] { deux.EnvoyerMorceau(envoi, 0, TBytes(10, 'X')); }), inconnu);
    EXPECT_EQ(ErreurDe([&] { deux.Fermer(envoi); }), inconnu);
    un.Fermer(envoi);
    ASSERT_EQ(Flux->Exploites.size(), 1u);
    EXPECT_EQ(Flux->Exploites[0], envoye);
    EXPECT_EQ(Flux->Journal, (std::vector<String>{u"FinProduction 1", u"ExploiterFlux 1 retour", u"FinExploitation 1"}));

    // A connection that goes loses its transfers, unexploited.
    deux.Televerser(u"perdu", true, ContenuEssai(1000), 400, false);
    EXPECT_EQ(Gestionnaire->GetNombreTransferts(), 1);
    seconde.reset();
    ASSERT_TRUE(essaitcp::Attendre([&] { return Gestionnaire->GetNombreTransferts() == 0; }));
    EXPECT_EQ(Flux->Exploites.size(), 1u);
}

// The frames of piece orders come in odd cuts (one byte, a cut inside a frame's header, one
// read across the end of a frame and the start of the next): each piece is read whole and
// written once, in order. A piece whose frame was damaged on the way is dropped unanswered and
// writes nothing, and the connection carries on.
TEST_F(TransfertTcp, PiecesInOddCutsAndADamagedPiece) {
    auto connexion = Connecter();
    TClientTransfert client(*connexion);
    const TBytes contenu = ContenuEssai(100000);
    const int32_t taille = 25000;
    const int32_t ident = client.OuvrirEnvoi(u"decoupe", true, int64_t(contenu.size()));

    // The frames of the four pieces, held, and where each ends.
    TBytes trames;
    std::vector<size_t> fins;
    connexion->Retenues = &trames;
    for (int32_t p = 0; p < int32_t(contenu.size()); p += taille) {
        client.EnvoyerMorceau(ident, p, TBytes(contenu.begin() + p, contenu.begin() + p + taille));
        fins.push_back(trames.size());
    }
    // The second piece again, other bytes in it and its frame damaged in the middle.
    TBytes abimee;
    connexion->Retenues = &abimee;
    client.EnvoyerMorceau(ident, taille, TBytes(size_t(taille), 'X'));
    connexion->Retenues = nullptr;
    abimee[abimee.size() / 2] ^= 0x20;

    const size_t avant = connexion->Client.Recus.size();
    size_t debut = 0;
    const size_t coupes[] = {1, 3, fins[0] + 3, fins[1] - 1, fins[1], fins[2] + 1, trames.size()};
    for (const size_t coupe : coupes) {
        connexion->Client.Envoyer(TBytes(trames.begin() + debut, trames.begin() + coupe));
        essaitcp::Traiter(2);
        debut = coupe;
    }
    ASSERT_TRUE(connexion->Client.Attendre(avant + 4));
    for (size_t i = avant; i < avant + 4; ++i)
        EXPECT_EQ(connexion->Client.Recus[i].Id, CM_REPONDRE_OrdreReseau); // no exception order

    connexion->Client.Envoyer(abimee);
    essaitcp::Traiter(10);
    EXPECT_EQ(connexion->Client.Recus.size(), avant + 4); // no answer to it

    client.Fermer(ident);
    ASSERT_EQ(Flux->Exploites.size(), 1u);
    EXPECT_EQ(Flux->Exploites[0], contenu);
}

} // namespace
