#include "verification/tables/VerificateurModeleTravailAFaire.h"

#include "tables/homework/TableBrv_ModeleTravailAFaire.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurModeleTravailAFaire_Base)
TLX_CLASS_IMPL(TVerificateurModeleTravailAFaire)
TLX_VERIFICATEUR_TABLE(TVerificateurModeleTravailAFaire, TXiModeleTravailAFaire)

void TVerificateurModeleTravailAFaire_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerSuppressions({u"NumeroProfesseur"});
}
