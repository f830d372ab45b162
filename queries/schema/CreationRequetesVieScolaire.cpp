// The query objects of school life: councils and their sessions, substitutes, a pupil's
// courses and exemptions, teaching teams, internships, report layouts and absences, with the
// objects that only hold the tables of authorisations, web news and the web agenda; class
// dates, the next lesson of a teaching and the meals of half-board pupils.

#include "data/settings/ParametresBrv_AbsenceEleve.h"
#include "data/settings/ParametresBrv_Annee.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "queries/absences/RequetesAbsenceEleve.h"
#include "queries/absences/RequetesAbsenceRessource.h"
#include "queries/absences/RequetesRegimeEleve.h"
#include "queries/calendrier/RequetesPlaces.h"
#include "queries/conseils/RequetesConseils.h"
#include "queries/cours/RequetesCours.h"
#include "queries/cours/RequetesCoursDeRessource.h"
#include "queries/cours/RequetesAnnulationsCours.h"
#include "queries/cours/RequetesSubstituts.h"
#include "queries/detenteurs/RequetesAutorisation.h"
#include "queries/eleves/RequetesBulletin.h"
#include "queries/eleves/RequetesClasse.h"
#include "queries/eleves/RequetesCoursDEleve.h"
#include "queries/eleves/RequetesEmploiDuTemps.h"
#include "queries/eleves/RequetesEleve.h"
#include "queries/eleves/RequetesEquipePedagogique.h"
#include "queries/eleves/RequetesGroupe.h"
#include "queries/eleves/RequetesRessource.h"
#include "queries/schema/CreateursBrv.h"
#include "queries/stages/RequetesStage.h"
#include "tables/internships/TableBrv_DatesSession.h"
#include "tables/internships/TableBrv_DatesStage.h"
#include "tables/internships/TableBrv_OffreDeStage.h"
#include "tables/internships/TableBrv_RelationSessionDeStageRessource.h"
#include "tables/internships/TableBrv_RelationStageMaitreDeStage.h"
#include "tables/internships/TableBrv_RelationStagePeriodeNotation.h"
#include "tables/internships/TableBrv_RelationStageProfesseur.h"
#include "tables/internships/TableBrv_SessionDeStage.h"
#include "tables/marks/TableBrv_Bulletin.h"
#include "tables/marks/TableBrv_ConseilDeClasse.h"
#include "tables/marks/TableBrv_CoursGenantSession.h"
#include "tables/marks/TableBrv_HoraireSession.h"
#include "tables/marks/TableBrv_PeriodeNotation.h"
#include "tables/marks/TableBrv_RelationNiveauPeriodeNotation.h"
#include "tables/marks/TableBrv_RelationPeriodeNotationClasse.h"
#include "tables/marks/TableBrv_SessionConseil.h"
#include "tables/pedagogy/TableBrv_PilierDeCompetence.h"
#include "tables/people/TableBrv_AutorisationPersonnel.h"
#include "tables/people/TableBrv_AutorisationProfesseur.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/people/TableBrv_Personnel.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/references/TableBrv_RegimeEleve.h"
#include "tables/schoollife/TableBrv_AbsenceRepas.h"
#include "tables/schoollife/TableBrv_ControleDemiPension.h"
#include "tables/schoollife/TableBrv_Dispense.h"
#include "tables/schoollife/TableBrv_Dossier.h"
#include "tables/schoollife/TableBrv_ElementDossier.h"
#include "tables/schoollife/TableBrv_MotifAbsenceEleve.h"
#include "tables/timetable/TableBrv_AbsenceRessource.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Groupe.h"
#include "tables/timetable/TableBrv_HorsEquipePedagogiqueRestreinte.h"
#include "tables/timetable/TableBrv_JourFerie.h"
#include "tables/timetable/TableBrv_MotifAbsenceRessource.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"
#include "tables/timetable/TableBrv_AnnulationCours.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_RelationAbsenceRessourceProf.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "tables/timetable/TableBrv_RelationCoursSubstitut.h"
#include "tables/timetable/TableBrv_RelationRessourceEleve.h"
#include "tables/timetable/TableBrv_Service.h"
#include "tables/web/TableBrv_InternetEvenement.h"
#include "tables/web/TableBrv_InternetInfosDiverses.h"
#include "tables/web/TableBrv_InternetRelationActualitePublic.h"
#include "tables/web/TableBrv_InternetRelationEvenementPublic.h"
#include "tables/web/TableBrv_InternetReponseQuest.h"

using C = TCreateursBrv;

TRequetesXi* C::RequetesActualite(TBaseXiBrv& B) {
    return B.FRequetesActualite =
               new TRequetesActualite(Recu(B.FXiInternetInfosDiverses), Recu(B.FXiInternetReponseQuest),
                                      Recu(B.FXiInternetRelationActualitePublic), Recu(B.FRequetesEleve));
}

