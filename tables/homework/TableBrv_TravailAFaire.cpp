#include "tables/homework/TableBrv_TravailAFaire.h"

TLX_CLASS_IMPL(TXiTravailAFaire)

TXiTravailAFaire::TXiTravailAFaire() {
    IndexDate = DeclarerIndex(false, {u"Date"});
}
