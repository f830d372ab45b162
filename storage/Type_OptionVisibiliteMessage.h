#pragma once
// Who sees a letter, mail or text-message template: the set of its visibility options, one
// byte (option i at bit i), carried as a Cardinal by stored layouts and services.

#include "foundation/rtl/Set.h"
#include "foundation/rtl/TypeInfo.h"

#include <cstdint>

enum TypeOptionVisibiliteMessage : uint8_t {
    OVM_Administrateur,
    OVM_Client,
    OVM_Eleves,
    OVM_HTTP,
    OVM_Stages,
    OVM_VS
};
TLX_ENUM(TypeOptionVisibiliteMessage, OVM_Administrateur, OVM_Client, OVM_Eleves, OVM_HTTP, OVM_Stages,
         OVM_VS)

using TypeOptionsVisibiliteMessage = TSet<TypeOptionVisibiliteMessage>;
static_assert(sizeof(TypeOptionsVisibiliteMessage) == 1);

class TMethodesEnsembleOptionVisibiliteMessage {
public:
    // The set's byte as the lowest byte of the Cardinal, the others 0.
    static uint32_t EnsembleEnCardinal(const TypeOptionsVisibiliteMessage& AValeur);
    // The lowest byte of the Cardinal as the set; the higher bytes are dropped.
    static TypeOptionsVisibiliteMessage CardinalEnEnsemble(uint32_t AValeur);
};