TRequetesXi* C::RequetesBulletin(TBaseXiBrv& B) {
    return B.FRequetesBulletin =
               new TRequetesBulletin(Recu(B.FXiBulletin), Recu(B.FXiPeriodeNotation),
                                     Recu(B.FXiRelationPeriodeNotationClasse), Recu(B.FRequetesEleve));
}

TRequetesXi* C::RequetesSessionsConseil(TBaseXiBrv& B) {
    return B.FRequetesSessionsConseil = new TRequetesSessionsConseil(
               Recu(B.FXiSessionConseil), Recu(B.FXiConseilDeClasse), Recu(B.FXiCours),
               Recu(B.FXiCoursGenantSession), Recu(B.FXiRelationCoursRessource), Recu(B.FParametresGrille),
               Recu(B.FParametresAnnee), Recu(B.FRequetesPlaces), Recu(B.FRequetesCoursDeRessource));
}

TRequetesXi* C::RequetesConseils(TBaseXiBrv& B) {
    return B.FRequetesConseils = new TRequetesConseils(
               Recu(B.FXiConseilDeClasse), Recu(B.FXiSessionConseil), Recu(B.FXiHoraireSession), Recu(B.FXiCours),
               Recu(B.FXiClasse), Recu(B.FXiRelationCoursRessource), Recu(B.FXiConvocationConseil),
               Recu(B.FXiPersonnel), Recu(B.FXiCoursGenantSession), Recu(B.FParametresGrille),
               Recu(B.FRequetesSessionsConseil));
}

TRequetesXi* C::RequetesSubstituts(TBaseXiBrv& B) {
    return B.FRequetesSubstituts = new TRequetesSubstituts(
               Recu(B.FXiCours), Recu(B.FXiRelationCoursSubstitut), Recu(B.FXiRelationCoursRessource),
               Recu(B.FXiAnnulationCours), Recu(B.FRequetesRessource), Recu(B.FRequetesCoursDeRessource),
               Recu(B.FRequetesGroupe), Recu(B.FRequetesPlaces), Recu(B.FParametresAnnee),
               Recu(B.FRequetesSessionsConseil), Recu(B.FRequetesConseils));
}

TRequetesXi* C::RequetesCoursDEleve(TBaseXiBrv& B) {
    return B.FRequetesCoursDEleve = new TRequetesCoursDEleve(
               Recu(B.FParametresAnnee), Recu(B.FParametresGrille), Recu(B.FXiCours),
               Recu(B.FXiRelationCoursRessource), Recu(B.FXiRelationRessourceEleve), Recu(B.FRequetesCours),
               Recu(B.FRequetesCoursDeRessource), Recu(B.FRequetesEleve), Recu(B.FRequetesPlaces),
               Recu(B.FRequetesSubstituts));
}

TRequetesXi* C::RequetesDispense(TBaseXiBrv& B) {
    return B.FRequetesDispense = new TRequetesDispense(
               Recu(B.FXiDispense), Recu(B.FXiCours), Recu(B.FParametresAnnee), Recu(B.FParametresGrille),
               Recu(B.FRequetesCoursDEleve), Recu(B.FRequetesPlaces), Recu(B.FRequetesSubstituts));
}

TRequetesXi* C::RequetesEquipePedagogique(TBaseXiBrv& B) {
    return B.FRequetesEquipePedagogique = new TRequetesEquipePedagogique(
               Recu(B.FXiProfesseur), Recu(B.FXiClasse), Recu(B.FXiCours), Recu(B.FXiPartieDeClasse),
               Recu(B.FXiRelationCoursRessource), Recu(B.FXiRelationRessourceEleve), Recu(B.FXiService),
               Recu(B.FXiGroupe), Recu(B.FXiAnnulationCours), Recu(B.FXiHorsEquipePedagogiqueRestreinte),
               Recu(B.FParametresAnnee), Recu(B.FRequetesCours), Recu(B.FRequetesEleve), Recu(B.FRequetesRessource),
               Recu(B.FRequetesCoursDeRessource), Recu(B.FRequetesSubstituts));
}

TRequetesXi* C::RequetesAutorisation(TBaseXiBrv& B) {
    return B.FRequetesAutorisation = new TRequetesAutorisation(
               Recu(B.FParametresAnnee), Recu(B.FXiAutorisationPersonnel), Recu(B.FXiAutorisationProfesseur),
               Recu(B.FXiPersonnel), Recu(B.FXiProfesseur), Recu(B.FXiClasse), Recu(B.FXiPilierDeCompetence),
               Recu(B.FXiService), Recu(B.FRequetesEquipePedagogique));
}

TRequetesXi* C::RequetesAgenda(TBaseXiBrv& B) {
    return B.FRequetesAgenda = new TRequetesAgenda(
               Recu(B.FParametresAnnee), Recu(B.FXiInternetEvenement), Recu(B.FXiInternetRelationEvenementPublic),
               Recu(B.FRequetesEleve), Recu(B.FRequetesAutorisation));
}

