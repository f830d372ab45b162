// Network interlocutors over a stand-in endpoint, the base load commands and their bytes, and
// the user-base notifiers of several endpoints.

#include "foundation/objects/DictionnaireExtensions.h"
#include "foundation/rtl/Format.h"
#include "foundation/serialisation/Erreur.h"
#include "transport/ClientsIP.h"
#include "transport/CommandesChargementBase.h"
#include "transport/EvenementsPointAcces.h"
#include "transport/Serveur.h"
#include "transport/orders/tests/OctetsOrdres.h"
#include "transport/tests/ClientEssai.h"
#include "transport/tests/PointAccesEssai.h"

using namespace essaitcp;

namespace {

// An endpoint that keeps what it is asked to send.
class TCommuniquantEssai : public TObjetInterfacable, public virtual ICommuniquantReseau {
public:
    TCommuniquantEssai() : TObjetInterfacable(false) {}
    bool ChercherInterface(const TGUID& IID, void** Obj) override {
        return InterfacesDe<ICommuniquantReseau>(this, IID, Obj) || TObjetInterfacable::ChercherInterface(IID, Obj);
    }
    void EnvoyerOrdreReseauSynchrone(uint8_t AGenre, const TypeInfosEchange& AInfos, ComPtr<IResultat>& AResultat,
                                     int32_t AArgument, TOrdreReseau*) override {
        Envois.push_back(Format(u"sync %d %d/%d %d", int32_t(AGenre), AInfos.IdentConnexion, int32_t(AInfos.Genre), AArgument));
        AResultat = nullptr;
    }
    void EnvoyerOrdreReseauAsynchrone(uint8_t AGenre, const TypeInfosEchange& AInfos, ComPtr<IResultat>& AResultat,
                                      int32_t AArgument, TOrdreReseau*) override {
        Envois.push_back(Format(u"async %d %d/%d %d", int32_t(AGenre), AInfos.IdentConnexion, int32_t(AInfos.Genre), AArgument));
        AResultat = nullptr;
    }
    TGestionnaireInvocateursMultiples* GetGestionnaireInvocateursMultiples() override { return nullptr; }
    bool UdpActif() override { return Udp; }
    bool TcpActif() override { return Tcp; }

    bool Udp = false;
    bool Tcp = false;
    std::vector<String> Envois;
};

class TCommandeEssaiInterlocuteur : public TCommandeReseau {
public:
    using TCommandeReseau::TCommandeReseau;
    void Traiter(ComPtr<IResultat>& AResultat) override { AResultat = nullptr; }
};

String MessageInterlocuteur(const ComPtr<IResultat>& AResultat) {
    String libelle;
    if (AResultat) AResultat->GetLibelle(libelle);
    return libelle;
}

} // namespace

TEST(InterlocuteursReseau, OrdersLeaveOnlyWhileTheEndpointsTcpIsActive) {
    TCommuniquantEssai communiquant;
    communiquant.Udp = true;
    ComPtr<IInterlocuteur> udp;
    CreerInterlocuteurClientUnique(16, &communiquant, GenreCommunicationUdp, 7, udp);
    ComPtr<IInterlocuteurReseau> reseau = Supports<IInterlocuteurReseau>(udp);
    ASSERT_TRUE(reseau);
    EXPECT_TRUE(reseau->EstConnecte());
    EXPECT_EQ(udp->GetIdentifiant(), 16);
    EXPECT_EQ(udp->GetComportementParDefaut(), &TComportementAsynchrone::ClassInfo);

    // UDP is up but TCP is not: refused, whatever the genre.
    TCommandeEssaiInterlocuteur commande(udp.get());
    for (TClasseComportementCS comportement : {&TComportementSynchrone::ClassInfo, &TComportementAsynchrone::ClassInfo}) {
        ComPtr<IResultat> resultat;
        commande.Envoyer(comportement, 3, resultat);
        EXPECT_TRUE(resultat && resultat->EstErreur());
        EXPECT_EQ(MessageInterlocuteur(resultat), u"Tentative d'envoi sur connexion close");
    }
    EXPECT_TRUE(communiquant.Envois.empty());

    // Up: the interlocutor's genre, its one connection whatever the argument, the argument.
    communiquant.Tcp = true;
    ComPtr<IResultat> resultat;
    commande.Envoyer(&TComportementSynchrone::ClassInfo, 3, resultat);
    commande.Envoyer(nullptr, 0x40, resultat);
    EXPECT_FALSE(resultat);
    EXPECT_EQ(communiquant.Envois, (std::vector<String>{u"sync 0 7/2 3", u"async 0 7/2 64"}));

    // Genre 1 follows TCP; another genre is never connected.
    ComPtr<IInterlocuteur> tcp, autre;
    CreerInterlocuteurClientUnique(1, &communiquant, GenreCommunicationTcp, 7, tcp);
    CreerInterlocuteurClientUnique(1, &communiquant, 2, 7, autre);
    EXPECT_TRUE(Supports<IInterlocuteurReseau>(tcp)->EstConnecte());
    EXPECT_FALSE(Supports<IInterlocuteurReseau>(autre)->EstConnecte());
    communiquant.Tcp = false;
    EXPECT_FALSE(Supports<IInterlocuteurReseau>(tcp)->EstConnecte());
}

