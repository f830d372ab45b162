// The display queries of pupils, companies, resources, courses, marks and school life.

#include "data/settings/ParametresBrv_AbsenceEleve.h"
#include "data/settings/ParametresBrv_Annee.h"
#include "data/settings/ParametresBrv_Brevet.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "data/settings/ParametresBrv_Libelle.h"
#include "queries/absences/RequetesAbsenceEleve.h"
#include "queries/absences/RequetesAbsenceRessource.h"
#include "queries/absences/RequetesRegimeEleve.h"
#include "queries/calendrier/RequetesPlaces.h"
#include "queries/cours/RequetesCours.h"
#include "queries/cours/RequetesSubstituts.h"
#include "queries/detenteurs/RequetesDetenteurs.h"
#include "queries/eleves/RequetesCoursDEleve.h"
#include "queries/eleves/RequetesEleve.h"
#include "queries/eleves/RequetesRessource.h"
#include "queries/etablissement/RequetesEtablissement.h"
#include "queries/notes/RequetesCalculMoyenne.h"
#include "queries/schema/CreateursBrv.h"
#include "queries/stages/RequetesStage.h"
#include "queries/viescolaire/RequetesDetenteursVieScolaire.h"
#include "queries/viescolaire/RequetesPassageInfirmerie.h"
#include "queries/viescolaire/RequetesPunition.h"
#include "queries/viescolaire/RequetesSanction.h"
#include "queries/visu/RequetesVisuCours.h"
#include "queries/visu/RequetesVisuDetenteurs.h"
#include "queries/visu/RequetesVisuEleve.h"
#include "queries/visu/RequetesVisuEntreprises.h"
#include "queries/visu/RequetesVisuIndividus.h"
#include "queries/visu/RequetesVisuNotes.h"
#include "queries/visu/RequetesVisuPersonnes.h"
#include "queries/visu/RequetesVisuRessource.h"
#include "queries/visu/RequetesVisuRessources.h"
#include "tables/competences/TableBrv_AvisChefDEtablissement.h"
#include "tables/competences/TableBrv_Competence.h"
#include "tables/competences/TableBrv_ElementPilierDeCompetence.h"
#include "tables/competences/TableBrv_Evaluation.h"
#include "tables/competences/TableBrv_EvaluationHistorique.h"
#include "tables/competences/TableBrv_InfosBrevetEleve.h"
#include "tables/competences/TableBrv_NiveauDAcquisition.h"
#include "tables/competences/TableBrv_Palier.h"
#include "tables/competences/TableBrv_RelationClassePilierDeCompetence.h"
#include "tables/competences/TableBrv_RelationEleveCompetence.h"
#include "tables/competences/TableBrv_RelationEleveElementPilier.h"
#include "tables/competences/TableBrv_RelationElevePilierDeCompetence.h"
#include "tables/competences/TableBrv_RelationEvaluationEleve.h"
#include "tables/competences/TableBrv_RelationPalierPilierDeCompetence.h"
#include "tables/competences/TableBrv_SousItem.h"
#include "tables/homework/TableBrv_CahierDeTexte.h"
#include "tables/homework/TableBrv_CategorieCahierDeTexte.h"
#include "tables/homework/TableBrv_ContenuDeCours.h"
#include "tables/homework/TableBrv_DocumentJoint.h"
#include "tables/homework/TableBrv_DossierProgression.h"
#include "tables/homework/TableBrv_ModeleTravailAFaire.h"
#include "tables/homework/TableBrv_Progression.h"
#include "tables/homework/TableBrv_RelationCahierDeTexteElement.h"
#include "tables/homework/TableBrv_TravailAFaire.h"
#include "tables/homework/TableBrv_VisaCahierDeTexte.h"
#include "tables/internships/TableBrv_DatesStage.h"
#include "tables/internships/TableBrv_Entreprise.h"
#include "tables/internships/TableBrv_FonctionEntreprise.h"
#include "tables/internships/TableBrv_MaitreDeStage.h"
#include "tables/internships/TableBrv_RelationEntrepriseMetier.h"
#include "tables/internships/TableBrv_RelationStageMaitreDeStage.h"
#include "tables/internships/TableBrv_RelationStagePeriodeNotation.h"
#include "tables/internships/TableBrv_RelationStageProfesseur.h"
#include "tables/internships/TableBrv_SessionDeStage.h"
#include "tables/internships/TableBrv_SessionDeStageHistorique.h"
#include "tables/internships/TableBrv_SiegeSocial.h"
#include "tables/internships/TableBrv_Stage.h"
#include "tables/internships/TableBrv_SuiviStage.h"
#include "tables/internships/TableBrv_TypeDeStage.h"
#include "tables/marks/TableBrv_Devoir.h"
#include "tables/marks/TableBrv_HoraireSession.h"
#include "tables/marks/TableBrv_JeuCoefficient.h"
#include "tables/marks/TableBrv_MaquetteReleve.h"
#include "tables/marks/TableBrv_PeriodeNotation.h"
#include "tables/marks/TableBrv_RelationPeriodeNotationClasse.h"
#include "tables/pedagogy/TableBrv_PilierDeCompetence.h"
#include "tables/people/TableBrv_AutorisationProfesseur.h"
#include "tables/people/TableBrv_CopieUtilisateur.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/people/TableBrv_FonctionPersonnel.h"
#include "tables/people/TableBrv_Personnel.h"
#include "tables/people/TableBrv_PrecisionDroit.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/people/TableBrv_RelationEleveResponsable.h"
#include "tables/people/TableBrv_Responsable.h"
#include "tables/references/TableBrv_CompagnieAssurance.h"
#include "tables/references/TableBrv_ExamenScolaire.h"
#include "tables/references/TableBrv_Famille.h"
#include "tables/references/TableBrv_MEF.h"
#include "tables/references/TableBrv_MotifDeSortie.h"
#include "tables/references/TableBrv_Mutuelle.h"
#include "tables/references/TableBrv_Niveau.h"
#include "tables/references/TableBrv_Pays.h"
#include "tables/references/TableBrv_Provenance.h"
#include "tables/references/TableBrv_RaisonNonCotisationMutuelle.h"
#include "tables/references/TableBrv_RelationFamille.h"
#include "tables/references/TableBrv_SousFamille.h"
#include "tables/references/TableBrv_StatutEleve.h"
#include "tables/schoollife/TableBrv_AbsenceEleve.h"
#include "tables/schoollife/TableBrv_AbsenceInternat.h"
#include "tables/schoollife/TableBrv_AbsenceRepas.h"
#include "tables/schoollife/TableBrv_ActeMedical.h"
#include "tables/schoollife/TableBrv_Communication.h"
#include "tables/schoollife/TableBrv_ConvocationVieScolaire.h"
#include "tables/schoollife/TableBrv_ConvocationVieScolaireEvenement.h"
#include "tables/schoollife/TableBrv_Dispense.h"
#include "tables/schoollife/TableBrv_DossierMedical.h"
#include "tables/schoollife/TableBrv_ElementDossier.h"
#include "tables/schoollife/TableBrv_InfoMedicale.h"
#include "tables/schoollife/TableBrv_LettreEnvoyee.h"
#include "tables/schoollife/TableBrv_LieuDossier.h"
#include "tables/schoollife/TableBrv_Media.h"
#include "tables/schoollife/TableBrv_NaturePunition.h"
#include "tables/schoollife/TableBrv_NatureSanction.h"
#include "tables/schoollife/TableBrv_ObjetDossier.h"
#include "tables/schoollife/TableBrv_Observation.h"
#include "tables/schoollife/TableBrv_ObservationProfesseurEleve.h"
#include "tables/schoollife/TableBrv_PassageInfirmerie.h"
#include "tables/schoollife/TableBrv_ProgrammationPunition.h"
#include "tables/schoollife/TableBrv_Punition.h"
#include "tables/schoollife/TableBrv_RelationActeMedicalPassageInfirmerie.h"
#include "tables/schoollife/TableBrv_RelationSymptomeMedicalPassageInfirmerie.h"
#include "tables/schoollife/TableBrv_Retard.h"
#include "tables/schoollife/TableBrv_Sanction.h"
#include "tables/schoollife/TableBrv_StructureAccueil.h"
#include "tables/schoollife/TableBrv_SymptomeMedical.h"
#include "tables/timetable/TableBrv_AbsenceRessource.h"
#include "tables/timetable/TableBrv_AnnulationCours.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_EtiquetteCours.h"
#include "tables/timetable/TableBrv_Filiere.h"
#include "tables/timetable/TableBrv_Groupe.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"
#include "tables/timetable/TableBrv_Partition.h"
#include "tables/timetable/TableBrv_RelationCoursEtiquette.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "tables/timetable/TableBrv_RelationCoursSubstitut.h"
#include "tables/timetable/TableBrv_RelationMatiereEleve.h"
#include "tables/timetable/TableBrv_RelationSalles.h"
#include "tables/timetable/TableBrv_Salle.h"
#include "tables/timetable/TableBrv_Service.h"
#include "tables/timetable/TableBrv_SousMatiere.h"

