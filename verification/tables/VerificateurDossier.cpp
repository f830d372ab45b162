#include "verification/tables/VerificateurDossier.h"

#include "tables/schoollife/TableBrv_Dossier.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurDossier_Base)
TLX_CLASS_IMPL(TVerificateurDossier)
TLX_VERIFICATEUR_TABLE(TVerificateurDossier, TXiDossier)

void TVerificateurDossier_Base::AjouterVerificateurs() {
    DeclarerSuppressions({u"NumeroEleve", u"NumeroObjetDossier"});
    DeclarerModifications({u"NumeroPersonnel", u"NumeroProfesseur", u"NumeroLieuDossier", u"NumeroVictime",
                           u"NumeroTemoin"});
}
