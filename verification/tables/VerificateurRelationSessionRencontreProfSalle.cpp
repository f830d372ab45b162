#include "verification/tables/VerificateurRelationSessionRencontreProfSalle.h"

#include "tables/meetings/TableBrv_RelationSessionRencontreProfSalle.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurRelationSessionRencontreProfSalle_Base)
TLX_CLASS_IMPL(TVerificateurRelationSessionRencontreProfSalle)
TLX_VERIFICATEUR_TABLE(TVerificateurRelationSessionRencontreProfSalle, TXiRelationSessionRencontreProfSalle)

void TVerificateurRelationSessionRencontreProfSalle_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerSuppressions({u"NumeroProfesseur", u"NumeroSalle", u"NumeroSessionRencontre"});
}
