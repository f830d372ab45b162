#include "tables/references/TableBrv_StatutEleve.h"

TLX_CLASS_IMPL(TXiStatutEleve_Base)
TLX_CLASS_IMPL(TXiStatutEleve)

TXiStatutEleve_Base::TXiStatutEleve_Base() {
    IndexLibelleLong = DeclarerIndex(true, {u"LibelleLong"});
    IndexCodeSconet = DeclarerIndex(false, {u"CodeSconet"});
}
