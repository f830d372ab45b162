#include "declarations/NotifieurCSCache.h"

#include "data/xi/BaseXi.h"
#include "transport/invocation/InvocateursMultiplesCS.h"

TLX_SERVICE_IMPL(INotifieurCSCache)

namespace {

// Told nothing: the notifier of a base that has no client-server manager.
class TNotifieurCSCacheMuet : public TObjetInterfacable, public virtual INotifieurCSCache {
    using inherited = TObjetInterfacable;
    TLX_INTERFACES(INotifieurCSCache)
public:
    TNotifieurCSCacheMuet() : TObjetInterfacable(true) {}
    void ApresChamboulementBase() override {}
    void ApresModificationPeriodes() override {}
};

TGestionnaireInvocateursMultiples* GestionnaireCS(TBaseXi* ABase) {
    return ABase ? dynamic_cast<TGestionnaireInvocateursMultiples*>(ABase->GestionnaireInvocateursMultiplesCS())
                 : nullptr;
}

} // namespace

ComPtr<INotifieurCSCache> GetNotifieurCSCache(TBaseXi* ABase) {
    if (TGestionnaireInvocateursMultiples* gestionnaire = GestionnaireCS(ABase))
        return InvocateurDe<INotifieurCSCache>(*gestionnaire);
    return ComPtr<INotifieurCSCache>(new TNotifieurCSCacheMuet);
}

void NotifierApresChamboulementBase(TBaseXi* ABase) {
    GetNotifieurCSCache(ABase)->ApresChamboulementBase();
}

void AbonnerNotifieurCSCache(TBaseXi* ABase, INotifieurCSCache* AAbonne, bool AAbonner) {
    TGestionnaireInvocateursMultiples* gestionnaire = GestionnaireCS(ABase);
    if (!gestionnaire) return;
    ComPtr<IInvocateurMultipleInterface> invocateur = InvocateurMultiple(*gestionnaire, INotifieurCSCache::Declaration());
    if (AAbonner)
        invocateur->Ajouter(AAbonne);
    else
        invocateur->Retirer(AAbonne);
}
