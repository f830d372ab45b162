#pragma once
// The creations of the schema's entries (SchemaBrv.h): each builds one object from the
// objects of the base it receives, keeps it in the base's field and returns it. They are
// defined by area, beside the headers of the classes they build, so that no file includes
// the whole schema.

#include "queries/schema/BaseXiBrv.h"

struct TCreateursBrv {
    // Settings blocks (CreationParametres.cpp).
    static TParametresBase* ParametresAbsenceEleve(TBaseXiBrv& B);
    static TParametresBase* ParametresBrevet(TBaseXiBrv& B);
    static TParametresBase* ParametresContact(TBaseXiBrv& B);
    static TParametresBase* ParametresDEP(TBaseXiBrv& B);
    static TParametresBase* ParametresExportNotanet(TBaseXiBrv& B);
    static TParametresBase* ParametresGEP(TBaseXiBrv& B);
    static TParametresBase* ParametresGrille(TBaseXiBrv& B);
    static TParametresBase* ParametresAnnee(TBaseXiBrv& B);
    static TParametresBase* ParametresCalculateur(TBaseXiBrv& B);
    static TParametresBase* ParametresConfiguration(TBaseXiBrv& B);
    static TParametresBase* ParametresIdentite(TBaseXiBrv& B);
    static TParametresBase* ParametresImpression(TBaseXiBrv& B);
    static TParametresBase* ParametresImportTexte(TBaseXiBrv& B);
    static TParametresBase* ParametresLibelle(TBaseXiBrv& B);
    static TParametresBase* ParametresMonoposte(TBaseXiBrv& B);
    static TParametresBase* ParametresNotation(TBaseXiBrv& B);
    static TParametresBase* ParametresPrevisionnel(TBaseXiBrv& B);
    static TParametresBase* ParametresKelvora(TBaseXiBrv& B);
    static TParametresBase* ParametresPropriete(TBaseXiBrv& B);
    static TParametresBase* ParametresRessources(TBaseXiBrv& B);
    static TParametresBase* ParametresSite(TBaseXiBrv& B);
    static TParametresBase* ParametresStatistiques(TBaseXiBrv& B);
    static TParametresBase* ParametresTachesAuto(TBaseXiBrv& B);

    // Tables of the establishment and the establishments (CreationEtablissement.cpp).
    static TXiClientServeur_* XiEntete(TBaseXiBrv& B);
    static TXiClientServeur_* XiEtablissement(TBaseXiBrv& B);
    static TXiClientServeur_* XiEtablissementBase(TBaseXiBrv& B);
    static TXiClientServeur_* XiFichierExterne(TBaseXiBrv& B);
    static TXiClientServeur_* XiGenreEtablissement(TBaseXiBrv& B);
    static TXiClientServeur_* XiZone(TBaseXiBrv& B);

    // Tables of school life: absences, lateness, punishments, sanctions, observations, summonses
    // with their follow-up, exemptions, pupil files with their elements and the reference lists of
    // pupil files (CreationSuiviEleves.cpp).
    static TXiClientServeur_* XiAbsenceEleve(TBaseXiBrv& B);
    static TXiClientServeur_* XiActeurDossier(TBaseXiBrv& B);
    static TXiClientServeur_* XiConvocationVieScolaire(TBaseXiBrv& B);
    static TXiClientServeur_* XiConvocationVieScolaireEvenement(TBaseXiBrv& B);
    static TXiClientServeur_* XiDispense(TBaseXiBrv& B);
    static TXiClientServeur_* XiDossier(TBaseXiBrv& B);
    static TXiClientServeur_* XiElementDossier(TBaseXiBrv& B);
    static TXiClientServeur_* XiLieuDossier(TBaseXiBrv& B);
    static TXiClientServeur_* XiMotifAbsenceEleve(TBaseXiBrv& B);
    static TXiClientServeur_* XiMotifRetard(TBaseXiBrv& B);
    static TXiClientServeur_* XiNaturePunition(TBaseXiBrv& B);
    static TXiClientServeur_* XiNatureSanction(TBaseXiBrv& B);
    static TXiClientServeur_* XiObjetDossier(TBaseXiBrv& B);
    static TXiClientServeur_* XiObservation(TBaseXiBrv& B);
    static TXiClientServeur_* XiObservationProfesseurEleve(TBaseXiBrv& B);
    static TXiClientServeur_* XiProgrammationPunition(TBaseXiBrv& B);
    static TXiClientServeur_* XiPunition(TBaseXiBrv& B);
    static TXiClientServeur_* XiRelationSanctionSanctionsPrecedentes(TBaseXiBrv& B);
    static TXiClientServeur_* XiReportPunition(TBaseXiBrv& B);
    static TXiClientServeur_* XiRetard(TBaseXiBrv& B);
    static TXiClientServeur_* XiSanction(TBaseXiBrv& B);
    static TXiClientServeur_* XiStructureAccueil(TBaseXiBrv& B);
    static TXiClientServeur_* XiSuiviAbsenceRetard(TBaseXiBrv& B);

    // Teachers and their lists (CreationProfesseurs.cpp).
    static TXiClientServeur_* XiFonctionProf(TBaseXiBrv& B);
    static TXiClientServeur_* XiGrade(TBaseXiBrv& B);
    static TXiClientServeur_* XiProfesseur(TBaseXiBrv& B);
    static TXiClientServeur_* XiStatut(TBaseXiBrv& B);

    // Mirrors of the national administration's data (CreationMiroirs.cpp).
    static TXiClientServeur_* XiDisciplineGEP(TBaseXiBrv& B);
    static TXiClientServeur_* XiDivisionGEP(TBaseXiBrv& B);
    static TXiClientServeur_* XiEleveGEP(TBaseXiBrv& B);
    static TXiClientServeur_* XiGroupeGEP(TBaseXiBrv& B);
    static TXiClientServeur_* XiMatiereGEP(TBaseXiBrv& B);
    static TXiClientServeur_* XiMEFGEP(TBaseXiBrv& B);
    static TXiClientServeur_* XiMEFStat4GEP(TBaseXiBrv& B);
    static TXiClientServeur_* XiModaliteGEP(TBaseXiBrv& B);
    static TXiClientServeur_* XiProfesseurGEP(TBaseXiBrv& B);
    static TXiClientServeur_* XiRelationGroupeDivisionGEP(TBaseXiBrv& B);
    static TXiClientServeur_* XiRelationGroupeEleveGEP(TBaseXiBrv& B);
    static TXiClientServeur_* XiResponsableGEP(TBaseXiBrv& B);

