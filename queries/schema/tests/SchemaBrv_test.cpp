#include "data/settings/ParametresBrv_AbsenceEleve.h"
#include "data/settings/ParametresBrv_Annee.h"
#include "data/settings/ParametresBrv_Brevet.h"
#include "data/settings/ParametresBrv_Calculateur.h"
#include "data/settings/ParametresBrv_Configuration.h"
#include "data/settings/ParametresBrv_Contact.h"
#include "data/settings/ParametresBrv_DEP.h"
#include "data/settings/ParametresBrv_ExportNotanet.h"
#include "data/settings/ParametresBrv_GEP.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "data/settings/ParametresBrv_Identite.h"
#include "data/settings/ParametresBrv_ImportTexte.h"
#include "data/settings/ParametresBrv_Impression.h"
#include "data/settings/ParametresBrv_Kelvora.h"
#include "data/settings/ParametresBrv_Libelle.h"
#include "data/settings/ParametresBrv_Monoposte.h"
#include "data/settings/ParametresBrv_Notation.h"
#include "data/settings/ParametresBrv_Previsionnel.h"
#include "data/settings/ParametresBrv_Propriete.h"
#include "data/settings/ParametresBrv_Ressources.h"
#include "data/settings/ParametresBrv_Site.h"
#include "data/settings/ParametresBrv_Statistiques.h"
#include "data/settings/ParametresBrv_TachesAuto.h"
#include "data/xi/ParametresBase.h"
#include "data/xi/Referencements.h"
#include "data/xi/XiClientServeur.h"
#include "queries/calendrier/RequetesDomaines.h"
#include "queries/calendrier/RequetesJourFerie.h"
#include "queries/calendrier/RequetesPlaces.h"
#include "queries/cours/RequetesCours.h"
#include "queries/conseils/RequetesIndisponibiliteParticipantConseil.h"
#include "queries/cours/RequetesCoursDeRessource.h"
#include "queries/detenteurs/RequetesDetenteurs.h"
#include "queries/detenteurs/RequetesDetenteursEleves.h"
#include "queries/cahierdetexte/RequetesCahierDeTexte.h"
#include "queries/competences/RequetesCompetence.h"
#include "queries/competences/RequetesCompetenceEleve.h"
#include "queries/absences/RequetesAbsenceEleve.h"
#include "queries/absences/RequetesAbsenceRessource.h"
#include "queries/absences/RequetesRegimeEleve.h"
#include "queries/conseils/RequetesConseils.h"
#include "queries/cours/RequetesAnnulationsCours.h"
#include "queries/cours/RequetesSubstituts.h"
#include "queries/detenteurs/RequetesAutorisation.h"
#include "queries/eleves/RequetesBulletin.h"
#include "queries/eleves/RequetesClasse.h"
#include "queries/eleves/RequetesCoursDEleve.h"
#include "queries/eleves/RequetesEmploiDuTemps.h"
#include "queries/eleves/RequetesEquipePedagogique.h"
#include "queries/stages/RequetesStage.h"
#include "queries/disponibilite/RequetesCalculDisponibilite.h"
#include "queries/disponibilite/RequetesContraintes.h"
#include "queries/disponibilite/RequetesDisponibilite.h"
#include "queries/viescolaire/RequetesDetenteursVieScolaire.h"
#include "queries/viescolaire/RequetesPassageInfirmerie.h"
#include "queries/viescolaire/RequetesPunition.h"
#include "queries/viescolaire/RequetesRencontres.h"
#include "queries/viescolaire/RequetesSanction.h"
#include "queries/eleves/RequetesEleve.h"
#include "queries/eleves/RequetesGroupe.h"
#include "queries/eleves/RequetesRessource.h"
#include "queries/etablissement/RequetesEtablissement.h"
#include "queries/etablissement/RequetesSconet.h"
#include "queries/etablissement/RequetesStructuresGEP.h"
#include "queries/notes/RequetesCalculMoyenne.h"
#include "queries/notes/RequetesDevoir.h"
#include "queries/notes/RequetesNotation.h"
#include "queries/notes/RequetesServiceNotation.h"
#include "queries/occupation/RequetesCacheOccupation.h"
#include "queries/partitions/RequetesPartieDeClasse.h"
#include "queries/partitions/RequetesPrecisions.h"
#include "queries/personnes/RequetesAuthentifiant.h"
#include "queries/previsions/RequetesPrevisionnels.h"
#include "queries/schema/CreateursBrv.h"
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
#include "tables/competences/TableBrv_RelationEleveSousItem.h"
#include "tables/competences/TableBrv_RelationEvaluationEleve.h"
#include "tables/competences/TableBrv_RelationEvaluationSousItem.h"
#include "tables/competences/TableBrv_RelationItemNiveau.h"
#include "tables/competences/TableBrv_RelationItemNiveauPersonnel.h"
#include "tables/competences/TableBrv_RelationItemNiveauProfesseur.h"
#include "tables/competences/TableBrv_RelationPalierPilierDeCompetence.h"
#include "tables/competences/TableBrv_SousItem.h"
#include "tables/establishment/TableBrv_Entete.h"
#include "tables/establishment/TableCP_FichierExterne.h"
#include "tables/internships/TableBrv_AvisOrientation.h"
#include "tables/internships/TableBrv_CommentaireOrientation.h"
#include "tables/internships/TableBrv_DatesSession.h"
#include "tables/internships/TableBrv_DatesStage.h"
#include "tables/internships/TableBrv_DomaineProfessionnel.h"
#include "tables/internships/TableBrv_Entreprise.h"
#include "tables/internships/TableBrv_FonctionEntreprise.h"
#include "tables/internships/TableBrv_MaitreDeStage.h"
#include "tables/internships/TableBrv_Metier.h"
#include "tables/internships/TableBrv_OffreDeStage.h"
#include "tables/internships/TableBrv_RelationEntrepriseMetier.h"
#include "tables/internships/TableBrv_RelationSessionDeStageRessource.h"
#include "tables/internships/TableBrv_RelationStageMaitreDeStage.h"
#include "tables/internships/TableBrv_RelationStagePeriodeNotation.h"
#include "tables/internships/TableBrv_RelationStageProfesseur.h"
#include "tables/internships/TableBrv_SessionDeStage.h"
#include "tables/internships/TableBrv_SessionDeStageHistorique.h"
#include "tables/internships/TableBrv_SiegeSocial.h"
#include "tables/internships/TableBrv_Stage.h"
#include "tables/internships/TableBrv_SujetDeStage.h"
#include "tables/internships/TableBrv_SuiviStage.h"
#include "tables/internships/TableBrv_TypeDeStage.h"
#include "tables/mirrors/TableBrv_RelationMatiereMEFGEP.h"
#include "tables/pedagogy/TableBrv_PilierDeCompetence.h"
#include "tables/orientation/TableBrv_ModeleOrientation.h"
#include "tables/orientation/TableBrv_Nature.h"
#include "tables/orientation/TableBrv_Option.h"
#include "tables/orientation/TableBrv_Orientation.h"
#include "tables/orientation/TableBrv_OrientationEleve.h"
#include "tables/orientation/TableBrv_RelationOptionEtablissement.h"
#include "tables/orientation/TableBrv_RelationOrientationEtablissement.h"
#include "tables/orientation/TableBrv_RelationOrientationNiveau.h"
#include "tables/orientation/TableBrv_RelationSpeEtablissement.h"
#include "tables/orientation/TableBrv_RelationSpeOption.h"
#include "tables/orientation/TableBrv_SecteurDActivite.h"
#include "tables/orientation/TableBrv_Spe.h"
#include "tables/people/TableBrv_Authentifiant.h"
#include "tables/people/TableBrv_AutorisationPersonnel.h"
#include "tables/people/TableBrv_AutorisationProfesseur.h"
#include "tables/people/TableBrv_CopieUtilisateur.h"
#include "tables/people/TableBrv_IPR.h"
#include "tables/people/TableBrv_PrecisionDroit.h"
#include "tables/people/TableBrv_RelationIPRDiscipline.h"
#include "tables/people/TableBrv_RelationProfesseurEtablissementVS.h"
#include "tables/people/TableBrv_StatsUtilisateurInternet.h"
#include "tables/references/TableBrv_Civilite.h"
#include "tables/references/TableBrv_CompagnieAssurance.h"
#include "tables/references/TableBrv_Contrat.h"
#include "tables/references/TableBrv_Coordonnees.h"
#include "tables/references/TableBrv_CoordonneesMemoire.h"
#include "tables/references/TableBrv_Departement.h"
#include "tables/references/TableBrv_Discipline.h"
#include "tables/references/TableBrv_Famille.h"
#include "tables/references/TableBrv_LV1.h"
#include "tables/references/TableBrv_Mention.h"
#include "tables/references/TableBrv_ModaliteAffectation.h"
#include "tables/references/TableBrv_ModaliteService.h"
#include "tables/references/TableBrv_Pays.h"
#include "tables/references/TableBrv_PoleDisciplinaire.h"
#include "tables/references/TableBrv_RelationEtablissementLV1.h"
#include "tables/references/TableBrv_RelationFamille.h"
#include "tables/references/TableBrv_RelationProfessionSituation.h"
#include "tables/references/TableBrv_SousFamille.h"
#include "tables/references/TableBrv_Ville.h"
#include "tables/remaining/TableBrv_InformationBase.h"
#include "tables/remaining/TableCP_RapportDImport.h"
#include "tables/schoollife/TableBrv_AbsenceInternat.h"
#include "tables/schoollife/TableBrv_AbsenceRepas.h"
#include "tables/schoollife/TableBrv_ActeMedical.h"
#include "tables/schoollife/TableBrv_Communication.h"
#include "tables/schoollife/TableBrv_ControleDemiPension.h"
#include "tables/schoollife/TableBrv_DossierMedical.h"
#include "tables/schoollife/TableBrv_InfoMedicale.h"
#include "tables/schoollife/TableBrv_LettreEnvoyee.h"
#include "tables/schoollife/TableBrv_LettreType.h"
#include "tables/schoollife/TableBrv_Media.h"
#include "tables/schoollife/TableBrv_PassageInfirmerie.h"
#include "tables/schoollife/TableBrv_RelationActeMedicalPassageInfirmerie.h"
#include "tables/schoollife/TableBrv_RelationDossierInfoMedical.h"
#include "tables/schoollife/TableBrv_RelationSymptomeMedicalPassageInfirmerie.h"
#include "tables/schoollife/TableBrv_SMSType.h"
#include "tables/schoollife/TableBrv_SymptomeMedical.h"
#include "tables/timetable/TableBrv_AlignementMatierePrevisionnel.h"
#include "tables/timetable/TableBrv_AlignementPrevisionnel.h"
#include "tables/timetable/TableBrv_Alternance.h"
#include "tables/timetable/TableBrv_Calendrier.h"
#include "tables/timetable/TableBrv_ClassePrev.h"
#include "tables/timetable/TableBrv_ContrainteMatiereClasse.h"
#include "tables/timetable/TableBrv_ContraintesProfesseur.h"
#include "tables/timetable/TableBrv_InfosDemandeRemplacement.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_MetaMatiere.h"
#include "tables/timetable/TableBrv_NatureSupport.h"
#include "tables/timetable/TableBrv_PeriodeCalendrier.h"
#include "tables/timetable/TableBrv_PrefsOptim.h"
#include "tables/timetable/TableBrv_PrioriteRessourceGroupeDeSalles.h"
#include "tables/timetable/TableBrv_ProfesseurPrevisionnel.h"
#include "tables/timetable/TableBrv_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "tables/timetable/TableBrv_RelationAssouplissementMatiereRessource.h"
#include "tables/timetable/TableBrv_RelationClassePrevMEF.h"
#include "tables/timetable/TableBrv_RelationCoursEtiquette.h"
#include "tables/timetable/TableBrv_RelationMatiereMEF.h"
#include "tables/timetable/TableBrv_RelationProfesseurPrevisionnel.h"
#include "tables/timetable/TableBrv_RelationRelationsMatiereMEF.h"
#include "tables/timetable/TableBrv_RelationSalles.h"
#include "tables/timetable/TableBrv_RelationServicesPrevisionnels.h"
#include "tables/timetable/TableBrv_RelationViolationCours.h"
#include "tables/timetable/TableBrv_Salle.h"
#include "tables/timetable/TableBrv_Site.h"
#include "tables/timetable/TableBrv_SousMatiere.h"
#include "tables/timetable/TableBrv_SurMatiere.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/schoollife/TableBrv_AbsenceEleve.h"
#include "tables/schoollife/TableBrv_ActeurDossier.h"
#include "tables/schoollife/TableBrv_ConvocationVieScolaire.h"
#include "tables/schoollife/TableBrv_ConvocationVieScolaireEvenement.h"
#include "tables/schoollife/TableBrv_Dispense.h"
#include "tables/schoollife/TableBrv_Dossier.h"
#include "tables/schoollife/TableBrv_ElementDossier.h"
#include "tables/schoollife/TableBrv_LieuDossier.h"
#include "tables/schoollife/TableBrv_MotifAbsenceEleve.h"
#include "tables/schoollife/TableBrv_MotifRetard.h"
#include "tables/schoollife/TableBrv_NaturePunition.h"
#include "tables/schoollife/TableBrv_NatureSanction.h"
#include "tables/schoollife/TableBrv_ObjetDossier.h"
#include "tables/schoollife/TableBrv_Observation.h"
#include "tables/schoollife/TableBrv_ObservationProfesseurEleve.h"
#include "tables/schoollife/TableBrv_ProgrammationPunition.h"
#include "tables/schoollife/TableBrv_Punition.h"
#include "tables/schoollife/TableBrv_RelationSanctionSanctionsPrecedentes.h"
#include "tables/schoollife/TableBrv_ReportPunition.h"
#include "tables/schoollife/TableBrv_Retard.h"
#include "tables/schoollife/TableBrv_Sanction.h"
#include "tables/schoollife/TableBrv_StructureAccueil.h"
#include "tables/schoollife/TableBrv_SuiviAbsenceRetard.h"
#include "tables/people/TableBrv_Responsable.h"
#include "tables/people/TableBrv_RelationEleveResponsable.h"
#include "tables/timetable/TableBrv_AbsenceRessource.h"
#include "tables/timetable/TableBrv_AnnulationCours.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_Disponibilite.h"
#include "tables/timetable/TableBrv_HorsEquipePedagogiqueRestreinte.h"
#include "tables/timetable/TableBrv_JourFerie.h"
#include "tables/timetable/TableBrv_ModificationRessource.h"
#include "tables/timetable/TableBrv_RelationAbsenceRessourceProf.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "tables/timetable/TableBrv_RelationCoursSubstitut.h"
#include "tables/timetable/TableBrv_RelationGroupeComposante.h"
#include "tables/timetable/TableBrv_RelationMatiereEleve.h"
#include "tables/timetable/TableBrv_RelationPersonnelRessource.h"
#include "tables/timetable/TableBrv_RelationRessourceEleve.h"
#include "tables/timetable/TableBrv_Service.h"
#include "tables/timetable/TableBrv_Simulation.h"
#include "queries/schema/tests/SchemaEssai.h"
#include "queries/visu/RequetesVisuCours.h"
#include "queries/visu/RequetesVisuDetenteurs.h"
#include "queries/visu/RequetesVisuEleve.h"
#include "queries/visu/RequetesVisuEntreprises.h"
#include "queries/visu/RequetesVisuNotes.h"
#include "queries/visu/RequetesVisuRessource.h"
#include "queries/visu/RequetesVisuIndividus.h"
#include "queries/visu/RequetesVisuPersonnes.h"
#include "queries/visu/RequetesVisuRessources.h"
#include "tables/establishment/TableBrv_Etablissement.h"
#include "tables/history/TableBrv_Historique.h"
#include "tables/history/TableBrv_ListesHistoriques.h"
#include "tables/mirrors/TableBrv_DisciplineGEP.h"
#include "tables/mirrors/TableBrv_DivisionGEP.h"
#include "tables/mirrors/TableBrv_EleveGEP.h"
#include "tables/mirrors/TableBrv_GroupeGEP.h"
#include "tables/mirrors/TableBrv_MEFGEP.h"
#include "tables/mirrors/TableBrv_MEFStat4GEP.h"
#include "tables/mirrors/TableBrv_MatiereGEP.h"
#include "tables/mirrors/TableBrv_ModaliteGEP.h"
#include "tables/mirrors/TableBrv_ProfesseurGEP.h"
#include "tables/mirrors/TableBrv_RelationCoursServiceGEP.h"
#include "tables/mirrors/TableBrv_RelationGroupeDivisionGEP.h"
#include "tables/mirrors/TableBrv_RelationGroupeEleveGEP.h"
#include "tables/mirrors/TableBrv_ResponsableGEP.h"
#include "tables/mirrors/TableBrv_ServiceGEP.h"
#include "tables/references/TableBrv_LienParente.h"
#include "tables/references/TableBrv_MEF.h"
#include "tables/references/TableBrv_MotifDeSortie.h"
#include "tables/references/TableBrv_Mutuelle.h"
#include "tables/references/TableBrv_Profession.h"
#include "tables/references/TableBrv_Provenance.h"
#include "tables/references/TableBrv_RaisonNonCotisationMutuelle.h"
#include "tables/references/TableBrv_Situation.h"
#include "tables/references/TableBrv_StatutEleve.h"
#include "tables/timetable/TableBrv_ContraintesClasse.h"
#include "tables/timetable/TableBrv_CoursPrevisionnel.h"
#include "tables/timetable/TableBrv_Partition.h"
#include "tables/timetable/TableBrv_RelationPartiesDeClasse.h"
#include "tables/timetable/TableBrv_RelationServicePrevisionnelMatiereMEF.h"
#include "tables/timetable/TableBrv_RelationStructureMatiereMEF.h"
#include "tables/timetable/TableBrv_RelationStructureServiceClassePrev.h"
#include "tables/timetable/TableBrv_SaisiePrecision.h"
#include "tables/timetable/TableBrv_ServicePrevisionnel.h"
#include "tables/timetable/TableBrv_StructureClassePrev.h"
#include "tables/timetable/TableBrv_StructurePRV.h"
#include "tables/timetable/TableBrv_TrajetSite.h"
#include "tables/timetable/TableBrv_Violation.h"
#include "tables/homework/TableBrv_CahierDeTexte.h"
#include "tables/homework/TableBrv_CategorieCahierDeTexte.h"
#include "tables/homework/TableBrv_ContenuDeCours.h"
#include "tables/homework/TableBrv_DocumentJoint.h"
#include "tables/homework/TableBrv_DossierProgression.h"
#include "tables/homework/TableBrv_Progression.h"
#include "tables/homework/TableBrv_RelationCahierDeTexteElement.h"
#include "tables/homework/TableBrv_RelationDocumentJointTAF.h"
#include "tables/homework/TableBrv_RelationDossierProgression.h"
#include "tables/homework/TableBrv_RelationDossierProgressionElement.h"
#include "tables/homework/TableBrv_RelationProgressionProfesseur.h"
#include "tables/homework/TableBrv_RelationTravailAFaireEleve.h"
#include "tables/homework/TableBrv_TravailAFaire.h"
#include "tables/homework/TableBrv_VisaCahierDeTexte.h"
#include "tables/marks/TableBrv_Appreciation.h"
#include "tables/marks/TableBrv_AppreciationAnnuelle.h"
#include "tables/marks/TableBrv_AppreciationGenerique.h"
#include "tables/marks/TableBrv_Bulletin.h"
#include "tables/marks/TableBrv_CoefficientGeneral.h"
#include "tables/marks/TableBrv_ConseilDeClasse.h"
#include "tables/marks/TableBrv_ConvocationConseil.h"
#include "tables/marks/TableBrv_CoursGenantSession.h"
#include "tables/marks/TableBrv_Devoir.h"
#include "tables/marks/TableBrv_ECTSEleve.h"
#include "tables/marks/TableBrv_FamilleGenerique.h"
#include "tables/marks/TableBrv_HoraireSession.h"
#include "tables/marks/TableBrv_IndisponibiliteParticipantConseil.h"
#include "tables/marks/TableBrv_JeuCoefficient.h"
#include "tables/marks/TableBrv_MaquetteReleve.h"
#include "tables/marks/TableBrv_MasqueNote.h"
#include "tables/marks/TableBrv_NoteDEleve.h"
#include "tables/marks/TableBrv_NoteExamen.h"
#include "tables/marks/TableBrv_PeriodeNotation.h"
#include "tables/marks/TableBrv_RelationClasseMatiere.h"
#include "tables/marks/TableBrv_RelationDevoirService.h"
#include "tables/marks/TableBrv_RelationEleveJeuCoefficient.h"
#include "tables/marks/TableBrv_RelationEleveService.h"
#include "tables/marks/TableBrv_RelationExamenScolaireMetaMatiere.h"
#include "tables/marks/TableBrv_RelationMetaMatiereEleve.h"
#include "tables/marks/TableBrv_RelationNiveauMetaMatiere.h"
#include "tables/marks/TableBrv_RelationNiveauPeriodeNotation.h"
#include "tables/marks/TableBrv_RelationPeriodeNotationClasse.h"
#include "tables/marks/TableBrv_RelationPeriodeNotationService.h"
#include "tables/marks/TableBrv_RelationProfMetaMatiere.h"
#include "tables/marks/TableBrv_SessionConseil.h"
#include "tables/meetings/TableBrv_DisponibiliteRencontre.h"
#include "tables/meetings/TableBrv_IndisponibiliteConseil.h"
#include "tables/meetings/TableBrv_RelationClasseSessionRencontre.h"
#include "tables/meetings/TableBrv_RelationRencontreResponsable.h"
#include "tables/meetings/TableBrv_Rencontre.h"
#include "tables/meetings/TableBrv_SessionRencontre.h"
// Sequences, exchange records, teacher-side bases, teacher links and sub-item links.
#include "tables/competences/TableBrv_RelationSousItemNiveau.h"
#include "tables/competences/TableBrv_RelationSousItemNiveauPersonnel.h"
#include "tables/competences/TableBrv_RelationSousItemNiveauProfesseur.h"
#include "tables/marks/TableBrv_RelationPeriodeNotationEleve.h"
#include "tables/people/TableBrv_RelationProfAHE.h"
#include "tables/people/TableBrv_RelationProfesseurProfesseurGEP.h"
#include "tables/people/TableBrv_RelationProfMatiere.h"
#include "tables/people/TableBrv_RelationProfNiveau.h"
#include "tables/people/TableBrv_RelationProfPoleDisciplinaire.h"
#include "tables/people/TableBrv_RelationProfsIncompatibles.h"
#include "tables/people/TableBrv_RelationRemplacantMatiere.h"
#include "tables/remaining/TableBrv_AbsenceFormatGEP.h"
#include "tables/remaining/TableBrv_AHE.h"
#include "tables/remaining/TableBrv_AnneePrecedente.h"
#include "tables/remaining/TableBrv_BasesProfesseurs.h"
#include "tables/remaining/TableBrv_Correspondance.h"
#include "tables/remaining/TableCP_SourceImportAuto.h"
#include "tables/schoollife/TableBrv_RelationObservationProfesseur.h"
#include "tables/schoollife/TableBrv_SequenceAbsence.h"
#include "tables/timetable/TableBrv_Sequence.h"
#include "tables/timetable/TableBrv_SequenceGrille.h"
#include "tables/homework/TableBrv_ModeleTravailAFaire.h"
#include "tables/web/TableBrv_DocJointEtablissement.h"
#include "tables/web/TableBrv_InternetAliment.h"
#include "tables/web/TableBrv_InternetCategorie.h"
#include "tables/web/TableBrv_InternetEnumere.h"
#include "tables/web/TableBrv_InternetEvenement.h"
#include "tables/web/TableBrv_InternetInfosDiverses.h"
#include "tables/web/TableBrv_InternetListeReponse.h"
#include "tables/web/TableBrv_InternetRelationActualiteDocJointEtablissement.h"
#include "tables/web/TableBrv_InternetRelationActualitePublic.h"
#include "tables/web/TableBrv_InternetRelationEvenementDocJointEtablissement.h"
#include "tables/web/TableBrv_InternetRelationEvenementPublic.h"
#include "tables/web/TableBrv_InternetRelationRepasAliment.h"
#include "tables/web/TableBrv_InternetRepas.h"
#include "tables/web/TableBrv_InternetReponseQuest.h"
#include "tables/web/TableBrv_PublicationSurInternet.h"
// Course families and memos, simulations, preselections, publications and the mirrors' links.
#include "tables/mirrors/TableBrv_RelationDivisionMEFGEP.h"
#include "tables/mirrors/TableBrv_RelationEleveGEPResponsableGEP.h"
#include "tables/mirrors/TableBrv_RelationMatiereEleveGEP.h"
#include "tables/mirrors/TableBrv_RelationMatiereMatiereGEP.h"
#include "tables/timetable/TableBrv_MemoCours.h"
#include "tables/timetable/TableBrv_PreselectionSemaine.h"
#include "tables/timetable/TableBrv_Publication.h"
#include "tables/timetable/TableBrv_RelationClasseMEF.h"
#include "tables/timetable/TableBrv_RelationClasseSimulation.h"
#include "tables/timetable/TableBrv_RelationCours.h"
#include "tables/timetable/TableBrv_RelationDisciplineStructurePRV.h"
// Questionnaires, meeting links, text messages, signatures, page statistics and mail templates.
#include "tables/meetings/TableBrv_RelationRencontreMatiere.h"
#include "tables/meetings/TableBrv_RelationSessionRencontreProfSalle.h"
#include "tables/messaging/TableBrv_MailType.h"
#include "tables/messaging/TableBrv_SMSEnvoye.h"
#include "tables/messaging/TableBrv_Signature.h"
#include "tables/messaging/TableBrv_StatsPageInternet.h"
#include "tables/questionnaires/TableBrv_Questionnaire.h"
#include "tables/questionnaires/TableBrv_RelationQuestionnaireExploitant.h"
#include "tables/questionnaires/TableBrv_RelationQuestionnaireRepondant.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <sstream>

