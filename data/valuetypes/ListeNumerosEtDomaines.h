#pragma once
// A list of article numbers each with its weeks and a count of occurrences.

#include "foundation/calendar/Domaine.h"

#include <cstdint>
#include <vector>

struct TypeNumeroEtDomaine {
    uint32_t Numero = 0;
    TypeDomaine Domaine;
    int32_t NbOccurrences = 0;
};
TLX_RECORD(TypeNumeroEtDomaine, Numero, Domaine, NbOccurrences)
// As it travels: the elements in order.
using TypeNumerosEtDomaines = std::vector<TypeNumeroEtDomaine>;

struct TypeListeNumerosEtDomaines {
    std::vector<TypeNumeroEtDomaine> FItems; // capacity: FItems.size()
    int32_t FNbItems = 0;

    // Empties and frees the storage.
    void Clear() {
        FItems.clear();
        FItems.shrink_to_fit();
        FNbItems = 0;
    }
    // Appends; a full storage grows by 10 up to 29 elements, by 100 beyond.
    void Ajouter(uint32_t ANumero, const TypeDomaine& ADomaine, int32_t ANbOccurrences);
    // The storage trimmed to the count.
    const std::vector<TypeNumeroEtDomaine>& Items() {
        FItems.resize(size_t(FNbItems));
        return FItems;
    }
};
