#include "tables/references/TableBrv_LV1.h"

TLX_CLASS_IMPL(TXiLV1_Base)
TLX_CLASS_IMPL(TXiLV1)

TXiLV1_Base::TXiLV1_Base() {
    IndexLibelle = DeclarerIndex(true, {u"Libelle"});
}
