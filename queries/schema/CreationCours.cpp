#include "queries/schema/CreateursBrv.h"
#include "tables/mirrors/TableBrv_ModaliteGEP.h"
#include "tables/timetable/TableBrv_EtiquetteCours.h"
#include "tables/timetable/TableBrv_LibelleCours.h"
#include "tables/timetable/TableBrv_Modalite.h"
#include "tables/timetable/TableBrv_Ponderation.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/timetable/TableBrv_AbsenceRessource.h"
#include "tables/timetable/TableBrv_Alternance.h"
#include "tables/timetable/TableBrv_AnnulationCours.h"
#include "tables/timetable/TableBrv_Calendrier.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_Disponibilite.h"
#include "tables/timetable/TableBrv_Groupe.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "tables/timetable/TableBrv_RelationCoursSubstitut.h"
#include "tables/timetable/TableBrv_Salle.h"
#include "tables/timetable/TableBrv_Simulation.h"
#include "tables/timetable/TableBrv_Site.h"

using C = TCreateursBrv;

TXiClientServeur_* C::XiEtiquetteCours(TBaseXiBrv& B) {
    return B.FXiEtiquetteCours = new TXiEtiquetteCours;
}

TXiClientServeur_* C::XiLibelleCours(TBaseXiBrv& B) {
    return B.FXiLibelleCours = new TXiLibelleCours;
}

TXiClientServeur_* C::XiModalite(TBaseXiBrv& B) {
    return B.FXiModalite = new TXiModalite(Recu(B.FXiModaliteGEP));
}

TXiClientServeur_* C::XiPonderation(TBaseXiBrv& B) {
    return B.FXiPonderation = new TXiPonderation;
}

TXiClientServeur_* C::XiAnnulationCours(TBaseXiBrv& B) {
    return B.FXiAnnulationCours = new TXiAnnulationCours(Recu(B.FXiAbsenceRessource), Recu(B.FXiCours));
}

TXiClientServeur_* C::XiCours(TBaseXiBrv& B) {
    return B.FXiCours = new TXiCours(Recu(B.FXiAlternance), Recu(B.FXiCalendrier), Recu(B.FXiLibelleCours),
                                     Recu(B.FXiMatiere), Recu(B.FXiModalite), Recu(B.FXiPonderation), Recu(B.FXiSite));
}

TXiClientServeur_* C::XiDisponibilite(TBaseXiBrv& B) {
    return B.FXiDisponibilite =
               new TXiDisponibilite(Recu(B.FXiClasse), Recu(B.FXiCours), Recu(B.FXiProfesseur), Recu(B.FXiSalle));
}

TXiClientServeur_* C::XiRelationCoursRessource(TBaseXiBrv& B) {
    return B.FXiRelationCoursRessource = new TXiRelationCoursRessource(
               Recu(B.FXiAlternance), Recu(B.FXiClasse), Recu(B.FXiCours), Recu(B.FXiGroupe), Recu(B.FXiMatiere),
               Recu(B.FXiPartieDeClasse), Recu(B.FXiPonderation), Recu(B.FXiProfesseur), Recu(B.FXiSalle));
}

TXiClientServeur_* C::XiRelationCoursSubstitut(TBaseXiBrv& B) {
    return B.FXiRelationCoursSubstitut = new TXiRelationCoursSubstitut(Recu(B.FXiCours));
}

TXiClientServeur_* C::XiSimulation(TBaseXiBrv& B) {
    return B.FXiSimulation = new TXiSimulation(Recu(B.FXiProfesseur));
}
