#include "tables/marks/TableBrv_CoefficientGeneral.h"

#include "tables/marks/TableBrv_JeuCoefficient.h"
#include "tables/marks/TableBrv_PeriodeNotation.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_Simulation.h"

TLX_CLASS_IMPL(TXiCoefficientGeneral_Base)
TLX_CLASS_IMPL(TXiCoefficientGeneral)

TXiCoefficientGeneral_Base::TXiCoefficientGeneral_Base(TXiClasse* AClasses, TXiJeuCoefficient* AJeux,
                                                       TXiMatiere* AMatieres, TXiPeriodeNotation* APeriodes,
                                                       TXiSimulation* ASimulations)
    : FClasses(AClasses), FJeux(AJeux), FMatieres(AMatieres), FPeriodes(APeriodes),
      FSimulations(ASimulations) {
    IndexCle = DeclarerIndex(true, {u"NumeroMatiere", u"NumeroSimulation", u"NumeroJeuCoefficient",
                                    u"NumeroClasse", u"NumeroPeriodeNotation"});
    IndexMatiereSimulation = DeclarerIndex(false, {u"NumeroMatiere", u"NumeroSimulation"});
    IndexSimulationMatiere = DeclarerIndex(false, {u"NumeroSimulation", u"NumeroMatiere"});
    IndexMatiereClasse = DeclarerIndex(false, {u"NumeroMatiere", u"NumeroClasse", u"NumeroJeuCoefficient",
                                               u"NumeroSimulation", u"NumeroPeriodeNotation"});
    IndexClasseMatiere = DeclarerIndex(
        false, {u"NumeroClasse", u"NumeroMatiere", u"NumeroJeuCoefficient", u"NumeroSimulation"});
    IndexJeuMatiere = DeclarerIndex(false, {u"NumeroJeuCoefficient", u"NumeroMatiere"});
    IndexPeriodeClasse = DeclarerIndex(false, {u"NumeroPeriodeNotation", u"NumeroClasse"});
}

void TXiCoefficientGeneral_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FClasses) DeclarerReferencement(u"NumeroClasse", FClasses, true);
    if (FJeux) DeclarerReferencement(u"NumeroJeuCoefficient", FJeux, true);
    if (FMatieres) DeclarerReferencement(u"NumeroMatiere", FMatieres, false);
    if (FPeriodes) DeclarerReferencement(u"NumeroPeriodeNotation", FPeriodes, false);
    if (FSimulations) DeclarerReferencement(u"NumeroSimulation", FSimulations, true);
}

void TXiCoefficientGeneral::RemplirArticleDefaut(TypeCoefficientGeneral& ARecord) {
    TXiCoefficientGeneral_Base::RemplirArticleDefaut(ARecord);
    ARecord.Coefficient = 256;
}
