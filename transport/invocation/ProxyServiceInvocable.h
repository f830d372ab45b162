#pragma once
// The marshalling proxy: one class stands for every service.
//
// Calling side: asking the proxy for its service interface gives the declared stub
// (foundation/objects/DeclarationService.h); each call lands in
// TConcentrateurServiceInvocable::Invoquer with the method number and the frame of the call's values, which
// writes the in-parameters, hands the bytes to the proxy's transport (IInvocateurService) and reads the
// out-parameters back into the caller's variables.
//
// Executing side: TProxyGeneriqueServiceInvocable::Invoquer reads the in-parameters into fresh
// containers, calls the implementation through the declared dispatch and writes the
// out-parameters.
//
//   request    the parameters with "in", in declaration order (the result, parameter 0, is out)
//   reply      the parameters with "out", in reverse declaration order: the result last
//
// each value in its serialiser's form, with no separator and no count. While values are written
// a TPorteeCadreAppel (InfoServiceInvocable.h) names the call's frame. Calls of IInterface's own
// operations (0 to 2) are answered by the stub and never travel; received, they are refused.
//
// Serialised form (complete): service GUID (16) | Byte asynchronous possible | the descriptor's
// binary form (InfoServiceInvocable.h).

#include "foundation/serialisation/ContexteSerialisation.h"
#include "transport/invocation/InfoServiceInvocable.h"

#include <atomic>
#include <memory>

// The transport of a proxy: sends one invocation's bytes and gives the reply's. Operations
// 1 to 7 tell about the transport; the notification transport answers them (NotificationsReseau.h).
struct IInvocateurService : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{CE9E0713-0EB7-4B55-BEE5-1635DC1EADD8}");
    virtual void Invoquer(const TGUID& AGuidService, int32_t ANumeroMethode, const TBytes& ARequete,
                          int32_t AAutorisationsSpeciales, bool AAsynchronePossible, TBytes& AReponse) = 0;
    // The kinds of clients the transport reaches.
    virtual int32_t GetTypesDeClient() = 0;
    virtual bool EstAsynchrone() = 0;
    virtual bool AttendReponse() = 0;
    virtual void Ouvrir() = 0;
    // The context of the formatters that marshal the calls.
    virtual void GetContexteSerialisation(ComPtr<IContexteSerialisation>& AContexte) = 0;
    virtual void GetInterlocuteur(ComPtr<IInterface>& AInterlocuteur) = 0;
    virtual void Fermer() = 0;
};

struct IAvecInfoServiceInvocable : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{AFF270EC-4244-46DB-965F-6E11AC8CDDD3}");
    virtual void GetInfoServiceInvocable(ComPtr<IInfoServiceInvocable>& AInfo) = 0;
};

// Stands for one service interface: hands out the declared stub, and receives its calls.
// Attached to its owner, whose counting it shares and to which it delegates QueryInterface.
class TConcentrateurDInterface : public TObjetInterfacable, public virtual IConcentrateurAppels {
    TLX_CLASS(TConcentrateurDInterface, TObjetInterfacable)
public:
    TConcentrateurDInterface();
    ~TConcentrateurDInterface() override;

    // Binds the descriptor; raises when no stub is declared for its service.
    void Lier(IInfoServiceInvocable* AInfo);
    // The stub (its IInterface, which answers the service GUID), null before Lier or without a
    // declared stub.
    void GetInterface(ComPtr<IInterface>& AInterface);
    // The service GUID answers the stub.
    bool ChercherInterface(const TGUID& IID, void** Obj) override;
    // A call of the stub: number ANumero (above 2), the call's values in ACadre.
    void Invoquer(int32_t ANumero, TCadreAppel ACadre) override = 0;
    // Calls operation ANumero of ACible (an object answering the service interface) with the
    // values of the frame; its result goes to the frame's result.
    void AppelerCible(IInterface* ACible, int32_t ANumero, TCadreAppel ACadre);

    IInfoServiceInvocable* Info() const { return FInfo.get(); }
    const TGUID& GuidService() const { return FGuidService; }

private:
    // The stub, made the first time it is asked for: a base makes every service's proxy, and
    // most are never called in the process.
    TSoucheService* Souche();

    ComPtr<IInfoServiceInvocable> FInfo;
    TGUID FGuidService{};
    // The declaration whose stub stands for the descriptor; null when none fits it.
    const TDeclarationService* FDeclarationSouche = nullptr;
    std::atomic<TSoucheService*> FSouche = nullptr;
};

class TProxyServiceInvocable;

