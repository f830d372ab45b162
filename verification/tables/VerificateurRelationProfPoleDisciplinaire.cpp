#include "verification/tables/VerificateurRelationProfPoleDisciplinaire.h"

#include "tables/people/TableBrv_RelationProfPoleDisciplinaire.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurRelationProfPoleDisciplinaire_Base)
TLX_CLASS_IMPL(TVerificateurRelationProfPoleDisciplinaire)
TLX_VERIFICATEUR_TABLE(TVerificateurRelationProfPoleDisciplinaire, TXiRelationProfPoleDisciplinaire)

void TVerificateurRelationProfPoleDisciplinaire_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerSuppressions({u"NumeroProf", u"NumeroPole"});
}