using C = TCreateursBrv;

TRequetesXi* C::RequetesVisuAbsenceEleve(TBaseXiBrv& B) {
    return B.FRequetesVisuAbsenceEleve = new TRequetesVisuAbsenceEleve(
               {Recu(B.FParametresAbsenceEleve), Recu(B.FParametresAnnee), Recu(B.FParametresGrille),
                Recu(B.FRequetesAbsenceEleve), Recu(B.FXiAbsenceEleve), Recu(B.FXiMatiere),
                Recu(B.FRequetesPlaces), Recu(B.FParametresLibelle), Recu(B.FXiElementDossier)});
}

TRequetesXi* C::RequetesVisuAbsenceInternat(TBaseXiBrv& B) {
    return B.FRequetesVisuAbsenceInternat =
               new TRequetesVisuAbsenceInternat({Recu(B.FXiAbsenceInternat), Recu(B.FRequetesPlaces)});
}

TRequetesXi* C::RequetesVisuAbsenceRepas(TBaseXiBrv& B) {
    return B.FRequetesVisuAbsenceRepas = new TRequetesVisuAbsenceRepas(
               {Recu(B.FXiAbsenceRepas), Recu(B.FRequetesAbsenceRepas), Recu(B.FRequetesPlaces)});
}

TRequetesXi* C::RequetesVisuAbsenceRessource(TBaseXiBrv& B) {
    return B.FRequetesVisuAbsenceRessource = new TRequetesVisuAbsenceRessource(
               {Recu(B.FParametresGrille), Recu(B.FParametresLibelle), Recu(B.FXiAbsenceRessource),
                Recu(B.FRequetesAbsenceRessource)});
}

