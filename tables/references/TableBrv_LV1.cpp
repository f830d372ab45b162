#include "tables/references/TableBrv_LV1.h"

TLX_CLASS_IMPL(TXiLV1)

TXiLV1::TXiLV1() {
    IndexLibelle = DeclarerIndex(true, {u"Libelle"});
}
