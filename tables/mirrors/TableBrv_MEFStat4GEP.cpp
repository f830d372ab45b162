#include "tables/mirrors/TableBrv_MEFStat4GEP.h"

TLX_CLASS_IMPL(TXiMEFStat4GEP_Base)
TLX_CLASS_IMPL(TXiMEFStat4GEP)

uint32_t TXiMEFStat4GEP::ChercherParCode(const String& ACode) {
    TypeMEFStat4GEP cle{};
    cle.Code = ACode;
    return IndexCode->Chercher(cle);
}