TRequetesXi* C::RequetesVisuCours(TBaseXiBrv& B) {
    return B.FRequetesVisuCours = new TRequetesVisuCours(
               {Recu(B.FParametresLibelle), Recu(B.FParametresGrille), Recu(B.FXiCours)});
}

TRequetesXi* C::RequetesVisuDossierMedicalEleve(TBaseXiBrv& B) {
    return B.FRequetesVisuDossierMedicalEleve = new TRequetesVisuDossierMedicalEleve(
               {Recu(B.FXiEleve), Recu(B.FXiDossierMedical), Recu(B.FXiInfoMedicale),
                Recu(B.FRequetesDossierMedicalEleve)});
}

TRequetesXi* C::RequetesVisuCahierDeTexte(TBaseXiBrv& B) {
    return B.FRequetesVisuCahierDeTexte = new TRequetesVisuCahierDeTexte(
               {Recu(B.FXiCahierDeTexte), Recu(B.FXiCategorieCahierDeTexte), Recu(B.FXiContenuDeCours),
                Recu(B.FXiTravailAFaire), Recu(B.FXiModeleTravailAFaire),
                Recu(B.FXiRelationCahierDeTexteElement), Recu(B.FXiVisaCahierDeTexte),
                Recu(B.FXiDocumentJoint), Recu(B.FXiProgression), Recu(B.FXiDossierProgression),
                Recu(B.FXiCours), Recu(B.FXiPersonnel), Recu(B.FRequetesPlaces),
                Recu(B.FRequetesVisuPersonnel), Recu(B.FRequetesVisuInspecteurPedagogique)});
}