    // The reference lists of pupils and families (CreationListesEleves.cpp).
    static TXiClientServeur_* XiLienParente(TBaseXiBrv& B);
    static TXiClientServeur_* XiMotifDeSortie(TBaseXiBrv& B);
    static TXiClientServeur_* XiMutuelle(TBaseXiBrv& B);
    static TXiClientServeur_* XiProfession(TBaseXiBrv& B);
    static TXiClientServeur_* XiProvenance(TBaseXiBrv& B);
    static TXiClientServeur_* XiRaisonNonCotisationMutuelle(TBaseXiBrv& B);
    static TXiClientServeur_* XiRegimeEleve(TBaseXiBrv& B);
    static TXiClientServeur_* XiRegimeSortie(TBaseXiBrv& B);
    static TXiClientServeur_* XiSituation(TBaseXiBrv& B);
    static TXiClientServeur_* XiStatutEleve(TBaseXiBrv& B);

    // Levels, MEF, exams, classes, streams, partitions and class parts (CreationStructure.cpp).
    static TXiClientServeur_* XiClasse(TBaseXiBrv& B);
    static TXiClientServeur_* XiContraintesClasse(TBaseXiBrv& B);
    static TXiClientServeur_* XiExamenScolaire(TBaseXiBrv& B);
    static TXiClientServeur_* XiFiliere(TBaseXiBrv& B);
    static TXiClientServeur_* XiMEF(TBaseXiBrv& B);
    static TXiClientServeur_* XiNiveau(TBaseXiBrv& B);
    static TXiClientServeur_* XiPartieDeClasse(TBaseXiBrv& B);
    static TXiClientServeur_* XiPartition(TBaseXiBrv& B);
    static TXiClientServeur_* XiRelationPartiesDeClasse(TBaseXiBrv& B);

    // What courses carry: labels, modalities, weightings and tags (CreationCours.cpp).
    static TXiClientServeur_* XiEtiquetteCours(TBaseXiBrv& B);
    static TXiClientServeur_* XiLibelleCours(TBaseXiBrv& B);
    static TXiClientServeur_* XiModalite(TBaseXiBrv& B);
    static TXiClientServeur_* XiPonderation(TBaseXiBrv& B);

    // Courses, their links, cancellations, substitutions and availabilities (CreationCours.cpp).
    static TXiClientServeur_* XiAnnulationCours(TBaseXiBrv& B);
    static TXiClientServeur_* XiCours(TBaseXiBrv& B);
    static TXiClientServeur_* XiDisponibilite(TBaseXiBrv& B);
    static TXiClientServeur_* XiRelationCoursRessource(TBaseXiBrv& B);
    static TXiClientServeur_* XiRelationCoursSubstitut(TBaseXiBrv& B);
    static TXiClientServeur_* XiSimulation(TBaseXiBrv& B);

    // Pupils, groups, memberships and guardians (CreationEleves.cpp).
    static TXiClientServeur_* XiEleve(TBaseXiBrv& B);
    static TXiClientServeur_* XiGroupe(TBaseXiBrv& B);
    static TXiClientServeur_* XiModificationRessource(TBaseXiBrv& B);
    static TXiClientServeur_* XiRelationEleveResponsable(TBaseXiBrv& B);
    static TXiClientServeur_* XiRelationGroupeComposante(TBaseXiBrv& B);
    static TXiClientServeur_* XiRelationMatiereEleve(TBaseXiBrv& B);
    static TXiClientServeur_* XiRelationRessourceEleve(TBaseXiBrv& B);
    static TXiClientServeur_* XiResponsable(TBaseXiBrv& B);

    // Absences of resources and public holidays (CreationAbsences.cpp).
    static TXiClientServeur_* XiAbsenceRessource(TBaseXiBrv& B);
    static TXiClientServeur_* XiJourFerie(TBaseXiBrv& B);
    static TXiClientServeur_* XiMotifAbsenceRessource(TBaseXiBrv& B);
    static TXiClientServeur_* XiRelationAbsenceRessourceProf(TBaseXiBrv& B);

    // Staff and teaching services (CreationPersonnel.cpp).
    static TXiClientServeur_* XiFonctionPersonnel(TBaseXiBrv& B);
    static TXiClientServeur_* XiHorsEquipePedagogiqueRestreinte(TBaseXiBrv& B);
    static TXiClientServeur_* XiPersonnel(TBaseXiBrv& B);
    static TXiClientServeur_* XiRelationPersonnelRessource(TBaseXiBrv& B);
    static TXiClientServeur_* XiService(TBaseXiBrv& B);

    // Tables of the people who connect (CreationPersonnes.cpp).
    static TXiClientServeur_* XiAuthentifiant(TBaseXiBrv& B);
    static TXiClientServeur_* XiCopieGroupeUtilisateur(TBaseXiBrv& B);
    static TXiClientServeur_* XiCopieUtilisateur(TBaseXiBrv& B);
    static TXiClientServeur_* XiStatsUtilisateurInternet(TBaseXiBrv& B);

    // Authorisation profiles, rights precisions and inspectors (CreationProfils.cpp).
    static TXiClientServeur_* XiAutorisationPersonnel(TBaseXiBrv& B);
    static TXiClientServeur_* XiAutorisationProfesseur(TBaseXiBrv& B);
    static TXiClientServeur_* XiInspecteurPedagogique(TBaseXiBrv& B);
    static TXiClientServeur_* XiPrecisionDroit(TBaseXiBrv& B);
    static TXiClientServeur_* XiRelationInspecteurDiscipline(TBaseXiBrv& B);

    // Places, addresses and small reference lists (CreationReferences.cpp).
    static TXiClientServeur_* XiCivilite(TBaseXiBrv& B);
    static TXiClientServeur_* XiCompagnieAssurance(TBaseXiBrv& B);
    static TXiClientServeur_* XiContrat(TBaseXiBrv& B);
    static TXiClientServeur_* XiDepartement(TBaseXiBrv& B);
    static TXiClientServeur_* XiDiscipline(TBaseXiBrv& B);
    static TXiClientServeur_* XiModaliteAffectation(TBaseXiBrv& B);
    static TXiClientServeur_* XiModaliteService(TBaseXiBrv& B);
    static TXiClientServeur_* XiPays(TBaseXiBrv& B);
    static TXiClientServeur_* XiVille(TBaseXiBrv& B);
    static TXiClientServeur_* XiCoordonnees(TBaseXiBrv& B);
    static TXiClientServeur_* XiCoordonneesMemoire(TBaseXiBrv& B);

    // Tables of rooms, sites and teacher constraints (CreationSalles.cpp).
    static TXiClientServeur_* XiContraintesProfesseur(TBaseXiBrv& B);
    static TXiClientServeur_* XiNatureSupport(TBaseXiBrv& B);
    static TXiClientServeur_* XiRelationSalles(TBaseXiBrv& B);
    static TXiClientServeur_* XiSalle(TBaseXiBrv& B);
    static TXiClientServeur_* XiSite(TBaseXiBrv& B);

