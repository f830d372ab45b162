#include "tables/internships/TableBrv_DatesSession.h"

#include "tables/internships/TableBrv_SessionDeStage.h"

TLX_CLASS_IMPL(TXiDatesSession_Base)
TLX_CLASS_IMPL(TXiDatesSession)

TXiDatesSession_Base::TXiDatesSession_Base(TXiSessionDeStage* ASessions) : FSessions(ASessions) {
    IndexSessionDebut = DeclarerIndex(false, {u"NumeroSession", u"DateDebut"});
}

void TXiDatesSession_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FSessions) DeclarerReferencement(u"NumeroSession", FSessions, false);
}