TRequetesXi* C::RequetesVisuCommunication(TBaseXiBrv& B) {
    return B.FRequetesVisuCommunication = new TRequetesVisuCommunication(
               {Recu(B.FRequetesMessage), Recu(B.FRequetesVisuPersonnel), Recu(B.FXiCommunication),
                Recu(B.FXiLettreEnvoyee), Recu(B.FXiMedia)});
}

TRequetesXi* C::RequetesVisuPlaces(TBaseXiBrv& B) {
    return B.FRequetesVisuPlaces =
               new TRequetesVisuPlaces({Recu(B.FRequetesPlaces), Recu(B.FRequetesVisuJour),
                                        Recu(B.FParametresLibelle), Recu(B.FParametresGrille)});
}

TRequetesXi* C::RequetesVisuPrecisionDroit(TBaseXiBrv& B) {
    return B.FRequetesVisuPrecisionDroit = new TRequetesVisuPrecisionDroit(
               {Recu(B.FXiPrecisionDroit), Recu(B.FXiCopieUtilisateur), Recu(B.FXiCopieGroupeUtilisateur),
                Recu(B.FXiProfesseur), Recu(B.FXiAutorisationProfesseur), Recu(B.FRequetesVisuProfesseur)});
}

TRequetesXi* C::RequetesVisuPunition(TBaseXiBrv& B) {
    return B.FRequetesVisuPunition = new TRequetesVisuPunition(
               {Recu(B.FParametresLibelle), Recu(B.FParametresGrille), Recu(B.FRequetesPunition),
                Recu(B.FRequetesVisuPersonnel), Recu(B.FRequetesVisuProfesseur), Recu(B.FXiFonctionPersonnel),
                Recu(B.FXiLieuDossier), Recu(B.FXiNaturePunition), Recu(B.FXiProgrammationPunition),
                Recu(B.FXiPunition), Recu(B.FXiMatiere), Recu(B.FRequetesPlaces)});
}

TRequetesXi* C::RequetesVisuRetard(TBaseXiBrv& B) {
    return B.FRequetesVisuRetard =
               new TRequetesVisuRetard({Recu(B.FParametresAnnee), Recu(B.FParametresGrille),
                                        Recu(B.FXiRetard), Recu(B.FXiMatiere), Recu(B.FRequetesRetard)});
}

TRequetesXi* C::RequetesVisuSanction(TBaseXiBrv& B) {
    return B.FRequetesVisuSanction = new TRequetesVisuSanction(
               {Recu(B.FRequetesVisuPersonnel), Recu(B.FXiNatureSanction), Recu(B.FXiSanction),
                Recu(B.FXiStructureAccueil), Recu(B.FRequetesSanction), Recu(B.FRequetesRegimeEleve),
                Recu(B.FRequetesVisuProfesseur)});
}

TRequetesXi* C::RequetesVisuCompetence(TBaseXiBrv& B) {
    return B.FRequetesVisuCompetence = new TRequetesVisuCompetence(
               {Recu(B.FParametresBrevet), Recu(B.FXiNiveauDAcquisition), Recu(B.FXiPalier),
                Recu(B.FXiPilierDeCompetence), Recu(B.FXiRelationPalierPilierDeCompetence),
                Recu(B.FXiElementPilierDeCompetence), Recu(B.FXiCompetence), Recu(B.FXiSousItem),
                Recu(B.FXiRelationClassePilierDeCompetence), Recu(B.FXiRelationElevePilierDeCompetence),
                Recu(B.FXiRelationEleveElementPilier), Recu(B.FXiRelationEleveCompetence), Recu(B.FXiEleve),
                Recu(B.FXiInfosBrevetEleve), Recu(B.FRequetesEleve), Recu(B.FRequetesVisuServiceNotation)});
}

TRequetesXi* C::RequetesVisuEvaluation(TBaseXiBrv& B) {
    return B.FRequetesVisuEvaluation = new TRequetesVisuEvaluation(
               {Recu(B.FXiNiveauDAcquisition), Recu(B.FXiEvaluation), Recu(B.FXiEvaluationHistorique),
                Recu(B.FXiRelationEvaluationEleve), Recu(B.FXiService), Recu(B.FXiProfesseur),
                Recu(B.FXiMatiere), Recu(B.FRequetesVisuProfesseur),
                Recu(B.FRequetesVisuProfesseurHistorique), Recu(B.FRequetesVisuPersonnel),
                Recu(B.FRequetesVisuPersonnelHistorique), Recu(B.FRequetesVisuCompetence),
                Recu(B.FRequetesVisuClasse), Recu(B.FRequetesVisuGroupe), Recu(B.FXiNiveau)});
}