    // Alternations and calendars (CreationCalendriers.cpp).
    static TXiClientServeur_* XiAlternance(TBaseXiBrv& B);
    static TXiClientServeur_* XiCalendrier(TBaseXiBrv& B);
    static TXiClientServeur_* XiPeriodeCalendrier(TBaseXiBrv& B);
    static TXiClientServeur_* XiRelationAlternancePeriodeCalendrierCalendrier(TBaseXiBrv& B);

    // Subjects, subject groups and competence pillars (CreationMatieres.cpp).
    static TXiClientServeur_* XiMatiere(TBaseXiBrv& B);
    static TXiClientServeur_* XiMetaMatiere(TBaseXiBrv& B);
    static TXiClientServeur_* XiPilierDeCompetence(TBaseXiBrv& B);
    static TXiClientServeur_* XiSousMatiere(TBaseXiBrv& B);
    static TXiClientServeur_* XiSurMatiere(TBaseXiBrv& B);

    // Next year's forecast: forecast classes, alignments, teacher slots, subject-MEF
    // relations, forecast services and courses, structures (CreationPrevision.cpp).
    static TXiClientServeur_* XiAlignementMatierePrevisionnel(TBaseXiBrv& B);
    static TXiClientServeur_* XiAlignementPrevisionnel(TBaseXiBrv& B);
    static TXiClientServeur_* XiClassePrev(TBaseXiBrv& B);
    static TXiClientServeur_* XiCoursPrevisionnel(TBaseXiBrv& B);
    static TXiClientServeur_* XiProfesseurPrevisionnel(TBaseXiBrv& B);
    static TXiClientServeur_* XiRelationClassePrevMEF(TBaseXiBrv& B);
    static TXiClientServeur_* XiRelationMatiereMEF(TBaseXiBrv& B);
    static TXiClientServeur_* XiRelationProfesseurPrevisionnel(TBaseXiBrv& B);
    static TXiClientServeur_* XiRelationRelationsMatiereMEF(TBaseXiBrv& B);
    static TXiClientServeur_* XiRelationServicePrevisionnelMatiereMEF(TBaseXiBrv& B);
    static TXiClientServeur_* XiRelationStructureMatiereMEF(TBaseXiBrv& B);
    static TXiClientServeur_* XiRelationStructureServiceClassePrev(TBaseXiBrv& B);
    static TXiClientServeur_* XiServicePrevisionnel(TBaseXiBrv& B);
    static TXiClientServeur_* XiStructureClassePrev(TBaseXiBrv& B);
    static TXiClientServeur_* XiStructurePRV(TBaseXiBrv& B);

    // Precisions entered on course-resource links and the administration's services with their
    // courses (CreationLiensCours.cpp).
    static TXiClientServeur_* XiRelationCoursServiceGEP(TBaseXiBrv& B);
    static TXiClientServeur_* XiSaisiePrecision(TBaseXiBrv& B);
    static TXiClientServeur_* XiServiceGEP(TBaseXiBrv& B);

    // Remaining tables (CreationDivers.cpp).
    static TXiClientServeur_* XiInformationBase(TBaseXiBrv& B);
    static TXiClientServeur_* XiRapportDImport(TBaseXiBrv& B);

    // Sequences and absence slots, exchange records, activities outside teaching and
    // teacher-side bases (CreationSequencesEtEchanges.cpp).
    static TXiClientServeur_* XiAbsenceFormatGEP(TBaseXiBrv& B);
    static TXiClientServeur_* XiAHE(TBaseXiBrv& B);
    static TXiClientServeur_* XiAnneePrecedente(TBaseXiBrv& B);
    static TXiClientServeur_* XiBasesProfesseurs(TBaseXiBrv& B);
    static TXiClientServeur_* XiCorrespondance(TBaseXiBrv& B);
    static TXiClientServeur_* XiSequence(TBaseXiBrv& B);
    static TXiClientServeur_* XiSequenceAbsence(TBaseXiBrv& B);
    static TXiClientServeur_* XiSequenceGrille(TBaseXiBrv& B);
    static TXiClientServeur_* XiSourceImportAuto(TBaseXiBrv& B);

    // Teacher links, sub-item links, observation links and pupils' period rows
    // (CreationLiensProfesseurs.cpp).
    static TXiClientServeur_* XiRelationObservationProfesseur(TBaseXiBrv& B);
    static TXiClientServeur_* XiRelationPeriodeNotationEleve(TBaseXiBrv& B);
    static TXiClientServeur_* XiRelationProfAHE(TBaseXiBrv& B);
    static TXiClientServeur_* XiRelationProfesseurProfesseurGEP(TBaseXiBrv& B);
    static TXiClientServeur_* XiRelationProfMatiere(TBaseXiBrv& B);
    static TXiClientServeur_* XiRelationProfNiveau(TBaseXiBrv& B);
    static TXiClientServeur_* XiRelationProfPoleDisciplinaire(TBaseXiBrv& B);
    static TXiClientServeur_* XiRelationProfsIncompatibles(TBaseXiBrv& B);
    static TXiClientServeur_* XiRelationRemplacantMatiere(TBaseXiBrv& B);
    static TXiClientServeur_* XiRelationSousItemNiveau(TBaseXiBrv& B);
    static TXiClientServeur_* XiRelationSousItemNiveauPersonnel(TBaseXiBrv& B);
    static TXiClientServeur_* XiRelationSousItemNiveauProfesseur(TBaseXiBrv& B);

    // The history of past years and its lists (CreationHistorique.cpp).
    static TXiClientServeur_* XiClasseHistorique(TBaseXiBrv& B);
    static TXiClientServeur_* XiEleveHistorique(TBaseXiBrv& B);
    static TXiClientServeur_* XiHistorique(TBaseXiBrv& B);
    static TXiClientServeur_* XiPersonnelHistorique(TBaseXiBrv& B);
    static TXiClientServeur_* XiProfesseurHistorique(TBaseXiBrv& B);

