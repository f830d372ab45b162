#include "verification/tables/VerificateurRelationDocumentJointTAF.h"

#include "tables/homework/TableBrv_RelationDocumentJointTAF.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurRelationDocumentJointTAF_Base)
TLX_CLASS_IMPL(TVerificateurRelationDocumentJointTAF)
TLX_VERIFICATEUR_TABLE(TVerificateurRelationDocumentJointTAF, TXiRelationDocumentJointTAF)

void TVerificateurRelationDocumentJointTAF_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerSuppressions({u"NumeroDocumentJoint", u"NumeroElementCDT"});
}
