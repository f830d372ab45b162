#include "tables/references/TableBrv_Provenance.h"

TLX_CLASS_IMPL(TXiProvenance_Base)
TLX_CLASS_IMPL(TXiProvenance)

TXiProvenance_Base::TXiProvenance_Base() {
    IndexLibelleLong = DeclarerIndex(true, {u"LibelleLong"});
    IndexCodeSconet = DeclarerIndex(false, {u"CodeSconet"});
}
