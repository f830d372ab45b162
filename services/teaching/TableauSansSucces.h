#pragma once
// The array form of the link and grouping services whose summary counts no successful element:
// only the failed ones are recorded, so the count of elements done stays 0.

#include "foundation/serialisation/Resultat.h"
#include "tables/common/ResultatOperationTableau.h"

#include <cstdint>
#include <functional>
#include <span>

class TXiClientServeur_;

// AOperation on each element in order (an option beyond the enumeration is refused); with OOT_AnnulerSiErreur
// the first failure raises at once. Returns the summary of a deletion when the option asks for it or a
// failure was recorded.
ComPtr<IResultat> SupprimerTableauSansSucces(TXiClientServeur_* ATable, std::span<const uint32_t> ANumeros,
                                             TypeOptionOperationTableau AOption,
                                             const std::function<void(uint32_t)>& AOperation);
