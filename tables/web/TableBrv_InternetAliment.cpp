#include "tables/web/TableBrv_InternetAliment.h"

TLX_CLASS_IMPL(TXiInternetAliment_Base)
TLX_CLASS_IMPL(TXiInternetAliment)

TXiInternetAliment_Base::TXiInternetAliment_Base() {
    IndexNom = DeclarerIndex(true, {u"Nom"});
}

uint32_t TXiInternetAliment::AlimentDeNom(const String& ANom) {
    TypeInternetAliment cle{};
    cle.Nom = ANom;
    return IndexNom->Chercher(cle);
}
