#include "verification/tables/VerificateurRelationObservationProfesseur.h"

#include "tables/schoollife/TableBrv_RelationObservationProfesseur.h"
#include "verification/correcteurs/CorrecteurValeurIndividu.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurRelationObservationProfesseur_Base)
TLX_CLASS_IMPL(TVerificateurRelationObservationProfesseur)
TLX_VERIFICATEUR_TABLE(TVerificateurRelationObservationProfesseur, TXiRelationObservationProfesseur)

void TVerificateurRelationObservationProfesseur_Base::AjouterVerificateurs() {
    DeclarerSuppressions({u"NumeroObservation"});
    DeclarerCorrecteur(new TCorrecteurValeurIndividu(u"Modification article RelationObservationProfesseur effectuée",
                                                     u"Modification article RelationObservationProfesseur impossible"));
}
