#include "verification/tables/VerificateurServiceGEP.h"

#include "queries/schema/BaseXiBrv.h"
#include "tables/establishment/TableBrv_EtablissementBase.h"
#include "tables/mirrors/TableBrv_ServiceGEP.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurServiceGEP_Base)
TLX_CLASS_IMPL(TVerificateurServiceGEP)
TLX_VERIFICATEUR_TABLE(TVerificateurServiceGEP, TXiServiceGEP)

void TVerificateurServiceGEP_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    auto* base = static_cast<TBaseXiBrv*>(FBaseXi);
    DeclarerSuppressions({u"NumeroModalite", u"NumeroMatiere", u"NumeroProfesseur", u"NumeroGroupe"});
    DeclarerModifications({u"NumeroDiscipline"});
    DeclarerModifications({u"NumeroEtablissement"},
                          [base] { return base->XiEtablissementBase()->NumeroEtablissementPrincipal(); });
}
