#include "tables/references/TableBrv_LienParente.h"

TLX_CLASS_IMPL(TXiLienParente)

TXiLienParente::TXiLienParente() {
    IndexLibelleLong = DeclarerIndex(true, {u"LibelleLong"});
    IndexCodeSconet = DeclarerIndex(false, {u"CodeSconet"});
}
