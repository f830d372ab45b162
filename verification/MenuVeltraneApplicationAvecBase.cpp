#include "verification/MenuVeltraneApplicationAvecBase.h"

#include "data/persistence/NetBase.h"
#include "data/verification/EnvironnementVerification.h"
#include "data/verification/ServiceVerifiables.h"
#include "data/verification/VerificateurBase.h"
#include "foundation/rtl/Format.h"
#include "foundation/serialisation/Erreur.h"

TLX_CLASS_IMPL(TMenuVeltraneApplicationAvecBase)

namespace menu_veltrane_application_avec_base {

TVerificateurBase* VerificateurDe(TNetBase* ABase) { return ABase ? ABase->Verificateur() : nullptr; }

String TexteDe(IErreur* AErreur) { return TexteResultats(AErreur, true, u"\r\n"); }

} // namespace menu_veltrane_application_avec_base

TMessageCommandeMenu TMenuVeltraneApplicationAvecBase::ActiverDesactiverVerificateurBase() {
    TVerificateurBase* verificateur = menu_veltrane_application_avec_base::VerificateurDe(FBaseOuverte);
    if (!verificateur) return {};
    FVerificationBaseActiveCochee = !FVerificationBaseActiveCochee;
    TSingletonVerifiables::SetServiceActif(FVerificationBaseActiveCochee);
    verificateur->SetVerificationActive(true);
    return {};
}

bool TMenuVeltraneApplicationAvecBase::VerificationBaseActive() const {
    TVerificateurBase* verificateur = menu_veltrane_application_avec_base::VerificateurDe(FBaseOuverte);
    return verificateur && TSingletonVerifiables::GetServiceActif() && verificateur->GetVerificationActive();
}

TMessageCommandeMenu TMenuVeltraneApplicationAvecBase::VerifierBaseManuellement() {
    TVerificateurBase* verificateur = menu_veltrane_application_avec_base::VerificateurDe(FBaseOuverte);
    if (!verificateur) return {};
    const uint32_t debut = TEnvironnementVerification::Ticks();
    ComPtr<IErreur> resultat;
    verificateur->Verifier(CreerOptionsVerification({OV_AvecMessage, OV_InvocationManuelle}).get(), resultat);
    const int32_t ms = int32_t(TEnvironnementVerification::Ticks() - debut);
    if (resultat)
        return {Format(u"Erreur base de données (%d ms)", ms), menu_veltrane_application_avec_base::TexteDe(resultat.get())};
    verificateur->SetVerificationActive(true);
    return {Format(u"Aucune erreur base de données détectée ! (%d ms)", ms), {}};
}

TMessageCommandeMenu TMenuVeltraneApplicationAvecBase::CorrigerBase() {
    TVerificateurBase* verificateur = menu_veltrane_application_avec_base::VerificateurDe(FBaseOuverte);
    if (!verificateur) return {};
    ComPtr<IErreur> resultat;
    verificateur->Verifier(
        CreerOptionsVerification({OV_AvecCorrection, OV_AvecMessage, OV_InvocationManuelle}).get(), resultat);
    if (resultat) return {u"Correction base de données", menu_veltrane_application_avec_base::TexteDe(resultat.get())};
    verificateur->SetVerificationActive(true);
    return {u"Aucune correction nécessaire de la base de données !", {}};
}
