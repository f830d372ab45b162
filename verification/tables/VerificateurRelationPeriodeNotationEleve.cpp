#include "verification/tables/VerificateurRelationPeriodeNotationEleve.h"

#include "tables/marks/TableBrv_RelationPeriodeNotationEleve.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurRelationPeriodeNotationEleve_Base)
TLX_CLASS_IMPL(TVerificateurRelationPeriodeNotationEleve)
TLX_VERIFICATEUR_TABLE(TVerificateurRelationPeriodeNotationEleve, TXiRelationPeriodeNotationEleve)

void TVerificateurRelationPeriodeNotationEleve_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerSuppressions({u"NumeroPeriodeNotation", u"NumeroEleve", u"NumeroMention"});
}
