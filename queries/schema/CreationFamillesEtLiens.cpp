#include "queries/schema/CreateursBrv.h"
#include "tables/mirrors/TableBrv_DivisionGEP.h"
#include "tables/mirrors/TableBrv_EleveGEP.h"
#include "tables/mirrors/TableBrv_MEFGEP.h"
#include "tables/mirrors/TableBrv_MatiereGEP.h"
#include "tables/mirrors/TableBrv_RelationDivisionMEFGEP.h"
#include "tables/mirrors/TableBrv_RelationEleveGEPResponsableGEP.h"
#include "tables/mirrors/TableBrv_RelationMatiereEleveGEP.h"
#include "tables/mirrors/TableBrv_RelationMatiereMatiereGEP.h"
#include "tables/mirrors/TableBrv_ResponsableGEP.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/people/TableBrv_Personnel.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/people/TableBrv_Responsable.h"
#include "tables/references/TableBrv_Discipline.h"
#include "tables/references/TableBrv_LienParente.h"
#include "tables/references/TableBrv_MEF.h"
#include "tables/timetable/TableBrv_Calendrier.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_Groupe.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_MemoCours.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"
#include "tables/timetable/TableBrv_PreselectionSemaine.h"
#include "tables/timetable/TableBrv_Publication.h"
#include "tables/timetable/TableBrv_RelationClasseMEF.h"
#include "tables/timetable/TableBrv_RelationClasseSimulation.h"
#include "tables/timetable/TableBrv_RelationCours.h"
#include "tables/timetable/TableBrv_RelationDisciplineStructurePRV.h"
#include "tables/timetable/TableBrv_Salle.h"
#include "tables/timetable/TableBrv_Simulation.h"
#include "tables/timetable/TableBrv_StructurePRV.h"

using C = TCreateursBrv;

TXiClientServeur_* C::XiMemoCours(TBaseXiBrv& B) {
    return B.FXiMemoCours = new TXiMemoCours(Recu(B.FXiCours));
}

TXiClientServeur_* C::XiPreselectionSemaine(TBaseXiBrv& B) {
    return B.FXiPreselectionSemaine = new TXiPreselectionSemaine;
}

TXiClientServeur_* C::XiPublication(TBaseXiBrv& B) {
    return B.FXiPublication =
               new TXiPublication(Recu(B.FXiCalendrier), Recu(B.FXiClasse), Recu(B.FXiEleve),
                                  Recu(B.FXiGroupe), Recu(B.FXiPartieDeClasse), Recu(B.FXiPersonnel),
                                  Recu(B.FXiProfesseur), Recu(B.FXiResponsable), Recu(B.FXiSalle));
}

TXiClientServeur_* C::XiRelationClasseMEF(TBaseXiBrv& B) {
    return B.FXiRelationClasseMEF = new TXiRelationClasseMEF(Recu(B.FXiClasse), Recu(B.FXiMEF));
}

TXiClientServeur_* C::XiRelationClasseSimulation(TBaseXiBrv& B) {
    return B.FXiRelationClasseSimulation =
               new TXiRelationClasseSimulation(Recu(B.FXiClasse), Recu(B.FXiSimulation));
}

TXiClientServeur_* C::XiRelationCours(TBaseXiBrv& B) {
    return B.FXiRelationCours = new TXiRelationCours(Recu(B.FXiCours));
}

TXiClientServeur_* C::XiRelationDisciplineStructurePRV(TBaseXiBrv& B) {
    return B.FXiRelationDisciplineStructurePRV =
               new TXiRelationDisciplineStructurePRV(Recu(B.FXiDiscipline), Recu(B.FXiStructurePRV));
}

TXiClientServeur_* C::XiRelationDivisionMEFGEP(TBaseXiBrv& B) {
    return B.FXiRelationDivisionMEFGEP =
               new TXiRelationDivisionMEFGEP(Recu(B.FXiDivisionGEP), Recu(B.FXiMEFGEP));
}

TXiClientServeur_* C::XiRelationEleveGEPResponsableGEP(TBaseXiBrv& B) {
    return B.FXiRelationEleveGEPResponsableGEP = new TXiRelationEleveGEPResponsableGEP(
               Recu(B.FXiEleveGEP), Recu(B.FXiLienParente), Recu(B.FXiResponsableGEP));
}

TXiClientServeur_* C::XiRelationMatiereEleveGEP(TBaseXiBrv& B) {
    return B.FXiRelationMatiereEleveGEP =
               new TXiRelationMatiereEleveGEP(Recu(B.FXiEleveGEP), Recu(B.FXiMatiereGEP));
}

TXiClientServeur_* C::XiRelationMatiereMatiereGEP(TBaseXiBrv& B) {
    return B.FXiRelationMatiereMatiereGEP =
               new TXiRelationMatiereMatiereGEP(Recu(B.FXiMatiere), Recu(B.FXiMatiereGEP));
}
