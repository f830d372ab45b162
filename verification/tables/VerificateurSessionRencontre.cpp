#include "verification/tables/VerificateurSessionRencontre.h"

#include "queries/schema/BaseXiBrv.h"
#include "tables/meetings/TableBrv_SessionRencontre.h"
#include "tables/timetable/TableBrv_PeriodeCalendrier.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurSessionRencontre_Base)
TLX_CLASS_IMPL(TVerificateurSessionRencontre)
TLX_VERIFICATEUR_TABLE(TVerificateurSessionRencontre, TXiSessionRencontre)

void TVerificateurSessionRencontre_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    auto* base = static_cast<TBaseXiBrv*>(FBaseXi);
    DeclarerModifications({u"NumeroPeriodeCalendrier"},
                          [base] { return base->XiPeriodeCalendrier()->NumeroPeriodeAnneeComplete(); });
}