TRequetesXi* C::RequetesVisuInfosBrevetEleve(TBaseXiBrv& B) {
    return B.FRequetesVisuInfosBrevetEleve = new TRequetesVisuInfosBrevetEleve(
               {Recu(B.FXiInfosBrevetEleve), Recu(B.FXiAvisChefDEtablissement),
                Recu(B.FRequetesVisuServiceNotation)});
}

TRequetesXi* C::RequetesVisuStage(TBaseXiBrv& B) {
    return B.FRequetesVisuStage = new TRequetesVisuStage({Recu(B.FRequetesStage),
                                                          Recu(B.FXiEntreprise),
                                                          Recu(B.FXiFonctionEntreprise),
                                                          Recu(B.FXiMaitreDeStage),
                                                          Recu(B.FXiSessionDeStage),
                                                          Recu(B.FXiStage),
                                                          Recu(B.FXiSuiviStage),
                                                          Recu(B.FXiObjetDossier),
                                                          Recu(B.FXiLieuDossier),
                                                          Recu(B.FXiTypeDeStage),
                                                          Recu(B.FXiRelationStageMaitreDeStage),
                                                          Recu(B.FXiRelationStageProfesseur),
                                                          Recu(B.FRequetesMessage),
                                                          Recu(B.FRequetesSessionDeStage),
                                                          Recu(B.FRequetesVisuProfesseur),
                                                          Recu(B.FParametresAnnee),
                                                          Recu(B.FRequetesVisuPersonnel),
                                                          Recu(B.FXiSessionDeStageHistorique),
                                                          Recu(B.FXiPeriodeNotation),
                                                          Recu(B.FXiRelationStagePeriodeNotation),
                                                          Recu(B.FXiDatesStage)});
}

TRequetesXi* C::RequetesVisuConvocationVieScolaire(TBaseXiBrv& B) {
    return B.FRequetesVisuConvocationVieScolaire = new TRequetesVisuConvocationVieScolaire(
               {Recu(B.FParametresLibelle), Recu(B.FXiConvocationVieScolaire),
                Recu(B.FXiConvocationVieScolaireEvenement), Recu(B.FXiObjetDossier), Recu(B.FXiObservation),
                Recu(B.FXiObservationProfesseurEleve), Recu(B.FRequetesVisuEleve),
                Recu(B.FRequetesVisuRetard), Recu(B.FRequetesVisuPunition), Recu(B.FRequetesVisuPersonnel),
                Recu(B.FRequetesVisuAbsenceEleve)});
}

TRequetesXi* C::RequetesVisuDispense(TBaseXiBrv& B) {
    return B.FRequetesVisuDispense = new TRequetesVisuDispense(
               {Recu(B.FXiDispense), Recu(B.FXiMatiere), Recu(B.FRequetesDispense), Recu(B.FRequetesEleve),
                Recu(B.FRequetesVisuClasse), Recu(B.FRequetesVisuEleve)});
}

TRequetesXi* C::RequetesVisuElementDossier(TBaseXiBrv& B) {
    return B.FRequetesVisuElementDossier = new TRequetesVisuElementDossier(
               {Recu(B.FRequetesVisuAbsenceEleve), Recu(B.FRequetesVisuCommunication),
                Recu(B.FRequetesVisuConvocationVieScolaire), Recu(B.FRequetesVisuPunition),
                Recu(B.FRequetesVisuRetard), Recu(B.FRequetesVisuSanction), Recu(B.FRequetesVisuDispense),
                Recu(B.FRequetesElementDossier), Recu(B.FXiCommunication), Recu(B.FXiDispense),
                Recu(B.FXiElementDossier), Recu(B.FXiPunition)});
}