namespace {

// The schema of a school base, in its order, as the product defines it (the text imports' settings
// last, this program's own).

const char* const OrdreParametres = R"(
TParametresAbsenceEleve TParametresBrevet TParametresContact TParametresDEP TParametresExportNotanet
TParametresGEP TParametresGrille TParametresAnnee TParametresCalculateur TParametresConfiguration
TParametresIdentite TParametresImpression TParametresLibelle TParametresMonoposte TParametresNotation
TParametresPrevisionnel TParametresKelvora TParametresPropriete TParametresRessources TParametresSite
TParametresStatistiques TParametresTachesAuto TParametresImportTexte)";

const char* const OrdreTables = R"(
TXiActeMedical TXiActeurDossier TXiAHE TXiAlternance TXiAnneePrecedente TXiAuthentifiant
TXiAutorisationPersonnel TXiAutorisationProfesseur TXiAvisChefDEtablissement TXiAvisOrientation TXiCalendrier
TXiCategorieCahierDeTexte TXiCivilite TXiCommentaireOrientation TXiCompagnieAssurance TXiContenuDeCours
TXiContraintesClasse TXiContraintesProfesseur TXiContrat TXiControleDemiPension TXiCopieGroupeUtilisateur
TXiCopieUtilisateur TXiDepartement TXiDisciplineGEP TXiDiscipline TXiDomaineProfessionnel TXiDossierMedical
TXiEleveHistorique TXiEntete TXiBulletin TXiEtiquetteCours TXiExamenScolaire TXiFamille TXiFichierExterne
TXiDocJointEtablissement TXiFiliere TXiFonctionEntreprise TXiFonctionPersonnel TXiFonctionProf
TXiGenreEtablissement TXiGrade TXiInfoMedicale TXiInformationBase TXiInternetAliment TXiInternetCategorie
TXiInternetEnumere TXiInternetListeReponse TXiInternetRepas TXiInternetRelationRepasAliment TXiJourFerie
TXiLibelleCours TXiLienParente TXiLieuDossier TXiRazeVer TXiLV1 TXiMailType TXiMaquetteReleve TXiMedia
TXiMEFStat4GEP TXiMEFGEP TXiMention TXiMetier TXiModaliteAffectation TXiModaliteGEP TXiModalite
TXiModaliteService TXiModeleOrientation TXiMotifAbsenceRessource TXiMotifDeSortie TXiMutuelle TXiNature
TXiNatureSupport TXiNiveau TXiClasseHistorique TXiClassePrev TXiMEF TXiNiveauDAcquisition TXiObjetDossier
TXiObservation TXiOption TXiOrientation TXiPalier TXiPays TXiPeriodeCalendrier TXiPeriodeNotation
TXiPersonnelHistorique TXiPilierDeCompetence TXiElementPilierDeCompetence TXiCompetence TXiMetaMatiere
TXiMatiere TXiAlignementPrevisionnel TXiAlignementMatierePrevisionnel TXiPonderation TXiPreselectionSemaine
TXiProfesseurHistorique TXiProfession TXiProgression TXiDossierProgression TXiRelationDossierProgression
TXiProvenance TXiPublicationSurInternet TXiRaisonNonCotisationMutuelle TXiRapportDImport TXiRegimeEleve
TXiRegimeSortie TXiRelationAlternancePeriodeCalendrierCalendrier TXiRelationClassePrevMEF
TXiRelationDossierInfoMedical TXiRelationExamenScolaireMetaMatiere TXiRelationItemNiveau TXiRelationMatiereMEF
TXiRelationRelationsMatiereMEF TXiRelationNiveauMetaMatiere TXiRelationNiveauPeriodeNotation
TXiRelationOrientationNiveau TXiRelationPalierPilierDeCompetence TXiRelationSousItemNiveau TXiSecteurDActivite
TXiSequence TXiSequenceAbsence TXiSequenceGrille TXiServicePrevisionnel TXiRelationServicesPrevisionnels
TXiCoursPrevisionnel TXiRelationServicePrevisionnelMatiereMEF TXiSessionConseil TXiHoraireSession
TXiSessionRencontre TXiSignature TXiSite TXiCours TXiRelationCours TXiCoursGenantSession TXiSalle
TXiRelationSalles TXiSituation TXiRelationProfessionSituation TXiResponsableGEP TXiSourceImportAuto
TXiSousFamille TXiSousItem TXiSousMatiere TXiSpecialite TXiRelationSpecialiteOption TXiStatsPageInternet
TXiStatut TXiStatutEleve TXiStructureClassePrev TXiRelationStructureServiceClassePrev TXiStructurePRV
TXiRelationDisciplineStructurePRV TXiRelationStructureMatiereMEF TXiSujetDeStage TXiSurMatiere
TXiSymptomeMedical TXiTrajetSite TXiTravailAFaire TXiRelationDossierProgressionElement TXiTypeDeStage
TXiSessionDeStage TXiDatesSession TXiSessionDeStageHistorique TXiVille TXiCoordonnees TXiCoordonneesMemoire
TXiInspecteurPedagogique TXiPersonnel TXiProfesseur TXiBasesProfesseurs TXiDocumentJoint
TXiEvaluationHistorique TXiFamilleGenerique TXiAppreciationGenerique TXiInternetEvenement
TXiInternetInfosDiverses TXiInternetRelationActualiteDocJointEtablissement
TXiInternetRelationEvenementDocJointEtablissement TXiModeleTravailAFaire TXiPoleDisciplinaire
TXiPrecisionDroit TXiProfesseurPrevisionnel TXiRelationProfesseurPrevisionnel TXiQuestionnaire
TXiRelationDocumentJointTAF TXiRelationInspecteurDiscipline TXiRelationObservationProfesseur
TXiRelationProfAHE TXiRelationProfMatiere TXiRelationProfMetaMatiere TXiRelationProfNiveau
TXiRelationProfPoleDisciplinaire TXiRelationProfsIncompatibles TXiRelationProgressionProfesseur
TXiRelationRemplacantMatiere TXiRelationSessionRencontreProfSalle TXiReportPunition TXiResponsable
TXiSiegeSocial TXiEntreprise TXiMaitreDeStage TXiOffreDeStage TXiRelationEntrepriseMetier TXiSimulation
TXiStructureAccueil TXiZone TXiEtablissement TXiEtablissementBase TXiGroupeGEP TXiMatiereGEP TXiProfesseurGEP
TXiDivisionGEP TXiClasse TXiContrainteMatiereClasse TXiEleveGEP TXiEleve TXiConvocationVieScolaire TXiDispense
TXiDossier TXiHistorique TXiHorsEquipePedagogiqueRestreinte TXiIndisponibiliteParticipantConseil
TXiInternetReponseQuest TXiJeuCoefficient TXiCoefficientGeneral TXiLettreType TXiLettreEnvoyee TXiNoteExamen
TXiOrientationEleve TXiPartition TXiPartieDeClasse TXiAbsenceRessource TXiGroupe TXiCorrespondance
TXiInternetRelationActualitePublic TXiInternetRelationEvenementPublic TXiModificationRessource
TXiPassageInfirmerie TXiPrefsOptim TXiPrioriteRessourceGroupeDeSalles TXiPublication
TXiRelationAbsenceRessourceProf TXiRelationActeMedicalPassageInfirmerie
TXiRelationAssouplissementMatiereRessource TXiRelationClasseMatiere TXiRelationClasseMEF
TXiRelationClassePilierDeCompetence TXiRelationClasseSessionRencontre TXiRelationClasseSimulation
TXiRelationDivisionMEFGEP TXiRelationEleveGEPResponsableGEP TXiRelationEleveJeuCoefficient
TXiRelationEleveResponsable TXiRelationEtablissementLV1 TXiRelationFamille TXiRelationGroupeComposante
TXiRelationCoursRessource TXiAnnulationCours TXiCahierDeTexte TXiConseilDeClasse TXiConvocationConseil
TXiDisponibilite TXiIndisponibiliteConseil TXiInfosDemandeRemplacement TXiMemoCours
TXiRelationCahierDeTexteElement TXiRelationCoursEtiquette TXiRelationCoursSubstitut
TXiRelationGroupeDivisionGEP TXiRelationGroupeEleveGEP TXiRelationItemNiveauPersonnel
TXiRelationItemNiveauProfesseur TXiRelationMatiereEleve TXiRelationMatiereEleveGEP
TXiRelationMatiereMatiereGEP TXiRelationMatiereMEFGEP TXiRelationMetaMatiereEleve
TXiRelationOptionEtablissement TXiRelationOrientationEtablissement TXiRelationPartiesDeClasse
TXiRelationPeriodeNotationClasse TXiRelationPeriodeNotationEleve TXiRelationPersonnelRessource
TXiRelationProfesseurEtablissementVS TXiRelationProfesseurProfesseurGEP TXiRelationQuestionnaireRepondant
TXiRelationRessourceEleve TXiRelationSessionDeStageRessource TXiRelationSousItemNiveauPersonnel
TXiRelationSousItemNiveauProfesseur TXiRelationSpecialiteEtablissement
TXiRelationSymptomeMedicalPassageInfirmerie TXiRelationTravailAFaireEleve TXiRencontre
TXiDisponibiliteRencontre TXiRelationRencontreMatiere TXiRelationRencontreResponsable TXiSaisiePrecision
TXiService TXiAppreciation TXiAppreciationAnnuelle TXiDevoir TXiEvaluation TXiRelationDevoirService
TXiNoteDEleve TXiMasqueNote TXiRelationElevePilierDeCompetence TXiInfosBrevetEleve TXiRelationEleveCompetence
TXiRelationEleveElementPilier TXiRelationEleveSousItem TXiRelationEvaluationSousItem
TXiRelationEvaluationEleve TXiRelationPeriodeNotationService TXiECTSEleve TXiRelationEleveService
TXiRelationQuestionnaireExploitant TXiServiceGEP TXiRelationCoursServiceGEP TXiSMSType TXiAbsenceRepas
TXiCommunication TXiMotifAbsenceEleve TXiAbsenceEleve TXiAbsenceInternat TXiMotifRetard TXiAbsenceFormatGEP
TXiNaturePunition TXiNatureSanction TXiPunition TXiObservationProfesseurEleve TXiProgrammationPunition
TXiRetard TXiConvocationVieScolaireEvenement TXiSanction TXiElementDossier
TXiRelationSanctionSanctionsPrecedentes TXiSMSEnvoye TXiStage TXiDatesStage TXiRelationStageMaitreDeStage
TXiRelationStagePeriodeNotation TXiRelationStageProfesseur TXiStatsUtilisateurInternet TXiSuiviAbsenceRetard
TXiSuiviStage TXiViolation TXiRelationViolationCours TXiVisaCahierDeTexte)";

