#include "verification/tables/VerificateurSessionConseil.h"

#include "queries/schema/BaseXiBrv.h"
#include "tables/marks/TableBrv_PeriodeNotation.h"
#include "tables/marks/TableBrv_SessionConseil.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurSessionConseil_Base)
TLX_CLASS_IMPL(TVerificateurSessionConseil)
TLX_VERIFICATEUR_TABLE(TVerificateurSessionConseil, TXiSessionConseil)

void TVerificateurSessionConseil_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    auto* base = static_cast<TBaseXiBrv*>(FBaseXi);
    DeclarerModifications({u"NumeroPeriodeNotation"}, [base] {
        return base->XiPeriodeNotation()->GetPeriodeOfficielle(PeriodeContinue);
    });
}
