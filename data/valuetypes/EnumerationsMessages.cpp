#include "data/valuetypes/EnumerationsMessages.h"

#include "foundation/rtl/Exceptions.h"
#include "foundation/text/ChainesRessources.h"

namespace {
TLX_RESOURCESTRING(UtilitaireEnumeres, RS_ValeurHorsLimites, u"Valeur hors limites")
TLX_RESOURCESTRING(UtilitaireEnumeres, RS_PasUnEnumere, u"AValeur doit être un énuméré ou un ensemble")
} // namespace

int32_t OrdinalDEnumere(int64_t AValeur, const TTypeInfo* AType) {
    if (!AType || (AType->Kind != tkEnumeration && AType->Kind != tkSet)) throw EConvertError(RS_PasUnEnumere);
    if (AValeur < AType->MinValue || AValeur > AType->MaxValue) throw ERangeError(RS_ValeurHorsLimites);
    return int32_t(AValeur);
}

int32_t CategorieMessageEnEntier(TypeCategorieMessage AValeur) {
    return OrdinalDEnumere(int64_t(AValeur), TypeInfo<TypeCategorieMessage>());
}

int32_t GenreIndividuMessageEnEntier(TypeGenreIndividuMessage AValeur) {
    return OrdinalDEnumere(int64_t(AValeur), TypeInfo<TypeGenreIndividuMessage>());
}

int32_t OrigineCreationLettreTypeEnEntier(TypeOrigineCreationLettreType AValeur) {
    return OrdinalDEnumere(int64_t(AValeur), TypeInfo<TypeOrigineCreationLettreType>());
}
