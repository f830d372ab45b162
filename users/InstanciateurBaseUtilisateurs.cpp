#include "users/InstanciateurBaseUtilisateurs.h"

#include "storage/ContexteSerialisationNetBase.h"
#include "users/ArticlesInitiauxUtilisateurs.h"
#include "users/FormatteursBaseUtilisateurs.h"

TLX_CLASS_IMPL(TInstanciateurBaseUTI)
TLX_CLASS_IMPL(TInstanciateurBaseUTIServeur)
TLX_CLASS_IMPL(TInstanciateurBaseUTITlxServeur)

void TInstanciateurBaseUTIServeur::Publier(TNetBase* ANetBase, bool APublier) {
    if (auto* net = dynamic_cast<TNetBaseUtilisateurs*>(ANetBase); net && PublierServices) PublierServices(net, APublier);
}

TInstanciateurBaseUTI::TInstanciateurBaseUTI(uint8_t AModeBase) : TObjetInterfacable(true), FModeBase(AModeBase) {}

void TInstanciateurBaseUTI::ConstruireBaseUtilisateurs(int32_t AArgument, TGestionnaireInvocateursMultiples* AInvocateurs,
                                                       std::unique_ptr<TBaseXiUtilisateurs>& ABaseXi,
                                                       std::unique_ptr<TNetBaseUtilisateurs>& ANetBase) {
    Construire(AArgument, AInvocateurs, ABaseXi, ANetBase);
    if (ANetBase) ApresConstruction(AArgument, ANetBase.get());
}

void TInstanciateurBaseUTI::Construire(int32_t, TGestionnaireInvocateursMultiples*, std::unique_ptr<TBaseXiUtilisateurs>&,
                                       std::unique_ptr<TNetBaseUtilisateurs>&) {}

void TInstanciateurBaseUTI::GetContexteSerialisation(TNetBase* ANetBase, ComPtr<IContexteSerialisation>& AContexte) {
    AContexte = ComPtr<IContexteSerialisation>(new TContexteSerialisationNetBase(ANetBase));
}

void TInstanciateurBaseUTI::CreerFichier(TNetBase* ANetBase, ComPtr<IFichierNetBase>& AFichier) {
    AFichier = ComPtr<IFichierNetBase>(new TNetFichierParametresUtilisateurs(ANetBase));
}

void TInstanciateurBaseUTI::GetModesOuverture(TNetBase*, TModesOuvertureFichier& AModes) {
    AModes = {TModeOuvertureFichier(FModeBase == 1 ? 3 : 2)};
}

void TInstanciateurBaseUTI::GetListeNetFormatterClass(ComPtr<IListeNetFormatterClass>& AListe) {
    AListe = TListeNetFormatterClass::Creer<TListeNetFormatterClassBaseUtilisateurs>();
}

void TInstanciateurBaseUTITlxServeur::Construire(int32_t, TGestionnaireInvocateursMultiples* AInvocateurs,
                                                 std::unique_ptr<TBaseXiUtilisateurs>& ABaseXi,
                                                 std::unique_ptr<TNetBaseUtilisateurs>& ANetBase) {
    ANetBase.reset();
    ABaseXi = TBaseXi::Creer<TBaseXiUtilisateurs>(0, ModeBase());
    ANetBase = TNetBase::Creer<TNetBaseUtilisateurs>(0, AInvocateurs, static_cast<IPersonnalisationNetBase*>(this),
                                                     TypeModesNetBase{}, ABaseXi.get());
    ABaseXi->Profils()->ConserverProfilCourant = true;
    const std::vector<String> acceptes =
        ModeBase() == 1 ? std::vector<String>{u"BRIVEL", u"VARENTA"} : std::vector<String>{};
    ANetBase->DefinirVersion(instanciateur_utilisateurs::SApplication, instanciateur_utilisateurs::Release, acceptes);
    ANetBase->SetInterventions(CreerInterventions(ABaseXi.get()).get());
    ANetBase->SetModeClient(ModeBase() != 1);
    CreerGestionnairesArticlesInitiaux(ABaseXi.get(), ANetBase.get());
    // The stored tables of the current layouts, so that the base can carry its profiles' state
    // before any file is read.
    ANetBase->SetVersion(ANetBase->VersionAEcrire(), false);
}

ComPtr<IInterventionsBaseUtilisateurs> TInstanciateurBaseUTITlxServeur::CreerInterventions(TBaseXiUtilisateurs* ABaseXi) {
    return ComPtr<IInterventionsBaseUtilisateurs>(new TInterventionsBaseUtilisateursTlx(ABaseXi));
}

void TInstanciateurBaseUTITlxServeur::CreerGestionnairesArticlesInitiaux(TBaseXiUtilisateurs* ABaseXi,
                                                                         TNetBaseUtilisateurs* ANetBase) {
    ANetBase->SetGestionnairesArticlesInitiaux(
        ComPtr<IGestionnaireArticlesInitiaux>(new TGestionnaireProfilsServeursInitiauxMonoProfil(ABaseXi)).get(),
        ComPtr<IGestionnaireArticlesInitiaux>(new TGestionnaireUtilisateursInitiauxTlx(ABaseXi)).get(),
        ComPtr<IGestionnaireArticlesInitiaux>(new TGestionnaireGroupesUtilisateursInitiauxTlx(ABaseXi)).get(),
        ComPtr<IGestionnaireArticlesInitiaux>(new TGestionnaireAffectationsUtilisateursInitiauxTlx(ABaseXi)).get());
}
