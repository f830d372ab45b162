#include "tables/marks/TableBrv_HoraireSession.h"

#include "tables/marks/TableBrv_SessionConseil.h"

TLX_CLASS_IMPL(TXiHoraireSession_Base)
TLX_CLASS_IMPL(TXiHoraireSession)

TXiHoraireSession_Base::TXiHoraireSession_Base(TXiSessionConseil* ASessions) : FSessions(ASessions) {
    IndexSessionPlacePosition = DeclarerIndex(true, {u"NumeroSession", u"PlaceDansJour", u"PositionPlage"});
}

void TXiHoraireSession_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FSessions) DeclarerReferencement(u"NumeroSession", FSessions, false);
}

void TXiHoraireSession::RemplirArticleDefaut(TypeHoraireSession& ARecord) {
    TXiHoraireSession_Base::RemplirArticleDefaut(ARecord);
    ARecord.AffichageHeure[Ecran] = true;
    ARecord.AffichageHeure[Imprimante] = true;
}
