#include "verification/tables/VerificateurRelationDossierProgression.h"

#include "tables/homework/TableBrv_RelationDossierProgression.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurRelationDossierProgression_Base)
TLX_CLASS_IMPL(TVerificateurRelationDossierProgression)
TLX_VERIFICATEUR_TABLE(TVerificateurRelationDossierProgression, TXiRelationDossierProgression)

void TVerificateurRelationDossierProgression_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerSuppressions({u"NumeroPere", u"NumeroFils"});
}
