#include "transport/base/InstanciateurBase.h"

#include "data/persistence/NetBase.h"
#include "foundation/text/ChainesRessources.h"
#include "storage/ContexteSerialisationNetBase.h"
#include "transport/invocation/Interlocuteurs.h"

TLX_CLASS_IMPL(TCustomInstanciateurBase)

TLX_RESOURCESTRING(InstanciateurBase, RS_PublierDeuxBases, u"Impossible de publier deux bases")

namespace {

// The interlocutor of the local process in the registry.
constexpr int32_t kInterlocuteurLocalInstanciateur = 1;
// Read and write, others may read.
constexpr TModeOuvertureFichier kModeLectureEcritureInstanciateur = 2;

TListeProxiesServicesInvocables* ListeProxiesInstanciateur(IInterface* AListe) {
    return AListe ? ObjetDe<TListeProxiesServicesInvocables>(AListe) : nullptr;
}

} // namespace

TCustomInstanciateurBase::TCustomInstanciateurBase(bool AAvecProxies)
    : TObjetInterfacable(false), FAvecProxies(AAvecProxies) {}

ComPtr<IInterlocuteur> TCustomInstanciateurBase::GetInterlocuteurLocal() {
    ComPtr<IGestionnaireInterlocuteurs> registre = GetGestionnaireInterlocuteurs();
    return registre ? registre->GetInterlocuteur(kInterlocuteurLocalInstanciateur) : nullptr;
}

void TCustomInstanciateurBase::Publier(TNetBase* ANetBase) {
    if (ANetBase && ANetBase == FBasePubliee) return;
    if (ANetBase && FBasePubliee) throw Exception(LoadResString(RS_PublierDeuxBases));
    if (ComPtr<IInterlocuteur> interlocuteur = GetInterlocuteurLocal()) {
        if (ANetBase) {
            ComPtr<IInterface> liste = FAvecProxies ? ANetBase->ListeServicesPropre() : nullptr;
            if (TListeProxiesServicesInvocables* proxies = ListeProxiesInstanciateur(liste.get())) {
                interlocuteur->AjouterListeProxies(proxies);
                FListePubliee = liste;
            }
            interlocuteur->SetContexte(ANetBase->Contexte());
        } else {
            if (TListeProxiesServicesInvocables* proxies = ListeProxiesInstanciateur(FListePubliee.get()))
                interlocuteur->RetirerListeProxies(proxies);
            interlocuteur->SetContexte(nullptr);
        }
    }
    if (!ANetBase) FListePubliee = nullptr;
    FBasePubliee = ANetBase;
}

void TCustomInstanciateurBase::ApresOuverture(TNetBase* ANetBase) {
    if (ANetBase && ANetBase->EstLocale()) Publier(ANetBase);
}

void TCustomInstanciateurBase::ApresFermeture(TNetBase* ANetBase) {
    if (ANetBase && ANetBase == FBasePubliee) Publier(nullptr);
}

void TCustomInstanciateurBase::GetContexteSerialisation(TNetBase* ANetBase, ComPtr<IContexteSerialisation>& AContexte) {
    AContexte = ComPtr<IContexteSerialisation>(new TContexteSerialisationNetBase(ANetBase));
}

void TCustomInstanciateurBase::GetModesOuverture(TNetBase*, TModesOuvertureFichier& AModes) {
    AModes = {kModeLectureEcritureInstanciateur};
}

void TCustomInstanciateurBase::CreerControleurModifications(TGestionnaireInvocateursMultiples*, TNetBase*,
                                                            IControleBase*,
                                                            ComPtr<IControleurModifications>& AControleur) {
    AControleur = nullptr;
}

void TCustomInstanciateurBase::GetPatcheurs(TNetBase*, std::vector<ComPtr<IListePatcheursNetBase>>& APatcheurs) {
    APatcheurs.clear();
}

void TCustomInstanciateurBase::GetListeNetFormatterClass(ComPtr<IListeNetFormatterClass>& AListe) {
    AListe = nullptr;
}

TVerificateurBase* TCustomInstanciateurBase::CreerVerificateur(TBaseXi*) {
    return nullptr;
}
