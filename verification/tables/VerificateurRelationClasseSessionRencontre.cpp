#include "verification/tables/VerificateurRelationClasseSessionRencontre.h"

#include "tables/meetings/TableBrv_RelationClasseSessionRencontre.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurRelationClasseSessionRencontre_Base)
TLX_CLASS_IMPL(TVerificateurRelationClasseSessionRencontre)
TLX_VERIFICATEUR_TABLE(TVerificateurRelationClasseSessionRencontre, TXiRelationClasseSessionRencontre)

void TVerificateurRelationClasseSessionRencontre_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerSuppressions({u"NumeroClasse", u"NumeroSession"});
}
