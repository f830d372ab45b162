#pragma once
// What the endpoint tests (and the invocation benchmark) share: an endpoint over real TCP on
// 127.0.0.1 that plays the server (it listens) or a client (it contacts a server), with its
// own registry of interlocutors, admitting every order and handing received orders and
// replies to the endpoint's own reading; and an interlocutor whose default list holds
// services. Nothing of the test framework: the benchmark uses it too.

#include "transport/CommunicationTcpServeur.h"
#include "transport/CommunicationUdp.h"
#include "transport/InterlocuteursReseau.h"
#include "transport/VqClientServeur.h"
#include "transport/invocation/Interlocuteurs.h"

#include <QCoreApplication>

#include <chrono>
#include <functional>
#include <memory>

namespace essaitcp {

class TPointAccesEssai : public TVqClientServeur {
public:
    TPointAccesEssai() {
        auto tcp = std::make_unique<TCommunicationTcpServeur>(nullptr);
        tcp->FAdresseLocal = u"127.0.0.1";
        SetCommunicationTcp(std::move(tcp));
        CommunicationTcp()->SurTraitementOrdreReseauAutorise = Methode<&TPointAccesEssai::Autoriser>(this);
        GestionnaireInterlocuteurs = new TGestionnaireInterlocuteurs;
    }

    // Listens on a free port; false when it cannot.
    bool Ecouter() { return CommunicationTcp()->Activer(true); }
    uint16_t Port() const { return CommunicationTcp()->GetPortNum(); }
    // Contacts the server at APort: this side's connection to it, 0 when none came.
    int32_t Contacter(uint16_t APort) {
        if (!CommunicationTcp()->Actif() && !Ecouter()) return 0;
        TypeDefClientAContacter serveur;
        serveur.Adresse = u"127.0.0.1";
        serveur.Port = TypeChaineCourte32(IntToStr(APort));
        CommunicationTcp()->AjouterClientAContacter(serveur);
        CommunicationTcp()->ConnecterClients(nullptr);
        const uint32_t n = CommunicationTcp()->TableClientAContacter().NombreArticles();
        // The contact is made in the loop: it ends when the connection comes or the attempt fails
        // (a refused one at once); one that never answers gives up after a generous delay.
        const auto fin = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        auto contact = [&]() -> const TypeClientAContacter& { return CommunicationTcp()->TableClientAContacter().Client(n); };
        while (contact().IdentConnexion == 0 && contact().CnxEnCours && std::chrono::steady_clock::now() < fin)
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20);
        return int32_t(contact().IdentConnexion);
    }
    // An interlocutor of this side's registry, under AIdentifiant.
    void Recenser(int32_t AIdentifiant, IInterlocuteur* AInterlocuteur) {
        GestionnaireInterlocuteurs->Ajouter({AIdentifiant}, AInterlocuteur);
    }

    String LirePortUdp() override { return PortLocalUdp(); }
    void EcrirePortUdp(const String& APort) override { SetPortLocalUdp(APort); }
    String LirePortTcp() override { return PortLocalTcp(); }
    void EcrirePortTcp(const String& APort) override { SetPortLocalTcp(APort); }
    bool OrdreAutorise(int32_t AIdentConnexion, const String& ANomOrdre, int32_t AAutorisations,
                       int32_t AInterlocuteur) override {
        ++OrdresAdmis;
        return Admettre && TVqClientServeur::OrdreAutorise(AIdentConnexion, ANomOrdre, AAutorisations, AInterlocuteur);
    }
    void SurOrdreRecuTcp(const sockaddr_in& AAdresse, const TypeInfosEchange& AInfos, const String& ANomOrdre,
                         int32_t AAutorisations, int32_t AInterlocuteur, TBytes& AOrdre) override {
        ++OrdresRecus;
        DeserialiserEtGererOrdreReseauTcp(AInfos, AAdresse, true, AOrdre, AInterlocuteur, AAutorisations, ANomOrdre);
    }
    void SurReponseRecueTcp(const TypeInfosEchange& AInfos, const String&, const uint8_t* AOctets,
                            uint32_t ATaille) override {
        if (!ReponsesPostees) return ReponseRecue(AInfos, AOctets, ATaille);
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [this, AInfos, octets = TBytes(AOctets, AOctets + ATaille)] {
                ReponseRecue(AInfos, octets.data(), uint32_t(octets.size()));
                ReponsePostee = std::chrono::steady_clock::now();
            },
            Qt::QueuedConnection);
    }
    void SurOrdreRecuUdp(const sockaddr_in& AAdresse, const TypeInfosEchange& AInfos, const String& ANomOrdre,
                         int32_t AAutorisations, int32_t AInterlocuteur, TBytes& AOrdre) override {
        DeserialiserEtGererOrdreReseauUdp(AInfos, AAdresse, AOrdre, AInterlocuteur, AAutorisations, ANomOrdre);
    }
    void SurReponseRecueUdp(const TypeInfosEchange& AInfos, const String&, const uint8_t* AOctets,
                            uint32_t ATaille) override {
        ReponseRecue(AInfos, AOctets, ATaille);
    }
    void AvantExecutionOrdre(TOrdreReseau* AOrdre) override {
        if (SurExecution) SurExecution(AOrdre);
    }

    bool Admettre = true;
    // TCP replies taken by a posted event of the loop rather than by the read's handler; when
    // the last one was taken.
    bool ReponsesPostees = false;
    std::chrono::steady_clock::time_point ReponsePostee;
    int OrdresAdmis = 0;
    int OrdresRecus = 0;
    // Runs as each received order is about to run.
    std::function<void(TOrdreReseau*)> SurExecution;

private:
    bool Autoriser(int32_t AIdentConnexion, const String& ANomOrdre, int32_t AAutorisations, int32_t AInterlocuteur) {
        return OrdreAutorise(AIdentConnexion, ANomOrdre, AAutorisations, AInterlocuteur);
    }
};

// An interlocutor whose default list is given; its context may name a net base.
class TInterlocuteurListeEssai : public TInterlocuteur {
public:
    TInterlocuteurListeEssai(int32_t AIdentifiant, TListeProxiesServicesInvocables* AListe)
        : TInterlocuteur(AIdentifiant, nullptr), FListe(AListe) {}
    TListeProxiesServicesInvocables* GetListeProxiesParDefaut() override { return FListe; }

private:
    TListeProxiesServicesInvocables* FListe;
};

} // namespace essaitcp
