// The query objects of availability grids and resource constraints, and those of discipline,
// the infirmary and parents' meetings with the objects that only hold the tables of lateness,
// medical records, pupil files, summonses and their follow-up. The timetable query object some
// of them receive is not built yet and is given as null; no operation built reads it.

#include "data/settings/ParametresBrv_Annee.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "queries/absences/RequetesAbsenceEleve.h"
#include "queries/calendrier/RequetesDomaines.h"
#include "queries/calendrier/RequetesPlaces.h"
#include "queries/cours/RequetesCours.h"
#include "queries/cours/RequetesCoursDeRessource.h"
#include "queries/cours/RequetesSubstituts.h"
#include "queries/disponibilite/RequetesCalculDisponibilite.h"
#include "queries/disponibilite/RequetesContraintes.h"
#include "queries/disponibilite/RequetesDisponibilite.h"
#include "queries/eleves/RequetesCoursDEleve.h"
#include "queries/eleves/RequetesEmploiDuTemps.h"
#include "queries/eleves/RequetesEleve.h"
#include "queries/eleves/RequetesRessource.h"
#include "queries/schema/CreateursBrv.h"
#include "queries/viescolaire/RequetesDetenteursVieScolaire.h"
#include "queries/viescolaire/RequetesPassageInfirmerie.h"
#include "queries/viescolaire/RequetesPunition.h"
#include "queries/viescolaire/RequetesRencontres.h"
#include "queries/viescolaire/RequetesSanction.h"
#include "tables/meetings/TableBrv_RelationClasseSessionRencontre.h"
#include "tables/meetings/TableBrv_RelationRencontreResponsable.h"
#include "tables/meetings/TableBrv_Rencontre.h"
#include "tables/meetings/TableBrv_SessionRencontre.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/people/TableBrv_RelationEleveResponsable.h"
#include "tables/schoollife/TableBrv_AbsenceEleve.h"
#include "tables/schoollife/TableBrv_AbsenceInternat.h"
#include "tables/schoollife/TableBrv_AbsenceRepas.h"
#include "tables/schoollife/TableBrv_Communication.h"
#include "tables/schoollife/TableBrv_ConvocationVieScolaire.h"
#include "tables/schoollife/TableBrv_ConvocationVieScolaireEvenement.h"
#include "tables/schoollife/TableBrv_Dispense.h"
#include "tables/schoollife/TableBrv_DossierMedical.h"
#include "tables/schoollife/TableBrv_ElementDossier.h"
#include "tables/schoollife/TableBrv_InfoMedicale.h"
#include "tables/schoollife/TableBrv_MotifRetard.h"
#include "tables/schoollife/TableBrv_NaturePunition.h"
#include "tables/schoollife/TableBrv_NatureSanction.h"
#include "tables/schoollife/TableBrv_PassageInfirmerie.h"
#include "tables/schoollife/TableBrv_ProgrammationPunition.h"
#include "tables/schoollife/TableBrv_Punition.h"
#include "tables/schoollife/TableBrv_RelationDossierInfoMedical.h"
#include "tables/schoollife/TableBrv_RelationSanctionSanctionsPrecedentes.h"
#include "tables/schoollife/TableBrv_ReportPunition.h"
#include "tables/schoollife/TableBrv_Retard.h"
#include "tables/schoollife/TableBrv_Sanction.h"
#include "tables/schoollife/TableBrv_SuiviAbsenceRetard.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_ContraintesClasse.h"
#include "tables/timetable/TableBrv_ContraintesProfesseur.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_Groupe.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"
#include "tables/timetable/TableBrv_PeriodeCalendrier.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "tables/timetable/TableBrv_RelationSalles.h"
#include "tables/timetable/TableBrv_Salle.h"

using C = TCreateursBrv;

TRequetesXi* C::RequetesCalculDisponibilite(TBaseXiBrv& B) {
    return B.FRequetesCalculDisponibilite = new TRequetesCalculDisponibilite(
               Recu(B.FXiDisponibilite), Recu(B.FXiCours), Recu(B.FXiRelationCoursRessource), Recu(B.FXiSalle),
               Recu(B.FXiRelationSalles), Recu(B.FXiPartieDeClasse), Recu(B.FParametresAnnee),
               Recu(B.FParametresGrille), Recu(B.FRequetesSubstituts), Recu(B.FRequetesRessource),
               Recu(B.FRequetesCoursDeRessource));
}

TRequetesXi* C::RequetesDisponibilite(TBaseXiBrv& B) {
    return B.FRequetesDisponibilite = new TRequetesDisponibilite(
               Recu(B.FXiProfesseur), Recu(B.FXiClasse), Recu(B.FXiSalle), Recu(B.FXiCours),
               Recu(B.FXiDisponibilite), Recu(B.FXiPartieDeClasse), Recu(B.FXiRelationSalles),
               Recu(B.FParametresAnnee), Recu(B.FRequetesDomaines));
}

