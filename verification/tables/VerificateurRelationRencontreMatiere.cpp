#include "verification/tables/VerificateurRelationRencontreMatiere.h"

#include "tables/meetings/TableBrv_RelationRencontreMatiere.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurRelationRencontreMatiere_Base)
TLX_CLASS_IMPL(TVerificateurRelationRencontreMatiere)
TLX_VERIFICATEUR_TABLE(TVerificateurRelationRencontreMatiere, TXiRelationRencontreMatiere)

void TVerificateurRelationRencontreMatiere_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerSuppressions({u"NumeroRencontre", u"NumeroMatiere"});
    DeclarerModifications({u"NumeroMatiereUtilisateur"});
}
