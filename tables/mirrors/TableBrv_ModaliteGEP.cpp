#include "tables/mirrors/TableBrv_ModaliteGEP.h"

TLX_CLASS_IMPL(TXiModaliteGEP_Base)
TLX_CLASS_IMPL(TXiModaliteGEP)

uint32_t TXiModaliteGEP::ChercherParCode(const String& ACode) {
    TypeModaliteGEP cle{};
    cle.Code = ACode;
    return IndexCode->Chercher(cle);
}
