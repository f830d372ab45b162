#include "verification/tables/VerificateurRelationItemNiveau.h"

#include "tables/competences/TableBrv_RelationItemNiveau.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurRelationItemNiveau_Base)
TLX_CLASS_IMPL(TVerificateurRelationItemNiveau)
TLX_VERIFICATEUR_TABLE(TVerificateurRelationItemNiveau, TXiRelationItemNiveau)

void TVerificateurRelationItemNiveau_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerSuppressions({u"NumeroNiveau", u"NumeroItem", u"NumeroMatiereLVE"});
}
