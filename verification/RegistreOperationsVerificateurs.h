#pragma once
// The single-rule operations of the table verifiers that other code runs alone, by name
// ("TVerificateurCours.VerifierIdentifiantCoursFils"): each runs its rule with correction over
// the base and adds its report to AErreurMere; AConcernes, when given and when the operation
// names articles, receives them. An operation registers itself from its verifier's file:
//
//     TLX_OPERATION_VERIFICATEUR(TVerificateurCours, VerifierIdentifiantCoursFils)
//     TLX_OPERATION_VERIFICATEUR_CONCERNES(TVerificateurGroupe, VerifierLiensPartiesDeGroupe)
//
// The patchers of an older base look them up, so a verifier not built yet is skipped, not linked.

#include "foundation/rtl/Object.h"
#include "foundation/serialisation/Erreur.h"

#include <functional>
#include <vector>

class TBaseXi;

class TRegistreOperationsVerificateurs {
public:
    using TOperation = std::function<void(TBaseXi* ABaseXi, ComPtr<IErreur>& AErreurMere,
                                          std::vector<uint32_t>* AConcernes)>;
    // A second registration of a name raises EListError.
    static bool Enregistrer(const String& ANom, TOperation AOperation);
    // Null when none of that name is registered.
    static const TOperation* Trouver(const String& ANom);
};

#define TLX_OPERATION_VERIFICATEUR(Verificateur, Operation)                                                     \
    [[maybe_unused]] static const bool g_operation##Verificateur##Operation =                                 \
        TRegistreOperationsVerificateurs::Enregistrer(                                                         \
            TLX_UTF16(#Verificateur) u"." TLX_UTF16(#Operation),                                              \
            [](TBaseXi* ABaseXi, ComPtr<IErreur>& AErreurMere, std::vector<uint32_t>*) {                      \
                Verificateur::Operation(ABaseXi, AErreurMere);                                                 \
            });

#define TLX_OPERATION_VERIFICATEUR_CONCERNES(Verificateur, Operation)                                           \
    [[maybe_unused]] static const bool g_operation##Verificateur##Operation =                                 \
        TRegistreOperationsVerificateurs::Enregistrer(                                                         \
            TLX_UTF16(#Verificateur) u"." TLX_UTF16(#Operation),                                              \
            [](TBaseXi* ABaseXi, ComPtr<IErreur>& AErreurMere, std::vector<uint32_t>* AConcernes) {           \
                Verificateur::Operation(ABaseXi, AErreurMere, AConcernes);                                     \
            });