TRequetesXi* C::RequetesVisuPassageInfirmerie(TBaseXiBrv& B) {
    return B.FRequetesVisuPassageInfirmerie = new TRequetesVisuPassageInfirmerie(
               {Recu(B.FXiPassageInfirmerie), Recu(B.FXiActeMedical), Recu(B.FXiSymptomeMedical),
                Recu(B.FXiRelationActeMedicalPassageInfirmerie),
                Recu(B.FXiRelationSymptomeMedicalPassageInfirmerie), Recu(B.FXiMatiere),
                Recu(B.FRequetesVisuEleve), Recu(B.FRequetesPassageInfirmerie), Recu(B.FParametresLibelle)});
}

TRequetesXi* C::RequetesVisuEleve(TBaseXiBrv& B) {
    return B.FRequetesVisuEleve = new TRequetesVisuEleve({Recu(B.FParametresAnnee),
                                                          Recu(B.FXiEleve),
                                                          Recu(B.FXiCompagnieAssurance),
                                                          Recu(B.FXiMutuelle),
                                                          Recu(B.FXiRaisonNonCotisationMutuelle),
                                                          Recu(B.FXiExamenScolaire),
                                                          Recu(B.FXiGroupe),
                                                          Recu(B.FXiJeuCoefficient),
                                                          Recu(B.FXiMatiere),
                                                          Recu(B.FXiMEF),
                                                          Recu(B.FXiPays),
                                                          Recu(B.FXiProvenance),
                                                          Recu(B.FXiRelationMatiereEleve),
                                                          Recu(B.FXiStatutEleve),
                                                          Recu(B.FXiMotifDeSortie),
                                                          Recu(B.FRequetesCoordonnees),
                                                          Recu(B.FRequetesEleve),
                                                          Recu(B.FRequetesVisuCoordonnees),
                                                          Recu(B.FRequetesVisuEtablissement),
                                                          Recu(B.FRequetesVisuRegimes),
                                                          Recu(B.FRequetesVisuVille),
                                                          Recu(B.FRequetesVisuCivilite)});
}

TRequetesXi* C::RequetesVisuRelationEleveResponsable(TBaseXiBrv& B) {
    return B.FRequetesVisuRelationEleveResponsable = new TRequetesVisuRelationEleveResponsable(
               Recu(B.FXiRelationEleveResponsable), Recu(B.FRequetesVisuResponsable));
}

TRequetesXi* C::RequetesVisuResponsableEntreprise(TBaseXiBrv& B) {
    return B.FRequetesVisuResponsableEntreprise = new TRequetesVisuResponsableEntreprise(
               Recu(B.FXiEntreprise), Recu(B.FXiMaitreDeStage), Recu(B.FXiFonctionEntreprise),
               Recu(B.FRequetesVisuCivilite), Recu(B.FRequetesVisuCoordonnees));
}

TRequetesXi* C::RequetesVisuSiegeSocial(TBaseXiBrv& B) {
    return B.FRequetesVisuSiegeSocial = new TRequetesVisuSiegeSocial(
               Recu(B.FXiSiegeSocial), Recu(B.FRequetesVisuCoordonnees), Recu(B.FXiCompagnieAssurance));
}

TRequetesXi* C::RequetesVisuEntreprise(TBaseXiBrv& B) {
    return B.FRequetesVisuEntreprise = new TRequetesVisuEntreprise(
               Recu(B.FXiEntreprise), Recu(B.FRequetesVisuCoordonnees),
               Recu(B.FRequetesVisuDomaineProfessionnel), Recu(B.FXiRelationEntrepriseMetier),
               Recu(B.FRequetesVisuMetier), Recu(B.FXiCompagnieAssurance), Recu(B.FRequetesVisuSiegeSocial));
}

TRequetesXi* C::RequetesVisuMaitreDeStage(TBaseXiBrv& B) {
    return B.FRequetesVisuMaitreDeStage = new TRequetesVisuMaitreDeStage(
               Recu(B.FXiMaitreDeStage), Recu(B.FXiFonctionEntreprise),
               Recu(B.FRequetesVisuAuthentifiantMaitreDeStage), Recu(B.FRequetesVisuCivilite),
               Recu(B.FRequetesVisuCoordonnees), Recu(B.FRequetesVisuEntreprise));
}

