#include "verification/tables/VerificateurRelationDossierProgressionElement.h"

#include "tables/homework/TableBrv_RelationDossierProgressionElement.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurRelationDossierProgressionElement_Base)
TLX_CLASS_IMPL(TVerificateurRelationDossierProgressionElement)
TLX_CLASS_IMPL(TCorrecteurSuppressionDeRelationDossierProgressionElement)
TLX_VERIFICATEUR_TABLE(TVerificateurRelationDossierProgressionElement, TXiRelationDossierProgressionElement)

void TVerificateurRelationDossierProgressionElement_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerSuppressions({u"NumeroDossierProgression"});
    DeclarerCorrecteur(new TCorrecteurSuppressionDeRelationDossierProgressionElement(u"NumeroElementCDT"));
}
