#include "tables/messaging/Type_CategorieModeleMail.h"

#include "data/valuetypes/EnumerationsMessages.h"

int32_t CategorieEnEntier(TypeCategorieModeleMail ACategorie) {
    return OrdinalVerifie(TypeInfo<TypeCategorieModeleMail>(), int64_t(ACategorie));
}