    // Tables of school life: letter and SMS templates, letters sent, communications, health,
    // meals and boarding (CreationCourriersEtSante.cpp).
    static TXiClientServeur_* XiAbsenceInternat(TBaseXiBrv& B);
    static TXiClientServeur_* XiAbsenceRepas(TBaseXiBrv& B);
    static TXiClientServeur_* XiActeMedical(TBaseXiBrv& B);
    static TXiClientServeur_* XiCommunication(TBaseXiBrv& B);
    static TXiClientServeur_* XiControleDemiPension(TBaseXiBrv& B);
    static TXiClientServeur_* XiDossierMedical(TBaseXiBrv& B);
    static TXiClientServeur_* XiInfoMedicale(TBaseXiBrv& B);
    static TXiClientServeur_* XiLettreEnvoyee(TBaseXiBrv& B);
    static TXiClientServeur_* XiLettreType(TBaseXiBrv& B);
    static TXiClientServeur_* XiMedia(TBaseXiBrv& B);
    static TXiClientServeur_* XiPassageInfirmerie(TBaseXiBrv& B);
    static TXiClientServeur_* XiRelationActeMedicalPassageInfirmerie(TBaseXiBrv& B);
    static TXiClientServeur_* XiRelationDossierInfoMedical(TBaseXiBrv& B);
    static TXiClientServeur_* XiRelationSymptomeMedicalPassageInfirmerie(TBaseXiBrv& B);
    static TXiClientServeur_* XiSMSType(TBaseXiBrv& B);
    static TXiClientServeur_* XiSymptomeMedical(TBaseXiBrv& B);
    // Remainders of the timetable and its reference lists: subject constraints, placement
    // violations, families, course labels per week, substitution requests, teacher
    // establishments, mentions, discipline poles, first languages, optimisation preferences,
    // room-group priorities, relaxations, subject-MEF mirror links, the forecast service tree,
    // profession links and journeys (CreationRestes.cpp).
    static TXiClientServeur_* XiContrainteMatiereClasse(TBaseXiBrv& B);
    static TXiClientServeur_* XiFamille(TBaseXiBrv& B);
    static TXiClientServeur_* XiInfosDemandeRemplacement(TBaseXiBrv& B);
    static TXiClientServeur_* XiLV1(TBaseXiBrv& B);
    static TXiClientServeur_* XiMention(TBaseXiBrv& B);
    static TXiClientServeur_* XiPoleDisciplinaire(TBaseXiBrv& B);
    static TXiClientServeur_* XiPrefsOptim(TBaseXiBrv& B);
    static TXiClientServeur_* XiPrioriteRessourceGroupeDeSalles(TBaseXiBrv& B);
    static TXiClientServeur_* XiRelationAssouplissementMatiereRessource(TBaseXiBrv& B);
    static TXiClientServeur_* XiRelationCoursEtiquette(TBaseXiBrv& B);
    static TXiClientServeur_* XiRelationEtablissementLV1(TBaseXiBrv& B);
    static TXiClientServeur_* XiRelationFamille(TBaseXiBrv& B);
    static TXiClientServeur_* XiRelationMatiereMEFGEP(TBaseXiBrv& B);
    static TXiClientServeur_* XiRelationProfesseurEtablissementVS(TBaseXiBrv& B);
    static TXiClientServeur_* XiRelationProfessionSituation(TBaseXiBrv& B);
    static TXiClientServeur_* XiRelationServicesPrevisionnels(TBaseXiBrv& B);
    static TXiClientServeur_* XiRelationViolationCours(TBaseXiBrv& B);
    static TXiClientServeur_* XiSousFamille(TBaseXiBrv& B);
    static TXiClientServeur_* XiTrajetSite(TBaseXiBrv& B);
    static TXiClientServeur_* XiViolation(TBaseXiBrv& B);

    // Tables of marks: mark-sheet templates and report-card layouts, marking periods and their
    // links, assignments and marks, coefficients, subject-group links, report-card comments,
    // exam marks and class-subject weights (CreationNotes.cpp).
    static TXiClientServeur_* XiAppreciation(TBaseXiBrv& B);
    static TXiClientServeur_* XiAppreciationAnnuelle(TBaseXiBrv& B);
    static TXiClientServeur_* XiAppreciationGenerique(TBaseXiBrv& B);
    static TXiClientServeur_* XiBulletin(TBaseXiBrv& B);
    static TXiClientServeur_* XiCoefficientGeneral(TBaseXiBrv& B);
    static TXiClientServeur_* XiDevoir(TBaseXiBrv& B);
    static TXiClientServeur_* XiECTSEleve(TBaseXiBrv& B);
    static TXiClientServeur_* XiFamilleGenerique(TBaseXiBrv& B);
    static TXiClientServeur_* XiJeuCoefficient(TBaseXiBrv& B);
    static TXiClientServeur_* XiMaquetteReleve(TBaseXiBrv& B);
    static TXiClientServeur_* XiMasqueNote(TBaseXiBrv& B);
    static TXiClientServeur_* XiNoteDEleve(TBaseXiBrv& B);
    static TXiClientServeur_* XiNoteExamen(TBaseXiBrv& B);
    static TXiClientServeur_* XiPeriodeNotation(TBaseXiBrv& B);
    static TXiClientServeur_* XiRelationClasseMatiere(TBaseXiBrv& B);
    static TXiClientServeur_* XiRelationDevoirService(TBaseXiBrv& B);
    static TXiClientServeur_* XiRelationEleveJeuCoefficient(TBaseXiBrv& B);
    static TXiClientServeur_* XiRelationEleveService(TBaseXiBrv& B);
    static TXiClientServeur_* XiRelationExamenScolaireMetaMatiere(TBaseXiBrv& B);
    static TXiClientServeur_* XiRelationMetaMatiereEleve(TBaseXiBrv& B);
    static TXiClientServeur_* XiRelationNiveauMetaMatiere(TBaseXiBrv& B);
    static TXiClientServeur_* XiRelationNiveauPeriodeNotation(TBaseXiBrv& B);
    static TXiClientServeur_* XiRelationPeriodeNotationClasse(TBaseXiBrv& B);
    static TXiClientServeur_* XiRelationPeriodeNotationService(TBaseXiBrv& B);
    static TXiClientServeur_* XiRelationProfMetaMatiere(TBaseXiBrv& B);

    // The competence framework, acquisition levels and head's opinions, evaluations, pupils'
    // results and brevet information, items per level (CreationCompetences.cpp).
    static TXiClientServeur_* XiAvisChefDEtablissement(TBaseXiBrv& B);
    static TXiClientServeur_* XiCompetence(TBaseXiBrv& B);
    static TXiClientServeur_* XiElementPilierDeCompetence(TBaseXiBrv& B);
    static TXiClientServeur_* XiEvaluation(TBaseXiBrv& B);
    static TXiClientServeur_* XiEvaluationHistorique(TBaseXiBrv& B);
    static TXiClientServeur_* XiInfosBrevetEleve(TBaseXiBrv& B);
    static TXiClientServeur_* XiNiveauDAcquisition(TBaseXiBrv& B);
    static TXiClientServeur_* XiPalier(TBaseXiBrv& B);
    static TXiClientServeur_* XiRelationClassePilierDeCompetence(TBaseXiBrv& B);
    static TXiClientServeur_* XiRelationEleveCompetence(TBaseXiBrv& B);
    static TXiClientServeur_* XiRelationEleveElementPilier(TBaseXiBrv& B);
    static TXiClientServeur_* XiRelationElevePilierDeCompetence(TBaseXiBrv& B);
    static TXiClientServeur_* XiRelationEleveSousItem(TBaseXiBrv& B);
    static TXiClientServeur_* XiRelationEvaluationEleve(TBaseXiBrv& B);
    static TXiClientServeur_* XiRelationEvaluationSousItem(TBaseXiBrv& B);
    static TXiClientServeur_* XiRelationItemNiveau(TBaseXiBrv& B);
    static TXiClientServeur_* XiRelationItemNiveauPersonnel(TBaseXiBrv& B);
    static TXiClientServeur_* XiRelationItemNiveauProfesseur(TBaseXiBrv& B);
    static TXiClientServeur_* XiRelationPalierPilierDeCompetence(TBaseXiBrv& B);
    static TXiClientServeur_* XiSousItem(TBaseXiBrv& B);

