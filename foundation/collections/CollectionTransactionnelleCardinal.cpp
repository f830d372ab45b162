#include "foundation/collections/CollectionTransactionnelleCardinal.h"

TLX_CLASS_IMPL(TCollection_Transactionnelle_Cardinal)

void TCollection_Transactionnelle_Cardinal::ExecuterOp(TypeGenreRollback AGenre,
                                                       const TypeOpPosVal* APayload) {
    AppliquerOpStandard(AGenre, APayload);
}
