#include "verification/tables/VerificateurConvocationVieScolaire.h"

#include "tables/schoollife/TableBrv_ConvocationVieScolaire.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurConvocationVieScolaire_Base)
TLX_CLASS_IMPL(TVerificateurConvocationVieScolaire)
TLX_VERIFICATEUR_TABLE(TVerificateurConvocationVieScolaire, TXiConvocationVieScolaire)

void TVerificateurConvocationVieScolaire_Base::AjouterVerificateurs() {
    DeclarerSuppressions({u"NumeroEleve", u"NumeroObjetDossier"});
    DeclarerModifications({u"NumeroIndividu"});
}
