#include "verification/tables/VerificateurBasesProfesseurs.h"

#include "tables/remaining/TableBrv_BasesProfesseurs.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurBasesProfesseurs_Base)
TLX_CLASS_IMPL(TVerificateurBasesProfesseurs)
TLX_VERIFICATEUR_TABLE(TVerificateurBasesProfesseurs, TXiBasesProfesseurs)

void TVerificateurBasesProfesseurs_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerSuppressions({u"NumeroProfesseur"});
}
