#include "tables/references/TableBrv_Situation.h"

TLX_CLASS_IMPL(TXiSituation)

TXiSituation::TXiSituation() {
    IndexLibelleLong = DeclarerIndex(true, {u"LibelleLong"});
    IndexCodeSconet = DeclarerIndex(false, {u"CodeSconet"});
}
