#include "verification/tables/VerificateurRelationProfesseurPrevisionnel.h"

#include "tables/timetable/TableBrv_RelationProfesseurPrevisionnel.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurRelationProfesseurPrevisionnel_Base)
TLX_CLASS_IMPL(TVerificateurRelationProfesseurPrevisionnel)
TLX_VERIFICATEUR_TABLE(TVerificateurRelationProfesseurPrevisionnel, TXiRelationProfesseurPrevisionnel)

void TVerificateurRelationProfesseurPrevisionnel_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerSuppressions({u"NumeroPere", u"NumeroFils"});
}