const char* const OrdreRequetes = R"(
TRequetesAlternance TRequetesAuthentifiantEleve TRequetesAuthentifiantInspecteur
TRequetesAuthentifiantMaitreDeStage TRequetesAuthentifiantPersonnel TRequetesAuthentifiantProfesseur
TRequetesAuthentifiantResponsable TRequetesCalculMoyenne TRequetesCoefficient TRequetesContraintes
TRequetesContrat TRequetesConvocationVieScolaire TRequetesCoordonnees TRequetesCoursPrevisionnel
TRequetesDevoir TRequetesDomaines TRequetesDisponibilite TRequetesDossierMedicalEleve TRequetesEleve
TRequetesActualite TRequetesBulletin TRequetesEtablissement TRequetesEtablissementBase TRequetesGroupe
TRequetesGAEV TRequetesIndisponibiliteParticipantConseil TRequetesInspecteur TRequetesMatiere TRequetesMessage
TRequetesModalite TRequetesNiveau TRequetesOrientation TRequetesPartieDeClasse TRequetesPartition
TRequetesPays TRequetesPeriodeNotation TRequetesPersonnel TRequetesPlaces TRequetesClasse TRequetesCours
TRequetesJourFerie TRequetesPrecisionDroit TRequetesPrevisionnels TRequetesProfession TRequetesQuestionnaire
TRequetesRegimeEleve TRequetesAbsenceRepas TRequetesRelationElevePilierDeCompetence
TRequetesRelationMatiereMEF TRequetesRencontres TRequetesRessource TRequetesAbsenceRessource
TRequetesCacheOccupation TRequetesCoursDeRessource TRequetesModificationRessource TRequetesSaisiePrecision
TRequetesSalle TRequetesSconet TRequetesServiceGEP TRequetesServiceNotation TRequetesBrevet
TRequetesCompetenceEleve TRequetesNotation TRequetesSessionDeStage TRequetesSessionsConseil TRequetesConseils
TRequetesSite TRequetesSousItem TRequetesSousItemEleve TRequetesStatsUtilisateurInternet TRequetesStatutEleve
TRequetesStructuresGEP TRequetesSubstituts TRequetesAnnulationsCours TRequetesCalculDisponibilite
TRequetesCoursDEleve TRequetesCahierDeTexte TRequetesDispense TRequetesEmploiDuTemps
TRequetesEquipePedagogique TRequetesAutorisation TRequetesAgenda TRequetesCompetence TRequetesEtiquetteCours
TRequetesObservationProfesseurEleve TRequetesPassageInfirmerie TRequetesPunition TRequetesRetard
TRequetesSanction TRequetesStage TRequetesAbsenceEleve TRequetesElementDossier TRequetesSuiviAbsenceRetard
TRequetesSuppressionArticleKelvora)";

