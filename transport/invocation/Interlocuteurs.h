#pragma once
// Interlocutors (IInterlocuteur, orders/Interlocuteur.h) and their registry. An interlocutor
// stands for one peer of the order traffic; it gives the orders it carries their formatters'
// context, its default carrying behaviour, and the proxy lists an incoming invocation may
// address: the null GUID names its default list (none in this base class), other lists are
// registered under their network identifiers (not owned). The registry maps 32-bit identifiers
// to interlocutors and is published in the extension dictionary; the notifier of committed
// commands sends to the interlocutor registered under 1, which reaches every logged-in client.

#include "transport/invocation/ListeProxiesServices.h"
#include "transport/orders/Interlocuteur.h"

#include <initializer_list>
#include <map>

class TInterlocuteur : public TObjetInterfacable, public virtual IInterlocuteur {
    TLX_CLASS(TInterlocuteur, TObjetInterfacable)
    TLX_INTERFACES(IInterlocuteur)
public:
    // Reference-counted.
    TInterlocuteur(int32_t AIdentifiant, TClasseComportementCS AComportementParDefaut);

    void GetContexte(ComPtr<IInterface>& AContexte) override { AContexte = FContexte; }
    void SetContexte(IInterface* AContexte) override { FContexte = AContexte; }
    TListeProxiesServicesInvocables* GetListeProxiesParDefaut() override { return nullptr; }
    int32_t GetIdentifiant() override { return FIdentifiant; }
    TClasseComportementCS GetComportementParDefaut() override { return FComportementParDefaut; }
    void SetComportementParDefaut(TClasseComportementCS AComportement) override { FComportementParDefaut = AComportement; }
    // Raises "Liste proxies non recensée %s" for an identifier not registered.
    TListeProxiesServicesInvocables* GetListeProxies(const TGUID& AIdentifiant) override;
    // An identifier already registered raises.
    void AjouterListeProxies(TListeProxiesServicesInvocables* AListe) override;
    void RetirerListeProxies(TListeProxiesServicesInvocables* AListe) override;

private:
    ComPtr<IInterface> FContexte;
    int32_t FIdentifiant;
    TClasseComportementCS FComportementParDefaut;
    std::map<TGUID, TListeProxiesServicesInvocables*> FListes;
};

struct IGestionnaireInterlocuteurs : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{6AAF7AC2-78F7-4884-A0F7-A18F86661A73}");
    // Under every identifier given; one already registered raises.
    virtual void Ajouter(std::initializer_list<int32_t> AIdentifiants, IInterlocuteur* AInterlocuteur) = 0;
    // Null when unknown.
    virtual ComPtr<IInterlocuteur> GetInterlocuteur(int32_t AIdentifiant) = 0;
    virtual void Vider() = 0;
};

class TGestionnaireInterlocuteurs : public TObjetInterfacable, public virtual IGestionnaireInterlocuteurs {
    TLX_CLASS(TGestionnaireInterlocuteurs, TObjetInterfacable)
    TLX_INTERFACES(IGestionnaireInterlocuteurs)
public:
    TGestionnaireInterlocuteurs() : TObjetInterfacable(true) {}

    void Ajouter(std::initializer_list<int32_t> AIdentifiants, IInterlocuteur* AInterlocuteur) override;
    ComPtr<IInterlocuteur> GetInterlocuteur(int32_t AIdentifiant) override;
    void Vider() override { FInterlocuteurs.clear(); }

private:
    std::map<int32_t, ComPtr<IInterlocuteur>> FInterlocuteurs;
};

// The registry published in the extension dictionary; null when none.
ComPtr<IGestionnaireInterlocuteurs> GetGestionnaireInterlocuteurs();
// The default list of the interlocutor AIdentifiant; null without registry or interlocutor.
TListeProxiesServicesInvocables* GetListeProxiesInterlocuteur(int32_t AIdentifiant);
