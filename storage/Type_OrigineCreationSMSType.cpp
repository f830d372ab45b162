#include "storage/Type_OrigineCreationSMSType.h"

#include "data/valuetypes/EnumerationsMessages.h"

int32_t OrdinalOrigineCreationSMSType(TypeOrigineCreationSMSType AValeur) {
    return OrdinalDEnumere(int64_t(AValeur), TypeInfo<TypeOrigineCreationSMSType>());
}