const char* const OrdreRequetesVisu = R"(
TRequetesVisuAbsenceEleve TRequetesVisuAbsenceInternat TRequetesVisuAbsenceRepas TRequetesVisuAbsenceRessource
TRequetesVisuAuthentifiant TRequetesVisuAuthentifiantMaitreDeStage TRequetesVisuAuthentifiantResponsable
TRequetesVisuCalculMoyenne TRequetesVisuCivilite TRequetesVisuCours TRequetesVisuCoursPrevisionnel
TRequetesVisuDepartement TRequetesVisuDomaineProfessionnel TRequetesVisuDossier
TRequetesVisuDossierMedicalEleve TRequetesVisuEleveHistorique TRequetesVisuEtablissement
TRequetesVisuEtablissementBase TRequetesVisuFamille TRequetesVisuGroupe TRequetesVisuGroupeGEP
TRequetesVisuHoraireSession TRequetesVisuJour TRequetesVisuLienParente TRequetesVisuMetier TRequetesVisuNiveau
TRequetesVisuOption TRequetesVisuPays TRequetesVisuCoordonnees TRequetesVisuInspecteurPedagogique
TRequetesVisuPersonnel TRequetesVisuCahierDeTexte TRequetesVisuCommunication TRequetesVisuPersonnelHistorique
TRequetesVisuPlaces TRequetesVisuProfesseurHistorique TRequetesVisuProfession TRequetesVisuProfils
TRequetesVisuProfesseur TRequetesVisuClasse TRequetesVisuEtiquetteCours TRequetesVisuPrecisionDroit
TRequetesVisuPublicationSurInternet TRequetesVisuPunition TRequetesVisuQuestionnaire TRequetesVisuRegimes
TRequetesVisuRencontre TRequetesVisuResponsable TRequetesVisuRelationEleveResponsable
TRequetesVisuResponsableEntreprise TRequetesVisuRessource TRequetesVisuRetard TRequetesVisuSanction
TRequetesVisuServiceNotation TRequetesVisuCompetence TRequetesVisuDevoir TRequetesVisuEvaluation
TRequetesVisuInfosBrevetEleve TRequetesVisuSiegeSocial TRequetesVisuEntreprise TRequetesVisuMaitreDeStage
TRequetesVisuSituation TRequetesVisuStage TRequetesVisuVille TRequetesVisuEleve
TRequetesVisuConvocationVieScolaire TRequetesVisuDispense TRequetesVisuElementDossier
TRequetesVisuPassageInfirmerie TRequetesVisuRessourceEx)";

// Enumeration, value, table.
const char* const AssociationsGenres = R"(
TypeGenreArticleDispo GA_Professeur TXiProfesseur
TypeGenreArticleDispo GA_Classe TXiClasse
TypeGenreArticleDispo GA_Salle TXiSalle
TypeGenreArticleDispo GA_Cours TXiCours
TypeCauseAnnulationCours cacAbsence TXiAbsenceRessource
TypeGenreIndividuMessage GIM_Professeur TXiProfesseur
TypeGenreIndividuMessage GIM_Responsable TXiResponsable
TypeGenreIndividuMessage GIM_IPR TXiInspecteurPedagogique
TypeGenreIndividuMessage GIM_Personnel TXiPersonnel
TypeGenreIndividuMessage GIM_Eleve TXiEleve
TypeGenreIndividuMessage GIM_MaitreDeStage TXiMaitreDeStage
TypeGenreIndividuMessage GIM_RespEntreprise TXiEntreprise
TypeGenreGenerationAutomatiquePartie GAPMatiere TXiMatiere
TypeGenreRelationRessourceGEP tgr_ClassePartie TXiDivisionGEP
TypeGenreRelationRessourceGEP tgr_GroupeComposante TXiGroupeGEP
TypeGenreFamille FAM_Professeur TXiProfesseur
TypeGenreFamille FAM_Classe TXiClasse
TypeGenreFamille FAM_Matiere TXiMatiere
TypeGenreFamille FAM_Groupe TXiGroupe
TypeGenreFamille FAM_Cours TXiCours
TypeGenreFamille FAM_Eleve TXiEleve
TypeGenreFamille FAM_Salle TXiSalle
TypeGenreRessource Professeur TXiProfesseur
TypeGenreRessource Classe TXiClasse
TypeGenreRessource Salle TXiSalle
TypeGenreRessource PartieDivision TXiPartieDeClasse
TypeGenreRessource Groupe TXiGroupe
TypeCorrespondanceRessourceTlx MatiereTlx TXiMatiere
TypeCorrespondanceRessourceTlx ProfTlx TXiProfesseur
TypeCorrespondanceRessourceTlx ClasseTlx TXiClasse
TypeCorrespondanceRessourceTlx GroupeTlx TXiGroupe
TypeGenreGroupeServiceGEP EstUneDivisionGEP TXiDivisionGEP
TypeGenreGroupeServiceGEP EstUnGroupeGEP TXiGroupeGEP
TypeGenreService GS_Matiere TXiMatiere
TypeGenreService GS_SousMatiere TXiSousMatiere
TypeGenreRessourceEx ProfesseurEx TXiProfesseur
TypeGenreRessourceEx GroupeEx TXiGroupe
TypeGenreRessourceEx ClasseEx TXiClasse
TypeGenreRessourceEx PartieEx TXiPartieDeClasse
TypeGenreRessourceEx SalleEx TXiSalle
TypeGenreRessourceEx EleveEx TXiEleve
TypeGenreRessourceEx ResponsableEx TXiResponsable
TypeGenreRessourceEx PersonnelEx TXiPersonnel
TypeGenreAbsence T_Absence TXiMotifAbsenceEleve
TypeGenreAbsence T_Retard TXiMotifRetard
TypeGenreClasseHistorique CH_Classe TXiClasse
TypeGenreClasseHistorique CH_ClasseHistorique TXiClasseHistorique
TypeGenreEleveHistorique EH_Eleve TXiEleve
TypeGenreEleveHistorique EH_EleveHistorique TXiEleveHistorique
TypeGenreProfesseurHistorique PH_Professeur TXiProfesseur
TypeGenreProfesseurHistorique PH_ProfesseurHistorique TXiProfesseurHistorique
TypeGenreEspace Espace_Professeur TXiProfesseur
TypeGenreEspace Espace_Parent TXiResponsable
TypeGenreEspace Espace_Eleve TXiEleve
TypeGenreEspace Espace_Entreprise TXiMaitreDeStage
TypeGenreEspace Espace_Academie TXiInspecteurPedagogique
TypeGenreEspace Espace_Etablissement TXiPersonnel
TypeGenreInternetPublic InternetPublic_Classe TXiClasse
TypeGenreInternetPublic InternetPublic_Groupe TXiGroupe
TypeGenreInternetPublic InternetPublic_Professeur TXiProfesseur
TypeGenreInternetPublic InternetPublic_Parent TXiResponsable
TypeGenreInternetPublic InternetPublic_Eleve TXiEleve
TypeGenreInternetPublic InternetPublic_MaitreDeStage TXiMaitreDeStage
TypeGenreInternetPublic InternetPublic_Inspecteur TXiInspecteurPedagogique
TypeGenreInternetPublic InternetPublic_Personnel TXiPersonnel
TypeGenreRessourcePhoto PHOTO_Eleve TXiEleve
TypeGenreRessourcePhoto PHOTO_Professeur TXiProfesseur
TypeGenreRessourcePhoto PHOTO_Personnel TXiPersonnel
TypeParticipantConseil PC_Professeur TXiProfesseur
TypeParticipantConseil PC_Eleve TXiEleve
TypeParticipantConseil PC_Responsable TXiResponsable
TypeParticipantConseil PC_Personnel TXiPersonnel
TypeGenrePrecisionDroitPour GPDP_GroupeUtilisateur TXiCopieGroupeUtilisateur
TypeGenrePrecisionDroitPour GPDP_Utilisateur TXiCopieUtilisateur
TypeGenrePrecisionDroitPour GPDP_ProfilProfesseur TXiAutorisationProfesseur
TypeGenrePrecisionDroitPour GPDP_Professeur TXiProfesseur
TypeGenrePrecisionDroitSur GPDS_Cours TXiCours
TypeGenrePrecisionDroitSur GPDS_Salle TXiSalle
TypeGenreConvocationConseil GCC_President TXiPersonnel
TypeGenreConvocationConseil GCC_Eleve TXiEleve
TypeGenreConvocationConseil GCC_Responsable TXiResponsable
TypeGenreConvocationConseil GCC_AutrePersonnel TXiPersonnel
TypeGenreConvocationVieScolaire CVS_Retard TXiRetard
TypeGenreConvocationVieScolaire CVS_Absence TXiAbsenceEleve
TypeGenreConvocationVieScolaire CVS_Observation TXiObservationProfesseurEleve
TypeGenreConvocationVieScolaire CVS_Punition TXiPunition
TypeGenreElementDossier GE_Absence TXiAbsenceEleve
TypeGenreElementDossier GE_Retard TXiRetard
TypeGenreElementDossier GE_Dispense TXiDispense
TypeGenreElementDossier GE_Punition TXiPunition
TypeGenreElementDossier GE_Sanction TXiSanction
TypeGenreElementDossier GE_Communication TXiCommunication
TypeGenreElementDossier GE_ConvocationVS TXiConvocationVieScolaire
TypeGenreAbsenceRetard GAR_Absence TXiAbsenceEleve
TypeGenreAbsenceRetard GAR_Retard TXiRetard
TypeGenreAbsenceRetard GAR_AbsenceRepas TXiAbsenceRepas
TypeGenreAbsenceRetard GAR_AbsenceInternat TXiAbsenceInternat
TypeGenreRencontre GR_Session TXiSessionRencontre
TypeGenreRencontre GR_Professeur TXiProfesseur
TypeGenreRencontre GR_Responsable TXiResponsable
TypeGenreRencontre GR_Rencontre TXiRencontre
TypeGenreIndividu tGI_Inspecteur TXiInspecteurPedagogique
TypeGenreIndividu tGI_Personnel TXiPersonnel
TypeGenreIndividu tGI_Professeur TXiProfesseur
TypeGenreIndividu tGI_ProfesseurHistorique TXiProfesseurHistorique
TypeGenreIndividu tGI_PersonnelHistorique TXiPersonnelHistorique
TypeGenreEvaluation tGE_Evaluation TXiEvaluation
TypeGenreEvaluation tGE_EvaluationHistorique TXiEvaluationHistorique
TypeGenreElementCDT tGECDT_ContenuDeCours TXiContenuDeCours
TypeGenreElementCDT tGECDT_TravailAFaire TXiTravailAFaire
TypeGenreClasseurEdition GCE_CahierDeTexte TXiCahierDeTexte
TypeGenreClasseurEdition GCE_Progression TXiDossierProgression
TypeGenreExploitantQuestionnaire GEQ_TravailAFaire TXiTravailAFaire
TypeGenreExploitantQuestionnaire GEQ_Devoir TXiDevoir
TypeGenreExploitantQuestionnaire GEQ_Competence TXiRelationEvaluationSousItem
TypeGenreProprietaireQuestionnaire GPQ_Professeur TXiProfesseur
TypeGenreProprietaireQuestionnaire GPQ_Personnel TXiPersonnel
TypeGenreRepondantQuestionnaire GRQ_Eleve TXiEleve
TypeGenreRepondantQuestionnaire GRQ_Responsable TXiResponsable)";

std::vector<std::string> Mots(const char* ATexte) {
    std::istringstream flux(ATexte);
    std::vector<std::string> mots;
    for (std::string mot; flux >> mot;) mots.push_back(mot);
    return mots;
}

template <class E>
std::vector<std::string> Classes(std::span<const E> AEntrees) {
    std::vector<std::string> classes;
    for (const E& e : AEntrees) classes.push_back(ToUtf8(e.Classe));
    return classes;
}

template <class E>
std::vector<std::string> ClassesConstruites(std::span<const E> AEntrees) {
    std::vector<std::string> classes;
    for (const E& e : AEntrees)
        if (e.Creer) classes.push_back(ToUtf8(e.Classe));
    return classes;
}

// The first place where two orders differ, or "" when they are the same.
std::string PremiereDifference(const std::vector<std::string>& AAttendu,
                               const std::vector<std::string>& AObtenu) {
    for (size_t i = 0; i < std::max(AAttendu.size(), AObtenu.size()); ++i) {
        const std::string a = i < AAttendu.size() ? AAttendu[i] : "(none)";
        const std::string o = i < AObtenu.size() ? AObtenu[i] : "(none)";
        if (a != o) return "#" + std::to_string(i + 1) + ": expected " + a + ", got " + o;
    }
    return "";
}

TEST(SchemaBrv, EveryListHoldsEveryObjectInItsPlace) {
    EXPECT_EQ(PremiereDifference(Mots(OrdreParametres), Classes(SchemaParametresBrv())), "");
    EXPECT_EQ(PremiereDifference(Mots(OrdreTables), Classes(SchemaTablesBrv())), "");
    EXPECT_EQ(PremiereDifference(Mots(OrdreRequetes), Classes(SchemaRequetesBrv())), "");
    EXPECT_EQ(PremiereDifference(Mots(OrdreRequetesVisu), Classes(SchemaRequetesVisuBrv())), "");
    EXPECT_EQ(Classes(SchemaRequetesVisuTlx()), std::vector<std::string>{"TRequetesVisuTlxCours"});

    std::vector<std::string> genres;
    for (const TEntreeGenre& e : SchemaGenresBrv())
        for (const char16_t* mot : {e.Enumeration, e.Valeur, e.Table}) genres.push_back(ToUtf8(mot));
    EXPECT_EQ(PremiereDifference(Mots(AssociationsGenres), genres), "");

    std::vector<std::string> purge;
    for (const char16_t* nom : SchemaTablesAPurgerBrv()) purge.push_back(ToUtf8(nom));
    EXPECT_EQ(PremiereDifference({"TXiCoordonnees", "TXiAuthentifiant", "TXiContraintesProfesseur",
                                  "TXiContraintesClasse", "TXiContenuDeCours", "TXiTravailAFaire"},
                                 purge),
              "");
}

