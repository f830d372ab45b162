#pragma once
// The bases of every service implementation of the server. A service is reference-counted and
// registers itself, as soon as it is made, in the list of service proxies it was made for: it
// builds its marshalling proxy with itself as the implementation and adds it to the list, which
// keeps it alive through the proxy. C++ cannot run an override from a base constructor, so a
// service is made with TServiceInvocable::Creer<T>(...), which constructs it and then runs
// DeclarerProxies.
//
//     TServiceInvocable     the list it registers in
//     TServicesBase         + the base of tables it works on and the base's client-server
//                           multicast manager; the checks before an article changes or goes
//     TServicesBaseTransactionnel  + the base's transactions, and the two class-level tests
//                           of an operation's special authorisations (the exclusive-mode flag
//                           word: 0x1 subject to exclusive mode, 0x4 allowed to the other
//                           connections, 0x8 allowed to the holder)
//
// The proxy of a service is made from the declaration of its interface. The descriptor is what
// the clients receive, and each call carries its operation's special authorisations: none,
// unless the service's registration names a value for that operation
// (DeclarerAutorisationsSpeciales), as for the file fetches that must pass while another
// connection works alone. Exclusive mode does not rest on them otherwise: the server holds
// back, for the connections that do not hold it, every operation that needs more than
// consultation (AdmissionOrdres.h).

#include "foundation/objects/ObjetInterfacable.h"
#include "transport/invocation/ListeProxiesServices.h"

#include <initializer_list>

class TCustomNetTable;
class TBaseXi;
class TGestionnaireInvocateursMultiplesCS;
class TXi;
struct IResultat;
struct ITransactionBase;

// The bits of the special-authorisation word of an operation.
inline constexpr int32_t AS_SoumisModeExclusif = 0x1;
inline constexpr int32_t AS_AutoriseAutresConnexions = 0x4;
inline constexpr int32_t AS_AutoriseDetenteur = 0x8;
inline constexpr int32_t AS_AutoriseTous = AS_AutoriseAutresConnexions | AS_AutoriseDetenteur;

class TServiceInvocable : public TObjetInterfacable {
    TLX_CLASS(TServiceInvocable, TObjetInterfacable)
public:
    // Constructs the service and registers it; the list keeps it alive.
    template <class T, class... A>
    static T* Creer(A&&... AArgs) {
        T* service = new T(std::forward<A>(AArgs)...);
        ComPtr<IInterface> garde(static_cast<TObjetInterfacable*>(service));
        service->DeclarerProxies();
        return service;
    }

    // Reference-counted; the list is not owned.
    explicit TServiceInvocable(TListeProxiesServicesInvocables* AListe);

    // Creates the service's proxies and registers them with EnregistrerProxy.
    virtual void DeclarerProxies() = 0;

    // The proxy's implementation becomes this object, then the proxy joins the list.
    void EnregistrerProxy(IProxyServiceInvocable* AProxy);
    TListeProxiesServicesInvocables* ListeProxies() const { return FListe; }

    // The descriptor of a declared interface, without special authorisations: a copy of the one
    // built once for the interface, whose operations the service may change as its own.
    static ComPtr<IInfoServiceInvocable> CreerInfoService(const TDeclarationService& ADeclaration);
    // The special authorisations that a service's registration names for one of its operations.
    struct TAutorisationMethode {
        const char16_t* Methode;
        int32_t Autorisations;
    };
    // Gives each operation named its value; raises EInvalidOperation for a name the descriptor
    // does not have.
    static void DeclarerAutorisationsSpeciales(IInfoServiceInvocable* AInfo,
                                               std::initializer_list<TAutorisationMethode> AAutorisations);
    // A generic proxy of the interface over that descriptor.
    static ComPtr<IProxyServiceInvocable> CreerProxy(IInfoServiceInvocable* AInfo, bool AAsynchronePossible,
                                                     int32_t ATypesDeClient);
    // The usual DeclarerProxies: the interface's descriptor, a generic proxy, registered.
    void EnregistrerInterface(const TDeclarationService& ADeclaration, bool AAsynchronePossible,
                              int32_t ATypesDeClient);

private:
    TListeProxiesServicesInvocables* FListe;
};

class TServicesBase : public TServiceInvocable {
    TLX_CLASS(TServicesBase, TServiceInvocable)
public:
    TServicesBase(TListeProxiesServicesInvocables* AListe, TBaseXi* ABaseXi);

    // The base's own list of proxies (the other services of the same base).
    IListeServicesInvocables* GetListeProxiesServices() const;
    // The article exists (else EExceptionArticleInexistant) and the table lets it go (else an
    // EResultat carrying TResultatBaseArticleParDefaut of that table).
    bool VerifierSuppressionAutorisee(TXi* ATable, uint32_t ANumero);
    bool VerifierModificationAutorisee(TXi* ATable, uint32_t ANumero);
    // Raises the same result without a test.
    static void LeverArticleParDefaut(TXi* ATable);
    // The stored table of a table and its stored name, which results name; nil and empty for a
    // table without persistence.
    static void TableStockee(TXi* ATable, TCustomNetTable*& ANetTable, String& ANom);

    TBaseXi* BaseXi() const { return FBaseXi; }
    TGestionnaireInvocateursMultiplesCS* GestionnaireCS() const { return FGestionnaireCS; }

private:
    TBaseXi* FBaseXi;
    TGestionnaireInvocateursMultiplesCS* FGestionnaireCS;
};

class TServicesBaseTransactionnel : public TServicesBase {
    TLX_CLASS(TServicesBaseTransactionnel, TServicesBase)
public:
    using TServicesBase::TServicesBase;

    // A transaction on the service's base (a simulation when asked).
    void CreerTransaction(ComPtr<ITransactionBase>& ATransaction, bool ASimulation = false);
    // None: nothing; an error result rolls back, anything else commits.
    static void TerminerTransaction(ITransactionBase* ATransaction, IResultat* AResultat);

    static bool EstAutorise(int32_t AAutorisations, int32_t AMasque) { return (AAutorisations & AMasque) == AMasque; }
    static bool EstAutoriseAutresConnexions(int32_t AAutorisations) {
        return EstAutorise(AAutorisations, AS_AutoriseAutresConnexions);
    }
    static bool EstAutoriseDetenteur(int32_t AAutorisations) { return EstAutorise(AAutorisations, AS_AutoriseDetenteur); }
};
