#include "tables/timetable/TableBrv_RelationClasseSimulation.h"

#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Simulation.h"

TLX_CLASS_IMPL(TXiRelationClasseSimulation_Base)
TLX_CLASS_IMPL(TXiRelationClasseSimulation)

TXiRelationClasseSimulation_Base::TXiRelationClasseSimulation_Base(TXiClasse* AClasses,
                                                                   TXiSimulation* ASimulations)
    : FClasses(AClasses), FSimulations(ASimulations) {
    IndexClasseSimulation = DeclarerIndex(true, {u"NumeroClasse", u"NumeroSimulation"});
    IndexSimulationClasse = DeclarerIndex(false, {u"NumeroSimulation", u"NumeroClasse"});
}

void TXiRelationClasseSimulation_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FClasses) DeclarerReferencement(u"NumeroClasse", FClasses, false);
    if (FSimulations) DeclarerReferencement(u"NumeroSimulation", FSimulations, false);
}

std::vector<uint32_t> TXiRelationClasseSimulation::ClassesDeSimulation(uint32_t ASimulation) {
    std::vector<uint32_t> classes;
    for (uint32_t lien : LiensDeSimulation(ASimulation))
        classes.push_back(GetArticleExistant(lien)->Contenu().NumeroClasse);
    return classes;
}
