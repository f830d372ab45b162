#include "verification/tables/VerificateurRelationClasseMEF.h"

#include "tables/timetable/TableBrv_RelationClasseMEF.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurRelationClasseMEF_Base)
TLX_CLASS_IMPL(TVerificateurRelationClasseMEF)
TLX_VERIFICATEUR_TABLE(TVerificateurRelationClasseMEF, TXiRelationClasseMEF)

void TVerificateurRelationClasseMEF_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerSuppressions({u"NumeroClasse", u"NumeroMEF"});
}
