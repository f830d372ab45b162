#include "verification/tables/VerificateurBulletin.h"

#include "queries/schema/BaseXiBrv.h"
#include "tables/establishment/TableBrv_Entete.h"
#include "tables/marks/TableBrv_Bulletin.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurBulletin_Base)
TLX_CLASS_IMPL(TVerificateurBulletin)
TLX_VERIFICATEUR_TABLE(TVerificateurBulletin, TXiBulletin)

void TVerificateurBulletin_Base::AjouterVerificateurs() {
    auto* base = static_cast<TBaseXiBrv*>(FBaseXi);
    DeclarerModifications({u"NumeroEntete"}, [base] { return base->XiEntete()->NumeroEntetePrincipal(); });
}
