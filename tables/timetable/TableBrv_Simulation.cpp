#include "tables/timetable/TableBrv_Simulation.h"

#include "tables/people/TableBrv_Professeur.h"

TLX_CLASS_IMPL(TXiSimulation_Base)
TLX_CLASS_IMPL(TXiSimulation)

TXiSimulation_Base::TXiSimulation_Base(TXiProfesseur* AProfesseurs) : FProfesseurs(AProfesseurs) {
    IndexProfesseurLibelle = DeclarerIndex(true, {u"NumeroProfesseur", u"Libelle"});
}

void TXiSimulation_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FProfesseurs) DeclarerReferencement(u"NumeroProfesseur", FProfesseurs, true);
}