// What the lists hold with a creation is what a new base holds, in list order.
TEST(SchemaBrv, ANewBaseHoldsWhatIsBuiltInTheOrderOfTheLists) {
    std::unique_ptr<TBaseXiTlx> base = TBaseXi::Creer<TBaseXiTlx>(0);

    std::vector<std::string> parametres;
    for (int32_t i = 0; i < base->NombreParametresBase(); ++i)
        parametres.push_back(ToUtf8(base->GetParametresBaseFromIndex(i)->ClassType()->Name));
    EXPECT_EQ(PremiereDifference(ClassesConstruites(SchemaParametresBrv()), parametres), "");

    std::vector<std::string> tables;
    for (int32_t i = 0; i < base->NombreTables(); ++i) {
        TXiClientServeur_* table = base->GetTableFromIndex(i);
        tables.push_back(ToUtf8(table->ClassType()->Name));
        EXPECT_EQ(base->GetTableFromType(table->ClassType()), table);
    }
    EXPECT_EQ(PremiereDifference(ClassesConstruites(SchemaTablesBrv()), tables), "");

    const size_t requetes = ClassesConstruites(SchemaRequetesBrv()).size() +
                            ClassesConstruites(SchemaRequetesVisuBrv()).size() +
                            ClassesConstruites(SchemaRequetesVisuTlx()).size();
    EXPECT_EQ(size_t(base->NombreRequetes()), requetes);

    // Each object is also held in its field: every registered block and table has one.
    const TParametresBase* champsParametres[] = {
        base->ParametresAbsenceEleve(), base->ParametresBrevet(),       base->ParametresContact(),
        base->ParametresDEP(),          base->ParametresExportNotanet(), base->ParametresGEP(),
        base->ParametresGrille(),       base->ParametresAnnee(),        base->ParametresCalculateur(),
        base->ParametresConfiguration(), base->ParametresIdentite(),    base->ParametresImpression(),
        base->ParametresLibelle(),      base->ParametresMonoposte(),    base->ParametresNotation(),
        base->ParametresPrevisionnel(), base->ParametresKelvora(), base->ParametresPropriete(),      base->ParametresRessources(),
        base->ParametresSite(),         base->ParametresStatistiques(), base->ParametresTachesAuto(),
        base->ParametresImportTexte(),
    };
    ASSERT_EQ(std::size(champsParametres), size_t(base->NombreParametresBase()));
    for (int32_t i = 0; i < base->NombreParametresBase(); ++i)
        EXPECT_EQ(base->GetParametresBaseFromIndex(i), champsParametres[i]) << parametres[size_t(i)];

    const TXiClientServeur_* champsTables[] = {
        base->XiActeMedical(),
        base->XiActeurDossier(),
        base->XiAHE(),
        base->XiAlternance(),
        base->XiAnneePrecedente(),
        base->XiAuthentifiant(),
        base->XiAutorisationPersonnel(),
        base->XiAutorisationProfesseur(),
        base->XiAvisChefDEtablissement(),
        base->XiAvisOrientation(),
        base->XiCalendrier(),
        base->XiCategorieCahierDeTexte(),
        base->XiCivilite(),
        base->XiCommentaireOrientation(),
        base->XiCompagnieAssurance(),
        base->XiContenuDeCours(),
        base->XiContraintesClasse(),
        base->XiContraintesProfesseur(),
        base->XiContrat(),
        base->XiControleDemiPension(),
        base->XiCopieGroupeUtilisateur(),
        base->XiCopieUtilisateur(),
        base->XiDepartement(),
        base->XiDisciplineGEP(),
        base->XiDiscipline(),
        base->XiDomaineProfessionnel(),
        base->XiDossierMedical(),
        base->XiEleveHistorique(),
        base->XiEntete(),
        base->XiBulletin(),
        base->XiEtiquetteCours(),
        base->XiExamenScolaire(),
        base->XiFamille(),
        base->XiFichierExterne(),
        base->XiDocJointEtablissement(),
        base->XiFiliere(),
        base->XiFonctionEntreprise(),
        base->XiFonctionPersonnel(),
        base->XiFonctionProf(),
        base->XiGenreEtablissement(),
        base->XiGrade(),
        base->XiInfoMedicale(),
        base->XiInformationBase(),
        base->XiInternetAliment(),
        base->XiInternetCategorie(),
        base->XiInternetEnumere(),
        base->XiInternetListeReponse(),
        base->XiInternetRepas(),
        base->XiInternetRelationRepasAliment(),
        base->XiJourFerie(),
        base->XiLibelleCours(),
        base->XiLienParente(),
        base->XiLieuDossier(),
        base->XiLV1(),
        base->XiMailType(),
        base->XiMaquetteReleve(),
        base->XiMedia(),
        base->XiMEFStat4GEP(),
        base->XiMEFGEP(),
        base->XiMention(),
        base->XiMetier(),
        base->XiModaliteAffectation(),
        base->XiModaliteGEP(),
        base->XiModalite(),
        base->XiModaliteService(),
        base->XiModeleOrientation(),
        base->XiMotifAbsenceRessource(),
        base->XiMotifDeSortie(),
        base->XiMutuelle(),
        base->XiNature(),
        base->XiNatureSupport(),
        base->XiNiveau(),
        base->XiClasseHistorique(),
        base->XiClassePrev(),
        base->XiMEF(),
        base->XiNiveauDAcquisition(),
        base->XiObjetDossier(),
        base->XiObservation(),
        base->XiOption(),
        base->XiOrientation(),
        base->XiPalier(),
        base->XiPays(),
        base->XiPeriodeCalendrier(),
        base->XiPeriodeNotation(),
        base->XiPersonnelHistorique(),
        base->XiPilierDeCompetence(),
        base->XiElementPilierDeCompetence(),
        base->XiCompetence(),
        base->XiMetaMatiere(),
        base->XiMatiere(),
        base->XiAlignementPrevisionnel(),
        base->XiAlignementMatierePrevisionnel(),
        base->XiPonderation(),
        base->XiPreselectionSemaine(),
        base->XiProfesseurHistorique(),
        base->XiProfession(),
        base->XiProgression(),
        base->XiDossierProgression(),
        base->XiRelationDossierProgression(),
        base->XiProvenance(),
        base->XiPublicationSurInternet(),
        base->XiRaisonNonCotisationMutuelle(),
        base->XiRapportDImport(),
        base->XiRegimeEleve(),
        base->XiRegimeSortie(),
        base->XiRelationAlternancePeriodeCalendrierCalendrier(),
        base->XiRelationClassePrevMEF(),
        base->XiRelationDossierInfoMedical(),
        base->XiRelationExamenScolaireMetaMatiere(),
        base->XiRelationItemNiveau(),
        base->XiRelationMatiereMEF(),
        base->XiRelationRelationsMatiereMEF(),
        base->XiRelationNiveauMetaMatiere(),
        base->XiRelationNiveauPeriodeNotation(),
        base->XiRelationOrientationNiveau(),
        base->XiRelationPalierPilierDeCompetence(),
        base->XiRelationSousItemNiveau(),
        base->XiSecteurDActivite(),
        base->XiSequence(),
        base->XiSequenceAbsence(),
        base->XiSequenceGrille(),
        base->XiServicePrevisionnel(),
        base->XiRelationServicesPrevisionnels(),
        base->XiCoursPrevisionnel(),
        base->XiRelationServicePrevisionnelMatiereMEF(),
        base->XiSessionConseil(),
        base->XiHoraireSession(),
        base->XiSessionRencontre(),
        base->XiSignature(),
        base->XiSite(),
        base->XiCours(),
        base->XiRelationCours(),
        base->XiCoursGenantSession(),
        base->XiSalle(),
        base->XiRelationSalles(),
        base->XiSituation(),
        base->XiRelationProfessionSituation(),
        base->XiResponsableGEP(),
        base->XiSourceImportAuto(),
        base->XiSousFamille(),
        base->XiSousItem(),
        base->XiSousMatiere(),
        base->XiSpecialite(),
        base->XiRelationSpecialiteOption(),
        base->XiStatsPageInternet(),
        base->XiStatut(),
        base->XiStatutEleve(),
        base->XiStructureClassePrev(),
        base->XiRelationStructureServiceClassePrev(),
        base->XiStructurePRV(),
        base->XiRelationDisciplineStructurePRV(),
        base->XiRelationStructureMatiereMEF(),
        base->XiSujetDeStage(),
        base->XiSurMatiere(),
        base->XiSymptomeMedical(),
        base->XiTrajetSite(),
        base->XiTravailAFaire(),
        base->XiRelationDossierProgressionElement(),
        base->XiTypeDeStage(),
        base->XiSessionDeStage(),
        base->XiDatesSession(),
        base->XiSessionDeStageHistorique(),
        base->XiVille(),
        base->XiCoordonnees(),
        base->XiCoordonneesMemoire(),
        base->XiInspecteurPedagogique(),
        base->XiPersonnel(),
        base->XiProfesseur(),
        base->XiBasesProfesseurs(),
        base->XiDocumentJoint(),
        base->XiEvaluationHistorique(),
        base->XiFamilleGenerique(),
        base->XiAppreciationGenerique(),
        base->XiInternetEvenement(),
        base->XiInternetInfosDiverses(),
        base->XiInternetRelationActualiteDocJointEtablissement(),
        base->XiInternetRelationEvenementDocJointEtablissement(),
        base->XiModeleTravailAFaire(),
        base->XiPoleDisciplinaire(),
        base->XiPrecisionDroit(),
        base->XiProfesseurPrevisionnel(),
        base->XiRelationProfesseurPrevisionnel(),
        base->XiQuestionnaire(),
        base->XiRelationDocumentJointTAF(),
        base->XiRelationInspecteurDiscipline(),
        base->XiRelationObservationProfesseur(),
        base->XiRelationProfAHE(),
        base->XiRelationProfMatiere(),
        base->XiRelationProfMetaMatiere(),
        base->XiRelationProfNiveau(),
        base->XiRelationProfPoleDisciplinaire(),
        base->XiRelationProfsIncompatibles(),
        base->XiRelationProgressionProfesseur(),
        base->XiRelationRemplacantMatiere(),
        base->XiRelationSessionRencontreProfSalle(),
        base->XiReportPunition(),
        base->XiResponsable(),
        base->XiSiegeSocial(),
        base->XiEntreprise(),
        base->XiMaitreDeStage(),
        base->XiOffreDeStage(),
        base->XiRelationEntrepriseMetier(),
        base->XiSimulation(),
        base->XiStructureAccueil(),
        base->XiZone(),
        base->XiEtablissement(),
        base->XiEtablissementBase(),
        base->XiGroupeGEP(),
        base->XiMatiereGEP(),
        base->XiProfesseurGEP(),
        base->XiDivisionGEP(),
        base->XiClasse(),
        base->XiContrainteMatiereClasse(),
        base->XiEleveGEP(),
        base->XiEleve(),
        base->XiConvocationVieScolaire(),
        base->XiDispense(),
        base->XiDossier(),
        base->XiHistorique(),
        base->XiHorsEquipePedagogiqueRestreinte(),
        base->XiIndisponibiliteParticipantConseil(),
        base->XiInternetReponseQuest(),
        base->XiJeuCoefficient(),
        base->XiCoefficientGeneral(),
        base->XiLettreType(),
        base->XiLettreEnvoyee(),
        base->XiNoteExamen(),
        base->XiOrientationEleve(),
        base->XiPartition(),
        base->XiPartieDeClasse(),
        base->XiAbsenceRessource(),
        base->XiGroupe(),
        base->XiCorrespondance(),
        base->XiInternetRelationActualitePublic(),
        base->XiInternetRelationEvenementPublic(),
        base->XiModificationRessource(),
        base->XiPassageInfirmerie(),
        base->XiPrefsOptim(),
        base->XiPrioriteRessourceGroupeDeSalles(),
        base->XiPublication(),
        base->XiRelationAbsenceRessourceProf(),
        base->XiRelationActeMedicalPassageInfirmerie(),
        base->XiRelationAssouplissementMatiereRessource(),
        base->XiRelationClasseMatiere(),
        base->XiRelationClasseMEF(),
        base->XiRelationClassePilierDeCompetence(),
        base->XiRelationClasseSessionRencontre(),
        base->XiRelationClasseSimulation(),
        base->XiRelationDivisionMEFGEP(),
        base->XiRelationEleveGEPResponsableGEP(),
        base->XiRelationEleveJeuCoefficient(),
        base->XiRelationEleveResponsable(),
        base->XiRelationEtablissementLV1(),
        base->XiRelationFamille(),
        base->XiRelationGroupeComposante(),
        base->XiRelationCoursRessource(),
        base->XiAnnulationCours(),
        base->XiCahierDeTexte(),
        base->XiConseilDeClasse(),
        base->XiConvocationConseil(),
        base->XiDisponibilite(),
        base->XiIndisponibiliteConseil(),
        base->XiInfosDemandeRemplacement(),
        base->XiMemoCours(),
        base->XiRelationCahierDeTexteElement(),
        base->XiRelationCoursEtiquette(),
        base->XiRelationCoursSubstitut(),
        base->XiRelationGroupeDivisionGEP(),
        base->XiRelationGroupeEleveGEP(),
        base->XiRelationItemNiveauPersonnel(),
        base->XiRelationItemNiveauProfesseur(),
        base->XiRelationMatiereEleve(),
        base->XiRelationMatiereEleveGEP(),
        base->XiRelationMatiereMatiereGEP(),
        base->XiRelationMatiereMEFGEP(),
        base->XiRelationMetaMatiereEleve(),
        base->XiRelationOptionEtablissement(),
        base->XiRelationOrientationEtablissement(),
        base->XiRelationPartiesDeClasse(),
        base->XiRelationPeriodeNotationClasse(),
        base->XiRelationPeriodeNotationEleve(),
        base->XiRelationPersonnelRessource(),
        base->XiRelationProfesseurEtablissementVS(),
        base->XiRelationProfesseurProfesseurGEP(),
        base->XiRelationQuestionnaireRepondant(),
        base->XiRelationRessourceEleve(),
        base->XiRelationSessionDeStageRessource(),
        base->XiRelationSousItemNiveauPersonnel(),
        base->XiRelationSousItemNiveauProfesseur(),
        base->XiRelationSpecialiteEtablissement(),
        base->XiRelationSymptomeMedicalPassageInfirmerie(),
        base->XiRelationTravailAFaireEleve(),
        base->XiRencontre(),
        base->XiDisponibiliteRencontre(),
        base->XiRelationRencontreMatiere(),
        base->XiRelationRencontreResponsable(),
        base->XiSaisiePrecision(),
        base->XiService(),
        base->XiAppreciation(),
        base->XiAppreciationAnnuelle(),
        base->XiDevoir(),
        base->XiEvaluation(),
        base->XiRelationDevoirService(),
        base->XiNoteDEleve(),
        base->XiMasqueNote(),
        base->XiRelationElevePilierDeCompetence(),
        base->XiInfosBrevetEleve(),
        base->XiRelationEleveCompetence(),
        base->XiRelationEleveElementPilier(),
        base->XiRelationEleveSousItem(),
        base->XiRelationEvaluationSousItem(),
        base->XiRelationEvaluationEleve(),
        base->XiRelationPeriodeNotationService(),
        base->XiECTSEleve(),
        base->XiRelationEleveService(),
        base->XiRelationQuestionnaireExploitant(),
        base->XiServiceGEP(),
        base->XiRelationCoursServiceGEP(),
        base->XiSMSType(),
        base->XiAbsenceRepas(),
        base->XiCommunication(),
        base->XiMotifAbsenceEleve(),
        base->XiAbsenceEleve(),
        base->XiAbsenceInternat(),
        base->XiMotifRetard(),
        base->XiAbsenceFormatGEP(),
        base->XiNaturePunition(),
        base->XiNatureSanction(),
        base->XiPunition(),
        base->XiObservationProfesseurEleve(),
        base->XiProgrammationPunition(),
        base->XiRetard(),
        base->XiConvocationVieScolaireEvenement(),
        base->XiSanction(),
        base->XiElementDossier(),
        base->XiRelationSanctionSanctionsPrecedentes(),
        base->XiSMSEnvoye(),
        base->XiStage(),
        base->XiDatesStage(),
        base->XiRelationStageMaitreDeStage(),
        base->XiRelationStagePeriodeNotation(),
        base->XiRelationStageProfesseur(),
        base->XiStatsUtilisateurInternet(),
        base->XiSuiviAbsenceRetard(),
        base->XiSuiviStage(),
        base->XiViolation(),
        base->XiRelationViolationCours(),
        base->XiVisaCahierDeTexte(),
    };
    ASSERT_EQ(std::size(champsTables), size_t(base->NombreTables()));
    for (int32_t i = 0; i < base->NombreTables(); ++i)
        EXPECT_EQ(base->GetTableFromIndex(i), champsTables[i]) << tables[size_t(i)];
}