// The one the TCP communication makes for itself: no endpoint, every send refused.
TEST(InterlocuteursReseau, WithoutEndpointNothingLeaves) {
    ComPtr<IInterlocuteur> seul;
    CreerInterlocuteurClientUnique(0, nullptr, GenreCommunicationTcp, 0, seul);
    ComPtr<IInterlocuteurReseau> reseau = Supports<IInterlocuteurReseau>(seul);
    EXPECT_FALSE(reseau->EstConnecte());
    ComPtr<ICommuniquantReseau> communiquant;
    reseau->GetCommuniquantReseau(communiquant);
    EXPECT_FALSE(communiquant);
    TCommandeEssaiInterlocuteur commande(seul.get());
    ComPtr<IResultat> resultat;
    commande.Envoyer(&TComportementSynchrone::ClassInfo, 0, resultat);
    EXPECT_EQ(MessageInterlocuteur(resultat), u"Tentative d'envoi sur connexion close");
}

namespace {

// The server interface, keeping the requested bases it is told of.
class TServeurEssai : public TObjetInterfacable, public virtual IServeur {
public:
    TServeurEssai() : TObjetInterfacable(true) {}
    bool ChercherInterface(const TGUID& IID, void** Obj) override {
        return InterfacesDe<IServeur>(this, IID, Obj) || TObjetInterfacable::ChercherInterface(IID, Obj);
    }
    void GestionGenreBaseDemandee(int32_t AIdentConnexion, TypeGenreBaseDemandee AGenre, const String& ANomBase) override {
        Demandes.push_back(Format(u"%d %d [%s]", AIdentConnexion, int32_t(AGenre), ANomBase));
    }
    std::vector<String> Demandes;

    TypeLimitesConnexions GetLimitesConnexions() override { return {}; }
    void SetLimitesConnexions(const TypeLimitesConnexions&) override {}
    bool EstActif() override { return false; }
    bool TcpActif() override { return false; }
    void CompterConnexionsProfil(TypeCompteursConnexionsProfil&) override {}
    void SetNomApplication(const String&) override {}
    TGestionnaireInvocateursMultiples* GetGestionnaireInvocateursMultiples() override { return nullptr; }
    uint32_t GetIdentProfilServeur() override { return 0; }
    void SetIdentProfilServeur(uint32_t) override {}
    bool GetDeconnecterClientsMorts() override { return false; }
    void SetDeconnecterClientsMorts(bool) override {}
    bool GetUtiliserUdp() override { return false; }
    void SetUtiliserUdp(bool) override {}
    bool GetUtiliserTcp() override { return false; }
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
    void Activer() override {}
    void Desactiver(const TContexteDesactivation*, bool) override {}
    void ReinitialiserPorts() override {}
    void DeconnecterClient(int32_t, TypeModeDeconnexionApplicatif) override {}
    void ModifierClientConnecte(int32_t, const TypeClientIP&) override {}
    bool GetClientConnecte(int32_t, TypeClientIP&) override { return false; }
    const TypeClientIP* ClientConnecte(int32_t) override { return nullptr; }
    bool UtilisateurConnecte(uint32_t) override { return false; }
};

} // namespace

