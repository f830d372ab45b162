#include "verification/tables/VerificateurRelationNiveauPeriodeNotation.h"

#include "tables/marks/TableBrv_RelationNiveauPeriodeNotation.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurRelationNiveauPeriodeNotation_Base)
TLX_CLASS_IMPL(TVerificateurRelationNiveauPeriodeNotation)
TLX_VERIFICATEUR_TABLE(TVerificateurRelationNiveauPeriodeNotation, TXiRelationNiveauPeriodeNotation)

void TVerificateurRelationNiveauPeriodeNotation_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerSuppressions({u"NumeroNiveau", u"NumeroPeriodeNotation"});
}