// What each object receives is the base's own object of that class.
TEST(SchemaBrv, EachObjectIsBuiltOnWhatItReceives) {
    std::unique_ptr<TBaseXiTlx> base = TBaseXi::Creer<TBaseXiTlx>(0);
    // The solver's weight limit follows the grid it was given.
    const uint32_t sequences = base->ParametresGrille()->SequencesParJour();
    ASSERT_GT(sequences, 0u);
    EXPECT_EQ(base->ParametresCalculateur()->Valeurs().InfosPoids.LimiteMax, 10 * sequences);

    // A user copy names a group copy of this base's table.
    TypeCopieGroupeUtilisateur groupe{};
    groupe.Nom = u"Professeurs";
    const uint32_t numeroGroupe = base->XiCopieGroupeUtilisateur()->CreerArticle(groupe);
    TypeCopieUtilisateur utilisateur{};
    utilisateur.Nom = u"Durand";
    utilisateur.NumeroCopieGroupe = numeroGroupe;
    base->XiCopieUtilisateur()->CreerArticle(utilisateur);
    utilisateur.NumeroCopieGroupe = numeroGroupe + 1;
    EXPECT_THROW(base->XiCopieUtilisateur()->CreerArticle(utilisateur), EExceptionReferencementInvalide);
    EXPECT_THROW(base->XiCopieGroupeUtilisateur()->Supprimer(numeroGroupe),
                 EExceptionReferencementArticleSurSuppression);

    // A new room lies on the base's principal site, a room group names the base's rooms, and
    // a new teacher constraint set starts from the base's grid.
    const uint32_t principal = base->XiSite()->TrouverOuCreerSitePrincipal(false);
    const uint32_t vide = base->XiSalle()->TrouverOuCreerSalleVide(false);
    base->DeclarerValeursInterditesTables();
    EXPECT_EQ(base->XiSalle()->GetNumeroSite(vide), principal);
    TypeSalle salle;
    base->XiSalle()->InitialiserArticle(&salle);
    salle.Nom = u"Gymnase";
    salle.NombreDOccurences = 2;
    const uint32_t gymnase = base->XiSalle()->CreerArticle(salle);
    TypeRelationSalles relation{};
    relation.NumeroGroupe = gymnase;
    relation.NumeroSalle = vide;
    EXPECT_THROW(base->XiRelationSalles()->CreerArticle(relation), EExceptionReferencementInvalide);
    TypeContraintesProfesseur contraintes;
    base->XiContraintesProfesseur()->InitialiserArticle(&contraintes);
    EXPECT_EQ(contraintes.NombreHeuresEcourteesAuPlusTot, base->ParametresGrille()->PlacesParSequence());
    EXPECT_EQ(base->GetTableRessource(Salle), base->XiSalle());
    EXPECT_EQ(base->GetTableArticleDispo(GA_Salle), base->XiSalle());

    // The relations of alternations, periods and calendars name this base's three tables.
    const TXiRelationAlternancePeriodeCalendrierCalendrier* relations =
        base->XiRelationAlternancePeriodeCalendrierCalendrier();
    EXPECT_EQ(relations->Alternances(), base->XiAlternance());
    EXPECT_EQ(relations->Calendriers(), base->XiCalendrier());
    EXPECT_EQ(relations->Periodes(), base->XiPeriodeCalendrier());

    // A subject names this base's disciplines and subject groups, takes its pupils per group
    // from the base's forecast settings, and a sub-subject names this base's subjects.
    base->ParametresPrevisionnel()->SetNombreElevesParGroupeParDefaut(17);
    TypeMatiere matiere;
    base->XiMatiere()->InitialiserArticle(&matiere);
    EXPECT_EQ(matiere.EffectifParGroupe, 17u);
    EXPECT_EQ(base->XiMatiere()->Disciplines(), base->XiDiscipline());
    EXPECT_EQ(base->XiMatiere()->MetaMatieres(), base->XiMetaMatiere());
    EXPECT_EQ(base->XiMetaMatiere()->Piliers(), base->XiPilierDeCompetence());
    EXPECT_EQ(base->XiSousMatiere()->Matieres(), base->XiMatiere());
    matiere.Libelle = u"Anglais";
    matiere.NumeroMetaMatiere = 1;
    EXPECT_THROW(base->XiMatiere()->CreerArticle(matiere), EExceptionReferencementInvalide);

    // The statistics hold the six tables of people, and their spaces are associated.
    const TypeTablesUtilisateursInternet& gens = base->XiStatsUtilisateurInternet()->Tables();
    EXPECT_EQ(gens.MaitresDeStage, base->XiMaitreDeStage());
    EXPECT_EQ(gens.Eleves, base->XiEleve());
    EXPECT_EQ(gens.Personnels, base->XiPersonnel());
    EXPECT_EQ(gens.Responsables, base->XiResponsable());
    EXPECT_EQ(gens.Inspecteurs, base->XiInspecteurPedagogique());
    EXPECT_EQ(gens.Professeurs, base->XiProfesseur());
    EXPECT_EQ(base->AssocGenre()->TableDuGenre(TypeInfo<TypeGenreEspace>(), Espace_Entreprise),
              base->XiMaitreDeStage());
    EXPECT_EQ(base->AssocGenre()->TableDuGenre(TypeInfo<TypeGenreEspace>(), Espace_Eleve), base->XiEleve());
    EXPECT_EQ(base->AssocGenre()->TableDuGenre(TypeInfo<TypeGenreEspace>(), Espace_Academie),
              base->XiInspecteurPedagogique());
    EXPECT_EQ(base->AssocGenre()->TableDuGenre(TypeInfo<TypeGenreEspace>(), Espace_Professeur),
              base->XiProfesseur());

    // A rights precision for a teacher profile names one of this base's profiles; one on a
    // course names one of this base's courses.
    TypeAutorisationProfesseur profil;
    base->XiAutorisationProfesseur()->InitialiserArticle(&profil);
    profil.Libelle = u"Vacataires";
    const uint32_t numeroProfil = base->XiAutorisationProfesseur()->CreerArticle(profil);
    TypePrecisionDroit precision{0, GPD_ReservationSalleHebdo, {GPDP_ProfilProfesseur, numeroProfil},
                                 {GPDS_Salle, gymnase}};
    base->XiPrecisionDroit()->CreerArticle(precision);
    precision.Pour.NumeroPour = numeroProfil + 1;
    EXPECT_THROW(base->XiPrecisionDroit()->CreerArticle(precision), EExceptionReferencementInvalide);
    EXPECT_EQ(base->AssocGenre()->TableDuGenre(TypeInfo<TypeGenrePrecisionDroitSur>(), GPDS_Salle),
              base->XiSalle());
    EXPECT_EQ(base->AssocGenre()->TableDuGenre(TypeInfo<TypeGenrePrecisionDroitPour>(), GPDP_Professeur),
              base->XiProfesseur());
    EXPECT_EQ(base->XiPrecisionDroit()->Tables().Professeurs, base->XiProfesseur());
    EXPECT_EQ(base->AssocGenre()->TableDuGenre(TypeInfo<TypeGenrePrecisionDroitSur>(), GPDS_Cours), base->XiCours());
    EXPECT_EQ(base->XiRelationInspecteurDiscipline()->NombreArticles(), 0u);

    // A class takes its marking from this base's marks settings, a MEF its pupils per class from
    // its forecast settings, a class constraint set its shortened days from its grid.
    base->ParametresNotation()->SetNotationParDefaut(TypeGenreNotation::Semestrielle);
    TypeClasse classe;
    base->XiClasse()->InitialiserArticle(&classe);
    EXPECT_EQ(classe.GenreNotation, TypeGenreNotation::Semestrielle);
    base->ParametresPrevisionnel()->SetNombreElevesParClasseParDefaut(28);
    TypeMEF mef;
    base->XiMEF()->InitialiserArticle(&mef);
    EXPECT_EQ(mef.EffectifParClasse, 28u);
    TypeContraintesClasse contraintesClasse;
    base->XiContraintesClasse()->InitialiserArticle(&contraintesClasse);
    EXPECT_EQ(contraintesClasse.NombreHeuresEcourteesAuPlusTard, base->ParametresGrille()->PlacesParSequence());
    EXPECT_EQ(contraintesClasse.MaxApresMidisTravailles, 8u);

    // An address points into this base's place lists, and keeps its contact settings.
    EXPECT_EQ(base->XiCoordonnees()->ParametresContact(), base->ParametresContact());
    EXPECT_EQ(base->XiVille()->Departements(), base->XiDepartement());
    TypeDepartement departement{};
    departement.Code = u"075";
    const uint32_t numeroDepartement = base->XiDepartement()->CreerArticle(departement);
    TypeVille ville{};
    ville.Libelle = u"Paris";
    ville.NumeroDepartement = numeroDepartement;
    const uint32_t numeroVille = base->XiVille()->CreerArticle(ville);
    TypeCoordonnees adresse{};
    base->XiCoordonnees()->InitialiserArticle(&adresse);
    adresse.NumeroVille = numeroVille;
    base->XiCoordonnees()->CreerArticle(adresse);
    adresse.NumeroPays = 1;
    EXPECT_THROW(base->XiCoordonnees()->CreerArticle(adresse), EExceptionReferencementInvalide);
    EXPECT_THROW(base->XiVille()->Supprimer(numeroVille), EExceptionReferencementArticleSurSuppression);
    EXPECT_THROW(base->XiDepartement()->Supprimer(numeroDepartement), EExceptionReferencementArticleSurSuppression);
}

