#include "tables/remaining/TableBrv_AHE.h"

TLX_CLASS_IMPL(TXiAHE_Base)
TLX_CLASS_IMPL(TXiAHE)

TXiAHE_Base::TXiAHE_Base() {
    IndexCodeLibelle = DeclarerIndex(true, {u"Code", u"Libelle"});
    IndexLibelleGenre = DeclarerIndex(false, {u"Libelle", u"Genre"});
}

uint32_t TXiAHE::ChercherAHE(const String& ACode, const String& ALibelle) {
    TypeAHE cle{};
    cle.Code = ACode;
    cle.Libelle = ALibelle;
    return IndexCodeLibelle->Chercher(cle);
}
