#include "transport/invocation/ListeProxiesServices.h"

#include "foundation/objects/LiberationsDifferees.h"
#include "foundation/rtl/Format.h"
#include "transport/invocation/MessagesInvocation.h"

#include <algorithm>
#include <functional>

TLX_CLASS_IMPL(TListeProxiesServicesInvocables)

TListeProxiesServicesInvocables::TListeProxiesServicesInvocables()
    : TListeProxiesServicesInvocables(CreateGUID()) {}

TListeProxiesServicesInvocables::TListeProxiesServicesInvocables(const TGUID& AIdentifiantReseau)
    : TObjetInterfacable(false), FIdentifiantReseau(AIdentifiantReseau) {}

size_t TListeProxiesServicesInvocables::Place(const TGUID& AGuid) const {
    if (FIndex.empty()) return kAucune;
    const size_t masque = FIndex.size() - 1;
    for (size_t i = std::hash<TGUID>()(AGuid) & masque;; i = (i + 1) & masque) {
        const uint32_t place = FIndex[i];
        if (place == 0) return kAucune;
        if (FEntrees[place - 1].Guid == AGuid) return place - 1;
    }
}

void TListeProxiesServicesInvocables::Indexer(size_t APlace) {
    const size_t masque = FIndex.size() - 1;
    size_t i = std::hash<TGUID>()(FEntrees[APlace].Guid) & masque;
    while (FIndex[i] != 0) i = (i + 1) & masque;
    FIndex[i] = uint32_t(APlace + 1);
}

void TListeProxiesServicesInvocables::ReconstruireIndex(size_t ATaille) {
    FIndex.assign(ATaille, 0);
    for (size_t k = 0; k < FEntrees.size(); ++k) Indexer(k);
}

ComPtr<IProxyServiceInvocable> TListeProxiesServicesInvocables::GetProxy(const TGUID& AGuid) const {
    const size_t place = Place(AGuid);
    if (place == kAucune)
        throw EExceptionSerialisable(Format(LoadResString(RS_ServiceNonRecense), GUIDToString(AGuid)));
    return FEntrees[place].Proxy;
}

void TListeProxiesServicesInvocables::SetProxy(const TGUID& AGuid, IProxyServiceInvocable* AProxy) {
    // A proxy let go is released once the list is whole again: its service may look in the list.
    ComPtr<IProxyServiceInvocable> ancien;
    const size_t place = Place(AGuid);
    if (place != kAucune) {
        ancien = std::move(FEntrees[place].Proxy);
        if (AProxy) {
            FEntrees[place].Proxy = AProxy;
            return;
        }
        // The last entry takes the place of the one removed; removals are rare, the index is
        // made again.
        if (place + 1 != FEntrees.size()) FEntrees[place] = std::move(FEntrees.back());
        FEntrees.pop_back();
        ReconstruireIndex(FIndex.size());
        return;
    }
    if (!AProxy) return;
    FEntrees.push_back({AGuid, ComPtr<IProxyServiceInvocable>(AProxy)});
    if (FEntrees.size() * 2 > FIndex.size())
        ReconstruireIndex(std::max<size_t>(16, FIndex.size() * 2));
    else
        Indexer(FEntrees.size() - 1);
}

void TListeProxiesServicesInvocables::Vider() {
    std::vector<TEntree> entrees = std::move(FEntrees);
    FEntrees.clear();
    FIndex.clear();
}

void TListeProxiesServicesInvocables::AjouterProxy(IProxyServiceInvocable* AProxy) {
    TGUID guid{};
    AProxy->GetGuidService(guid);
    SetProxy(guid, AProxy);
}

void TListeProxiesServicesInvocables::GetService(const TGUID& AGuidService, ComPtr<IInterface>& AService) {
    AService = nullptr;
    const size_t place = Place(AGuidService);
    if (place == kAucune) return;
    const ComPtr<IProxyServiceInvocable>& proxy = FEntrees[place].Proxy;
    proxy->GetService(AService);
    if (!AService) AService = proxy;
}

TypeTableauProxies TListeProxiesServicesInvocables::TableauProxies(int32_t ATypesDeClient) const {
    std::vector<const TEntree*> choisies;
    for (const TEntree& e : FEntrees)
        if ((e.Proxy->GetTypesDeClient() & ATypesDeClient) != 0) choisies.push_back(&e);
    std::sort(choisies.begin(), choisies.end(),
              [](const TEntree* A, const TEntree* B) { return A->Guid < B->Guid; });
    TypeTableauProxies proxies;
    proxies.reserve(choisies.size());
    for (const TEntree* e : choisies) proxies.push_back(e->Proxy);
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
        DifererLiberation(std::move(jeton));
        throw;
    }
    if (gestion) gestion->FinInvocation(jeton.get(), true);
    // The call's transaction, ended, is freed once the reply has left when the handler allows.
    DifererLiberation(std::move(jeton));
}
