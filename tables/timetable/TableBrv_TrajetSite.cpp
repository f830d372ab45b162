#include "tables/timetable/TableBrv_TrajetSite.h"

#include "tables/timetable/TableBrv_Site.h"

TLX_CLASS_IMPL(TXiTrajetSite_Base)
TLX_CLASS_IMPL(TXiTrajetSite)

TXiTrajetSite_Base::TXiTrajetSite_Base(TXiSite* ASites) : FSites(ASites) {
    IndexSitesAB = DeclarerIndex(true, {u"NumeroSiteA", u"NumeroSiteB"});
    IndexSitesBA = DeclarerIndex(false, {u"NumeroSiteB", u"NumeroSiteA"});
}

void TXiTrajetSite_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (!FSites) return;
    DeclarerReferencement(u"NumeroSiteA", FSites, false);
    DeclarerReferencement(u"NumeroSiteB", FSites, false);
}
