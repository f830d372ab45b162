#include "tables/mirrors/TableBrv_RelationCoursServiceGEP.h"

#include "tables/mirrors/TableBrv_ServiceGEP.h"
#include "tables/timetable/TableBrv_Cours.h"

TLX_CLASS_IMPL(TXiRelationCoursServiceGEP_Base)
TLX_CLASS_IMPL(TXiRelationCoursServiceGEP)

TXiRelationCoursServiceGEP_Base::TXiRelationCoursServiceGEP_Base(TXiCours* ACours, TXiServiceGEP* AServices)
    : FCours(ACours), FServices(AServices) {
    IndexCoursService = DeclarerIndex(true, {u"NumeroCoursTlx", u"NumeroServiceGEP"});
    IndexServiceCours = DeclarerIndex(false, {u"NumeroServiceGEP", u"NumeroCoursTlx"});
}

void TXiRelationCoursServiceGEP_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FCours) DeclarerReferencement(u"NumeroCoursTlx", FCours, false);
    if (FServices) DeclarerReferencement(u"NumeroServiceGEP", FServices, false);
}
