#include "tables/web/TableBrv_InternetRelationRepasAliment.h"

#include "tables/web/TableBrv_InternetAliment.h"
#include "tables/web/TableBrv_InternetRepas.h"

TLX_CLASS_IMPL(TXiInternetRelationRepasAliment_Base)
TLX_CLASS_IMPL(TXiInternetRelationRepasAliment)

TXiInternetRelationRepasAliment_Base::TXiInternetRelationRepasAliment_Base(TXiInternetAliment* AAliments,
                                                                           TXiInternetRepas* ARepas)
    : FAliments(AAliments), FRepas(ARepas) {
    IndexRepasAliment = DeclarerIndex(true, {u"NumeroInternetRepas", u"NumeroInternetAliment"});
    IndexAlimentRepas = DeclarerIndex(false, {u"NumeroInternetAliment", u"NumeroInternetRepas"});
}

void TXiInternetRelationRepasAliment_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FAliments) DeclarerReferencement(u"NumeroInternetAliment", FAliments, false);
    if (FRepas) DeclarerReferencement(u"NumeroInternetRepas", FRepas, false);
}
