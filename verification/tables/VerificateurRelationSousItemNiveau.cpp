#include "verification/tables/VerificateurRelationSousItemNiveau.h"

#include "tables/competences/TableBrv_RelationSousItemNiveau.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurRelationSousItemNiveau_Base)
TLX_CLASS_IMPL(TVerificateurRelationSousItemNiveau)
TLX_VERIFICATEUR_TABLE(TVerificateurRelationSousItemNiveau, TXiRelationSousItemNiveau)

void TVerificateurRelationSousItemNiveau_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerSuppressions({u"NumeroNiveau", u"NumeroSousItem"});
}
