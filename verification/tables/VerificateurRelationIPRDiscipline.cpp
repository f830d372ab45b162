#include "verification/tables/VerificateurRelationIPRDiscipline.h"

#include "tables/people/TableBrv_RelationIPRDiscipline.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurRelationInspecteurDiscipline_Base)
TLX_CLASS_IMPL(TVerificateurRelationInspecteurDiscipline)
TLX_VERIFICATEUR_TABLE(TVerificateurRelationInspecteurDiscipline, TXiRelationInspecteurDiscipline)

void TVerificateurRelationInspecteurDiscipline_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerSuppressions({u"NumeroInspecteur", u"NumeroDiscipline"});
}
