#include "tables/orientation/TableBrv_Orientation.h"

TLX_CLASS_IMPL(TXiOrientation_Base)
TLX_CLASS_IMPL(TXiOrientation)

TXiOrientation_Base::TXiOrientation_Base() {
    IndexLibelle = DeclarerIndex(true, {u"Libelle"});
}

uint32_t TXiOrientation::ChercherOrientation(const String& ALibelle) {
    TypeOrientation cle{};
    cle.Libelle = ALibelle;
    return IndexLibelle->Chercher(cle);
}
