#include "tables/homework/TableBrv_TravailAFaire.h"

TLX_CLASS_IMPL(TXiTravailAFaire_Base)
TLX_CLASS_IMPL(TXiTravailAFaire)

TXiTravailAFaire_Base::TXiTravailAFaire_Base() {
    IndexDate = DeclarerIndex(false, {u"Date"});
}