    // The orientation nomenclature, templates, natures, their links and pupils' orientation items
    // (CreationOrientation.cpp).
    static TXiClientServeur_* XiModeleOrientation(TBaseXiBrv& B);
    static TXiClientServeur_* XiNature(TBaseXiBrv& B);
    static TXiClientServeur_* XiOption(TBaseXiBrv& B);
    static TXiClientServeur_* XiOrientation(TBaseXiBrv& B);
    static TXiClientServeur_* XiOrientationEleve(TBaseXiBrv& B);
    static TXiClientServeur_* XiRelationOptionEtablissement(TBaseXiBrv& B);
    static TXiClientServeur_* XiRelationOrientationEtablissement(TBaseXiBrv& B);
    static TXiClientServeur_* XiRelationOrientationNiveau(TBaseXiBrv& B);
    static TXiClientServeur_* XiRelationSpecialiteEtablissement(TBaseXiBrv& B);
    static TXiClientServeur_* XiRelationSpecialiteOption(TBaseXiBrv& B);
    static TXiClientServeur_* XiSecteurDActivite(TBaseXiBrv& B);
    static TXiClientServeur_* XiSpecialite(TBaseXiBrv& B);

    // Council sessions, their timetable, class councils, summonses and unavailabilities
    // (CreationConseils.cpp).
    static TXiClientServeur_* XiConseilDeClasse(TBaseXiBrv& B);
    static TXiClientServeur_* XiConvocationConseil(TBaseXiBrv& B);
    static TXiClientServeur_* XiCoursGenantSession(TBaseXiBrv& B);
    static TXiClientServeur_* XiHoraireSession(TBaseXiBrv& B);
    static TXiClientServeur_* XiIndisponibiliteParticipantConseil(TBaseXiBrv& B);
    static TXiClientServeur_* XiSessionConseil(TBaseXiBrv& B);

    // Parents' meeting sessions, meetings, their guardians and availabilities, and the
    // unavailabilities of class councils (CreationRencontres.cpp).
    static TXiClientServeur_* XiDisponibiliteRencontre(TBaseXiBrv& B);
    static TXiClientServeur_* XiIndisponibiliteConseil(TBaseXiBrv& B);
    static TXiClientServeur_* XiRelationClasseSessionRencontre(TBaseXiBrv& B);
    static TXiClientServeur_* XiRelationRencontreResponsable(TBaseXiBrv& B);
    static TXiClientServeur_* XiRencontre(TBaseXiBrv& B);
    static TXiClientServeur_* XiSessionRencontre(TBaseXiBrv& B);

    // The homework book, its categories, contents, works, elements, documents and visas, and
    // the progressions with their folders (CreationCahierDeTexte.cpp).
    static TXiClientServeur_* XiCahierDeTexte(TBaseXiBrv& B);
    static TXiClientServeur_* XiCategorieCahierDeTexte(TBaseXiBrv& B);
    static TXiClientServeur_* XiContenuDeCours(TBaseXiBrv& B);
    static TXiClientServeur_* XiDocumentJoint(TBaseXiBrv& B);
    static TXiClientServeur_* XiDossierProgression(TBaseXiBrv& B);
    static TXiClientServeur_* XiProgression(TBaseXiBrv& B);
    static TXiClientServeur_* XiRelationCahierDeTexteElement(TBaseXiBrv& B);
    static TXiClientServeur_* XiRelationDocumentJointTAF(TBaseXiBrv& B);
    static TXiClientServeur_* XiRelationDossierProgression(TBaseXiBrv& B);
    static TXiClientServeur_* XiRelationDossierProgressionElement(TBaseXiBrv& B);
    static TXiClientServeur_* XiRelationProgressionProfesseur(TBaseXiBrv& B);
    static TXiClientServeur_* XiRelationTravailAFaireEleve(TBaseXiBrv& B);
    static TXiClientServeur_* XiTravailAFaire(TBaseXiBrv& B);
    static TXiClientServeur_* XiVisaCahierDeTexte(TBaseXiBrv& B);

    // Web publishing: categories, lists of choices, items, events, their audiences, answers
    // and documents, establishment documents, meals and foods, the publication settings tree;
    // and the work-to-do templates (CreationWeb.cpp).
    static TXiClientServeur_* XiDocJointEtablissement(TBaseXiBrv& B);
    static TXiClientServeur_* XiInternetAliment(TBaseXiBrv& B);
    static TXiClientServeur_* XiInternetCategorie(TBaseXiBrv& B);
    static TXiClientServeur_* XiInternetEnumere(TBaseXiBrv& B);
    static TXiClientServeur_* XiInternetEvenement(TBaseXiBrv& B);
    static TXiClientServeur_* XiInternetInfosDiverses(TBaseXiBrv& B);
    static TXiClientServeur_* XiInternetListeReponse(TBaseXiBrv& B);
    static TXiClientServeur_* XiInternetRelationActualiteDocJointEtablissement(TBaseXiBrv& B);
    static TXiClientServeur_* XiInternetRelationActualitePublic(TBaseXiBrv& B);
    static TXiClientServeur_* XiInternetRelationEvenementDocJointEtablissement(TBaseXiBrv& B);
    static TXiClientServeur_* XiInternetRelationEvenementPublic(TBaseXiBrv& B);
    static TXiClientServeur_* XiInternetRelationRepasAliment(TBaseXiBrv& B);
    static TXiClientServeur_* XiInternetRepas(TBaseXiBrv& B);
    static TXiClientServeur_* XiInternetReponseQuest(TBaseXiBrv& B);
    static TXiClientServeur_* XiModeleTravailAFaire(TBaseXiBrv& B);
    static TXiClientServeur_* XiPublicationSurInternet(TBaseXiBrv& B);

