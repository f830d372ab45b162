#include "verification/tables/VerificateurConvocationVieScolaireEvenement.h"

#include "tables/schoollife/TableBrv_ConvocationVieScolaireEvenement.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurConvocationVieScolaireEvenement_Base)
TLX_CLASS_IMPL(TVerificateurConvocationVieScolaireEvenement)
TLX_VERIFICATEUR_TABLE(TVerificateurConvocationVieScolaireEvenement, TXiConvocationVieScolaireEvenement)

void TVerificateurConvocationVieScolaireEvenement_Base::AjouterVerificateurs() {
    DeclarerSuppressions({u"NumeroConvocationVS", u"NumeroGenreVS"});
}