TRequetesXi* C::RequetesContraintes(TBaseXiBrv& B) {
    return B.FRequetesContraintes = new TRequetesContraintes(
               Recu(B.FXiProfesseur), Recu(B.FXiContraintesProfesseur), Recu(B.FXiClasse),
               Recu(B.FXiContraintesClasse), Recu(B.FXiPartieDeClasse), Recu(B.FXiGroupe), Recu(B.FXiSalle));
}

TRequetesXi* C::RequetesPunition(TBaseXiBrv& B) {
    return B.FRequetesPunition = new TRequetesPunition(
               Recu(B.FXiPunition), Recu(B.FXiProgrammationPunition), Recu(B.FXiReportPunition), Recu(B.FXiCours),
               Recu(B.FXiNaturePunition), Recu(B.FXiMatiere), Recu(B.FParametresGrille),
               Recu(B.FRequetesCoursDEleve), Recu(B.FRequetesPlaces), Recu(B.FRequetesSubstituts));
}

TRequetesXi* C::RequetesSanction(TBaseXiBrv& B) {
    return B.FRequetesSanction = new TRequetesSanction(
               Recu(B.FXiSanction), Recu(B.FParametresGrille), Recu(B.FRequetesPlaces),
               Recu(B.FXiRelationSanctionSanctionsPrecedentes), Recu(B.FXiNatureSanction), Recu(B.FXiCours),
               Recu(B.FXiMatiere), Recu(B.FRequetesCoursDEleve), Recu(B.FRequetesSubstituts),
               Recu(B.FRequetesEmploiDuTemps));
}

TRequetesXi* C::RequetesPassageInfirmerie(TBaseXiBrv& B) {
    return B.FRequetesPassageInfirmerie = new TRequetesPassageInfirmerie(
               Recu(B.FXiPassageInfirmerie), Recu(B.FXiCours), Recu(B.FXiMatiere), Recu(B.FRequetesPlaces),
               Recu(B.FRequetesCoursDEleve), Recu(B.FRequetesEleve), Recu(B.FRequetesEmploiDuTemps),
               Recu(B.FRequetesCours),
               Recu(B.FParametresAnnee), Recu(B.FParametresGrille));
}

TRequetesXi* C::RequetesRencontres(TBaseXiBrv& B) {
    return B.FRequetesRencontres = new TRequetesRencontres(
               Recu(B.FXiRelationEleveResponsable), Recu(B.FXiRencontre), Recu(B.FXiSessionRencontre),
               Recu(B.FXiRelationRencontreResponsable), Recu(B.FXiPeriodeCalendrier),
               Recu(B.FXiRelationClasseSessionRencontre), Recu(B.FRequetesEleve));
}

TRequetesXi* C::RequetesRetard(TBaseXiBrv& B) {
    return B.FRequetesRetard = new TRequetesRetard(
               Recu(B.FXiRetard), Recu(B.FXiMotifRetard), Recu(B.FRequetesPlaces), Recu(B.FRequetesCoursDEleve),
               Recu(B.FRequetesEleve), Recu(B.FParametresGrille), Recu(B.FParametresAnnee));
}

TRequetesXi* C::RequetesDossierMedicalEleve(TBaseXiBrv& B) {
    return B.FRequetesDossierMedicalEleve = new TRequetesDossierMedicalEleve(
               Recu(B.FXiEleve), Recu(B.FXiDossierMedical), Recu(B.FXiInfoMedicale),
               Recu(B.FXiRelationDossierInfoMedical));
}

TRequetesXi* C::RequetesElementDossier(TBaseXiBrv& B) {
    return B.FRequetesElementDossier = new TRequetesElementDossier({
               Recu(B.FParametresAnnee), Recu(B.FRequetesAbsenceEleve), Recu(B.FRequetesRetard),
               Recu(B.FRequetesDispense), Recu(B.FXiElementDossier), Recu(B.FXiAbsenceEleve),
               Recu(B.FXiCommunication), Recu(B.FXiConvocationVieScolaire), Recu(B.FXiDispense),
               Recu(B.FXiPunition), Recu(B.FXiRetard), Recu(B.FXiSanction), Recu(B.FRequetesPlaces)});
}

TRequetesXi* C::RequetesConvocationVieScolaire(TBaseXiBrv& B) {
    return B.FRequetesConvocationVieScolaire = new TRequetesConvocationVieScolaire(
               Recu(B.FXiConvocationVieScolaire), Recu(B.FXiConvocationVieScolaireEvenement));
}

TRequetesXi* C::RequetesSuiviAbsenceRetard(TBaseXiBrv& B) {
    return B.FRequetesSuiviAbsenceRetard = new TRequetesSuiviAbsenceRetard(
               Recu(B.FXiSuiviAbsenceRetard), Recu(B.FXiAbsenceEleve), Recu(B.FXiAbsenceRepas),
               Recu(B.FXiAbsenceInternat), Recu(B.FXiRetard), Recu(B.FRequetesEleve));
}
