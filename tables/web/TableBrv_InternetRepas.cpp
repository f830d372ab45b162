#include "tables/web/TableBrv_InternetRepas.h"

TLX_CLASS_IMPL(TXiInternetRepas_Base)
TLX_CLASS_IMPL(TXiInternetRepas)

TXiInternetRepas_Base::TXiInternetRepas_Base() {
    IndexDate = DeclarerIndex(true, {u"Date"});
}

uint32_t TXiInternetRepas::RepasDeDate(TDateTime ADate) {
    TypeInternetRepas cle{};
    cle.Date = ADate;
    return IndexDate->Chercher(cle);
}
