#include "verification/tables/VerificateurRelationTravailAFaireEleve.h"

#include "tables/homework/TableBrv_RelationTravailAFaireEleve.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurRelationTravailAFaireEleve_Base)
TLX_CLASS_IMPL(TVerificateurRelationTravailAFaireEleve)
TLX_VERIFICATEUR_TABLE(TVerificateurRelationTravailAFaireEleve, TXiRelationTravailAFaireEleve)

void TVerificateurRelationTravailAFaireEleve_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerSuppressions({u"NumeroEleve", u"NumeroTravailAFaire"});
}
