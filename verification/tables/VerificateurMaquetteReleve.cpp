#include "verification/tables/VerificateurMaquetteReleve.h"

#include "queries/schema/BaseXiBrv.h"
#include "tables/establishment/TableBrv_Entete.h"
#include "tables/marks/TableBrv_MaquetteReleve.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurMaquetteReleve_Base)
TLX_CLASS_IMPL(TVerificateurMaquetteReleve)
TLX_VERIFICATEUR_TABLE(TVerificateurMaquetteReleve, TXiMaquetteReleve)

void TVerificateurMaquetteReleve_Base::AjouterVerificateurs() {
    auto* base = static_cast<TBaseXiBrv*>(FBaseXi);
    DeclarerModifications({u"NumeroEntete"}, [base] { return base->XiEntete()->NumeroEntetePrincipal(); });
}
