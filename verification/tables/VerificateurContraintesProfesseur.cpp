#include "verification/tables/VerificateurContraintesProfesseur.h"

#include "tables/timetable/TableBrv_ContraintesProfesseur.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurContraintesProfesseur_Base)
TLX_CLASS_IMPL(TVerificateurContraintesProfesseur)
TLX_CLASS_IMPL(TVerificateurUnSeulReferencementDeContraintesProfesseur)
TLX_VERIFICATEUR_TABLE(TVerificateurContraintesProfesseur, TXiContraintesProfesseur)

void TVerificateurContraintesProfesseur::AjouterVerificateurs() {
    TVerificateurContraintesProfesseur_Base::AjouterVerificateurs();
    AjouterVerificationArticle(new TVerificateurUnSeulReferencementDeContraintesProfesseur);
}

String TVerificateurUnSeulReferencementDeContraintesProfesseur::TexteTropReference() const {
    return u"Article est trop referencé!!!";
}

String TVerificateurUnSeulReferencementDeContraintesProfesseur::TexteNonReference() const {
    return u"Article n'est pas reference!!!";
}