class TConcentrateurServiceInvocable : public TConcentrateurDInterface {
    TLX_CLASS(TConcentrateurServiceInvocable, TConcentrateurDInterface)
public:
    explicit TConcentrateurServiceInvocable(TProxyServiceInvocable* AProxy) : FProxy(AProxy) {}
    // Marshals the call through the proxy's transport (none raises).
    void Invoquer(int32_t ANumero, TCadreAppel ACadre) override;

private:
    TProxyServiceInvocable* FProxy;
};

struct IProxyServiceInvocable : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{B670E164-117C-42AD-A167-7BED7ED77EDA}");
    virtual void GetGuidService(TGUID& AGuid) = 0;
    virtual void GetService(ComPtr<IInterface>& AService) = 0;
    virtual void SetService(IInterface* AService) = 0;
    virtual int32_t GetTypesDeClient() = 0;
    virtual bool GetAsynchronePossible() = 0;
    virtual void GetInvocateur(ComPtr<IInvocateurService>& AInvocateur) = 0;
    virtual void SetInvocateur(IInvocateurService* AInvocateur) = 0;
    // Runs an invocation received from a peer: the request's bytes in, the reply's out.
    virtual void Invoquer(int32_t ANumeroMethode, IContexteSerialisation* AContexte, const TBytes& ARequete,
                          TBytes& AReponse) = 0;
};

class TProxyServiceInvocable : public TObjetSerialisable,
                               public virtual IProxyServiceInvocable,
                               public virtual IFSTraceInfoInvocation {
    TLX_CLASS(TProxyServiceInvocable, TObjetSerialisable)
    TLX_INTERFACES(IProxyServiceInvocable, IFSTraceInfoInvocation)
public:
    // Always counted: proxies live behind their interface (read ones too).
    explicit TProxyServiceInvocable(bool = true) : TObjetSerialisable(true) {}
    TProxyServiceInvocable(const TGUID& AGuid, bool AAsynchronePossible, int32_t ATypesDeClient);

    void GetGuidService(TGUID& AGuid) override { AGuid = FGuidService; }
    void GetService(ComPtr<IInterface>& AService) override { AService = FService; }
    void SetService(IInterface* AService) override { FService = AService; }
    int32_t GetTypesDeClient() override { return FTypesDeClient; }
    bool GetAsynchronePossible() override { return FAsynchronePossible; }
    void GetInvocateur(ComPtr<IInvocateurService>& AInvocateur) override { AInvocateur = FInvocateur; }
    void SetInvocateur(IInvocateurService* AInvocateur) override { FInvocateur = AInvocateur; }

    // GUID and asynchronous possible.
    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void TracerInfoInvocation(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

    const TGUID& GuidService() const { return FGuidService; }
    const ComPtr<IInvocateurService>& Invocateur() const { return FInvocateur; }
    const ComPtr<IInterface>& Service() const { return FService; }

protected:
    TGUID FGuidService{};
    ComPtr<IInterface> FService;
    int32_t FTypesDeClient = -1;
    bool FAsynchronePossible = false;
    ComPtr<IInvocateurService> FInvocateur;
};

class TProxyGeneriqueServiceInvocable : public TProxyServiceInvocable, public virtual IAvecInfoServiceInvocable {
    TLX_CLASS(TProxyGeneriqueServiceInvocable, TProxyServiceInvocable)
public:
    explicit TProxyGeneriqueServiceInvocable(bool = true);
    TProxyGeneriqueServiceInvocable(IInfoServiceInvocable* AInfo, bool AAsynchronePossible, int32_t ATypesDeClient);
    ~TProxyGeneriqueServiceInvocable() override;

    // Its own interfaces, then the service GUID: the stub, whose every call is marshalled.
    bool ChercherInterface(const TGUID& IID, void** Obj) override;
    void GetInfoServiceInvocable(ComPtr<IInfoServiceInvocable>& AInfo) override { AInfo = FInfo; }
    // Refuses the numbers of IInterface's operations and those beyond the descriptor; raises
    // when the proxy has no implementation answering the service.
    void Invoquer(int32_t ANumeroMethode, IContexteSerialisation* AContexte, const TBytes& ARequete,
                  TBytes& AReponse) override;

    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    // Reads a plain descriptor and binds it.
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void TracerInfoInvocation(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    // The descriptor's AsynchronePossible(True).
    bool AsynchronePossible();

    TConcentrateurServiceInvocable* Concentrateur() { return &FConcentrateur; }

private:
    void Lier(IInfoServiceInvocable* AInfo);

    ComPtr<IInfoServiceInvocable> FInfo;
    // In the proxy's own block: a base makes hundreds of proxies.
    TConcentrateurServiceInvocable FConcentrateur{this};
};