    // Internship kinds, sessions, companies, tutors, internships and their links, the
    // follow-up, trades and orientation lists (CreationStages.cpp).
    static TXiClientServeur_* XiAvisOrientation(TBaseXiBrv& B);
    static TXiClientServeur_* XiCommentaireOrientation(TBaseXiBrv& B);
    static TXiClientServeur_* XiDatesSession(TBaseXiBrv& B);
    static TXiClientServeur_* XiDatesStage(TBaseXiBrv& B);
    static TXiClientServeur_* XiDomaineProfessionnel(TBaseXiBrv& B);
    static TXiClientServeur_* XiEntreprise(TBaseXiBrv& B);
    static TXiClientServeur_* XiFonctionEntreprise(TBaseXiBrv& B);
    static TXiClientServeur_* XiMaitreDeStage(TBaseXiBrv& B);
    static TXiClientServeur_* XiMetier(TBaseXiBrv& B);
    static TXiClientServeur_* XiOffreDeStage(TBaseXiBrv& B);
    static TXiClientServeur_* XiRelationEntrepriseMetier(TBaseXiBrv& B);
    static TXiClientServeur_* XiRelationSessionDeStageRessource(TBaseXiBrv& B);
    static TXiClientServeur_* XiRelationStageMaitreDeStage(TBaseXiBrv& B);
    static TXiClientServeur_* XiRelationStagePeriodeNotation(TBaseXiBrv& B);
    static TXiClientServeur_* XiRelationStageProfesseur(TBaseXiBrv& B);
    static TXiClientServeur_* XiSessionDeStage(TBaseXiBrv& B);
    static TXiClientServeur_* XiSessionDeStageHistorique(TBaseXiBrv& B);
    static TXiClientServeur_* XiSiegeSocial(TBaseXiBrv& B);
    static TXiClientServeur_* XiStage(TBaseXiBrv& B);
    static TXiClientServeur_* XiSujetDeStage(TBaseXiBrv& B);
    static TXiClientServeur_* XiSuiviStage(TBaseXiBrv& B);
    static TXiClientServeur_* XiTypeDeStage(TBaseXiBrv& B);

    // Tables of course families and memos, class simulations, week preselections, timetable
    // publications and the links of the administration's mirrors (CreationFamillesEtLiens.cpp).
    static TXiClientServeur_* XiMemoCours(TBaseXiBrv& B);
    static TXiClientServeur_* XiPreselectionSemaine(TBaseXiBrv& B);
    static TXiClientServeur_* XiPublication(TBaseXiBrv& B);
    static TXiClientServeur_* XiRelationClasseMEF(TBaseXiBrv& B);
    static TXiClientServeur_* XiRelationClasseSimulation(TBaseXiBrv& B);
    static TXiClientServeur_* XiRelationCours(TBaseXiBrv& B);
    static TXiClientServeur_* XiRelationDisciplineStructurePRV(TBaseXiBrv& B);
    static TXiClientServeur_* XiRelationDivisionMEFGEP(TBaseXiBrv& B);
    static TXiClientServeur_* XiRelationEleveGEPResponsableGEP(TBaseXiBrv& B);
    static TXiClientServeur_* XiRelationMatiereEleveGEP(TBaseXiBrv& B);
    static TXiClientServeur_* XiRelationMatiereMatiereGEP(TBaseXiBrv& B);


    // Questionnaires with their users and respondents, the subjects and rooms of parents'
    // meetings, text messages sent, signatures, web page statistics and mail templates
    // (CreationQuestionnairesEtMessagerie.cpp).
    static TXiClientServeur_* XiMailType(TBaseXiBrv& B);
    static TXiClientServeur_* XiQuestionnaire(TBaseXiBrv& B);
    static TXiClientServeur_* XiRelationQuestionnaireExploitant(TBaseXiBrv& B);
    static TXiClientServeur_* XiRelationQuestionnaireRepondant(TBaseXiBrv& B);
    static TXiClientServeur_* XiRelationRencontreMatiere(TBaseXiBrv& B);
    static TXiClientServeur_* XiRelationSessionRencontreProfSalle(TBaseXiBrv& B);
    static TXiClientServeur_* XiSignature(TBaseXiBrv& B);
    static TXiClientServeur_* XiSMSEnvoye(TBaseXiBrv& B);
    static TXiClientServeur_* XiStatsPageInternet(TBaseXiBrv& B);

    // Query objects of the calendar, the courses and the pupils' memberships
    // (CreationRequetesCalendrier.cpp).
    static TRequetesXi* RequetesAlternance(TBaseXiBrv& B);
    static TRequetesXi* RequetesCacheOccupation(TBaseXiBrv& B);
    static TRequetesXi* RequetesCours(TBaseXiBrv& B);
    static TRequetesXi* RequetesCoursDeRessource(TBaseXiBrv& B);
    static TRequetesXi* RequetesDomaines(TBaseXiBrv& B);
    static TRequetesXi* RequetesEleve(TBaseXiBrv& B);
    static TRequetesXi* RequetesGroupe(TBaseXiBrv& B);
    static TRequetesXi* RequetesPlaces(TBaseXiBrv& B);
    static TRequetesXi* RequetesRessource(TBaseXiBrv& B);

    // Query objects of the logins of persons (CreationRequetesAuthentifiant.cpp).
    static TRequetesXi* RequetesAuthentifiantEleve(TBaseXiBrv& B);
    static TRequetesXi* RequetesAuthentifiantInspecteur(TBaseXiBrv& B);
    static TRequetesXi* RequetesAuthentifiantMaitreDeStage(TBaseXiBrv& B);
    static TRequetesXi* RequetesAuthentifiantPersonnel(TBaseXiBrv& B);
    static TRequetesXi* RequetesAuthentifiantProfesseur(TBaseXiBrv& B);
    static TRequetesXi* RequetesAuthentifiantResponsable(TBaseXiBrv& B);

    // Query objects (CreationRequetes.cpp).
    static TRequetesXi* RequetesIndisponibiliteParticipantConseil(TBaseXiBrv& B);
    static TRequetesXi* RequetesInspecteur(TBaseXiBrv& B);
    static TRequetesXi* RequetesJourFerie(TBaseXiBrv& B);
    static TRequetesXi* RequetesMatiere(TBaseXiBrv& B);
    static TRequetesXi* RequetesMessage(TBaseXiBrv& B);
    static TRequetesXi* RequetesModificationRessource(TBaseXiBrv& B);
    static TRequetesXi* RequetesNiveau(TBaseXiBrv& B);
    static TRequetesXi* RequetesOrientation(TBaseXiBrv& B);
    static TRequetesXi* RequetesPays(TBaseXiBrv& B);
    static TRequetesXi* RequetesPeriodeNotation(TBaseXiBrv& B);
    static TRequetesXi* RequetesPersonnel(TBaseXiBrv& B);
    static TRequetesXi* RequetesProfession(TBaseXiBrv& B);
    static TRequetesXi* RequetesQuestionnaire(TBaseXiBrv& B);
    static TRequetesXi* RequetesSalle(TBaseXiBrv& B);
    static TRequetesXi* RequetesSessionDeStage(TBaseXiBrv& B);
    static TRequetesXi* RequetesSite(TBaseXiBrv& B);
    static TRequetesXi* RequetesStatsUtilisateurInternet(TBaseXiBrv& B);
    static TRequetesXi* RequetesStatutEleve(TBaseXiBrv& B);
    static TRequetesXi* RequetesSuppressionArticleKelvora(TBaseXiBrv& B);

