#include "transport/invocation/ListeProxiesServices.h"

#include "foundation/rtl/Format.h"
#include "transport/invocation/MessagesInvocation.h"

TLX_CLASS_IMPL(TListeProxiesServicesInvocables)

TListeProxiesServicesInvocables::TListeProxiesServicesInvocables()
    : TListeProxiesServicesInvocables(CreateGUID()) {}

TListeProxiesServicesInvocables::TListeProxiesServicesInvocables(const TGUID& AIdentifiantReseau)
    : TObjetInterfacable(false), FIdentifiantReseau(AIdentifiantReseau) {}

ComPtr<IProxyServiceInvocable> TListeProxiesServicesInvocables::GetProxy(const TGUID& AGuid) const {
    auto it = FProxies.find(AGuid);
    if (it == FProxies.end()) throw EExceptionSerialisable(Format(LoadResString(RS_ServiceNonRecense), GUIDToString(AGuid)));
    return it->second;
}

void TListeProxiesServicesInvocables::SetProxy(const TGUID& AGuid, IProxyServiceInvocable* AProxy) {
    if (AProxy)
        FProxies[AGuid] = AProxy;
    else
        FProxies.erase(AGuid);
}

void TListeProxiesServicesInvocables::AjouterProxy(IProxyServiceInvocable* AProxy) {
    TGUID guid{};
    AProxy->GetGuidService(guid);
    SetProxy(guid, AProxy);
}

void TListeProxiesServicesInvocables::GetService(const TGUID& AGuidService, ComPtr<IInterface>& AService) {
    AService = nullptr;
    auto it = FProxies.find(AGuidService);
    if (it == FProxies.end()) return;
    it->second->GetService(AService);
    if (!AService) AService = it->second;
}

TypeTableauProxies TListeProxiesServicesInvocables::TableauProxies(int32_t ATypesDeClient) const {
    std::vector<ComPtr<IProxyServiceInvocable>> proxies;
    for (const auto& [guid, proxy] : FProxies)
        if ((proxy->GetTypesDeClient() & ATypesDeClient) != 0) proxies.push_back(proxy);
    return proxies;
}

void TListeProxiesServicesInvocables::InvoquerViaProxy(const TGUID& AGuidService, int32_t ANumeroMethode,
                                                       IContexteSerialisation* AContexte, const TBytes& ARequete,
                                                       const TBytes& AAnnexes, TBytes& AReponse) {
    ComPtr<IProxyServiceInvocable> proxy = GetProxy(AGuidService);
    ComPtr<IGestionDonneesAnnexes> gestion = FGestionDonneesAnnexes;
    ComPtr<IInterface> jeton;
    if (gestion) gestion->SetDonneesAnnexes(AAnnexes, jeton);
    try {
        proxy->Invoquer(ANumeroMethode, AContexte, ARequete, AReponse);
    } catch (...) {
        if (gestion) gestion->FinInvocation(jeton.get(), false);
        throw;
    }
    if (gestion) gestion->FinInvocation(jeton.get(), true);
}
