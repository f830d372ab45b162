#include "tables/web/TableBrv_InternetListeReponse.h"

#include "tables/web/TableBrv_InternetEnumere.h"

TLX_CLASS_IMPL(TXiInternetListeReponse_Base)
TLX_CLASS_IMPL(TXiInternetListeReponse)

TXiInternetListeReponse_Base::TXiInternetListeReponse_Base(TXiInternetEnumere* AEnumeres)
    : FEnumeres(AEnumeres) {
    IndexEnumereRang = DeclarerIndex(false, {u"NumeroEnumere", u"RangAffiche"});
    IndexEnumereTexte = DeclarerIndex(true, {u"NumeroEnumere", u"Texte"});
}

void TXiInternetListeReponse_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FEnumeres) DeclarerReferencement(u"NumeroEnumere", FEnumeres, false);
}
