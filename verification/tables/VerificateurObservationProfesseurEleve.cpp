#include "verification/tables/VerificateurObservationProfesseurEleve.h"

#include "tables/schoollife/TableBrv_ObservationProfesseurEleve.h"
#include "verification/correcteurs/CorrecteurValeurIndividu.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurObservationProfesseurEleve_Base)
TLX_CLASS_IMPL(TVerificateurObservationProfesseurEleve)
TLX_VERIFICATEUR_TABLE(TVerificateurObservationProfesseurEleve, TXiObservationProfesseurEleve)

void TVerificateurObservationProfesseurEleve_Base::AjouterVerificateurs() {
    DeclarerSuppressions({u"NumeroObservation", u"NumeroEleve"});
    DeclarerModifications({u"NumeroPunition"});
    DeclarerCorrecteur(new TCorrecteurValeurIndividu(u"Modification article ObservationProfesseurEleve effectuée",
                                                     u"Modification article ObservationProfesseurEleve impossible"));
}
