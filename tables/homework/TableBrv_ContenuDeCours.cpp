#include "tables/homework/TableBrv_ContenuDeCours.h"

#include "tables/homework/TableBrv_CategorieCahierDeTexte.h"

TLX_CLASS_IMPL(TXiContenuDeCours_Base)
TLX_CLASS_IMPL(TXiContenuDeCours)

TXiContenuDeCours_Base::TXiContenuDeCours_Base(TXiCategorieCahierDeTexte* ACategories)
    : FCategories(ACategories) {
    IndexCategorie = DeclarerIndex(false, {u"NumeroCategorie"});
}

void TXiContenuDeCours_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FCategories) DeclarerReferencement(u"NumeroCategorie", FCategories, true);
}
