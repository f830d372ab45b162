#pragma once
// Some rules of a verifier run alone, with correction, on every article of its table, even one
// whose references are broken: those rules are there to find such articles. (A table's own
// correction, TVerificateurTable::CorrigerUnitaire, leaves an article with a broken reference
// to the verifier's correctors and keeps it from the rules, which would then never see it.)

#include "data/verification/VerificateurTable.h"

#include <vector>

class TVerificationUnitaire;

class TCorrectionReglesSeules : public TClasseNonInstanciable {
    TLX_CLASS(TCorrectionReglesSeules, TClasseNonInstanciable)
public:
    // A verifier of the class AClasse on AXi, with the rules given only (it owns them), runs them
    // with {OV_AvecCorrection, OV_AvecMessage, OV_InvocationManuelle}; what they report goes
    // into AErreurMere under "RÉSUMÉ CORRECTIONS" (nothing reported leaves it alone).
    static void Corriger(const TVerificateurTable::TDescripteur* AClasse, TBaseXi* ABaseXi, TXiClientServeur_* AXi,
                         ComPtr<IErreur>& AErreurMere, std::vector<TVerificationUnitaire*> ARegles);
    template <class T>
    static void Corriger(TBaseXi* ABaseXi, TXiClientServeur_* AXi, ComPtr<IErreur>& AErreurMere,
                         std::vector<TVerificationUnitaire*> ARegles) {
        Corriger(&T::ClassInfo, ABaseXi, AXi, AErreurMere, std::move(ARegles));
    }
};
