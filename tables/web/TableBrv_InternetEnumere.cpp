#include "tables/web/TableBrv_InternetEnumere.h"

TLX_CLASS_IMPL(TXiInternetEnumere_Base)
TLX_CLASS_IMPL(TXiInternetEnumere)

TXiInternetEnumere_Base::TXiInternetEnumere_Base() {
    IndexNom = DeclarerIndex(true, {u"Nom"});
}

uint32_t TXiInternetEnumere::EnumereDeNom(const String& ANom) {
    TypeInternetEnumere cle{};
    cle.Nom = ANom;
    return IndexNom->Chercher(cle);
}