TEST(CommandesChargementBase, BytesAndTheServerTheyTell) {
    TCommandeModificationChargementBase vide(nullptr, 5, GBD_BasePubliee);
    const TBytes octets = EcrireObjet(&vide, &TFSModeRequete::ClassInfo);
    EXPECT_EQ(octets, Chaine("TCOMMANDEMODIFICATIONCHARGEMENTBASE") + Hex("00") + Hex("05 00 00 00") + Chaine("") +
                          Hex("01 00 00 00"));
    // Read back; only the genre's low byte counts.
    TBytes autre = Chaine("TCOMMANDEMODIFICATIONCHARGEMENTBASE") + Hex("00") + Hex("09 00 00 00") + Chaine("base") +
                   Hex("03 01 00 00");
    std::unique_ptr<TObject> objet(LireObjet(autre, &TFSModeRequete::ClassInfo));
    auto* lue = dynamic_cast<TCommandeModificationChargementBase*>(objet.get());
    ASSERT_TRUE(lue);
    EXPECT_EQ(lue->IdentConnexion(), 9u);
    EXPECT_EQ(lue->NomBase(), u"base");
    EXPECT_EQ(lue->GenreBase(), GBD_BaseArchive);
    EXPECT_FALSE(lue->AvecReponse());

    TCommandeSignalerDechargementBase dechargement;
    dechargement.DonneesConnexion = 12;
    ComPtr<IResultat> resultat;
    lue->ExecuterLocalement(resultat); // no server: nothing
    ComPtr<TServeurEssai> serveur(new TServeurEssai);
    TSingletonDictionnaireExtensions::AjouterExtension(IServeur::IID, static_cast<IServeur*>(serveur.get()));
    lue->ExecuterLocalement(resultat);
    dechargement.ExecuterLocalement(resultat);
    TSingletonDictionnaireExtensions::SupprimerExtension(IServeur::IID);
    EXPECT_EQ(serveur->Demandes, (std::vector<String>{u"9 3 [base]", u"12 0 []"}));
    EXPECT_EQ(EcrireObjet(&dechargement, &TFSModeRequete::ClassInfo), Chaine("TCOMMANDESIGNALERDECHARGEMENTBASE") + Hex("00"));
}

namespace {

class PointsAccesNotifies : public AvecQt {};

} // namespace

// Every endpoint hears of user-base changes; one that goes leaves the others subscribed.
TEST_F(PointsAccesNotifies, EachEndpointHearsOfUserChangesUntilItGoes) {
    auto premier = std::make_unique<TPointAccesEssai>();
    auto second = std::make_unique<TPointAccesEssai>();
    std::vector<String> recus;
    struct TRecepteur {
        std::vector<String>* Recus;
        String Nom;
        void Sur(TypeGenreTableBU ATable, TypeGenreModifBU AGenre, uint32_t AIdent) {
            Recus->push_back(Format(u"%s %d %d %d", Nom, int32_t(ATable), int32_t(AGenre), int32_t(AIdent)));
        }
    } a{&recus, u"a"}, b{&recus, u"b"};
    premier->GetGestionnaireInvocateursMultiples()->Creer<TEvenementChangementBaseUtilisateurs>().Ajouter(
        Methode<&TRecepteur::Sur>(&a));
    second->GetGestionnaireInvocateursMultiples()->Creer<TEvenementChangementBaseUtilisateurs>().Ajouter(
        Methode<&TRecepteur::Sur>(&b));
    NotifiersChangementUtilisateurs().Notifier(GM_Creation, 4, nullptr);
    NotifiersChangementGroupesUtilisateurs().Notifier(GM_Suppression, 5, nullptr);
    premier.reset();
    NotifiersChangementUtilisateurs().Notifier(GM_Modification, 6, nullptr);
    EXPECT_EQ(recus, (std::vector<String>{u"a 1 0 4", u"b 1 0 4", u"a 2 2 5", u"b 2 2 5", u"b 1 1 6"}));
    second.reset();
    EXPECT_EQ(NotifiersChangementUtilisateurs().Nombre(), 0u);
}
