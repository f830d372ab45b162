#include "tables/messaging/Type_CategorieModeleMail.h"

#include "data/valuetypes/EnumerationsMessages.h"

int32_t CategorieEnEntier(TypeCategorieModeleMail ACategorie) {
    return OrdinalDEnumere(int64_t(ACategorie), TypeInfo<TypeCategorieModeleMail>());
}