// The query objects built so far hold the base's own objects, in the list's order.
TEST(SchemaBrv, TheHolderQueryObjectsKeepTheBasesOwnObjects) {
    std::unique_ptr<TBaseXiTlx> base = TBaseXi::Creer<TBaseXiTlx>(0);
    const TRequetesXi* attendus[] = {base->RequetesAlternance(),
                                     base->RequetesAuthentifiantEleve(),
                                     base->RequetesAuthentifiantInspecteur(),
                                     base->RequetesAuthentifiantMaitreDeStage(),
                                     base->RequetesAuthentifiantPersonnel(),
                                     base->RequetesAuthentifiantProfesseur(),
                                     base->RequetesAuthentifiantResponsable(),
                                     base->RequetesCalculMoyenne(),
                                     base->RequetesCoefficient(),
                                     base->RequetesContraintes(),
                                     base->RequetesContrat(),
                                     base->RequetesConvocationVieScolaire(),
                                     base->RequetesCoordonnees(),
                                     base->RequetesCoursPrevisionnel(),
                                     base->RequetesDevoir(),
                                     base->RequetesDomaines(),
                                     base->RequetesDisponibilite(),
                                     base->RequetesDossierMedicalEleve(),
                                     base->RequetesEleve(),
                                     base->RequetesActualite(),
                                     base->RequetesBulletin(),
                                     base->RequetesEtablissement(),
                                     base->RequetesEtablissementBase(),
                                     base->RequetesGroupe(),
                                     base->RequetesGAEV(),
                                     base->RequetesIndisponibiliteParticipantConseil(),
                                     base->RequetesInspecteur(),
                                     base->RequetesMatiere(),
                                     base->RequetesMessage(),
                                     base->RequetesModalite(),
                                     base->RequetesNiveau(),
                                     base->RequetesOrientation(),
                                     base->RequetesPartieDeClasse(),
                                     base->RequetesPartition(),
                                     base->RequetesPays(),
                                     base->RequetesPeriodeNotation(),
                                     base->RequetesPersonnel(),
                                     base->RequetesPlaces(),
                                     base->RequetesClasse(),
                                     base->RequetesCours(),
                                     base->RequetesJourFerie(),
                                     base->RequetesPrecisionDroit(),
                                     base->RequetesPrevisionnels(),
                                     base->RequetesProfession(),
                                     base->RequetesQuestionnaire(),
                                     base->RequetesRegimeEleve(),
                                     base->RequetesAbsenceRepas(),
                                     base->RequetesRelationElevePilierDeCompetence(),
                                     base->RequetesRelationMatiereMEF(),
                                     base->RequetesRencontres(),
                                     base->RequetesRessource(),
                                     base->RequetesAbsenceRessource(),
                                     base->RequetesCacheOccupation(),
                                     base->RequetesCoursDeRessource(),
                                     base->RequetesModificationRessource(),
                                     base->RequetesSaisiePrecision(),
                                     base->RequetesSalle(),
                                     base->RequetesSconet(),
                                     base->RequetesServiceGEP(),
                                     base->RequetesServiceNotation(),
                                     base->RequetesBrevet(),
                                     base->RequetesCompetenceEleve(),
                                     base->RequetesNotation(),
                                     base->RequetesSessionDeStage(),
                                     base->RequetesSessionsConseil(),
                                     base->RequetesConseils(),
                                     base->RequetesSite(),
                                     base->RequetesSousItem(),
                                     base->RequetesSousItemEleve(),
                                     base->RequetesStatsUtilisateurInternet(),
                                     base->RequetesStatutEleve(),
                                     base->RequetesStructuresGEP(),
                                     base->RequetesSubstituts(),
                                     base->RequetesAnnulationsCours(),
                                     base->RequetesCalculDisponibilite(),
                                     base->RequetesCoursDEleve(),
                                     base->RequetesCahierDeTexte(),
                                     base->RequetesDispense(),
                                     base->RequetesEmploiDuTemps(),
                                     base->RequetesEquipePedagogique(),
                                     base->RequetesAutorisation(),
                                     base->RequetesAgenda(),
                                     base->RequetesCompetence(),
                                     base->RequetesEtiquetteCours(),
                                     base->RequetesObservationProfesseurEleve(),
                                     base->RequetesPassageInfirmerie(),
                                     base->RequetesPunition(),
                                     base->RequetesRetard(),
                                     base->RequetesSanction(),
                                     base->RequetesStage(),
                                     base->RequetesAbsenceEleve(),
                                     base->RequetesElementDossier(),
                                     base->RequetesSuiviAbsenceRetard(),
                                     base->RequetesSuppressionArticleKelvora(),
                                     base->RequetesVisuAbsenceEleve(),
                                     base->RequetesVisuAbsenceInternat(),
                                     base->RequetesVisuAbsenceRepas(),
                                     base->RequetesVisuAbsenceRessource(),
                                     base->RequetesVisuAuthentifiant(),
                                     base->RequetesVisuAuthentifiantMaitreDeStage(),
                                     base->RequetesVisuAuthentifiantResponsable(),
                                     base->RequetesVisuCalculMoyenne(),
                                     base->RequetesVisuCivilite(),
                                     base->RequetesVisuCours(),
                                     base->RequetesVisuCoursPrevisionnel(),
                                     base->RequetesVisuDepartement(),
                                     base->RequetesVisuDomaineProfessionnel(),
                                     base->RequetesVisuDossier(),
                                     base->RequetesVisuDossierMedicalEleve(),
                                     base->RequetesVisuEleveHistorique(),
                                     base->RequetesVisuEtablissement(),
                                     base->RequetesVisuEtablissementBase(),
                                     base->RequetesVisuFamille(),
                                     base->RequetesVisuGroupe(),
                                     base->RequetesVisuGroupeGEP(),
                                     base->RequetesVisuHoraireSession(),
                                     base->RequetesVisuJour(),
                                     base->RequetesVisuLienParente(),
                                     base->RequetesVisuMetier(),
                                     base->RequetesVisuNiveau(),
                                     base->RequetesVisuOption(),
                                     base->RequetesVisuPays(),
                                     base->RequetesVisuCoordonnees(),
                                     base->RequetesVisuInspecteurPedagogique(),
                                     base->RequetesVisuPersonnel(),
                                     base->RequetesVisuCahierDeTexte(),
                                     base->RequetesVisuCommunication(),
                                     base->RequetesVisuPersonnelHistorique(),
                                     base->RequetesVisuPlaces(),
                                     base->RequetesVisuProfesseurHistorique(),
                                     base->RequetesVisuProfession(),
                                     base->RequetesVisuProfils(),
                                     base->RequetesVisuProfesseur(),
                                     base->RequetesVisuClasse(),
                                     base->RequetesVisuEtiquetteCours(),
                                     base->RequetesVisuPrecisionDroit(),
                                     base->RequetesVisuPublicationSurInternet(),
                                     base->RequetesVisuPunition(),
                                     base->RequetesVisuQuestionnaire(),
                                     base->RequetesVisuRegimes(),
                                     base->RequetesVisuRencontre(),
                                     base->RequetesVisuResponsable(),
                                     base->RequetesVisuRelationEleveResponsable(),
                                     base->RequetesVisuResponsableEntreprise(),
                                     base->RequetesVisuRessource(),
                                     base->RequetesVisuRetard(),
                                     base->RequetesVisuSanction(),
                                     base->RequetesVisuServiceNotation(),
                                     base->RequetesVisuCompetence(),
                                     base->RequetesVisuDevoir(),
                                     base->RequetesVisuEvaluation(),
                                     base->RequetesVisuInfosBrevetEleve(),
                                     base->RequetesVisuSiegeSocial(),
                                     base->RequetesVisuEntreprise(),
                                     base->RequetesVisuMaitreDeStage(),
                                     base->RequetesVisuSituation(),
                                     base->RequetesVisuStage(),
                                     base->RequetesVisuVille(),
                                     base->RequetesVisuEleve(),
                                     base->RequetesVisuConvocationVieScolaire(),
                                     base->RequetesVisuDispense(),
                                     base->RequetesVisuElementDossier(),
                                     base->RequetesVisuPassageInfirmerie(),
                                     base->RequetesVisuRessourceEx(),
                                     base->RequetesVisuTlxCours()};
    ASSERT_EQ(size_t(base->NombreRequetes()), std::size(attendus));
    for (int32_t i = 0; i < base->NombreRequetes(); ++i)
        EXPECT_EQ(base->GetRequetesFromIndex(i), attendus[i]);
    EXPECT_EQ(base->RequetesInspecteur()->Disciplines(), base->XiDiscipline());
    EXPECT_EQ(base->RequetesAgenda()->Autorisation(), base->RequetesAutorisation());
    EXPECT_EQ(base->RequetesAutorisation()->Equipes(), base->RequetesEquipePedagogique());
    EXPECT_EQ(base->RequetesActualite()->Publics(), base->XiInternetRelationActualitePublic());
    EXPECT_EQ(base->RequetesInspecteur()->Inspecteurs(), base->XiInspecteurPedagogique());
    EXPECT_EQ(base->RequetesInspecteur()->Professeurs(), base->XiProfesseur());
    EXPECT_EQ(base->RequetesInspecteur()->Relations(), base->XiRelationInspecteurDiscipline());
    EXPECT_EQ(base->RequetesSalle()->Salles(), base->XiSalle());
    EXPECT_EQ(base->RequetesSalle()->RelationsSalles(), base->XiRelationSalles());
    EXPECT_EQ(base->RequetesSite()->Sites(), base->XiSite());
    EXPECT_EQ(base->RequetesSite()->Salles(), base->XiSalle());
    EXPECT_EQ(base->RequetesStatsUtilisateurInternet()->Stats(), base->XiStatsUtilisateurInternet());
    EXPECT_EQ(base->RequetesStatsUtilisateurInternet()->Annee(), base->ParametresAnnee());
    EXPECT_EQ(base->RequetesSuppressionArticleKelvora()->Kelvora(), base->ParametresKelvora());
    EXPECT_EQ(base->RequetesSuppressionArticleKelvora()->Tables(), base.get());
    // The holders built with query objects hold the base's own.
    EXPECT_EQ(base->RequetesBrevet()->ServicesNotation(), base->RequetesServiceNotation());
    EXPECT_EQ(base->RequetesEtiquetteCours()->Substituts(), base->RequetesSubstituts());
    EXPECT_EQ(base->RequetesEtiquetteCours()->Etiquettes(), base->XiEtiquetteCours());
    EXPECT_EQ(base->RequetesObservationProfesseurEleve()->CoursDEleve(), base->RequetesCoursDEleve());
    EXPECT_EQ(base->RequetesObservationProfesseurEleve()->Observations(), base->XiObservationProfesseurEleve());
    EXPECT_EQ(base->RequetesSousItemEleve()->SousItems(), base->XiSousItem());
    EXPECT_EQ(base->RequetesRelationElevePilierDeCompetence()->PaliersPiliers(),
              base->XiRelationPalierPilierDeCompetence());

    TBaseXiTlx vide(0); // its creation steps not run
    EXPECT_THROW(TCreateursBrv::RequetesInspecteur(vide), EInvalidOperation);
    EXPECT_THROW(TCreateursBrv::RequetesSalle(vide), EInvalidOperation);
    EXPECT_THROW(TCreateursBrv::RequetesSuppressionArticleKelvora(vide), EInvalidOperation);
}

// Each holder keeps, in its constructor's order, what its entry gives it: the base's tables,
// settings blocks and the query objects made before it.
TEST(SchemaBrv, EachHolderQueryObjectKeepsWhatItsEntryGivesIt) {
    std::unique_ptr<TBaseXiTlx> base = TBaseXi::Creer<TBaseXiTlx>(0);
    const TBaseXiTlx& b = *base;
    const struct {
        const char* Nom;
        std::vector<const void*> Tenus, Attendus;
    } detenteurs[] = {
        {"Matiere",
         {b.RequetesMatiere()->Matieres(), b.RequetesMatiere()->SousMatieres(), b.RequetesMatiere()->Services(),
          b.RequetesMatiere()->Cours(), b.RequetesMatiere()->RelationsMatiereEleve(),
          b.RequetesMatiere()->Historique(), b.RequetesMatiere()->Evaluations(),
          b.RequetesMatiere()->EvaluationsHistorique()},
         {b.XiMatiere(), b.XiSousMatiere(), b.XiService(), b.XiCours(), b.XiRelationMatiereEleve(), b.XiHistorique(),
          b.XiEvaluation(), b.XiEvaluationHistorique()}},
        {"Message",
         {b.RequetesMessage()->FichiersExternes(), b.RequetesMessage()->LettresTypes(),
          b.RequetesMessage()->LettresEnvoyees(), b.RequetesMessage()->SMSTypes()},
         {b.XiFichierExterne(), b.XiLettreType(), b.XiLettreEnvoyee(), b.XiSMSType()}},
        {"Niveau",
         {b.RequetesNiveau()->Classes(), b.RequetesNiveau()->Groupes(), b.RequetesNiveau()->MEF(),
          b.RequetesNiveau()->Niveaux(), b.RequetesNiveau()->RelationsCoursRessource(),
          b.RequetesNiveau()->Historique(), b.RequetesNiveau()->RequetesGroupe()},
         {b.XiClasse(), b.XiGroupe(), b.XiMEF(), b.XiNiveau(), b.XiRelationCoursRessource(), b.XiHistorique(),
          b.RequetesGroupe()}},
        {"Orientation",
         {b.RequetesOrientation()->OrientationsEleve(), b.RequetesOrientation()->RequetesEleve()},
         {b.XiOrientationEleve(), b.RequetesEleve()}},
        {"Pays",
         {b.RequetesPays()->Pays(), b.RequetesPays()->Eleves(), b.RequetesPays()->ElevesGEP(),
          b.RequetesPays()->Responsables(), b.RequetesPays()->Professeurs()},
         {b.XiPays(), b.XiEleve(), b.XiEleveGEP(), b.XiResponsable(), b.XiProfesseur()}},
        {"PeriodeNotation",
         {b.RequetesPeriodeNotation()->PeriodesNotation(), b.RequetesPeriodeNotation()->SessionsConseil()},
         {b.XiPeriodeNotation(), b.XiSessionConseil()}},
        {"Personnel",
         {b.RequetesPersonnel()->RequetesGroupe(), b.RequetesPersonnel()->Classes(), b.RequetesPersonnel()->Groupes(),
          b.RequetesPersonnel()->RelationsPersonnelRessource()},
         {b.RequetesGroupe(), b.XiClasse(), b.XiGroupe(), b.XiRelationPersonnelRessource()}},
        {"Profession",
         {b.RequetesProfession()->Professions(), b.RequetesProfession()->Responsables(),
          b.RequetesProfession()->ResponsablesGEP()},
         {b.XiProfession(), b.XiResponsable(), b.XiResponsableGEP()}},
        {"Questionnaire",
         {b.RequetesQuestionnaire()->CahiersDeTexte(), b.RequetesQuestionnaire()->Questionnaires()},
         {b.XiCahierDeTexte(), b.XiQuestionnaire()}},
        {"ModificationRessource",
         {b.RequetesModificationRessource()->Modifications(),
          b.RequetesModificationRessource()->RelationsRessourceEleve(),
          b.RequetesModificationRessource()->RequetesRessource()},
         {b.XiModificationRessource(), b.XiRelationRessourceEleve(), b.RequetesRessource()}},
        {"SessionDeStage",
         {b.RequetesSessionDeStage()->Sessions(), b.RequetesSessionDeStage()->DatesSession(),
          b.RequetesSessionDeStage()->Annee()},
         {b.XiSessionDeStage(), b.XiDatesSession(), b.ParametresAnnee()}},
        {"StatutEleve",
         {b.RequetesStatutEleve()->Eleves(), b.RequetesStatutEleve()->Statuts()},
         {b.XiEleve(), b.XiStatutEleve()}},
    };
    for (const auto& d : detenteurs) {
        SCOPED_TRACE(d.Nom);
        EXPECT_EQ(d.Tenus, d.Attendus);
        for (const void* p : d.Attendus) EXPECT_NE(p, nullptr);
    }

    // A holder made before what it receives is refused.
    TBaseXiTlx vide(0);
    EXPECT_THROW(TCreateursBrv::RequetesNiveau(vide), EInvalidOperation);
    EXPECT_THROW(TCreateursBrv::RequetesJourFerie(vide), EInvalidOperation);
    EXPECT_THROW(TCreateursBrv::RequetesQuestionnaire(vide), EInvalidOperation);
}

