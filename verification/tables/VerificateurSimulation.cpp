#include "verification/tables/VerificateurSimulation.h"

#include "tables/timetable/TableBrv_Simulation.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurSimulation_Base)
TLX_CLASS_IMPL(TVerificateurSimulation)
TLX_CLASS_IMPL(TCorrecteurSuppressionDeSimulation)
TLX_VERIFICATEUR_TABLE(TVerificateurSimulation, TXiSimulation)

void TVerificateurSimulation_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerCorrecteur(new TCorrecteurSuppressionDeSimulation(u"NumeroProfesseur"));
}
