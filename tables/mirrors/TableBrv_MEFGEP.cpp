#include "tables/mirrors/TableBrv_MEFGEP.h"

#include "tables/mirrors/TableBrv_MEFStat4GEP.h"

TLX_CLASS_IMPL(TXiMEFGEP_Base)
TLX_CLASS_IMPL(TXiMEFGEP)

TXiMEFGEP_Base::TXiMEFGEP_Base(TXiMEFStat4GEP* AMEFStat4) : FMEFStat4(AMEFStat4) {
    IndexCodes = DeclarerIndex(true, {u"Code", u"Code2"});
    IndexMEFStat4 = DeclarerIndex(false, {u"NumeroMEFStat4"});
}

void TXiMEFGEP_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FMEFStat4) DeclarerReferencement(u"NumeroMEFStat4", FMEFStat4, true);
}

uint32_t TXiMEFGEP::ChercherParCodes(const String& ACode, const String& ACode2) {
    TypeMEFGEP cle{};
    cle.Code = ACode;
    cle.Code2 = ACode2;
    return IndexCodes->Chercher(cle);
}
