#include "verification/tables/VerificateurDocJointEtablissement.h"

#include "tables/web/TableBrv_DocJointEtablissement.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurDocJointEtablissement_Base)
TLX_CLASS_IMPL(TVerificateurDocJointEtablissement)
TLX_CLASS_IMPL(TCorrecteurSuppressionDeDocJointEtablissement)
TLX_VERIFICATEUR_TABLE(TVerificateurDocJointEtablissement, TXiDocJointEtablissement)

void TVerificateurDocJointEtablissement_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerCorrecteur(new TCorrecteurSuppressionDeDocJointEtablissement(u"LienExterne.NumeroFichierExterne"));
}
