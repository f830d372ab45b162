// The query objects of the schema whose classes are built.

#include "data/settings/ParametresBrv_Annee.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "data/settings/ParametresBrv_Kelvora.h"
#include "queries/calendrier/RequetesJourFerie.h"
#include "queries/calendrier/RequetesPlaces.h"
#include "queries/conseils/RequetesIndisponibiliteParticipantConseil.h"
#include "queries/detenteurs/RequetesDetenteurs.h"
#include "queries/eleves/RequetesEleve.h"
#include "queries/eleves/RequetesGroupe.h"
#include "queries/eleves/RequetesRessource.h"
#include "queries/schema/CreateursBrv.h"
#include "tables/competences/TableBrv_Evaluation.h"
#include "tables/competences/TableBrv_EvaluationHistorique.h"
#include "tables/establishment/TableCP_FichierExterne.h"
#include "tables/history/TableBrv_Historique.h"
#include "tables/homework/TableBrv_CahierDeTexte.h"
#include "tables/internships/TableBrv_DatesSession.h"
#include "tables/internships/TableBrv_SessionDeStage.h"
#include "tables/marks/TableBrv_PeriodeNotation.h"
#include "tables/marks/TableBrv_SessionConseil.h"
#include "tables/mirrors/TableBrv_EleveGEP.h"
#include "tables/mirrors/TableBrv_ResponsableGEP.h"
#include "tables/orientation/TableBrv_OrientationEleve.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/people/TableBrv_IPR.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/people/TableBrv_RelationIPRDiscipline.h"
#include "tables/people/TableBrv_Responsable.h"
#include "tables/people/TableBrv_StatsUtilisateurInternet.h"
#include "tables/references/TableBrv_Discipline.h"
#include "tables/references/TableBrv_MEF.h"
#include "tables/references/TableBrv_Niveau.h"
#include "tables/references/TableBrv_Pays.h"
#include "tables/references/TableBrv_Profession.h"
#include "tables/references/TableBrv_StatutEleve.h"
#include "tables/questionnaires/TableBrv_Questionnaire.h"
#include "tables/schoollife/TableBrv_LettreEnvoyee.h"
#include "tables/schoollife/TableBrv_LettreType.h"
#include "tables/schoollife/TableBrv_SMSType.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_Groupe.h"
#include "tables/timetable/TableBrv_JourFerie.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_ModificationRessource.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "tables/timetable/TableBrv_RelationMatiereEleve.h"
#include "tables/timetable/TableBrv_RelationPersonnelRessource.h"
#include "tables/timetable/TableBrv_RelationRessourceEleve.h"
#include "tables/timetable/TableBrv_RelationSalles.h"
#include "tables/timetable/TableBrv_Salle.h"
#include "tables/timetable/TableBrv_Service.h"
#include "tables/timetable/TableBrv_Site.h"
#include "tables/timetable/TableBrv_SousMatiere.h"

using C = TCreateursBrv;

TRequetesXi* C::RequetesInspecteur(TBaseXiBrv& B) {
    return B.FRequetesInspecteur =
               new TRequetesInspecteur(Recu(B.FXiDiscipline), Recu(B.FXiInspecteurPedagogique),
                                       Recu(B.FXiProfesseur), Recu(B.FXiRelationInspecteurDiscipline));
}

TRequetesXi* C::RequetesSalle(TBaseXiBrv& B) {
    return B.FRequetesSalle = new TRequetesSalle(Recu(B.FXiSalle), Recu(B.FXiRelationSalles));
}

TRequetesXi* C::RequetesSite(TBaseXiBrv& B) {
    return B.FRequetesSite = new TRequetesSite(Recu(B.FXiSite), Recu(B.FXiSalle));
}

TRequetesXi* C::RequetesStatsUtilisateurInternet(TBaseXiBrv& B) {
    return B.FRequetesStatsUtilisateurInternet = new TRequetesStatsUtilisateurInternet(
               Recu(B.FXiStatsUtilisateurInternet), Recu(B.FParametresAnnee));
}

TRequetesXi* C::RequetesSuppressionArticleKelvora(TBaseXiBrv& B) {
    return B.FRequetesSuppressionArticleKelvora =
               new TRequetesSuppressionArticleKelvora(Recu(B.FParametresKelvora), &B);
}

