#pragma once
// Multicast invokers of interfaces: an object that looks like one implementation of a declared
// interface and repeats each call to every subscriber, in subscription order, through the
// declared dispatch. A manager (host/InvocateurMultiple.h) keeps one per interface GUID:
//
//     ComPtr<IInvocateurMultipleInterface> e = InvocateurMultiple(gestionnaire, IEvenements::Declaration());
//     e->Ajouter(abonne);                              // anything answering IEvenements
//     InvocateurDe<IEvenements>(gestionnaire)->SurChangement(5);   // every subscriber, in order
//
// A firing takes a snapshot of the subscribers, so one that unsubscribes during it is still
// called in it; while suspended (counter above 0) a firing does nothing; a subscriber's exception
// stops the firing and reaches the caller. Nothing is put in the result: event operations are
// procedures.
//
// The client-server manager of a base adds a list of proxies: a proxy tied to its invoker
// either fires the local subscribers when a peer invokes it (apiProxyDelencheInvocateur), or
// subscribes so that each local firing is marshalled to its transport
// (apiInvocateurDelencheProxy).

#include "host/InvocateurMultiple.h"
#include "transport/invocation/ListeProxiesServices.h"

#include <vector>

struct IInvocateurMultipleInterface : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{AE973429-24CC-46FC-9001-B1309A8F35ED}");
    // The interface whose calls are repeated.
    virtual void GetInvocateur(ComPtr<IInterface>& AInvocateur) = 0;
    // A subscriber that lacks the interface raises.
    virtual void Ajouter(IInterface* AAbonne) = 0;
    // The first subscription of that object; none changes nothing.
    virtual void Retirer(IInterface* AAbonne) = 0;
    virtual void Suspendre() = 0;
    virtual void Reprendre() = 0;
};

class TObjInvocateurMultipleInterface;

class TConcentrateurInvocateurMultiple : public TConcentrateurDInterface {
    TLX_CLASS(TConcentrateurInvocateurMultiple, TConcentrateurDInterface)
public:
    explicit TConcentrateurInvocateurMultiple(TObjInvocateurMultipleInterface* AInvocateur) : FInvocateur(AInvocateur) {}
    // Each subscriber of a snapshot, unless suspended.
    void Invoquer(int32_t ANumero, TCadreAppel ACadre) override;

private:
    TObjInvocateurMultipleInterface* FInvocateur;
};

class TObjInvocateurMultipleInterface : public TObjetInterfacable,
                                        public virtual IInvocateurMultipleInterface,
                                        public virtual IAvecInfoServiceInvocable {
    TLX_CLASS(TObjInvocateurMultipleInterface, TObjetInterfacable)
public:
    explicit TObjInvocateurMultipleInterface(IInfoServiceInvocable* AInfo);
    ~TObjInvocateurMultipleInterface() override;

    bool ChercherInterface(const TGUID& IID, void** Obj) override;
    void GetInvocateur(ComPtr<IInterface>& AInvocateur) override { FConcentrateur->GetInterface(AInvocateur); }
    void Ajouter(IInterface* AAbonne) override;
    void Retirer(IInterface* AAbonne) override;
    void Suspendre() override { ++FSuspensions; }
    void Reprendre() override { --FSuspensions; }
    void GetInfoServiceInvocable(ComPtr<IInfoServiceInvocable>& AInfo) override { AInfo = FInfo; }

    std::vector<ComPtr<IInterface>> Abonnes() const { return FAbonnes; }
    bool Suspendu() const { return FSuspensions != 0; }

private:
    ComPtr<IInfoServiceInvocable> FInfo;
    std::unique_ptr<TConcentrateurInvocateurMultiple> FConcentrateur;
    std::vector<ComPtr<IInterface>> FAbonnes;
    int32_t FSuspensions = 0;
};

// The manager's invoker of the declared interface, made on first request.
ComPtr<IInvocateurMultipleInterface> InvocateurMultiple(TGestionnaireInvocateursMultiples& AGestionnaire,
                                                        const TDeclarationService& ADeclaration);
// The same for a descriptor (found by its service GUID).
ComPtr<IInvocateurMultipleInterface> InvocateurMultiple(TGestionnaireInvocateursMultiples& AGestionnaire,
                                                        IInfoServiceInvocable* AInfo);
// The interface that fires every subscriber.
template <class I>
ComPtr<I> InvocateurDe(TGestionnaireInvocateursMultiples& AGestionnaire) {
    ComPtr<IInterface> invocateur;
    InvocateurMultiple(AGestionnaire, I::Declaration())->GetInvocateur(invocateur);
    return Supports<I>(invocateur);
}

enum TypeAssocProxyInvocateurMultiple : uint8_t { apiProxyDelencheInvocateur, apiInvocateurDelencheProxy };
TLX_ENUM(TypeAssocProxyInvocateurMultiple, apiProxyDelencheInvocateur, apiInvocateurDelencheProxy)

// The manager a base of tables owns: its invokers and a list of proxies (fresh network
// identifier) tied to them.
class TGestionnaireInvocateursMultiplesCS : public TGestionnaireInvocateursMultiples {
    TLX_CLASS(TGestionnaireInvocateursMultiplesCS, TGestionnaireInvocateursMultiples)
public:
    TGestionnaireInvocateursMultiplesCS();
    ~TGestionnaireInvocateursMultiplesCS() override;

    // Adds the proxy to the list and ties it to the invoker of its descriptor.
    void AjouterProxy(IProxyServiceInvocable* AProxy, TypeAssocProxyInvocateurMultiple AAssociation);
    std::vector<ComPtr<IProxyServiceInvocable>> TableauProxies(int32_t ATypesDeClient) const {
        return FListeProxies->TableauProxies(ATypesDeClient);
    }
    void InvoquerViaProxy(const TGUID& AGuidService, int32_t ANumeroMethode, IContexteSerialisation* AContexte,
                          const TBytes& ARequete, const TBytes& AAnnexes, TBytes& AReponse) {
        FListeProxies->InvoquerViaProxy(AGuidService, ANumeroMethode, AContexte, ARequete, AAnnexes, AReponse);
    }
    // Unties every proxy (clears its implementation, or unsubscribes it), then empties the list.
    void ViderListeProxies();
    TListeProxiesServicesInvocables& ListeProxies() const { return *FListeProxies; }

private:
    std::unique_ptr<TListeProxiesServicesInvocables> FListeProxies;
};
