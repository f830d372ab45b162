#include "verification/tables/VerificateurRelationMatiereEleve.h"

#include "tables/timetable/TableBrv_RelationMatiereEleve.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurRelationMatiereEleve_Base)
TLX_CLASS_IMPL(TVerificateurRelationMatiereEleve)
TLX_VERIFICATEUR_TABLE(TVerificateurRelationMatiereEleve, TXiRelationMatiereEleve)

void TVerificateurRelationMatiereEleve_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerSuppressions({u"NumeroMatiere", u"NumeroEleve"});
}