TRequetesXi* C::RequetesVisuCalculMoyenne(TBaseXiBrv& B) {
    return B.FRequetesVisuCalculMoyenne = new TRequetesVisuCalculMoyenne(Recu(B.FRequetesCalculMoyenne));
}

TRequetesXi* C::RequetesVisuFamille(TBaseXiBrv& B) {
    return B.FRequetesVisuFamille = new TRequetesVisuFamille(Recu(B.FXiFamille), Recu(B.FXiRelationFamille),
                                                             Recu(B.FXiSousFamille));
}

TRequetesXi* C::RequetesVisuHoraireSession(TBaseXiBrv& B) {
    return B.FRequetesVisuHoraireSession = new TRequetesVisuHoraireSession(Recu(B.FXiHoraireSession));
}

TRequetesXi* C::RequetesVisuClasse(TBaseXiBrv& B) {
    return B.FRequetesVisuClasse = new TRequetesVisuClasse(
               Recu(B.FXiClasse), Recu(B.FXiNiveau), Recu(B.FXiFiliere), Recu(B.FXiMaquetteReleve),
               Recu(B.FXiRelationPeriodeNotationClasse), Recu(B.FRequetesVisuProfesseur));
}

TRequetesXi* C::RequetesVisuEtiquetteCours(TBaseXiBrv& B) {
    return B.FRequetesVisuEtiquetteCours = new TRequetesVisuEtiquetteCours(
               {Recu(B.FXiEtiquetteCours), Recu(B.FXiCours), Recu(B.FXiAnnulationCours),
                Recu(B.FXiAbsenceRessource), Recu(B.FXiRelationCoursEtiquette),
                Recu(B.FXiRelationCoursRessource), Recu(B.FXiRelationCoursSubstitut),
                Recu(B.FRequetesSubstituts), Recu(B.FRequetesAbsenceRessource),
                Recu(B.FRequetesVisuProfesseur)});
}

TRequetesXi* C::RequetesVisuRessource(TBaseXiBrv& B) {
    return B.FRequetesVisuRessource = new TRequetesVisuRessource(
               Recu(B.FXiClasse), Recu(B.FXiGroupe), Recu(B.FXiNiveau), Recu(B.FXiPartieDeClasse),
               Recu(B.FXiPartition), Recu(B.FXiSalle), Recu(B.FXiRelationSalles), Recu(B.FRequetesEleve),
               Recu(B.FRequetesRessource), Recu(B.FRequetesVisuProfesseur));
}

TRequetesXi* C::RequetesVisuServiceNotation(TBaseXiBrv& B) {
    return B.FRequetesVisuServiceNotation = new TRequetesVisuServiceNotation(
               Recu(B.FParametresGrille), Recu(B.FXiService), Recu(B.FXiMatiere), Recu(B.FXiSousMatiere),
               Recu(B.FRequetesVisuProfesseur), Recu(B.FRequetesVisuClasse), Recu(B.FRequetesVisuGroupe));
}

TRequetesXi* C::RequetesVisuDevoir(TBaseXiBrv& B) {
    return B.FRequetesVisuDevoir =
               new TRequetesVisuDevoir(Recu(B.FXiDevoir), Recu(B.FRequetesVisuServiceNotation));
}

TRequetesXi* C::RequetesVisuRessourceEx(TBaseXiBrv& B) {
    return B.FRequetesVisuRessourceEx = new TRequetesVisuRessourceEx(
               {Recu(B.FXiProfesseur), Recu(B.FXiClasse), Recu(B.FXiGroupe), Recu(B.FXiPartieDeClasse),
                Recu(B.FXiSalle), Recu(B.FXiRelationSalles), Recu(B.FXiEleve), Recu(B.FXiPersonnel),
                Recu(B.FXiResponsable), Recu(B.FRequetesVisuRessource), Recu(B.FRequetesVisuEleve),
                Recu(B.FRequetesVisuPersonnel), Recu(B.FRequetesVisuResponsable)});
}

TRequetesXi* C::RequetesVisuTlxCours(TBaseXiBrv& B) {
    return B.FRequetesVisuTlxCours = new TRequetesVisuTlxCours(
               Recu(B.FXiCours), Recu(B.FXiRelationCoursRessource), Recu(B.FRequetesCours));
}
