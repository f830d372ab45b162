#pragma once
// What the link services of the teaching organisation share: an array form held in one
// transaction, and the check of an election modality.

#include "data/valuetypes/EnumerationsCours.h"
#include "services/ServiceBrivel.h"

#include <cstdint>
#include <functional>
#include <span>

// A modality beyond its enumeration would be stored as a value no reader knows: refused.
inline void VerifierModaliteDElection(TypeModaliteDElection AModalite) {
    if (AModalite > Extra) TServiceBrivel::LeverContexteIncorrect();
}

// An array form of a link service, reaching the clients as one commit; ACompter says whether its
// summary counts the elements done. An option beyond its enumeration would be taken for
// "continue": refused before any element.
inline ComPtr<IResultat> ExecuterTableauDeLiens(TServiceBrivel& AService, TXiClientServeur_* ATable, bool ASuppression,
                                                std::span<const uint32_t> ANumeros,
                                                TypeOptionOperationTableau AOption, bool ACompter,
                                                const std::function<void(uint32_t)>& AOperation) {
    if (AOption > OOT_ContinuerSiErreurRetourSucces) TServiceBrivel::LeverContexteIncorrect();
    ComPtr<IResultat> r;
    AService.EnTransaction([&] {
        r = TServiceBrivel::ExecuterTableau(ATable, ASuppression, ANumeros, AOption, CT_ToutesExceptions, AOperation,
                                            ACompter);
    });
    return r;
}
