#include "tables/references/TableBrv_Profession.h"

TLX_CLASS_IMPL(TXiProfession)

TXiProfession::TXiProfession() {
    IndexLibelleLong = DeclarerIndex(true, {u"LibelleLong"});
    IndexCodeSconet = DeclarerIndex(false, {u"CodeSconet"});
}