TRequetesXi* C::RequetesStage(TBaseXiBrv& B) {
    return B.FRequetesStage = new TRequetesStage(
               Recu(B.FXiStage), Recu(B.FXiSessionDeStage), Recu(B.FXiRelationStageMaitreDeStage),
               Recu(B.FXiRelationStageProfesseur), Recu(B.FXiDatesStage), Recu(B.FRequetesEleve),
               Recu(B.FRequetesPlaces), Recu(B.FXiRelationSessionDeStageRessource), Recu(B.FXiEleve),
               Recu(B.FParametresAnnee), Recu(B.FRequetesAutorisation), Recu(B.FRequetesEquipePedagogique),
               Recu(B.FRequetesGroupe),
               Recu(B.FXiRelationStagePeriodeNotation), Recu(B.FRequetesBulletin), Recu(B.FRequetesClasse),
               Recu(B.FXiOffreDeStage), Recu(B.FXiDatesSession));
}

TRequetesXi* C::RequetesAbsenceEleve(TBaseXiBrv& B) {
    return B.FRequetesAbsenceEleve = new TRequetesAbsenceEleve(
               Recu(B.FXiAbsenceEleve), Recu(B.FXiMotifAbsenceEleve), Recu(B.FXiCours), Recu(B.FXiMatiere),
               Recu(B.FXiProfesseur), Recu(B.FParametresAbsenceEleve), Recu(B.FParametresGrille),
               Recu(B.FRequetesCoursDEleve), Recu(B.FRequetesPlaces), Recu(B.FRequetesDispense),
               Recu(B.FRequetesStage), Recu(B.FRequetesEmploiDuTemps), Recu(B.FRequetesCours), Recu(B.FRequetesEleve),
               Recu(B.FXiElementDossier), Recu(B.FXiDossier));
}

TRequetesXi* C::RequetesAbsenceRessource(TBaseXiBrv& B) {
    return B.FRequetesAbsenceRessource = new TRequetesAbsenceRessource(
               Recu(B.FXiAbsenceRessource), Recu(B.FXiMotifAbsenceRessource), Recu(B.FParametresGrille),
               Recu(B.FParametresAnnee), Recu(B.FXiJourFerie), Recu(B.FXiRelationAbsenceRessourceProf),
               Recu(B.FRequetesPlaces), Recu(B.FRequetesRessource), Recu(B.FXiCours),
               Recu(B.FXiRelationCoursRessource), Recu(B.FXiPartieDeClasse));
}

TRequetesXi* C::RequetesAnnulationsCours(TBaseXiBrv& B) {
    return B.FRequetesAnnulationsCours = new TRequetesAnnulationsCours(
               Recu(B.FXiAnnulationCours), Recu(B.FXiCours), Recu(B.FXiRelationCoursSubstitut),
               Recu(B.FXiRelationCoursRessource), Recu(B.FXiAbsenceRessource), Recu(B.FRequetesCoursDeRessource),
               Recu(B.FRequetesPlaces), Recu(B.FRequetesAbsenceRessource), Recu(B.FParametresGrille),
               Recu(B.FRequetesSubstituts));
}

TRequetesXi* C::RequetesClasse(TBaseXiBrv& B) {
    return B.FRequetesClasse = new TRequetesClasse(
               Recu(B.FParametresAnnee), Recu(B.FXiClasse), Recu(B.FXiPeriodeNotation),
               Recu(B.FXiRelationNiveauPeriodeNotation), Recu(B.FXiRelationPeriodeNotationClasse),
               Recu(B.FRequetesPlaces));
}

TRequetesXi* C::RequetesEmploiDuTemps(TBaseXiBrv& B) {
    return B.FRequetesEmploiDuTemps = new TRequetesEmploiDuTemps(
               Recu(B.FXiCours), Recu(B.FXiRelationCoursRessource), Recu(B.FXiGroupe), Recu(B.FParametresAnnee),
               Recu(B.FRequetesCoursDeRessource), Recu(B.FRequetesPlaces), Recu(B.FRequetesSubstituts),
               Recu(B.FRequetesCours), Recu(B.FRequetesCoursDEleve), Recu(B.FParametresGrille));
}

TRequetesXi* C::RequetesRegimeEleve(TBaseXiBrv& B) {
    return B.FRequetesRegimeEleve = new TRequetesRegimeEleve(
               Recu(B.FXiClasse), Recu(B.FXiEleve), Recu(B.FXiRegimeEleve), Recu(B.FParametresGrille),
               Recu(B.FRequetesEleve), Recu(B.FRequetesPlaces));
}

TRequetesXi* C::RequetesAbsenceRepas(TBaseXiBrv& B) {
    return B.FRequetesAbsenceRepas = new TRequetesAbsenceRepas(
               Recu(B.FXiAbsenceRepas), Recu(B.FXiControleDemiPension), Recu(B.FXiRegimeEleve),
               Recu(B.FParametresGrille), Recu(B.FParametresAnnee), Recu(B.FRequetesEleve), Recu(B.FRequetesPlaces),
               Recu(B.FRequetesRegimeEleve));
}