TRequetesXi* C::RequetesIndisponibiliteParticipantConseil(TBaseXiBrv& B) {
    return B.FRequetesIndisponibiliteParticipantConseil =
               new TRequetesIndisponibiliteParticipantConseil(Recu(B.FXiIndisponibiliteParticipantConseil));
}

TRequetesXi* C::RequetesJourFerie(TBaseXiBrv& B) {
    return B.FRequetesJourFerie = new TRequetesJourFerie(Recu(B.FXiJourFerie), Recu(B.FParametresAnnee),
                                                         Recu(B.FParametresGrille), Recu(B.FRequetesPlaces));
}

TRequetesXi* C::RequetesMatiere(TBaseXiBrv& B) {
    return B.FRequetesMatiere =
               new TRequetesMatiere(Recu(B.FXiMatiere), Recu(B.FXiSousMatiere), Recu(B.FXiService),
                                    Recu(B.FXiCours), Recu(B.FXiRelationMatiereEleve), Recu(B.FXiHistorique),
                                    Recu(B.FXiEvaluation), Recu(B.FXiEvaluationHistorique));
}

TRequetesXi* C::RequetesMessage(TBaseXiBrv& B) {
    return B.FRequetesMessage = new TRequetesMessage(Recu(B.FXiFichierExterne), Recu(B.FXiLettreType),
                                                     Recu(B.FXiLettreEnvoyee), Recu(B.FXiSMSType));
}

TRequetesXi* C::RequetesModificationRessource(TBaseXiBrv& B) {
    return B.FRequetesModificationRessource = new TRequetesModificationRessource(
               Recu(B.FXiModificationRessource), Recu(B.FXiRelationRessourceEleve),
               Recu(B.FRequetesRessource));
}

TRequetesXi* C::RequetesNiveau(TBaseXiBrv& B) {
    return B.FRequetesNiveau = new TRequetesNiveau(Recu(B.FXiClasse), Recu(B.FXiGroupe), Recu(B.FXiMEF),
                                                   Recu(B.FXiNiveau), Recu(B.FXiRelationCoursRessource),
                                                   Recu(B.FXiHistorique), Recu(B.FRequetesGroupe));
}

TRequetesXi* C::RequetesOrientation(TBaseXiBrv& B) {
    return B.FRequetesOrientation =
               new TRequetesOrientation(Recu(B.FXiOrientationEleve), Recu(B.FRequetesEleve));
}

TRequetesXi* C::RequetesPays(TBaseXiBrv& B) {
    return B.FRequetesPays = new TRequetesPays(Recu(B.FXiPays), Recu(B.FXiEleve), Recu(B.FXiEleveGEP),
                                               Recu(B.FXiResponsable), Recu(B.FXiProfesseur));
}

TRequetesXi* C::RequetesPeriodeNotation(TBaseXiBrv& B) {
    return B.FRequetesPeriodeNotation =
               new TRequetesPeriodeNotation(Recu(B.FXiPeriodeNotation), Recu(B.FXiSessionConseil));
}

TRequetesXi* C::RequetesPersonnel(TBaseXiBrv& B) {
    return B.FRequetesPersonnel =
               new TRequetesPersonnel(Recu(B.FRequetesGroupe), Recu(B.FXiClasse), Recu(B.FXiGroupe),
                                      Recu(B.FXiRelationPersonnelRessource));
}

TRequetesXi* C::RequetesProfession(TBaseXiBrv& B) {
    return B.FRequetesProfession = new TRequetesProfession(Recu(B.FXiProfession), Recu(B.FXiResponsable),
                                                           Recu(B.FXiResponsableGEP));
}

TRequetesXi* C::RequetesQuestionnaire(TBaseXiBrv& B) {
    return B.FRequetesQuestionnaire =
               new TRequetesQuestionnaire(Recu(B.FXiCahierDeTexte), Recu(B.FXiQuestionnaire));
}

TRequetesXi* C::RequetesSessionDeStage(TBaseXiBrv& B) {
    return B.FRequetesSessionDeStage = new TRequetesSessionDeStage(
               Recu(B.FXiSessionDeStage), Recu(B.FXiDatesSession), Recu(B.FParametresAnnee));
}

TRequetesXi* C::RequetesStatutEleve(TBaseXiBrv& B) {
    return B.FRequetesStatutEleve = new TRequetesStatutEleve(Recu(B.FXiEleve), Recu(B.FXiStatutEleve));
}
