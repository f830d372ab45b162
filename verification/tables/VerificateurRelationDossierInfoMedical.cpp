#include "verification/tables/VerificateurRelationDossierInfoMedical.h"

#include "tables/schoollife/TableBrv_RelationDossierInfoMedical.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurRelationDossierInfoMedical_Base)
TLX_CLASS_IMPL(TVerificateurRelationDossierInfoMedical)
TLX_VERIFICATEUR_TABLE(TVerificateurRelationDossierInfoMedical, TXiRelationDossierInfoMedical)

void TVerificateurRelationDossierInfoMedical_Base::AjouterVerificateurs() {
    DeclarerSuppressions({u"NumeroDossierMedical", u"NumeroInfoMedicale"});
}
