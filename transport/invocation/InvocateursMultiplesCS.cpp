#include "transport/invocation/InvocateursMultiplesCS.h"

#include "data/xi/BaseXi.h"

TLX_CLASS_IMPL(TConcentrateurInvocateurMultiple)
TLX_CLASS_IMPL(TObjInvocateurMultipleInterface)
TLX_CLASS_IMPL(TGestionnaireInvocateursMultiplesCS)

namespace {

// Every base of tables owns a client-server manager of this class.
struct TInitialisationInvocateursMultiplesCS {
    TInitialisationInvocateursMultiplesCS() {
        TBaseXi::ClasseGestionnaireInvocateursMultiplesCS = ClassOf<TGestionnaireInvocateursMultiplesCS>();
    }
} g_initialisationInvocateursMultiplesCS;

} // namespace

// TConcentrateurInvocateurMultiple ------------------------------------------------------------------

void TConcentrateurInvocateurMultiple::Invoquer(int32_t ANumero, TCadreAppel ACadre) {
    if (FInvocateur->Suspendu()) return;
    for (const ComPtr<IInterface>& abonne : FInvocateur->Abonnes()) AppelerCible(abonne.get(), ANumero, ACadre);
}

// TObjInvocateurMultipleInterface ------------------------------------------------------------------

TObjInvocateurMultipleInterface::TObjInvocateurMultipleInterface(IInfoServiceInvocable* AInfo)
    : TObjetInterfacable(true), FInfo(AInfo), FConcentrateur(std::make_unique<TConcentrateurInvocateurMultiple>(this)) {
    FConcentrateur->SetConteneur(static_cast<IInvocateurMultipleInterface*>(this), true);
    FConcentrateur->Lier(AInfo);
}

TObjInvocateurMultipleInterface::~TObjInvocateurMultipleInterface() {
    DebutDestruction();
    FAbonnes.clear();
    FConcentrateur.reset();
}

bool TObjInvocateurMultipleInterface::ChercherInterface(const TGUID& IID, void** Obj) {
    if (InterfacesDe<IInvocateurMultipleInterface, IAvecInfoServiceInvocable>(this, IID, Obj) ||
        TObjetInterfacable::ChercherInterface(IID, Obj))
        return true;
    return IID == FConcentrateur->GuidService() && FConcentrateur->ChercherInterface(IID, Obj);
}

void TObjInvocateurMultipleInterface::Ajouter(IInterface* AAbonne) {
    void* service = nullptr;
    if (!AAbonne || AAbonne->QueryInterface(FConcentrateur->GuidService(), &service) != S_OK || !service)
        throw EInvalidCast(rtl_messages::SInvalidCast);
    AAbonne->_Release(); // the reference QueryInterface added, through the same object
    FAbonnes.push_back(AAbonne);
}

void TObjInvocateurMultipleInterface::Retirer(IInterface* AAbonne) {
    for (auto it = FAbonnes.begin(); it != FAbonnes.end(); ++it)
        if (MemeObjet(it->get(), AAbonne)) {
            FAbonnes.erase(it);
            return;
        }
}

// Finding invokers ---------------------------------------------------------------------------------

ComPtr<IInvocateurMultipleInterface> InvocateurMultiple(TGestionnaireInvocateursMultiples& AGestionnaire,
                                                        IInfoServiceInvocable* AInfo) {
    TGUID guid{};
    AInfo->GetGuidService(guid);
    if (ComPtr<IInvocateurMultipleInterface> existant =
            Supports<IInvocateurMultipleInterface>(AGestionnaire.InvocateurInterface(guid)))
        return existant;
    ComPtr<IInvocateurMultipleInterface> invocateur(new TObjInvocateurMultipleInterface(AInfo));
    AGestionnaire.SetInvocateurInterface(guid, invocateur.get());
    return invocateur;
}

ComPtr<IInvocateurMultipleInterface> InvocateurMultiple(TGestionnaireInvocateursMultiples& AGestionnaire,
                                                        const TDeclarationService& ADeclaration) {
    if (ComPtr<IInvocateurMultipleInterface> existant =
            Supports<IInvocateurMultipleInterface>(AGestionnaire.InvocateurInterface(ADeclaration.Guid)))
        return existant;
    ComPtr<IInfoServiceInvocable> info(new TInfoServiceInvocableAuto(ADeclaration));
    return InvocateurMultiple(AGestionnaire, info.get());
}

// TGestionnaireInvocateursMultiplesCS ---------------------------------------------------------------

TGestionnaireInvocateursMultiplesCS::TGestionnaireInvocateursMultiplesCS()
    : FListeProxies(std::make_unique<TListeProxiesServicesInvocables>()) {}

TGestionnaireInvocateursMultiplesCS::~TGestionnaireInvocateursMultiplesCS() {
    ViderListeProxies();
}

void TGestionnaireInvocateursMultiplesCS::AjouterProxy(IProxyServiceInvocable* AProxy,
                                                       TypeAssocProxyInvocateurMultiple AAssociation) {
    FListeProxies->AjouterProxy(AProxy);
    ComPtr<IAvecInfoServiceInvocable> avecInfo = Supports<IAvecInfoServiceInvocable>(AProxy);
    if (!avecInfo) return;
    ComPtr<IInfoServiceInvocable> info;
    avecInfo->GetInfoServiceInvocable(info);
    ComPtr<IInvocateurMultipleInterface> invocateur = InvocateurMultiple(*this, info.get());
    if (AAssociation == apiProxyDelencheInvocateur) {
        ComPtr<IInterface> declencheur;
        invocateur->GetInvocateur(declencheur);
        AProxy->SetService(declencheur.get());
    } else {
        // The proxy answers the service interface with its marshalling stub.
        invocateur->Ajouter(AProxy);
    }
}

void TGestionnaireInvocateursMultiplesCS::ViderListeProxies() {
    for (const ComPtr<IProxyServiceInvocable>& proxy : FListeProxies->TableauProxies(-1)) {
        ComPtr<IInterface> service;
        proxy->GetService(service);
        if (service) {
            proxy->SetService(nullptr);
            continue;
        }
        TGUID guid{};
        proxy->GetGuidService(guid);
        if (ComPtr<IInvocateurMultipleInterface> invocateur = Supports<IInvocateurMultipleInterface>(InvocateurInterface(guid)))
            invocateur->Retirer(proxy.get());
    }
    FListeProxies->Vider();
}