    // Query objects of marks, competences, forecasts, establishments and class parts
    // (CreationRequetesNotes.cpp).
    static TRequetesXi* RequetesSconet(TBaseXiBrv& B);
    static TRequetesXi* RequetesCoefficient(TBaseXiBrv& B);
    static TRequetesXi* RequetesDevoir(TBaseXiBrv& B);
    static TRequetesXi* RequetesRelationMatiereMEF(TBaseXiBrv& B);
    static TRequetesXi* RequetesModalite(TBaseXiBrv& B);
    static TRequetesXi* RequetesPrecisionDroit(TBaseXiBrv& B);
    static TRequetesXi* RequetesSaisiePrecision(TBaseXiBrv& B);
    static TRequetesXi* RequetesPartition(TBaseXiBrv& B);
    static TRequetesXi* RequetesPartieDeClasse(TBaseXiBrv& B);
    static TRequetesXi* RequetesGAEV(TBaseXiBrv& B);
    static TRequetesXi* RequetesCalculMoyenne(TBaseXiBrv& B);

    // Query objects of school life (CreationRequetesVieScolaire.cpp).
    static TRequetesXi* RequetesAbsenceEleve(TBaseXiBrv& B);
    static TRequetesXi* RequetesAbsenceRessource(TBaseXiBrv& B);
    static TRequetesXi* RequetesActualite(TBaseXiBrv& B);
    static TRequetesXi* RequetesAgenda(TBaseXiBrv& B);
    static TRequetesXi* RequetesAnnulationsCours(TBaseXiBrv& B);
    static TRequetesXi* RequetesAutorisation(TBaseXiBrv& B);
    static TRequetesXi* RequetesBulletin(TBaseXiBrv& B);
    static TRequetesXi* RequetesConseils(TBaseXiBrv& B);
    static TRequetesXi* RequetesCoursDEleve(TBaseXiBrv& B);
    static TRequetesXi* RequetesDispense(TBaseXiBrv& B);
    static TRequetesXi* RequetesEquipePedagogique(TBaseXiBrv& B);
    static TRequetesXi* RequetesSessionsConseil(TBaseXiBrv& B);
    static TRequetesXi* RequetesStage(TBaseXiBrv& B);
    static TRequetesXi* RequetesSubstituts(TBaseXiBrv& B);

    // Query objects of marking services, competences, the homework book, course labels and
    // teachers' observations (CreationRequetesEvaluation.cpp).
    static TRequetesXi* RequetesServiceNotation(TBaseXiBrv& B);
    static TRequetesXi* RequetesNotation(TBaseXiBrv& B);
    static TRequetesXi* RequetesBrevet(TBaseXiBrv& B);
    static TRequetesXi* RequetesCompetenceEleve(TBaseXiBrv& B);
    static TRequetesXi* RequetesCompetence(TBaseXiBrv& B);
    static TRequetesXi* RequetesSousItem(TBaseXiBrv& B);
    static TRequetesXi* RequetesSousItemEleve(TBaseXiBrv& B);
    static TRequetesXi* RequetesRelationElevePilierDeCompetence(TBaseXiBrv& B);
    static TRequetesXi* RequetesCahierDeTexte(TBaseXiBrv& B);
    static TRequetesXi* RequetesEtiquetteCours(TBaseXiBrv& B);
    static TRequetesXi* RequetesObservationProfesseurEleve(TBaseXiBrv& B);

    // Availability grids, resource constraints and the query objects of discipline, infirmary and
    // meetings (CreationRequetesDisciplineEtDisponibilite.cpp).
    static TRequetesXi* RequetesCalculDisponibilite(TBaseXiBrv& B);
    static TRequetesXi* RequetesContraintes(TBaseXiBrv& B);
    static TRequetesXi* RequetesConvocationVieScolaire(TBaseXiBrv& B);
    static TRequetesXi* RequetesDisponibilite(TBaseXiBrv& B);
    static TRequetesXi* RequetesDossierMedicalEleve(TBaseXiBrv& B);
    static TRequetesXi* RequetesElementDossier(TBaseXiBrv& B);
    static TRequetesXi* RequetesPassageInfirmerie(TBaseXiBrv& B);
    static TRequetesXi* RequetesPunition(TBaseXiBrv& B);
    static TRequetesXi* RequetesRencontres(TBaseXiBrv& B);
    static TRequetesXi* RequetesRetard(TBaseXiBrv& B);
    static TRequetesXi* RequetesSanction(TBaseXiBrv& B);
    static TRequetesXi* RequetesSuiviAbsenceRetard(TBaseXiBrv& B);

    static TRequetesXi* RequetesAbsenceRepas(TBaseXiBrv& B);
    static TRequetesXi* RequetesClasse(TBaseXiBrv& B);
    static TRequetesXi* RequetesEmploiDuTemps(TBaseXiBrv& B);
    static TRequetesXi* RequetesRegimeEleve(TBaseXiBrv& B);

    // Query objects of the forecast and of establishments (CreationRequetesPrevisionEtablissement.cpp).
    static TRequetesXi* RequetesCoursPrevisionnel(TBaseXiBrv& B);
    static TRequetesXi* RequetesPrevisionnels(TBaseXiBrv& B);
    static TRequetesXi* RequetesContrat(TBaseXiBrv& B);
    static TRequetesXi* RequetesCoordonnees(TBaseXiBrv& B);
    static TRequetesXi* RequetesEtablissement(TBaseXiBrv& B);
    static TRequetesXi* RequetesEtablissementBase(TBaseXiBrv& B);
    static TRequetesXi* RequetesServiceGEP(TBaseXiBrv& B);
    static TRequetesXi* RequetesStructuresGEP(TBaseXiBrv& B);

