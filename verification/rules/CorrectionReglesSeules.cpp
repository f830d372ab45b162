#include "verification/rules/CorrectionReglesSeules.h"

#include "data/verification/ChainageErreurs.h"
#include "data/verification/VerificationUnitaire.h"

#include <memory>

TLX_CLASS_IMPL(TCorrectionReglesSeules)

void TCorrectionReglesSeules::Corriger(const TVerificateurTable::TDescripteur* AClasse, TBaseXi* ABaseXi,
                                       TXiClientServeur_* AXi, ComPtr<IErreur>& AErreurMere,
                                       std::vector<TVerificationUnitaire*> ARegles) {
    std::vector<std::unique_ptr<TVerificationUnitaire>> regles(ARegles.begin(), ARegles.end());
    std::unique_ptr<TVerificateurTable> verificateur = TVerificateurTable::Creer(AClasse, ABaseXi, false, AXi);
    for (auto& regle : regles) verificateur->AjouterVerificationUnitaire(regle.release());
    const ComPtr<IOptionsVerification> options =
        CreerOptionsVerification({OV_AvecCorrection, OV_AvecMessage, OV_InvocationManuelle});
    ComPtr<IErreur> resultat;
    verificateur->VerifierSpecifiques(options.get(), {}, resultat);
    AjouterErreurResultat(resultat.get(), AErreurMere, u"RÉSUMÉ CORRECTIONS");
}
