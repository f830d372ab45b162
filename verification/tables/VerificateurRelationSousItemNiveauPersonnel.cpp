#include "verification/tables/VerificateurRelationSousItemNiveauPersonnel.h"

#include "tables/competences/TableBrv_RelationSousItemNiveauPersonnel.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurRelationSousItemNiveauPersonnel_Base)
TLX_CLASS_IMPL(TVerificateurRelationSousItemNiveauPersonnel)
TLX_VERIFICATEUR_TABLE(TVerificateurRelationSousItemNiveauPersonnel, TXiRelationSousItemNiveauPersonnel)

void TVerificateurRelationSousItemNiveauPersonnel_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerSuppressions({u"NumeroPersonnel", u"NumeroRelationSousItemNiveau", u"NumeroClasse"});
}
