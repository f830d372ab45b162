#include "verification/tables/VerificateurSanction.h"

#include "tables/schoollife/TableBrv_Sanction.h"
#include "verification/correcteurs/CorrecteurValeurIndividu.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurSanction_Base)
TLX_CLASS_IMPL(TVerificateurSanction)
TLX_VERIFICATEUR_TABLE(TVerificateurSanction, TXiSanction)

void TVerificateurSanction_Base::AjouterVerificateurs() {
    DeclarerSuppressions({u"NumeroObjetDossier", u"NumeroNatureSanction", u"NumeroEleve"});
    DeclarerModifications({u"NumeroPersonnel", u"NumeroLettreType", u"NumeroSMSType", u"NumeroStructureAccueil"});
    DeclarerCorrecteur(new TCorrecteurValeurIndividu(u"Modification article Sanction effectuée",
                                                     u"Modification article Sanction impossible"));
}
