#include "tables/references/TableBrv_MotifDeSortie.h"

TLX_CLASS_IMPL(TXiMotifDeSortie_Base)
TLX_CLASS_IMPL(TXiMotifDeSortie)

TXiMotifDeSortie_Base::TXiMotifDeSortie_Base() {
    IndexLibelleLong = DeclarerIndex(true, {u"LibelleLong"});
    IndexCodeSconet = DeclarerIndex(false, {u"CodeSconet"});
}