    // Display queries of people and their reference lists (CreationRequetesVisu.cpp).
    static TRequetesXi* RequetesVisuAuthentifiant(TBaseXiBrv& B);
    static TRequetesXi* RequetesVisuAuthentifiantMaitreDeStage(TBaseXiBrv& B);
    static TRequetesXi* RequetesVisuAuthentifiantResponsable(TBaseXiBrv& B);
    static TRequetesXi* RequetesVisuCivilite(TBaseXiBrv& B);
    static TRequetesXi* RequetesVisuDepartement(TBaseXiBrv& B);
    static TRequetesXi* RequetesVisuDomaineProfessionnel(TBaseXiBrv& B);
    static TRequetesXi* RequetesVisuEleveHistorique(TBaseXiBrv& B);
    static TRequetesXi* RequetesVisuEtablissement(TBaseXiBrv& B);
    static TRequetesXi* RequetesVisuEtablissementBase(TBaseXiBrv& B);
    static TRequetesXi* RequetesVisuLienParente(TBaseXiBrv& B);
    static TRequetesXi* RequetesVisuMetier(TBaseXiBrv& B);
    static TRequetesXi* RequetesVisuPays(TBaseXiBrv& B);
    static TRequetesXi* RequetesVisuCoordonnees(TBaseXiBrv& B);
    static TRequetesXi* RequetesVisuInspecteurPedagogique(TBaseXiBrv& B);
    static TRequetesXi* RequetesVisuPersonnel(TBaseXiBrv& B);
    static TRequetesXi* RequetesVisuPersonnelHistorique(TBaseXiBrv& B);
    static TRequetesXi* RequetesVisuProfesseurHistorique(TBaseXiBrv& B);
    static TRequetesXi* RequetesVisuProfession(TBaseXiBrv& B);
    static TRequetesXi* RequetesVisuProfils(TBaseXiBrv& B);
    static TRequetesXi* RequetesVisuProfesseur(TBaseXiBrv& B);
    static TRequetesXi* RequetesVisuRegimes(TBaseXiBrv& B);
    static TRequetesXi* RequetesVisuResponsable(TBaseXiBrv& B);
    static TRequetesXi* RequetesVisuSituation(TBaseXiBrv& B);
    static TRequetesXi* RequetesVisuVille(TBaseXiBrv& B);

    // Display queries of resources, reference lists and meetings (CreationRequetesVisu.cpp).
    static TRequetesXi* RequetesVisuCoursPrevisionnel(TBaseXiBrv& B);
    static TRequetesXi* RequetesVisuDossier(TBaseXiBrv& B);
    static TRequetesXi* RequetesVisuGroupe(TBaseXiBrv& B);
    static TRequetesXi* RequetesVisuGroupeGEP(TBaseXiBrv& B);
    static TRequetesXi* RequetesVisuJour(TBaseXiBrv& B);
    static TRequetesXi* RequetesVisuNiveau(TBaseXiBrv& B);
    static TRequetesXi* RequetesVisuOption(TBaseXiBrv& B);
    static TRequetesXi* RequetesVisuPublicationSurInternet(TBaseXiBrv& B);
    static TRequetesXi* RequetesVisuQuestionnaire(TBaseXiBrv& B);
    static TRequetesXi* RequetesVisuRencontre(TBaseXiBrv& B);

    // Display queries of pupils, companies, resources, courses, marks and school life
    // (CreationRequetesVisuSuite.cpp).
    static TRequetesXi* RequetesVisuAbsenceEleve(TBaseXiBrv& B);
    static TRequetesXi* RequetesVisuAbsenceInternat(TBaseXiBrv& B);
    static TRequetesXi* RequetesVisuAbsenceRepas(TBaseXiBrv& B);
    static TRequetesXi* RequetesVisuAbsenceRessource(TBaseXiBrv& B);
    static TRequetesXi* RequetesVisuCalculMoyenne(TBaseXiBrv& B);
    static TRequetesXi* RequetesVisuCours(TBaseXiBrv& B);
    static TRequetesXi* RequetesVisuDossierMedicalEleve(TBaseXiBrv& B);
    static TRequetesXi* RequetesVisuFamille(TBaseXiBrv& B);
    static TRequetesXi* RequetesVisuHoraireSession(TBaseXiBrv& B);
    static TRequetesXi* RequetesVisuCahierDeTexte(TBaseXiBrv& B);
    static TRequetesXi* RequetesVisuCommunication(TBaseXiBrv& B);
    static TRequetesXi* RequetesVisuPlaces(TBaseXiBrv& B);
    static TRequetesXi* RequetesVisuClasse(TBaseXiBrv& B);
    static TRequetesXi* RequetesVisuEtiquetteCours(TBaseXiBrv& B);
    static TRequetesXi* RequetesVisuPrecisionDroit(TBaseXiBrv& B);
    static TRequetesXi* RequetesVisuPunition(TBaseXiBrv& B);
    static TRequetesXi* RequetesVisuRelationEleveResponsable(TBaseXiBrv& B);
    static TRequetesXi* RequetesVisuResponsableEntreprise(TBaseXiBrv& B);
    static TRequetesXi* RequetesVisuRessource(TBaseXiBrv& B);
    static TRequetesXi* RequetesVisuRetard(TBaseXiBrv& B);
    static TRequetesXi* RequetesVisuSanction(TBaseXiBrv& B);
    static TRequetesXi* RequetesVisuServiceNotation(TBaseXiBrv& B);
    static TRequetesXi* RequetesVisuCompetence(TBaseXiBrv& B);
    static TRequetesXi* RequetesVisuDevoir(TBaseXiBrv& B);
    static TRequetesXi* RequetesVisuEvaluation(TBaseXiBrv& B);
    static TRequetesXi* RequetesVisuInfosBrevetEleve(TBaseXiBrv& B);
    static TRequetesXi* RequetesVisuSiegeSocial(TBaseXiBrv& B);
    static TRequetesXi* RequetesVisuEntreprise(TBaseXiBrv& B);
    static TRequetesXi* RequetesVisuMaitreDeStage(TBaseXiBrv& B);
    static TRequetesXi* RequetesVisuStage(TBaseXiBrv& B);
    static TRequetesXi* RequetesVisuEleve(TBaseXiBrv& B);
    static TRequetesXi* RequetesVisuConvocationVieScolaire(TBaseXiBrv& B);
    static TRequetesXi* RequetesVisuDispense(TBaseXiBrv& B);
    static TRequetesXi* RequetesVisuElementDossier(TBaseXiBrv& B);
    static TRequetesXi* RequetesVisuPassageInfirmerie(TBaseXiBrv& B);
    static TRequetesXi* RequetesVisuRessourceEx(TBaseXiBrv& B);
    static TRequetesXi* RequetesVisuTlxCours(TBaseXiBrv& B);
};

// What a creation receives: an object created before it; raises when it is not (yet).
void VerifierRecu(const void* AObjet, const char16_t* AClasse);
template <class T>
T* Recu(T* AObjet) {
    VerifierRecu(AObjet, T::ClassInfo.Name);
    return AObjet;
}
