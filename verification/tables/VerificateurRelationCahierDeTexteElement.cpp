#include "verification/tables/VerificateurRelationCahierDeTexteElement.h"

#include "tables/homework/TableBrv_RelationCahierDeTexteElement.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurRelationCahierDeTexteElement_Base)
TLX_CLASS_IMPL(TVerificateurRelationCahierDeTexteElement)
TLX_VERIFICATEUR_TABLE(TVerificateurRelationCahierDeTexteElement, TXiRelationCahierDeTexteElement)

void TVerificateurRelationCahierDeTexteElement_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerSuppressions({u"NumeroCahierDeTexte", u"NumeroElementCDT"});
    DeclarerModifications({u"NumeroRelationDossierProgressionElement"});
}