TEST(SchemaBrv, AnObjectCannotBeCreatedBeforeWhatItReceives) {
    TBaseXiTlx base(0); // its creation steps not run
    EXPECT_THROW(TCreateursBrv::ParametresAnnee(base), EInvalidOperation);
    EXPECT_THROW(TCreateursBrv::ParametresCalculateur(base), EInvalidOperation);
    EXPECT_THROW(TCreateursBrv::XiCopieUtilisateur(base), EInvalidOperation);
    EXPECT_THROW(TCreateursBrv::XiVille(base), EInvalidOperation);
    EXPECT_THROW(TCreateursBrv::XiCoordonnees(base), EInvalidOperation);
    EXPECT_THROW(TCreateursBrv::XiSalle(base), EInvalidOperation);
    EXPECT_THROW(TCreateursBrv::XiRelationSalles(base), EInvalidOperation);
    EXPECT_THROW(TCreateursBrv::XiContraintesProfesseur(base), EInvalidOperation);
    EXPECT_THROW(TCreateursBrv::XiInspecteurPedagogique(base), EInvalidOperation);
    EXPECT_THROW(TCreateursBrv::XiPrecisionDroit(base), EInvalidOperation);
    EXPECT_THROW(TCreateursBrv::XiRelationInspecteurDiscipline(base), EInvalidOperation);
    EXPECT_THROW(TCreateursBrv::XiMetaMatiere(base), EInvalidOperation);
    EXPECT_THROW(TCreateursBrv::XiMatiere(base), EInvalidOperation);
    EXPECT_THROW(TCreateursBrv::XiSousMatiere(base), EInvalidOperation);
    EXPECT_THROW(TCreateursBrv::XiProfesseur(base), EInvalidOperation);
    EXPECT_THROW(TCreateursBrv::XiEtablissementBase(base), EInvalidOperation);
    EXPECT_THROW(TCreateursBrv::XiClasse(base), EInvalidOperation);
    EXPECT_THROW(TCreateursBrv::XiPartieDeClasse(base), EInvalidOperation);
    EXPECT_THROW(TCreateursBrv::XiEleveGEP(base), EInvalidOperation);
    EXPECT_THROW(TCreateursBrv::XiModalite(base), EInvalidOperation);
    EXPECT_THROW(TCreateursBrv::XiRelationProfMatiere(base), EInvalidOperation);
    EXPECT_THROW(TCreateursBrv::XiAbsenceFormatGEP(base), EInvalidOperation);
    std::unique_ptr<TParametresBase> grille(TCreateursBrv::ParametresGrille(base));
    std::unique_ptr<TParametresBase> annee(TCreateursBrv::ParametresAnnee(base));
    EXPECT_EQ(static_cast<TParametresBase*>(base.ParametresAnnee()), annee.get());
    std::unique_ptr<TParametresBase> calculateur(TCreateursBrv::ParametresCalculateur(base));
    std::unique_ptr<TXiClientServeur_> groupes(TCreateursBrv::XiCopieGroupeUtilisateur(base));
    std::unique_ptr<TXiClientServeur_> utilisateurs(TCreateursBrv::XiCopieUtilisateur(base));
    EXPECT_EQ(static_cast<TXiClientServeur_*>(base.XiCopieUtilisateur()), utilisateurs.get());
}

TEST(SchemaBrv, TheBuiltGenreEntriesNameTheirOwnValues) {
    int32_t construites = 0;
    for (const TEntreeGenre& e : SchemaGenresBrv()) {
        if (!e.Type) continue;
        ++construites;
        SCOPED_TRACE(ToUtf8(e.Valeur));
        EXPECT_EQ(String(e.Type->Name), e.Enumeration);
        EXPECT_EQ(GetEnumName(e.Type, e.Ordinal), e.Valeur);
    }
    EXPECT_GT(construites, 0);
}

TEST(SchemaBrv, AGenreIsDeclaredWhenItsEnumerationIsBuiltAndItsTableHeld) {
    std::unique_ptr<TBaseXiTlx> base = TBaseXi::Creer<TBaseXiTlx>(0);
    // The schema's own entries: teachers, groups, classes and class parts are resources of the
    // base.
    EXPECT_EQ(base->GetTableRessource(Professeur), base->XiProfesseur());
    EXPECT_EQ(base->GetTableRessource(Classe), base->XiClasse());
    EXPECT_EQ(base->GetTableRessource(PartieDivision), base->XiPartieDeClasse());
    EXPECT_EQ(base->GetTableRessource(Groupe), base->XiGroupe());
    EXPECT_EQ(base->GetTableArticleDispo(GA_Classe), base->XiClasse());
    EXPECT_EQ(base->AssocGenre()->TableDuGenre(TypeInfo<TypeGenreGenerationAutomatiquePartie>(), GAPMatiere),
              base->XiMatiere());
    EXPECT_EQ(base->AssocGenre()->TableDuGenre(TypeInfo<TypeGenreRelationRessourceGEP>(), tgr_ClassePartie),
              base->XiDivisionGEP());
    EXPECT_EQ(base->AssocGenre()->TableDuGenre(TypeInfo<TypeGenreRelationRessourceGEP>(), tgr_GroupeComposante),
              base->XiGroupeGEP());

    const TEntreeGenre entrees[] = {
        {u"TypeGenreRessource", u"Groupe", u"TXiEntete", TypeInfo<TypeGenreRessource>(), Groupe},
        {u"TypeGenreRessource", u"Salle", u"TXiInexistante", TypeInfo<TypeGenreRessource>(), Salle},
        {u"TypeGenreArticleDispo", u"GA_Cours", u"TXiInformationBase", TypeInfo<TypeGenreArticleDispo>(),
         GA_Cours},
        {u"TypeGenreFamille", u"FAM_Cours", u"TXiInformationBase"},
    };
    DeclarerGenres(*base, entrees);
    EXPECT_EQ(base->GetTableRessource(Groupe), base->XiEntete());
    EXPECT_EQ(base->GetTableRessource(Salle), base->XiSalle()); // no such table: left as it was
    EXPECT_EQ(base->GetTableArticleDispo(GA_Cours), base->XiInformationBase());
}

TEST(SchemaBrv, SettingsStartAndAreResetWithTheirDefaults) {
    std::unique_ptr<TBaseXiTlx> base = TBaseXi::Creer<TBaseXiTlx>(0);
    TParametresGrille* grille = base->ParametresGrille();
    const uint32_t places = grille->PlacesParSequence();
    EXPECT_GT(places, 0u);
    grille->SetPlacesParSequence(places + 1);
    TypeMotDePasseChiffre motDePasse;
    motDePasse.DeChaine(u"consultation");
    base->ParametresMonoposte()->SetMotDePasse(motDePasse, 1);
    base->ParametresBrevet()->SetMasquerMatiereHistoireDesArts(!base->ParametresBrevet()->Valeurs().MasquerMatiereHistoireDesArts);
    base->ParametresCalculateur()->SetViolationsActives(!base->ParametresCalculateur()->Valeurs().ViolationsActives);
    base->ParametresImportTexte()->SetPonderationsEnSoixantiemes(true);

    // Every block as a new base has it.
    std::unique_ptr<TBaseXiTlx> neuve = TBaseXi::Creer<TBaseXiTlx>(0);
    auto commeNeuve = [&] {
        std::vector<std::string> differents;
        for (int32_t i = 0; i < base->NombreParametresBase(); ++i) {
            auto* bloc = static_cast<TParametresBrv*>(base->GetParametresBaseFromIndex(i));
            if (!bloc->MemesValeurs(*static_cast<TParametresBrv*>(neuve->GetParametresBaseFromIndex(i))))
                differents.push_back(ToUtf8(bloc->ClassType()->Name));
        }
        return differents;
    };
    EXPECT_EQ(commeNeuve(), (std::vector<std::string>{"TParametresBrevet", "TParametresGrille",
                                                      "TParametresCalculateur", "TParametresMonoposte",
                                                      "TParametresImportTexte"}));
    base->ApresVidage();
    EXPECT_EQ(commeNeuve(), std::vector<std::string>{});
    EXPECT_EQ(grille->PlacesParSequence(), places);
    EXPECT_TRUE(base->ParametresMonoposte()->MotDePasse(1).FValeurChiffree.empty());

    // Every table purged of orphans is built: the addresses, the logins, the constraint sets, the
    // lesson contents and the works to do.
    std::vector<TClass> orphelines{ClassOf<TXiEntete>()};
    base->ClassesTablesOrphelines(orphelines);
    EXPECT_EQ(orphelines, (std::vector<TClass>{ClassOf<TXiCoordonnees>(), ClassOf<TXiAuthentifiant>(),
                                               ClassOf<TXiContraintesProfesseur>(), ClassOf<TXiContraintesClasse>(),
                                               ClassOf<TXiContenuDeCours>(), ClassOf<TXiTravailAFaire>()}));
}

// The purge depends on every table that references what it purges: each one the base holds is
// on the list, and the list names nothing else; those it names that the base lacks are entries
// of the schema not built yet.
TEST(SchemaBrv, ThePurgeKnowsEveryTableThatReferencesWhatItPurges) {
    std::unique_ptr<TBaseXiTlx> base = TBaseXi::Creer<TBaseXiTlx>(0);
    std::vector<String> purgees(SchemaTablesAPurgerBrv().begin(), SchemaTablesAPurgerBrv().end());
    purgees.push_back(u"TXiDossierMedical");
    std::set<std::pair<std::string, std::string>> trouvees;
    for (const String& nom : purgees) {
        TXiClientServeur_* table = TableDeNomClasse(*base, nom);
        ASSERT_TRUE(table) << ToUtf8(nom);
        for (const TReferencement* r : table->ReferencementsEntrants()) {
            const String referencante = r->Owner()->ClassType()->Name;
            // The items of a medical record go with it.
            if (nom == u"TXiDossierMedical" && referencante == u"TXiRelationDossierInfoMedical") continue;
            trouvees.insert({ToUtf8(nom), ToUtf8(referencante)});
        }
    }
    std::set<std::pair<std::string, std::string>> listees;
    std::vector<String> manquantes;
    for (const TReferenceAPurger& r : SchemaReferencesAPurgerBrv()) {
        if (TableDeNomClasse(*base, r.Referencante))
            listees.insert({ToUtf8(r.Table), ToUtf8(r.Referencante)});
        else if (std::find(manquantes.begin(), manquantes.end(), r.Referencante) == manquantes.end())
            manquantes.push_back(r.Referencante);
    }
    EXPECT_EQ(listees, trouvees);
    EXPECT_EQ(base->ReferencesAPurgerManquantes(), manquantes);
    for (const String& nom : manquantes) {
        SCOPED_TRACE(ToUtf8(nom));
        const auto entrees = SchemaTablesBrv();
        const auto entree = std::find_if(entrees.begin(), entrees.end(),
                                         [&](const TEntreeTable& e) { return nom == e.Classe; });
        ASSERT_NE(entree, entrees.end());
        EXPECT_EQ(CreationTableBrv(*entree), nullptr);
    }
}

} // namespace
