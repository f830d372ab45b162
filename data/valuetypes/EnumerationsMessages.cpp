#include "data/valuetypes/EnumerationsMessages.h"

#include "foundation/rtl/Exceptions.h"
#include "foundation/text/ChainesRessources.h"

namespace {
TLX_RESOURCESTRING(UtilitaireEnumeres, RS_ValeurHorsLimites, u"Valeur hors limites")
TLX_RESOURCESTRING(UtilitaireEnumeres, RS_PasUnEnumere, u"AValeur doit être un énuméré ou un ensemble")
} // namespace

int32_t OrdinalVerifie(const TTypeInfo* AType, int64_t AValeur) {
    if (!AType || (AType->Kind != tkEnumeration && AType->Kind != tkSet)) throw EConvertError(RS_PasUnEnumere);
    if (AValeur < AType->MinValue || AValeur > AType->MaxValue) throw ERangeError(RS_ValeurHorsLimites);
    return int32_t(AValeur);
}

int32_t CategorieMessageEnEntier(TypeCategorieMessage AValeur) {
    return OrdinalVerifie(TypeInfo<TypeCategorieMessage>(), int64_t(AValeur));
}

int32_t GenreIndividuMessageEnEntier(TypeGenreIndividuMessage AValeur) {
    return OrdinalVerifie(TypeInfo<TypeGenreIndividuMessage>(), int64_t(AValeur));
}

int32_t OrigineCreationLettreTypeEnEntier(TypeOrigineCreationLettreType AValeur) {
    return OrdinalVerifie(TypeInfo<TypeOrigineCreationLettreType>(), int64_t(AValeur));
}
