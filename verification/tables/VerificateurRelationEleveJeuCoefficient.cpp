#include "verification/tables/VerificateurRelationEleveJeuCoefficient.h"

#include "tables/marks/TableBrv_RelationEleveJeuCoefficient.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurRelationEleveJeuCoefficient_Base)
TLX_CLASS_IMPL(TVerificateurRelationEleveJeuCoefficient)
TLX_VERIFICATEUR_TABLE(TVerificateurRelationEleveJeuCoefficient, TXiRelationEleveJeuCoefficient)

void TVerificateurRelationEleveJeuCoefficient_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerSuppressions({u"NumeroEleve", u"NumeroJeuCoefficient", u"NumeroPeriodeNotation"});
}
