#pragma once
// The school base of the product family: a base of tables whose creation steps build, in the
// fixed orders of the schema's lists (SchemaBrv.h), its settings blocks, its tables, its
// genre associations, its query objects and its display-query objects. Each object is owned
// by the base's lists and also reached directly through its accessor (null while its class is
// not built). TBaseXiTlx is this product's base.
//
//     std::unique_ptr<TBaseXiTlx> base = TBaseXi::Creer<TBaseXiTlx>(0);
//     base->XiEntete()->...;  base->ParametresGrille()->...;
//
// Emptying the base (ApresVidage) puts every settings block back to its defaults, on the
// default grid of a new base.

#include "data/valuetypes/EnumerationsCours.h"
#include "data/valuetypes/GenreRessource.h"
#include "data/xi/BaseXi.h"
#include "queries/schema/SchemaBrv.h"
#include "tables/references/Type_GenreFamille.h"

class TParametresAbsenceEleve;
struct TypeParametresGrilleNouvelleBase;
class TParametresAnnee;
class TParametresBrevet;
class TParametresCalculateur;
class TParametresConfiguration;
class TParametresContact;
class TParametresDEP;
class TParametresExportNotanet;
class TParametresGEP;
class TParametresGrille;
class TParametresIdentite;
class TParametresImpression;
class TParametresImportTexte;
class TParametresKelvora;
class TParametresLibelle;
class TParametresMonoposte;
class TParametresNotation;
class TParametresPrevisionnel;
class TParametresPropriete;
class TParametresRessources;
class TParametresSite;
class TParametresStatistiques;
class TParametresTachesAuto;
class TRequetesVisuAuthentifiant;
class TRequetesVisuAbsenceEleve;
class TRequetesVisuAbsenceInternat;
class TRequetesVisuAbsenceRepas;
class TRequetesVisuAbsenceRessource;
class TRequetesVisuCalculMoyenne;
class TRequetesVisuCours;
class TRequetesVisuDossierMedicalEleve;
class TRequetesVisuFamille;
class TRequetesVisuHoraireSession;
class TRequetesVisuCahierDeTexte;
class TRequetesVisuCommunication;
class TRequetesVisuPlaces;
class TRequetesVisuClasse;
class TRequetesVisuEtiquetteCours;
class TRequetesVisuPrecisionDroit;
class TRequetesVisuPunition;
class TRequetesVisuRelationEleveResponsable;
class TRequetesVisuResponsableEntreprise;
class TRequetesVisuRessource;
class TRequetesVisuRetard;
class TRequetesVisuSanction;
class TRequetesVisuServiceNotation;
class TRequetesVisuCompetence;
class TRequetesVisuDevoir;
class TRequetesVisuEvaluation;
class TRequetesVisuInfosBrevetEleve;
class TRequetesVisuSiegeSocial;
class TRequetesVisuEntreprise;
class TRequetesVisuMaitreDeStage;
class TRequetesVisuStage;
class TRequetesVisuEleve;
class TRequetesVisuConvocationVieScolaire;
class TRequetesVisuDispense;
class TRequetesVisuElementDossier;
class TRequetesVisuPassageInfirmerie;
class TRequetesVisuRessourceEx;
class TRequetesVisuTlxCours;
class TRequetesVisuAuthentifiantMaitreDeStage;
class TRequetesVisuAuthentifiantResponsable;
class TRequetesVisuCivilite;
class TRequetesVisuInspecteurPedagogique;
class TRequetesVisuPersonnel;
class TRequetesVisuProfesseur;
class TRequetesVisuResponsable;
class TRequetesVisuCoordonnees;
class TRequetesVisuDepartement;
class TRequetesVisuDomaineProfessionnel;
class TRequetesVisuEleveHistorique;
class TRequetesVisuEtablissement;
class TRequetesVisuEtablissementBase;
class TRequetesVisuLienParente;
class TRequetesVisuMetier;
class TRequetesVisuPays;
class TRequetesVisuPersonnelHistorique;
class TRequetesVisuProfesseurHistorique;
class TRequetesVisuProfession;
class TRequetesVisuProfils;
class TRequetesVisuRegimes;
class TRequetesVisuSituation;
class TRequetesVisuVille;
class TRequetesVisuCoursPrevisionnel;
class TRequetesVisuDossier;
class TRequetesVisuGroupe;
class TRequetesVisuGroupeGEP;
class TRequetesVisuJour;
class TRequetesVisuNiveau;
class TRequetesVisuOption;
class TRequetesVisuPublicationSurInternet;
class TRequetesVisuQuestionnaire;
class TRequetesVisuRencontre;
class TRequetesAlternance;
class TRequetesAuthentifiantEleve;
class TRequetesAuthentifiantInspecteur;
class TRequetesAuthentifiantMaitreDeStage;
class TRequetesAuthentifiantPersonnel;
class TRequetesAuthentifiantProfesseur;
class TRequetesAuthentifiantResponsable;
class TRequetesCacheOccupation;
class TRequetesCours;
class TRequetesCoursDeRessource;
class TRequetesDomaines;
class TRequetesEleve;
class TRequetesGroupe;
class TRequetesIndisponibiliteParticipantConseil;
class TRequetesInspecteur;
class TRequetesJourFerie;
class TRequetesMatiere;
class TRequetesMessage;
class TRequetesModificationRessource;
class TRequetesNiveau;
class TRequetesOrientation;
class TRequetesPays;
class TRequetesPeriodeNotation;
class TRequetesPersonnel;
class TRequetesPlaces;
class TRequetesProfession;
class TRequetesQuestionnaire;
class TRequetesRessource;
class TRequetesSalle;
class TRequetesSessionDeStage;
class TRequetesSite;
class TRequetesStatsUtilisateurInternet;
class TRequetesStatutEleve;
class TRequetesSuppressionArticleKelvora;
class TRequetesSconet;
class TRequetesCoefficient;
class TRequetesDevoir;
class TRequetesRelationMatiereMEF;
class TRequetesModalite;
class TRequetesPrecisionDroit;
class TRequetesSaisiePrecision;
class TRequetesPartition;
class TRequetesPartieDeClasse;
class TRequetesGAEV;
class TRequetesCalculMoyenne;
class TRequetesAbsenceEleve;
class TRequetesAbsenceRessource;
class TRequetesActualite;
class TRequetesAgenda;
class TRequetesAnnulationsCours;
class TRequetesAutorisation;
class TRequetesBulletin;
class TRequetesConseils;
class TRequetesCoursDEleve;
class TRequetesDispense;
class TRequetesEquipePedagogique;
class TRequetesSessionsConseil;
class TRequetesStage;
class TRequetesSubstituts;
class TRequetesServiceNotation;
class TRequetesNotation;
class TRequetesBrevet;
class TRequetesCompetenceEleve;
class TRequetesCompetence;
class TRequetesSousItem;
class TRequetesSousItemEleve;
class TRequetesRelationElevePilierDeCompetence;
class TRequetesCahierDeTexte;
class TRequetesEtiquetteCours;
class TRequetesObservationProfesseurEleve;
class TRequetesCalculDisponibilite;
class TRequetesContraintes;
class TRequetesConvocationVieScolaire;
class TRequetesDisponibilite;
class TRequetesDossierMedicalEleve;
class TRequetesElementDossier;
class TRequetesPassageInfirmerie;
class TRequetesPunition;
class TRequetesRencontres;
class TRequetesRetard;
class TRequetesSanction;
class TRequetesSuiviAbsenceRetard;
class TRequetesAbsenceRepas;
class TRequetesClasse;
class TRequetesEmploiDuTemps;
class TRequetesRegimeEleve;
class TRequetesCoursPrevisionnel;
class TRequetesPrevisionnels;
class TRequetesContrat;
class TRequetesCoordonnees;
class TRequetesEtablissement;
class TRequetesEtablissementBase;
class TRequetesServiceGEP;
class TRequetesStructuresGEP;
class TXiAbsenceRessource;
class TXiAlignementMatierePrevisionnel;
class TXiAlignementPrevisionnel;
class TXiAlternance;
class TXiAnnulationCours;
class TXiAuthentifiant;
class TXiAutorisationPersonnel;
class TXiAutorisationProfesseur;
class TXiCalendrier;
class TXiCivilite;
class TXiClasse;
class TXiClassePrev;
class TXiCompagnieAssurance;
class TXiContraintesClasse;
class TXiContraintesProfesseur;
class TXiContrat;
class TXiCoordonnees;
class TXiCoordonneesMemoire;
class TXiCopieGroupeUtilisateur;
class TXiCopieUtilisateur;
class TXiCours;
class TXiDepartement;
class TXiDiscipline;
class TXiDisciplineGEP;
class TXiDisponibilite;
class TXiDivisionGEP;
class TXiEleve;
class TXiEleveGEP;
class TXiEntete;
class TXiEtablissement;
class TXiEtablissementBase;
class TXiEtiquetteCours;
class TXiExamenScolaire;
class TXiFichierExterne;
class TXiFiliere;
class TXiFonctionPersonnel;
class TXiFonctionProf;
class TXiGenreEtablissement;
class TXiGrade;
class TXiGroupe;
class TXiGroupeGEP;
class TXiHorsEquipePedagogiqueRestreinte;
class TXiInformationBase;
class TXiInspecteurPedagogique;
class TXiJourFerie;
class TXiLibelleCours;
class TXiLienParente;
class TXiMatiere;
class TXiMatiereGEP;
class TXiMEF;
class TXiMEFGEP;
class TXiMEFStat4GEP;
class TXiMetaMatiere;
class TXiModalite;
class TXiModaliteAffectation;
class TXiModaliteGEP;
class TXiModaliteService;
class TXiModificationRessource;
class TXiMotifAbsenceRessource;
class TXiMotifDeSortie;
class TXiMutuelle;
class TXiNatureSupport;
class TXiNiveau;
class TXiPartieDeClasse;
class TXiPartition;
class TXiPays;
class TXiPeriodeCalendrier;
class TXiPersonnel;
class TXiPilierDeCompetence;
class TXiPonderation;
class TXiPrecisionDroit;
class TXiProfesseur;
class TXiProfesseurGEP;
class TXiProfesseurPrevisionnel;
class TXiProfession;
class TXiProvenance;
class TXiRaisonNonCotisationMutuelle;
class TXiRapportDImport;
// Sequences, exchange records, teacher-side bases, teacher links and sub-item links.
class TXiAbsenceFormatGEP;
class TXiAHE;
class TXiAnneePrecedente;
class TXiBasesProfesseurs;
class TXiCorrespondance;
class TXiRelationObservationProfesseur;
class TXiRelationPeriodeNotationEleve;
class TXiRelationProfAHE;
class TXiRelationProfesseurProfesseurGEP;
class TXiRelationProfMatiere;
class TXiRelationProfNiveau;
class TXiRelationProfPoleDisciplinaire;
class TXiRelationProfsIncompatibles;
class TXiRelationRemplacantMatiere;
class TXiRelationSousItemNiveau;
class TXiRelationSousItemNiveauPersonnel;
class TXiRelationSousItemNiveauProfesseur;
class TXiSequence;
class TXiSequenceAbsence;
class TXiSequenceGrille;
class TXiSourceImportAuto;
class TXiRegimeEleve;
class TXiRegimeSortie;
class TXiRelationAbsenceRessourceProf;
class TXiRelationAlternancePeriodeCalendrierCalendrier;
class TXiRelationClassePrevMEF;
class TXiRelationCoursRessource;
class TXiRelationCoursSubstitut;
class TXiRelationEleveResponsable;
class TXiRelationGroupeComposante;
class TXiRelationGroupeDivisionGEP;
class TXiRelationGroupeEleveGEP;
class TXiRelationInspecteurDiscipline;
class TXiRelationMatiereEleve;
class TXiRelationMatiereMEF;
class TXiRelationPartiesDeClasse;
class TXiRelationPersonnelRessource;
class TXiRelationProfesseurPrevisionnel;
class TXiRelationRelationsMatiereMEF;
class TXiClasseHistorique;
class TXiCoursPrevisionnel;
class TXiEleveHistorique;
class TXiHistorique;
class TXiPersonnelHistorique;
class TXiProfesseurHistorique;
class TXiRelationCoursServiceGEP;
class TXiRelationServicePrevisionnelMatiereMEF;
class TXiRelationStructureMatiereMEF;
class TXiRelationStructureServiceClassePrev;
class TXiSaisiePrecision;
class TXiServiceGEP;
class TXiServicePrevisionnel;
class TXiStructureClassePrev;
class TXiStructurePRV;
class TXiRelationRessourceEleve;
class TXiRelationSalles;
class TXiResponsable;
class TXiResponsableGEP;
class TXiSalle;
class TXiService;
class TXiSimulation;
class TXiSite;
class TXiSituation;
class TXiSousMatiere;
class TXiStatsUtilisateurInternet;
class TXiStatut;
class TXiStatutEleve;
class TXiSurMatiere;
class TXiVille;
class TXiZone;
// School life: letters and messages, health, meals and boarding.
class TXiAbsenceInternat;
class TXiAbsenceRepas;
class TXiActeMedical;
class TXiCommunication;
class TXiControleDemiPension;
class TXiDossierMedical;
class TXiInfoMedicale;
class TXiLettreEnvoyee;
class TXiLettreType;
class TXiMedia;
class TXiPassageInfirmerie;
class TXiRelationActeMedicalPassageInfirmerie;
class TXiRelationDossierInfoMedical;
class TXiRelationSymptomeMedicalPassageInfirmerie;
class TXiSMSType;
class TXiSymptomeMedical;
// Tables of school life: absences, lateness, punishments, sanctions, observations, summonses
// and the reference lists of pupil files.
class TXiAbsenceEleve;
class TXiActeurDossier;
class TXiConvocationVieScolaire;
class TXiConvocationVieScolaireEvenement;
class TXiDispense;
class TXiDossier;
class TXiElementDossier;
class TXiLieuDossier;
class TXiMotifAbsenceEleve;
class TXiMotifRetard;
class TXiNaturePunition;
class TXiNatureSanction;
class TXiObjetDossier;
class TXiObservation;
class TXiObservationProfesseurEleve;
class TXiProgrammationPunition;
class TXiPunition;
class TXiRelationSanctionSanctionsPrecedentes;
class TXiReportPunition;
class TXiRetard;
class TXiSanction;
class TXiStructureAccueil;
class TXiSuiviAbsenceRetard;

// Remainders of the timetable and their reference lists.
class TXiContrainteMatiereClasse;
class TXiFamille;
class TXiInfosDemandeRemplacement;
class TXiLV1;
class TXiMention;
class TXiPoleDisciplinaire;
class TXiPrefsOptim;
class TXiPrioriteRessourceGroupeDeSalles;
class TXiRelationAssouplissementMatiereRessource;
class TXiRelationCoursEtiquette;
class TXiRelationEtablissementLV1;
class TXiRelationFamille;
class TXiRelationMatiereMEFGEP;
class TXiRelationProfesseurEtablissementVS;
class TXiRelationProfessionSituation;
class TXiRelationServicesPrevisionnels;
class TXiRelationViolationCours;
class TXiSousFamille;
class TXiTrajetSite;
class TXiViolation;
// The competence framework, evaluations, pupils' results and brevet information.
class TXiAvisChefDEtablissement;
class TXiCompetence;
class TXiElementPilierDeCompetence;
class TXiEvaluation;
class TXiEvaluationHistorique;
class TXiInfosBrevetEleve;
class TXiNiveauDAcquisition;
class TXiPalier;
class TXiRelationClassePilierDeCompetence;
class TXiRelationEleveCompetence;
class TXiRelationEleveElementPilier;
class TXiRelationElevePilierDeCompetence;
class TXiRelationEleveSousItem;
class TXiRelationEvaluationEleve;
class TXiRelationEvaluationSousItem;
class TXiRelationItemNiveau;
class TXiRelationItemNiveauPersonnel;
class TXiRelationItemNiveauProfesseur;
class TXiRelationPalierPilierDeCompetence;
class TXiSousItem;
// The orientation of pupils: its nomenclature, templates, natures, links and pupils' items.
class TXiModeleOrientation;
class TXiNature;
class TXiOption;
class TXiOrientation;
class TXiOrientationEleve;
class TXiRelationOptionEtablissement;
class TXiRelationOrientationEtablissement;
class TXiRelationOrientationNiveau;
class TXiRelationSpecialiteEtablissement;
class TXiRelationSpecialiteOption;
class TXiSecteurDActivite;
class TXiSpecialite;
// Tables of marks, marking periods, class councils and report-card comments.
class TXiCahierDeTexte;
class TXiCategorieCahierDeTexte;
class TXiContenuDeCours;
class TXiDisponibiliteRencontre;
class TXiDocumentJoint;
class TXiDossierProgression;
class TXiIndisponibiliteConseil;
class TXiProgression;
class TXiRelationCahierDeTexteElement;
class TXiRelationClasseSessionRencontre;
class TXiRelationDocumentJointTAF;
class TXiRelationDossierProgression;
class TXiRelationDossierProgressionElement;
class TXiRelationProgressionProfesseur;
class TXiRelationRencontreResponsable;
class TXiRelationTravailAFaireEleve;
class TXiRencontre;
class TXiSessionRencontre;
class TXiTravailAFaire;
class TXiVisaCahierDeTexte;
// Tables of web publishing and the work-to-do templates.
class TXiDocJointEtablissement;
class TXiInternetAliment;
class TXiInternetCategorie;
class TXiInternetEnumere;
class TXiInternetEvenement;
class TXiInternetInfosDiverses;
class TXiInternetListeReponse;
class TXiInternetRelationActualiteDocJointEtablissement;
class TXiInternetRelationActualitePublic;
class TXiInternetRelationEvenementDocJointEtablissement;
class TXiInternetRelationEvenementPublic;
class TXiInternetRelationRepasAliment;
class TXiInternetRepas;
class TXiInternetReponseQuest;
class TXiModeleTravailAFaire;
class TXiPublicationSurInternet;
// Tables of internships, companies, their follow-up, trades and orientation lists.
class TXiAvisOrientation;
class TXiCommentaireOrientation;
class TXiDatesSession;
class TXiDatesStage;
class TXiDomaineProfessionnel;
class TXiEntreprise;
class TXiFonctionEntreprise;
class TXiMaitreDeStage;
class TXiMetier;
class TXiOffreDeStage;
class TXiRelationEntrepriseMetier;
class TXiRelationSessionDeStageRessource;
class TXiRelationStageMaitreDeStage;
class TXiRelationStagePeriodeNotation;
class TXiRelationStageProfesseur;
class TXiSessionDeStage;
class TXiSessionDeStageHistorique;
class TXiSiegeSocial;
class TXiStage;
class TXiSujetDeStage;
class TXiSuiviStage;
class TXiTypeDeStage;
enum TypeGenreConvocationConseil : uint8_t;
enum TypeGenreRencontre : uint8_t;
enum TypeParticipantConseil : uint8_t;
class TXiAppreciation;
class TXiAppreciationAnnuelle;
class TXiAppreciationGenerique;
class TXiBulletin;
class TXiCoefficientGeneral;
class TXiConseilDeClasse;
class TXiConvocationConseil;
class TXiCoursGenantSession;
class TXiDevoir;
class TXiECTSEleve;
class TXiFamilleGenerique;
class TXiHoraireSession;
class TXiIndisponibiliteParticipantConseil;
class TXiJeuCoefficient;
class TXiMaquetteReleve;
class TXiMasqueNote;
class TXiNoteDEleve;
class TXiNoteExamen;
class TXiPeriodeNotation;
class TXiRelationClasseMatiere;
class TXiRelationDevoirService;
class TXiRelationEleveJeuCoefficient;
class TXiRelationEleveService;
class TXiRelationExamenScolaireMetaMatiere;
class TXiRelationMetaMatiereEleve;
class TXiRelationNiveauMetaMatiere;
class TXiRelationNiveauPeriodeNotation;
class TXiRelationPeriodeNotationClasse;
class TXiRelationPeriodeNotationService;
class TXiRelationProfMetaMatiere;
class TXiSessionConseil;
// Tables of course families and memos, class simulations, week preselections, timetable
// publications and the links of the administration's mirrors.
class TXiMemoCours;
class TXiPreselectionSemaine;
class TXiPublication;
class TXiRelationClasseMEF;
class TXiRelationClasseSimulation;
class TXiRelationCours;
class TXiRelationDisciplineStructurePRV;
class TXiRelationDivisionMEFGEP;
class TXiRelationEleveGEPResponsableGEP;
class TXiRelationMatiereEleveGEP;
class TXiRelationMatiereMatiereGEP;

// Questionnaires, meeting subjects and rooms, messages sent, signatures, page statistics and
// mail templates.
class TXiMailType;
class TXiQuestionnaire;
class TXiRelationQuestionnaireExploitant;
class TXiRelationQuestionnaireRepondant;
class TXiRelationRencontreMatiere;
class TXiRelationSessionRencontreProfSalle;
class TXiSignature;
class TXiSMSEnvoye;
class TXiStatsPageInternet;

class TBaseXiBrv : public TBaseXi {
    TLX_CLASS(TBaseXiBrv, TBaseXi)
public:
    using TBaseXi::TBaseXi;

    void CreerParametres() override;
    void CreerTables() override;
    void DeclarerAssociationsGenres() override;
    void CreerRequetes() override;
    void CreerRequetesVisu() override;
    void ClassesTablesOrphelines(std::vector<TClass>& AClasses) override;
    // The purge of the listed tables, then every medical record that no pupil references, with
    // its items (a failure there stops the purge).
    void SupprimerArticlesOrphelins() override;
    // The referencing tables of SchemaReferencesAPurgerBrv that the base does not hold, each
    // once, in list order. While there are any, the purge may take for an orphan an article that
    // one of them would reference: the code that owns the base runs it only once this is empty.
    std::vector<String> ReferencesAPurgerManquantes() const;
    void ApresVidage() override;
    // Recomputes the derived flags of every course (DansDomaine, AlternanceAutomatique).
    void ApresLecture() override;
    // Every settings block back to its defaults, the grid set from AGrille and the sites from
    // its places per day (a new base of those grid settings).
    void ReinitialiserParametres(const TypeParametresGrilleNouvelleBase& AGrille);

    // The table the genre association gives for the value; nil when none.
    TXiClientServeur_* GetTableRessource(TypeGenreRessource AGenre) const;
    TXiClientServeur_* GetTableArticleDispo(TypeGenreArticleDispo AGenre) const;
    TXiClientServeur_* GetTableRessourceEx(TypeGenreRessourceEx AGenre) const;
    TXiClientServeur_* GetTableFamille(TypeGenreFamille AGenre) const;
    TXiClientServeur_* GetTableParticipantConseil(TypeParticipantConseil AGenre) const;
    TXiClientServeur_* GetTableConvocationConseil(TypeGenreConvocationConseil AGenre) const;
    TXiClientServeur_* GetTableRencontre(TypeGenreRencontre AGenre) const;
    // The table class of a genre value, without a base (fixed maps, for translating numbers by
    // genre); null where a value has none. Every resource kind that is not another names the
    // teachers.
    static TClass ClasseTableRessource(TypeGenreRessource AGenre);
    static TClass ClasseTableArticleDispo(TypeGenreArticleDispo AGenre);
    static TClass ClasseTableRessourceEx(TypeGenreRessourceEx AGenre);
    // Read from the value's low seven bits.
    static TClass ClasseTableFamille(TypeGenreFamille AGenre);
    static TClass ClasseTableParticipantConseil(TypeParticipantConseil AGenre);
    static TClass ClasseTableConvocationConseil(TypeGenreConvocationConseil AGenre);
    static TClass ClasseTableRencontre(TypeGenreRencontre AGenre);

    // Settings blocks.
    TParametresAbsenceEleve* ParametresAbsenceEleve() const { return FParametresAbsenceEleve; }
    TParametresAnnee* ParametresAnnee() const { return FParametresAnnee; }
    TParametresBrevet* ParametresBrevet() const { return FParametresBrevet; }
    TParametresCalculateur* ParametresCalculateur() const { return FParametresCalculateur; }
    TParametresConfiguration* ParametresConfiguration() const { return FParametresConfiguration; }
    TParametresContact* ParametresContact() const { return FParametresContact; }
    TParametresDEP* ParametresDEP() const { return FParametresDEP; }
    TParametresExportNotanet* ParametresExportNotanet() const { return FParametresExportNotanet; }
    TParametresGEP* ParametresGEP() const { return FParametresGEP; }
    TParametresGrille* ParametresGrille() const { return FParametresGrille; }
    TParametresIdentite* ParametresIdentite() const { return FParametresIdentite; }
    TParametresImpression* ParametresImpression() const { return FParametresImpression; }
    TParametresImportTexte* ParametresImportTexte() const { return FParametresImportTexte; }
    TParametresKelvora* ParametresKelvora() const { return FParametresKelvora; }
    TParametresLibelle* ParametresLibelle() const { return FParametresLibelle; }
    TParametresMonoposte* ParametresMonoposte() const { return FParametresMonoposte; }
    TParametresNotation* ParametresNotation() const { return FParametresNotation; }
    TParametresPrevisionnel* ParametresPrevisionnel() const { return FParametresPrevisionnel; }
    TParametresPropriete* ParametresPropriete() const { return FParametresPropriete; }
    TParametresRessources* ParametresRessources() const { return FParametresRessources; }
    TParametresSite* ParametresSite() const { return FParametresSite; }
    TParametresStatistiques* ParametresStatistiques() const { return FParametresStatistiques; }
    TParametresTachesAuto* ParametresTachesAuto() const { return FParametresTachesAuto; }

    // Tables.
    // Remainders of the timetable and their reference lists.
    TXiContrainteMatiereClasse* XiContrainteMatiereClasse() const { return FXiContrainteMatiereClasse; }
    TXiFamille* XiFamille() const { return FXiFamille; }
    TXiInfosDemandeRemplacement* XiInfosDemandeRemplacement() const { return FXiInfosDemandeRemplacement; }
    TXiLV1* XiLV1() const { return FXiLV1; }
    TXiMention* XiMention() const { return FXiMention; }
    TXiPoleDisciplinaire* XiPoleDisciplinaire() const { return FXiPoleDisciplinaire; }
    TXiPrefsOptim* XiPrefsOptim() const { return FXiPrefsOptim; }
    TXiPrioriteRessourceGroupeDeSalles* XiPrioriteRessourceGroupeDeSalles() const { return FXiPrioriteRessourceGroupeDeSalles; }
    TXiRelationAssouplissementMatiereRessource* XiRelationAssouplissementMatiereRessource() const { return FXiRelationAssouplissementMatiereRessource; }
    TXiRelationCoursEtiquette* XiRelationCoursEtiquette() const { return FXiRelationCoursEtiquette; }
    TXiRelationEtablissementLV1* XiRelationEtablissementLV1() const { return FXiRelationEtablissementLV1; }
    TXiRelationFamille* XiRelationFamille() const { return FXiRelationFamille; }
    TXiRelationMatiereMEFGEP* XiRelationMatiereMEFGEP() const { return FXiRelationMatiereMEFGEP; }
    TXiRelationProfesseurEtablissementVS* XiRelationProfesseurEtablissementVS() const { return FXiRelationProfesseurEtablissementVS; }
    TXiRelationProfessionSituation* XiRelationProfessionSituation() const { return FXiRelationProfessionSituation; }
    TXiRelationServicesPrevisionnels* XiRelationServicesPrevisionnels() const { return FXiRelationServicesPrevisionnels; }
    TXiRelationViolationCours* XiRelationViolationCours() const { return FXiRelationViolationCours; }
    TXiSousFamille* XiSousFamille() const { return FXiSousFamille; }
    TXiTrajetSite* XiTrajetSite() const { return FXiTrajetSite; }
    TXiViolation* XiViolation() const { return FXiViolation; }
    TXiAbsenceRessource* XiAbsenceRessource() const { return FXiAbsenceRessource; }
    TXiAlignementMatierePrevisionnel* XiAlignementMatierePrevisionnel() const {
        return FXiAlignementMatierePrevisionnel;
    }
    TXiAlignementPrevisionnel* XiAlignementPrevisionnel() const { return FXiAlignementPrevisionnel; }
    TXiAlternance* XiAlternance() const { return FXiAlternance; }
    TXiAnnulationCours* XiAnnulationCours() const { return FXiAnnulationCours; }
    TXiAuthentifiant* XiAuthentifiant() const { return FXiAuthentifiant; }
    TXiAutorisationPersonnel* XiAutorisationPersonnel() const { return FXiAutorisationPersonnel; }
    TXiAutorisationProfesseur* XiAutorisationProfesseur() const { return FXiAutorisationProfesseur; }
    TXiCalendrier* XiCalendrier() const { return FXiCalendrier; }
    TXiCivilite* XiCivilite() const { return FXiCivilite; }
    TXiClasse* XiClasse() const { return FXiClasse; }
    TXiClassePrev* XiClassePrev() const { return FXiClassePrev; }
    TXiCompagnieAssurance* XiCompagnieAssurance() const { return FXiCompagnieAssurance; }
    TXiContraintesClasse* XiContraintesClasse() const { return FXiContraintesClasse; }
    TXiContraintesProfesseur* XiContraintesProfesseur() const { return FXiContraintesProfesseur; }
    TXiContrat* XiContrat() const { return FXiContrat; }
    TXiCoordonnees* XiCoordonnees() const { return FXiCoordonnees; }
    TXiCoordonneesMemoire* XiCoordonneesMemoire() const { return FXiCoordonneesMemoire; }
    TXiCopieGroupeUtilisateur* XiCopieGroupeUtilisateur() const { return FXiCopieGroupeUtilisateur; }
    TXiCopieUtilisateur* XiCopieUtilisateur() const { return FXiCopieUtilisateur; }
    TXiCours* XiCours() const { return FXiCours; }
    TXiDepartement* XiDepartement() const { return FXiDepartement; }
    TXiDiscipline* XiDiscipline() const { return FXiDiscipline; }
    TXiDisciplineGEP* XiDisciplineGEP() const { return FXiDisciplineGEP; }
    TXiDisponibilite* XiDisponibilite() const { return FXiDisponibilite; }
    TXiDivisionGEP* XiDivisionGEP() const { return FXiDivisionGEP; }
    TXiEleve* XiEleve() const { return FXiEleve; }
    TXiEleveGEP* XiEleveGEP() const { return FXiEleveGEP; }
    TXiEntete* XiEntete() const { return FXiEntete; }
    TXiEtablissement* XiEtablissement() const { return FXiEtablissement; }
    TXiEtablissementBase* XiEtablissementBase() const { return FXiEtablissementBase; }
    TXiEtiquetteCours* XiEtiquetteCours() const { return FXiEtiquetteCours; }
    TXiExamenScolaire* XiExamenScolaire() const { return FXiExamenScolaire; }
    TXiFichierExterne* XiFichierExterne() const { return FXiFichierExterne; }
    TXiFiliere* XiFiliere() const { return FXiFiliere; }
    TXiFonctionPersonnel* XiFonctionPersonnel() const { return FXiFonctionPersonnel; }
    TXiFonctionProf* XiFonctionProf() const { return FXiFonctionProf; }
    TXiGenreEtablissement* XiGenreEtablissement() const { return FXiGenreEtablissement; }
    TXiGrade* XiGrade() const { return FXiGrade; }
    TXiGroupe* XiGroupe() const { return FXiGroupe; }
    TXiGroupeGEP* XiGroupeGEP() const { return FXiGroupeGEP; }
    TXiHorsEquipePedagogiqueRestreinte* XiHorsEquipePedagogiqueRestreinte() const { return FXiHorsEquipePedagogiqueRestreinte; }
    TXiInformationBase* XiInformationBase() const { return FXiInformationBase; }
    TXiInspecteurPedagogique* XiInspecteurPedagogique() const { return FXiInspecteurPedagogique; }
    TXiJourFerie* XiJourFerie() const { return FXiJourFerie; }
    TXiLibelleCours* XiLibelleCours() const { return FXiLibelleCours; }
    TXiLienParente* XiLienParente() const { return FXiLienParente; }
    TXiMatiere* XiMatiere() const { return FXiMatiere; }
    TXiMatiereGEP* XiMatiereGEP() const { return FXiMatiereGEP; }
    TXiMEF* XiMEF() const { return FXiMEF; }
    TXiMEFGEP* XiMEFGEP() const { return FXiMEFGEP; }
    TXiMEFStat4GEP* XiMEFStat4GEP() const { return FXiMEFStat4GEP; }
    TXiMetaMatiere* XiMetaMatiere() const { return FXiMetaMatiere; }
    TXiModalite* XiModalite() const { return FXiModalite; }
    TXiModaliteAffectation* XiModaliteAffectation() const { return FXiModaliteAffectation; }
    TXiModaliteGEP* XiModaliteGEP() const { return FXiModaliteGEP; }
    TXiModaliteService* XiModaliteService() const { return FXiModaliteService; }
    TXiModificationRessource* XiModificationRessource() const { return FXiModificationRessource; }
    TXiMotifAbsenceRessource* XiMotifAbsenceRessource() const { return FXiMotifAbsenceRessource; }
    TXiMotifDeSortie* XiMotifDeSortie() const { return FXiMotifDeSortie; }
    TXiMutuelle* XiMutuelle() const { return FXiMutuelle; }
    TXiNatureSupport* XiNatureSupport() const { return FXiNatureSupport; }
    TXiNiveau* XiNiveau() const { return FXiNiveau; }
    TXiPartieDeClasse* XiPartieDeClasse() const { return FXiPartieDeClasse; }
    TXiPartition* XiPartition() const { return FXiPartition; }
    TXiPays* XiPays() const { return FXiPays; }
    TXiPeriodeCalendrier* XiPeriodeCalendrier() const { return FXiPeriodeCalendrier; }
    TXiPersonnel* XiPersonnel() const { return FXiPersonnel; }
    TXiPilierDeCompetence* XiPilierDeCompetence() const { return FXiPilierDeCompetence; }
    TXiPonderation* XiPonderation() const { return FXiPonderation; }
    TXiPrecisionDroit* XiPrecisionDroit() const { return FXiPrecisionDroit; }
    TXiProfesseur* XiProfesseur() const { return FXiProfesseur; }
    TXiProfesseurGEP* XiProfesseurGEP() const { return FXiProfesseurGEP; }
    TXiProfesseurPrevisionnel* XiProfesseurPrevisionnel() const { return FXiProfesseurPrevisionnel; }
    TXiProfession* XiProfession() const { return FXiProfession; }
    TXiProvenance* XiProvenance() const { return FXiProvenance; }
    TXiRaisonNonCotisationMutuelle* XiRaisonNonCotisationMutuelle() const { return FXiRaisonNonCotisationMutuelle; }
    TXiRapportDImport* XiRapportDImport() const { return FXiRapportDImport; }
    TXiRegimeEleve* XiRegimeEleve() const { return FXiRegimeEleve; }
    TXiRegimeSortie* XiRegimeSortie() const { return FXiRegimeSortie; }
    TXiRelationAbsenceRessourceProf* XiRelationAbsenceRessourceProf() const { return FXiRelationAbsenceRessourceProf; }
    TXiRelationAlternancePeriodeCalendrierCalendrier* XiRelationAlternancePeriodeCalendrierCalendrier() const {
        return FXiRelationAlternancePeriodeCalendrierCalendrier;
    }
    TXiRelationCoursRessource* XiRelationCoursRessource() const { return FXiRelationCoursRessource; }
    TXiRelationCoursSubstitut* XiRelationCoursSubstitut() const { return FXiRelationCoursSubstitut; }
    TXiRelationEleveResponsable* XiRelationEleveResponsable() const { return FXiRelationEleveResponsable; }
    TXiRelationGroupeComposante* XiRelationGroupeComposante() const { return FXiRelationGroupeComposante; }
    TXiRelationGroupeDivisionGEP* XiRelationGroupeDivisionGEP() const { return FXiRelationGroupeDivisionGEP; }
    TXiRelationGroupeEleveGEP* XiRelationGroupeEleveGEP() const { return FXiRelationGroupeEleveGEP; }
    TXiRelationInspecteurDiscipline* XiRelationInspecteurDiscipline() const { return FXiRelationInspecteurDiscipline; }
    TXiRelationMatiereEleve* XiRelationMatiereEleve() const { return FXiRelationMatiereEleve; }
    TXiRelationPartiesDeClasse* XiRelationPartiesDeClasse() const { return FXiRelationPartiesDeClasse; }
    TXiRelationPersonnelRessource* XiRelationPersonnelRessource() const { return FXiRelationPersonnelRessource; }
    TXiRelationRessourceEleve* XiRelationRessourceEleve() const { return FXiRelationRessourceEleve; }
    TXiRelationClassePrevMEF* XiRelationClassePrevMEF() const { return FXiRelationClassePrevMEF; }
    TXiRelationMatiereMEF* XiRelationMatiereMEF() const { return FXiRelationMatiereMEF; }
    TXiRelationProfesseurPrevisionnel* XiRelationProfesseurPrevisionnel() const {
        return FXiRelationProfesseurPrevisionnel;
    }
    TXiRelationRelationsMatiereMEF* XiRelationRelationsMatiereMEF() const { return FXiRelationRelationsMatiereMEF; }
    // Tables of course-link precisions, past years, administration services and next year's
    // services, courses and structures.
    TXiClasseHistorique* XiClasseHistorique() const { return FXiClasseHistorique; }
    TXiCoursPrevisionnel* XiCoursPrevisionnel() const { return FXiCoursPrevisionnel; }
    TXiEleveHistorique* XiEleveHistorique() const { return FXiEleveHistorique; }
    TXiHistorique* XiHistorique() const { return FXiHistorique; }
    TXiPersonnelHistorique* XiPersonnelHistorique() const { return FXiPersonnelHistorique; }
    TXiProfesseurHistorique* XiProfesseurHistorique() const { return FXiProfesseurHistorique; }
    TXiRelationCoursServiceGEP* XiRelationCoursServiceGEP() const { return FXiRelationCoursServiceGEP; }
    TXiRelationServicePrevisionnelMatiereMEF* XiRelationServicePrevisionnelMatiereMEF() const { return FXiRelationServicePrevisionnelMatiereMEF; }
    TXiRelationStructureMatiereMEF* XiRelationStructureMatiereMEF() const { return FXiRelationStructureMatiereMEF; }
    TXiRelationStructureServiceClassePrev* XiRelationStructureServiceClassePrev() const { return FXiRelationStructureServiceClassePrev; }
    TXiSaisiePrecision* XiSaisiePrecision() const { return FXiSaisiePrecision; }
    TXiServiceGEP* XiServiceGEP() const { return FXiServiceGEP; }
    TXiServicePrevisionnel* XiServicePrevisionnel() const { return FXiServicePrevisionnel; }
    TXiStructureClassePrev* XiStructureClassePrev() const { return FXiStructureClassePrev; }
    TXiStructurePRV* XiStructurePRV() const { return FXiStructurePRV; }
    TXiRelationSalles* XiRelationSalles() const { return FXiRelationSalles; }
    TXiResponsable* XiResponsable() const { return FXiResponsable; }
    TXiResponsableGEP* XiResponsableGEP() const { return FXiResponsableGEP; }
    TXiSalle* XiSalle() const { return FXiSalle; }
    TXiService* XiService() const { return FXiService; }
    TXiSimulation* XiSimulation() const { return FXiSimulation; }
    TXiSite* XiSite() const { return FXiSite; }
    TXiSituation* XiSituation() const { return FXiSituation; }
    TXiSousMatiere* XiSousMatiere() const { return FXiSousMatiere; }
    TXiStatsUtilisateurInternet* XiStatsUtilisateurInternet() const { return FXiStatsUtilisateurInternet; }
    TXiStatut* XiStatut() const { return FXiStatut; }
    TXiStatutEleve* XiStatutEleve() const { return FXiStatutEleve; }
    TXiSurMatiere* XiSurMatiere() const { return FXiSurMatiere; }
    TXiVille* XiVille() const { return FXiVille; }
    TXiZone* XiZone() const { return FXiZone; }

    // Tables of school life: letter and SMS templates, letters sent, communications, health,
    // meals and boarding.
    TXiAbsenceInternat* XiAbsenceInternat() const { return FXiAbsenceInternat; }
    TXiAbsenceRepas* XiAbsenceRepas() const { return FXiAbsenceRepas; }
    TXiActeMedical* XiActeMedical() const { return FXiActeMedical; }
    TXiCommunication* XiCommunication() const { return FXiCommunication; }
    TXiControleDemiPension* XiControleDemiPension() const { return FXiControleDemiPension; }
    TXiDossierMedical* XiDossierMedical() const { return FXiDossierMedical; }
    TXiInfoMedicale* XiInfoMedicale() const { return FXiInfoMedicale; }
    TXiLettreEnvoyee* XiLettreEnvoyee() const { return FXiLettreEnvoyee; }
    TXiLettreType* XiLettreType() const { return FXiLettreType; }
    TXiMedia* XiMedia() const { return FXiMedia; }
    TXiPassageInfirmerie* XiPassageInfirmerie() const { return FXiPassageInfirmerie; }
    TXiRelationActeMedicalPassageInfirmerie* XiRelationActeMedicalPassageInfirmerie() const {
        return FXiRelationActeMedicalPassageInfirmerie;
    }
    TXiRelationDossierInfoMedical* XiRelationDossierInfoMedical() const { return FXiRelationDossierInfoMedical; }
    TXiRelationSymptomeMedicalPassageInfirmerie* XiRelationSymptomeMedicalPassageInfirmerie() const {
        return FXiRelationSymptomeMedicalPassageInfirmerie;
    }
    TXiSMSType* XiSMSType() const { return FXiSMSType; }
    TXiSymptomeMedical* XiSymptomeMedical() const { return FXiSymptomeMedical; }
    // Tables of school life: absences, lateness, punishments, sanctions, observations, summonses
    // and the reference lists of pupil files.
    TXiAbsenceEleve* XiAbsenceEleve() const { return FXiAbsenceEleve; }
    TXiActeurDossier* XiActeurDossier() const { return FXiActeurDossier; }
    TXiConvocationVieScolaire* XiConvocationVieScolaire() const { return FXiConvocationVieScolaire; }
    TXiConvocationVieScolaireEvenement* XiConvocationVieScolaireEvenement() const {
        return FXiConvocationVieScolaireEvenement;
    }
    TXiDispense* XiDispense() const { return FXiDispense; }
    TXiDossier* XiDossier() const { return FXiDossier; }
    TXiElementDossier* XiElementDossier() const { return FXiElementDossier; }
    TXiLieuDossier* XiLieuDossier() const { return FXiLieuDossier; }
    TXiMotifAbsenceEleve* XiMotifAbsenceEleve() const { return FXiMotifAbsenceEleve; }
    TXiMotifRetard* XiMotifRetard() const { return FXiMotifRetard; }
    TXiNaturePunition* XiNaturePunition() const { return FXiNaturePunition; }
    TXiNatureSanction* XiNatureSanction() const { return FXiNatureSanction; }
    TXiObjetDossier* XiObjetDossier() const { return FXiObjetDossier; }
    TXiObservation* XiObservation() const { return FXiObservation; }
    TXiObservationProfesseurEleve* XiObservationProfesseurEleve() const { return FXiObservationProfesseurEleve; }
    TXiProgrammationPunition* XiProgrammationPunition() const { return FXiProgrammationPunition; }
    TXiPunition* XiPunition() const { return FXiPunition; }
    TXiRelationSanctionSanctionsPrecedentes* XiRelationSanctionSanctionsPrecedentes() const {
        return FXiRelationSanctionSanctionsPrecedentes;
    }
    TXiReportPunition* XiReportPunition() const { return FXiReportPunition; }
    TXiRetard* XiRetard() const { return FXiRetard; }
    TXiSanction* XiSanction() const { return FXiSanction; }
    TXiStructureAccueil* XiStructureAccueil() const { return FXiStructureAccueil; }
    TXiSuiviAbsenceRetard* XiSuiviAbsenceRetard() const { return FXiSuiviAbsenceRetard; }

    // Tables of marks, marking periods, class councils and report-card comments.
    TXiAppreciation* XiAppreciation() const { return FXiAppreciation; }
    TXiAppreciationAnnuelle* XiAppreciationAnnuelle() const { return FXiAppreciationAnnuelle; }
    TXiAppreciationGenerique* XiAppreciationGenerique() const { return FXiAppreciationGenerique; }
    TXiBulletin* XiBulletin() const { return FXiBulletin; }
    TXiCoefficientGeneral* XiCoefficientGeneral() const { return FXiCoefficientGeneral; }
    TXiConseilDeClasse* XiConseilDeClasse() const { return FXiConseilDeClasse; }
    TXiConvocationConseil* XiConvocationConseil() const { return FXiConvocationConseil; }
    TXiCoursGenantSession* XiCoursGenantSession() const { return FXiCoursGenantSession; }
    TXiDevoir* XiDevoir() const { return FXiDevoir; }
    TXiECTSEleve* XiECTSEleve() const { return FXiECTSEleve; }
    TXiFamilleGenerique* XiFamilleGenerique() const { return FXiFamilleGenerique; }
    TXiHoraireSession* XiHoraireSession() const { return FXiHoraireSession; }
    TXiIndisponibiliteParticipantConseil* XiIndisponibiliteParticipantConseil() const {
        return FXiIndisponibiliteParticipantConseil;
    }
    TXiJeuCoefficient* XiJeuCoefficient() const { return FXiJeuCoefficient; }
    TXiMaquetteReleve* XiMaquetteReleve() const { return FXiMaquetteReleve; }
    TXiMasqueNote* XiMasqueNote() const { return FXiMasqueNote; }
    TXiNoteDEleve* XiNoteDEleve() const { return FXiNoteDEleve; }
    TXiNoteExamen* XiNoteExamen() const { return FXiNoteExamen; }
    TXiPeriodeNotation* XiPeriodeNotation() const { return FXiPeriodeNotation; }
    TXiRelationClasseMatiere* XiRelationClasseMatiere() const { return FXiRelationClasseMatiere; }
    TXiRelationDevoirService* XiRelationDevoirService() const { return FXiRelationDevoirService; }
    TXiRelationEleveJeuCoefficient* XiRelationEleveJeuCoefficient() const {
        return FXiRelationEleveJeuCoefficient;
    }
    TXiRelationEleveService* XiRelationEleveService() const { return FXiRelationEleveService; }
    TXiRelationExamenScolaireMetaMatiere* XiRelationExamenScolaireMetaMatiere() const {
        return FXiRelationExamenScolaireMetaMatiere;
    }
    TXiRelationMetaMatiereEleve* XiRelationMetaMatiereEleve() const { return FXiRelationMetaMatiereEleve; }
    TXiRelationNiveauMetaMatiere* XiRelationNiveauMetaMatiere() const { return FXiRelationNiveauMetaMatiere; }
    TXiRelationNiveauPeriodeNotation* XiRelationNiveauPeriodeNotation() const {
        return FXiRelationNiveauPeriodeNotation;
    }
    TXiRelationPeriodeNotationClasse* XiRelationPeriodeNotationClasse() const {
        return FXiRelationPeriodeNotationClasse;
    }
    TXiRelationPeriodeNotationService* XiRelationPeriodeNotationService() const {
        return FXiRelationPeriodeNotationService;
    }
    TXiRelationProfMetaMatiere* XiRelationProfMetaMatiere() const { return FXiRelationProfMetaMatiere; }
    TXiSessionConseil* XiSessionConseil() const { return FXiSessionConseil; }

    // Tables of parents' meetings and council unavailabilities.
    TXiDisponibiliteRencontre* XiDisponibiliteRencontre() const { return FXiDisponibiliteRencontre; }
    TXiIndisponibiliteConseil* XiIndisponibiliteConseil() const { return FXiIndisponibiliteConseil; }
    TXiRelationClasseSessionRencontre* XiRelationClasseSessionRencontre() const { return FXiRelationClasseSessionRencontre; }
    TXiRelationRencontreResponsable* XiRelationRencontreResponsable() const { return FXiRelationRencontreResponsable; }
    TXiRencontre* XiRencontre() const { return FXiRencontre; }
    TXiSessionRencontre* XiSessionRencontre() const { return FXiSessionRencontre; }

    // Tables of questionnaires, meeting subjects and rooms, messages sent, signatures, page
    // statistics and mail templates.
    TXiMailType* XiMailType() const { return FXiMailType; }
    TXiQuestionnaire* XiQuestionnaire() const { return FXiQuestionnaire; }
    TXiRelationQuestionnaireExploitant* XiRelationQuestionnaireExploitant() const {
        return FXiRelationQuestionnaireExploitant;
    }
    TXiRelationQuestionnaireRepondant* XiRelationQuestionnaireRepondant() const {
        return FXiRelationQuestionnaireRepondant;
    }
    TXiRelationRencontreMatiere* XiRelationRencontreMatiere() const { return FXiRelationRencontreMatiere; }
    TXiRelationSessionRencontreProfSalle* XiRelationSessionRencontreProfSalle() const {
        return FXiRelationSessionRencontreProfSalle;
    }
    TXiSignature* XiSignature() const { return FXiSignature; }
    TXiSMSEnvoye* XiSMSEnvoye() const { return FXiSMSEnvoye; }
    TXiStatsPageInternet* XiStatsPageInternet() const { return FXiStatsPageInternet; }

    // Tables of the homework book and the progressions.
    TXiCahierDeTexte* XiCahierDeTexte() const { return FXiCahierDeTexte; }
    TXiCategorieCahierDeTexte* XiCategorieCahierDeTexte() const { return FXiCategorieCahierDeTexte; }
    TXiContenuDeCours* XiContenuDeCours() const { return FXiContenuDeCours; }
    TXiDocumentJoint* XiDocumentJoint() const { return FXiDocumentJoint; }
    TXiDossierProgression* XiDossierProgression() const { return FXiDossierProgression; }
    TXiProgression* XiProgression() const { return FXiProgression; }
    TXiRelationCahierDeTexteElement* XiRelationCahierDeTexteElement() const { return FXiRelationCahierDeTexteElement; }
    TXiRelationDocumentJointTAF* XiRelationDocumentJointTAF() const { return FXiRelationDocumentJointTAF; }
    TXiRelationDossierProgression* XiRelationDossierProgression() const { return FXiRelationDossierProgression; }
    TXiRelationDossierProgressionElement* XiRelationDossierProgressionElement() const { return FXiRelationDossierProgressionElement; }
    TXiRelationProgressionProfesseur* XiRelationProgressionProfesseur() const { return FXiRelationProgressionProfesseur; }
    TXiRelationTravailAFaireEleve* XiRelationTravailAFaireEleve() const { return FXiRelationTravailAFaireEleve; }
    TXiTravailAFaire* XiTravailAFaire() const { return FXiTravailAFaire; }
    TXiVisaCahierDeTexte* XiVisaCahierDeTexte() const { return FXiVisaCahierDeTexte; }

    // Tables of internships, companies, their follow-up, trades and orientation lists.
    TXiAvisOrientation* XiAvisOrientation() const { return FXiAvisOrientation; }
    TXiCommentaireOrientation* XiCommentaireOrientation() const { return FXiCommentaireOrientation; }
    TXiDatesSession* XiDatesSession() const { return FXiDatesSession; }
    TXiDatesStage* XiDatesStage() const { return FXiDatesStage; }
    TXiDomaineProfessionnel* XiDomaineProfessionnel() const { return FXiDomaineProfessionnel; }
    TXiEntreprise* XiEntreprise() const { return FXiEntreprise; }
    TXiFonctionEntreprise* XiFonctionEntreprise() const { return FXiFonctionEntreprise; }
    TXiMaitreDeStage* XiMaitreDeStage() const { return FXiMaitreDeStage; }
    TXiMetier* XiMetier() const { return FXiMetier; }
    TXiOffreDeStage* XiOffreDeStage() const { return FXiOffreDeStage; }
    TXiRelationEntrepriseMetier* XiRelationEntrepriseMetier() const { return FXiRelationEntrepriseMetier; }
    TXiRelationSessionDeStageRessource* XiRelationSessionDeStageRessource() const { return FXiRelationSessionDeStageRessource; }
    TXiRelationStageMaitreDeStage* XiRelationStageMaitreDeStage() const { return FXiRelationStageMaitreDeStage; }
    TXiRelationStagePeriodeNotation* XiRelationStagePeriodeNotation() const { return FXiRelationStagePeriodeNotation; }
    TXiRelationStageProfesseur* XiRelationStageProfesseur() const { return FXiRelationStageProfesseur; }
    TXiSessionDeStage* XiSessionDeStage() const { return FXiSessionDeStage; }
    TXiSessionDeStageHistorique* XiSessionDeStageHistorique() const { return FXiSessionDeStageHistorique; }
    TXiSiegeSocial* XiSiegeSocial() const { return FXiSiegeSocial; }
    TXiStage* XiStage() const { return FXiStage; }
    TXiSujetDeStage* XiSujetDeStage() const { return FXiSujetDeStage; }
    TXiSuiviStage* XiSuiviStage() const { return FXiSuiviStage; }
    TXiTypeDeStage* XiTypeDeStage() const { return FXiTypeDeStage; }
    // Tables of the competence framework, evaluations, pupils' results and brevet information.
    TXiAvisChefDEtablissement* XiAvisChefDEtablissement() const { return FXiAvisChefDEtablissement; }
    TXiCompetence* XiCompetence() const { return FXiCompetence; }
    TXiElementPilierDeCompetence* XiElementPilierDeCompetence() const { return FXiElementPilierDeCompetence; }
    TXiEvaluation* XiEvaluation() const { return FXiEvaluation; }
    TXiEvaluationHistorique* XiEvaluationHistorique() const { return FXiEvaluationHistorique; }
    TXiInfosBrevetEleve* XiInfosBrevetEleve() const { return FXiInfosBrevetEleve; }
    TXiNiveauDAcquisition* XiNiveauDAcquisition() const { return FXiNiveauDAcquisition; }
    TXiPalier* XiPalier() const { return FXiPalier; }
    TXiRelationClassePilierDeCompetence* XiRelationClassePilierDeCompetence() const {
        return FXiRelationClassePilierDeCompetence;
    }
    TXiRelationEleveCompetence* XiRelationEleveCompetence() const { return FXiRelationEleveCompetence; }
    TXiRelationEleveElementPilier* XiRelationEleveElementPilier() const { return FXiRelationEleveElementPilier; }
    TXiRelationElevePilierDeCompetence* XiRelationElevePilierDeCompetence() const {
        return FXiRelationElevePilierDeCompetence;
    }
    TXiRelationEleveSousItem* XiRelationEleveSousItem() const { return FXiRelationEleveSousItem; }
    TXiRelationEvaluationEleve* XiRelationEvaluationEleve() const { return FXiRelationEvaluationEleve; }
    TXiRelationEvaluationSousItem* XiRelationEvaluationSousItem() const { return FXiRelationEvaluationSousItem; }
    TXiRelationItemNiveau* XiRelationItemNiveau() const { return FXiRelationItemNiveau; }
    TXiRelationItemNiveauPersonnel* XiRelationItemNiveauPersonnel() const { return FXiRelationItemNiveauPersonnel; }
    TXiRelationItemNiveauProfesseur* XiRelationItemNiveauProfesseur() const { return FXiRelationItemNiveauProfesseur; }
    TXiRelationPalierPilierDeCompetence* XiRelationPalierPilierDeCompetence() const {
        return FXiRelationPalierPilierDeCompetence;
    }
    TXiSousItem* XiSousItem() const { return FXiSousItem; }

    // Tables of the orientation of pupils.
    TXiModeleOrientation* XiModeleOrientation() const { return FXiModeleOrientation; }
    TXiNature* XiNature() const { return FXiNature; }
    TXiOption* XiOption() const { return FXiOption; }
    TXiOrientation* XiOrientation() const { return FXiOrientation; }
    TXiOrientationEleve* XiOrientationEleve() const { return FXiOrientationEleve; }
    TXiRelationOptionEtablissement* XiRelationOptionEtablissement() const { return FXiRelationOptionEtablissement; }
    TXiRelationOrientationEtablissement* XiRelationOrientationEtablissement() const { return FXiRelationOrientationEtablissement; }
    TXiRelationOrientationNiveau* XiRelationOrientationNiveau() const { return FXiRelationOrientationNiveau; }
    TXiRelationSpecialiteEtablissement* XiRelationSpecialiteEtablissement() const { return FXiRelationSpecialiteEtablissement; }
    TXiRelationSpecialiteOption* XiRelationSpecialiteOption() const { return FXiRelationSpecialiteOption; }
    TXiSecteurDActivite* XiSecteurDActivite() const { return FXiSecteurDActivite; }
    TXiSpecialite* XiSpecialite() const { return FXiSpecialite; }
    // Tables of web publishing and the work-to-do templates.
    TXiDocJointEtablissement* XiDocJointEtablissement() const { return FXiDocJointEtablissement; }
    TXiInternetAliment* XiInternetAliment() const { return FXiInternetAliment; }
    TXiInternetCategorie* XiInternetCategorie() const { return FXiInternetCategorie; }
    TXiInternetEnumere* XiInternetEnumere() const { return FXiInternetEnumere; }
    TXiInternetEvenement* XiInternetEvenement() const { return FXiInternetEvenement; }
    TXiInternetInfosDiverses* XiInternetInfosDiverses() const { return FXiInternetInfosDiverses; }
    TXiInternetListeReponse* XiInternetListeReponse() const { return FXiInternetListeReponse; }
    TXiInternetRelationActualiteDocJointEtablissement* XiInternetRelationActualiteDocJointEtablissement() const {
        return FXiInternetRelationActualiteDocJointEtablissement;
    }
    TXiInternetRelationActualitePublic* XiInternetRelationActualitePublic() const {
        return FXiInternetRelationActualitePublic;
    }
    TXiInternetRelationEvenementDocJointEtablissement* XiInternetRelationEvenementDocJointEtablissement() const {
        return FXiInternetRelationEvenementDocJointEtablissement;
    }
    TXiInternetRelationEvenementPublic* XiInternetRelationEvenementPublic() const {
        return FXiInternetRelationEvenementPublic;
    }
    TXiInternetRelationRepasAliment* XiInternetRelationRepasAliment() const { return FXiInternetRelationRepasAliment; }
    TXiInternetRepas* XiInternetRepas() const { return FXiInternetRepas; }
    TXiInternetReponseQuest* XiInternetReponseQuest() const { return FXiInternetReponseQuest; }
    TXiModeleTravailAFaire* XiModeleTravailAFaire() const { return FXiModeleTravailAFaire; }
    TXiPublicationSurInternet* XiPublicationSurInternet() const { return FXiPublicationSurInternet; }
    // Tables of sequences and absence slots, exchange records and teacher-side bases, teacher
    // links, sub-item links, observation links and pupils' period rows.
    TXiAbsenceFormatGEP* XiAbsenceFormatGEP() const { return FXiAbsenceFormatGEP; }
    TXiAHE* XiAHE() const { return FXiAHE; }
    TXiAnneePrecedente* XiAnneePrecedente() const { return FXiAnneePrecedente; }
    TXiBasesProfesseurs* XiBasesProfesseurs() const { return FXiBasesProfesseurs; }
    TXiCorrespondance* XiCorrespondance() const { return FXiCorrespondance; }
    TXiRelationObservationProfesseur* XiRelationObservationProfesseur() const {
        return FXiRelationObservationProfesseur;
    }
    TXiRelationPeriodeNotationEleve* XiRelationPeriodeNotationEleve() const { return FXiRelationPeriodeNotationEleve; }
    TXiRelationProfAHE* XiRelationProfAHE() const { return FXiRelationProfAHE; }
    TXiRelationProfesseurProfesseurGEP* XiRelationProfesseurProfesseurGEP() const {
        return FXiRelationProfesseurProfesseurGEP;
    }
    TXiRelationProfMatiere* XiRelationProfMatiere() const { return FXiRelationProfMatiere; }
    TXiRelationProfNiveau* XiRelationProfNiveau() const { return FXiRelationProfNiveau; }
    TXiRelationProfPoleDisciplinaire* XiRelationProfPoleDisciplinaire() const {
        return FXiRelationProfPoleDisciplinaire;
    }
    TXiRelationProfsIncompatibles* XiRelationProfsIncompatibles() const { return FXiRelationProfsIncompatibles; }
    TXiRelationRemplacantMatiere* XiRelationRemplacantMatiere() const { return FXiRelationRemplacantMatiere; }
    TXiRelationSousItemNiveau* XiRelationSousItemNiveau() const { return FXiRelationSousItemNiveau; }
    TXiRelationSousItemNiveauPersonnel* XiRelationSousItemNiveauPersonnel() const {
        return FXiRelationSousItemNiveauPersonnel;
    }
    TXiRelationSousItemNiveauProfesseur* XiRelationSousItemNiveauProfesseur() const {
        return FXiRelationSousItemNiveauProfesseur;
    }
    TXiSequence* XiSequence() const { return FXiSequence; }
    TXiSequenceAbsence* XiSequenceAbsence() const { return FXiSequenceAbsence; }
    TXiSequenceGrille* XiSequenceGrille() const { return FXiSequenceGrille; }
    TXiSourceImportAuto* XiSourceImportAuto() const { return FXiSourceImportAuto; }
    // Tables of course families and memos, class simulations, week preselections, timetable
    // publications and the links of the administration's mirrors.
    TXiMemoCours* XiMemoCours() const { return FXiMemoCours; }
    TXiPreselectionSemaine* XiPreselectionSemaine() const { return FXiPreselectionSemaine; }
    TXiPublication* XiPublication() const { return FXiPublication; }
    TXiRelationClasseMEF* XiRelationClasseMEF() const { return FXiRelationClasseMEF; }
    TXiRelationClasseSimulation* XiRelationClasseSimulation() const { return FXiRelationClasseSimulation; }
    TXiRelationCours* XiRelationCours() const { return FXiRelationCours; }
    TXiRelationDisciplineStructurePRV* XiRelationDisciplineStructurePRV() const { return FXiRelationDisciplineStructurePRV; }
    TXiRelationDivisionMEFGEP* XiRelationDivisionMEFGEP() const { return FXiRelationDivisionMEFGEP; }
    TXiRelationEleveGEPResponsableGEP* XiRelationEleveGEPResponsableGEP() const { return FXiRelationEleveGEPResponsableGEP; }
    TXiRelationMatiereEleveGEP* XiRelationMatiereEleveGEP() const { return FXiRelationMatiereEleveGEP; }
    TXiRelationMatiereMatiereGEP* XiRelationMatiereMatiereGEP() const { return FXiRelationMatiereMatiereGEP; }

    // Query objects of marks, competences, forecasts, establishments and class parts.
    TRequetesSconet* RequetesSconet() const { return FRequetesSconet; }
    TRequetesCoefficient* RequetesCoefficient() const { return FRequetesCoefficient; }
    TRequetesDevoir* RequetesDevoir() const { return FRequetesDevoir; }
    TRequetesRelationMatiereMEF* RequetesRelationMatiereMEF() const { return FRequetesRelationMatiereMEF; }
    TRequetesModalite* RequetesModalite() const { return FRequetesModalite; }
    TRequetesPrecisionDroit* RequetesPrecisionDroit() const { return FRequetesPrecisionDroit; }
    TRequetesSaisiePrecision* RequetesSaisiePrecision() const { return FRequetesSaisiePrecision; }
    TRequetesPartition* RequetesPartition() const { return FRequetesPartition; }
    TRequetesPartieDeClasse* RequetesPartieDeClasse() const { return FRequetesPartieDeClasse; }
    TRequetesGAEV* RequetesGAEV() const { return FRequetesGAEV; }
    TRequetesCalculMoyenne* RequetesCalculMoyenne() const { return FRequetesCalculMoyenne; }

    // Query objects.
    TRequetesAlternance* RequetesAlternance() const { return FRequetesAlternance; }
    TRequetesAuthentifiantEleve* RequetesAuthentifiantEleve() const { return FRequetesAuthentifiantEleve; }
    TRequetesAuthentifiantInspecteur* RequetesAuthentifiantInspecteur() const { return FRequetesAuthentifiantInspecteur; }
    TRequetesAuthentifiantMaitreDeStage* RequetesAuthentifiantMaitreDeStage() const { return FRequetesAuthentifiantMaitreDeStage; }
    TRequetesAuthentifiantPersonnel* RequetesAuthentifiantPersonnel() const { return FRequetesAuthentifiantPersonnel; }
    TRequetesAuthentifiantProfesseur* RequetesAuthentifiantProfesseur() const { return FRequetesAuthentifiantProfesseur; }
    TRequetesAuthentifiantResponsable* RequetesAuthentifiantResponsable() const { return FRequetesAuthentifiantResponsable; }
    TRequetesCacheOccupation* RequetesCacheOccupation() const { return FRequetesCacheOccupation; }
    TRequetesCours* RequetesCours() const { return FRequetesCours; }
    TRequetesCoursDeRessource* RequetesCoursDeRessource() const { return FRequetesCoursDeRessource; }
    TRequetesDomaines* RequetesDomaines() const { return FRequetesDomaines; }
    TRequetesEleve* RequetesEleve() const { return FRequetesEleve; }
    TRequetesGroupe* RequetesGroupe() const { return FRequetesGroupe; }
    TRequetesInspecteur* RequetesInspecteur() const { return FRequetesInspecteur; }
    TRequetesPlaces* RequetesPlaces() const { return FRequetesPlaces; }
    TRequetesRessource* RequetesRessource() const { return FRequetesRessource; }
    TRequetesSalle* RequetesSalle() const { return FRequetesSalle; }
    TRequetesSite* RequetesSite() const { return FRequetesSite; }
    TRequetesStatsUtilisateurInternet* RequetesStatsUtilisateurInternet() const {
        return FRequetesStatsUtilisateurInternet;
    }
    TRequetesSuppressionArticleKelvora* RequetesSuppressionArticleKelvora() const {
        return FRequetesSuppressionArticleKelvora;
    }
    TRequetesIndisponibiliteParticipantConseil* RequetesIndisponibiliteParticipantConseil() const {
        return FRequetesIndisponibiliteParticipantConseil;
    }
    TRequetesJourFerie* RequetesJourFerie() const { return FRequetesJourFerie; }
    TRequetesMatiere* RequetesMatiere() const { return FRequetesMatiere; }
    TRequetesMessage* RequetesMessage() const { return FRequetesMessage; }
    TRequetesModificationRessource* RequetesModificationRessource() const { return FRequetesModificationRessource; }
    TRequetesNiveau* RequetesNiveau() const { return FRequetesNiveau; }
    TRequetesOrientation* RequetesOrientation() const { return FRequetesOrientation; }
    TRequetesPays* RequetesPays() const { return FRequetesPays; }
    TRequetesPeriodeNotation* RequetesPeriodeNotation() const { return FRequetesPeriodeNotation; }
    TRequetesPersonnel* RequetesPersonnel() const { return FRequetesPersonnel; }
    TRequetesProfession* RequetesProfession() const { return FRequetesProfession; }
    TRequetesQuestionnaire* RequetesQuestionnaire() const { return FRequetesQuestionnaire; }
    TRequetesSessionDeStage* RequetesSessionDeStage() const { return FRequetesSessionDeStage; }
    TRequetesStatutEleve* RequetesStatutEleve() const { return FRequetesStatutEleve; }
    // School life: councils, substitutes, a pupil's courses, internships and absences.
    TRequetesAbsenceEleve* RequetesAbsenceEleve() const { return FRequetesAbsenceEleve; }
    TRequetesAbsenceRessource* RequetesAbsenceRessource() const { return FRequetesAbsenceRessource; }
    TRequetesActualite* RequetesActualite() const { return FRequetesActualite; }
    TRequetesAgenda* RequetesAgenda() const { return FRequetesAgenda; }
    TRequetesAnnulationsCours* RequetesAnnulationsCours() const { return FRequetesAnnulationsCours; }
    TRequetesAutorisation* RequetesAutorisation() const { return FRequetesAutorisation; }
    TRequetesBulletin* RequetesBulletin() const { return FRequetesBulletin; }
    TRequetesConseils* RequetesConseils() const { return FRequetesConseils; }
    TRequetesCoursDEleve* RequetesCoursDEleve() const { return FRequetesCoursDEleve; }
    TRequetesDispense* RequetesDispense() const { return FRequetesDispense; }
    TRequetesEquipePedagogique* RequetesEquipePedagogique() const { return FRequetesEquipePedagogique; }
    TRequetesSessionsConseil* RequetesSessionsConseil() const { return FRequetesSessionsConseil; }
    TRequetesStage* RequetesStage() const { return FRequetesStage; }
    TRequetesSubstituts* RequetesSubstituts() const { return FRequetesSubstituts; }
    TRequetesServiceNotation* RequetesServiceNotation() const { return FRequetesServiceNotation; }
    TRequetesNotation* RequetesNotation() const { return FRequetesNotation; }
    TRequetesBrevet* RequetesBrevet() const { return FRequetesBrevet; }
    TRequetesCompetenceEleve* RequetesCompetenceEleve() const { return FRequetesCompetenceEleve; }
    TRequetesCompetence* RequetesCompetence() const { return FRequetesCompetence; }
    TRequetesSousItem* RequetesSousItem() const { return FRequetesSousItem; }
    TRequetesSousItemEleve* RequetesSousItemEleve() const { return FRequetesSousItemEleve; }
    TRequetesRelationElevePilierDeCompetence* RequetesRelationElevePilierDeCompetence() const { return FRequetesRelationElevePilierDeCompetence; }
    TRequetesCahierDeTexte* RequetesCahierDeTexte() const { return FRequetesCahierDeTexte; }
    TRequetesEtiquetteCours* RequetesEtiquetteCours() const { return FRequetesEtiquetteCours; }
    TRequetesObservationProfesseurEleve* RequetesObservationProfesseurEleve() const { return FRequetesObservationProfesseurEleve; }
    // Availability grids, resource constraints, exclusions, infirmary and meetings.
    TRequetesCalculDisponibilite* RequetesCalculDisponibilite() const { return FRequetesCalculDisponibilite; }
    TRequetesContraintes* RequetesContraintes() const { return FRequetesContraintes; }
    TRequetesConvocationVieScolaire* RequetesConvocationVieScolaire() const { return FRequetesConvocationVieScolaire; }
    TRequetesDisponibilite* RequetesDisponibilite() const { return FRequetesDisponibilite; }
    TRequetesDossierMedicalEleve* RequetesDossierMedicalEleve() const { return FRequetesDossierMedicalEleve; }
    TRequetesElementDossier* RequetesElementDossier() const { return FRequetesElementDossier; }
    TRequetesPassageInfirmerie* RequetesPassageInfirmerie() const { return FRequetesPassageInfirmerie; }
    TRequetesPunition* RequetesPunition() const { return FRequetesPunition; }
    TRequetesRencontres* RequetesRencontres() const { return FRequetesRencontres; }
    TRequetesRetard* RequetesRetard() const { return FRequetesRetard; }
    TRequetesSanction* RequetesSanction() const { return FRequetesSanction; }
    TRequetesSuiviAbsenceRetard* RequetesSuiviAbsenceRetard() const { return FRequetesSuiviAbsenceRetard; }
    // School life: class dates, the next lesson, meals.
    TRequetesAbsenceRepas* RequetesAbsenceRepas() const { return FRequetesAbsenceRepas; }
    TRequetesClasse* RequetesClasse() const { return FRequetesClasse; }
    TRequetesEmploiDuTemps* RequetesEmploiDuTemps() const { return FRequetesEmploiDuTemps; }
    TRequetesRegimeEleve* RequetesRegimeEleve() const { return FRequetesRegimeEleve; }
    // Forecasts and establishments.
    TRequetesCoursPrevisionnel* RequetesCoursPrevisionnel() const { return FRequetesCoursPrevisionnel; }
    TRequetesPrevisionnels* RequetesPrevisionnels() const { return FRequetesPrevisionnels; }
    TRequetesContrat* RequetesContrat() const { return FRequetesContrat; }
    TRequetesCoordonnees* RequetesCoordonnees() const { return FRequetesCoordonnees; }
    TRequetesEtablissement* RequetesEtablissement() const { return FRequetesEtablissement; }
    TRequetesEtablissementBase* RequetesEtablissementBase() const { return FRequetesEtablissementBase; }
    TRequetesServiceGEP* RequetesServiceGEP() const { return FRequetesServiceGEP; }
    TRequetesStructuresGEP* RequetesStructuresGEP() const { return FRequetesStructuresGEP; }

    // Display queries of people and their reference lists.
    TRequetesVisuAuthentifiant* RequetesVisuAuthentifiant() const { return FRequetesVisuAuthentifiant; }
    TRequetesVisuAuthentifiantMaitreDeStage* RequetesVisuAuthentifiantMaitreDeStage() const { return FRequetesVisuAuthentifiantMaitreDeStage; }
    TRequetesVisuAuthentifiantResponsable* RequetesVisuAuthentifiantResponsable() const { return FRequetesVisuAuthentifiantResponsable; }
    TRequetesVisuCivilite* RequetesVisuCivilite() const { return FRequetesVisuCivilite; }
    TRequetesVisuDepartement* RequetesVisuDepartement() const { return FRequetesVisuDepartement; }
    TRequetesVisuDomaineProfessionnel* RequetesVisuDomaineProfessionnel() const { return FRequetesVisuDomaineProfessionnel; }
    TRequetesVisuEleveHistorique* RequetesVisuEleveHistorique() const { return FRequetesVisuEleveHistorique; }
    TRequetesVisuEtablissement* RequetesVisuEtablissement() const { return FRequetesVisuEtablissement; }
    TRequetesVisuEtablissementBase* RequetesVisuEtablissementBase() const { return FRequetesVisuEtablissementBase; }
    TRequetesVisuLienParente* RequetesVisuLienParente() const { return FRequetesVisuLienParente; }
    TRequetesVisuMetier* RequetesVisuMetier() const { return FRequetesVisuMetier; }
    TRequetesVisuPays* RequetesVisuPays() const { return FRequetesVisuPays; }
    TRequetesVisuCoordonnees* RequetesVisuCoordonnees() const { return FRequetesVisuCoordonnees; }
    TRequetesVisuInspecteurPedagogique* RequetesVisuInspecteurPedagogique() const { return FRequetesVisuInspecteurPedagogique; }
    TRequetesVisuPersonnel* RequetesVisuPersonnel() const { return FRequetesVisuPersonnel; }
    TRequetesVisuPersonnelHistorique* RequetesVisuPersonnelHistorique() const { return FRequetesVisuPersonnelHistorique; }
    TRequetesVisuProfesseurHistorique* RequetesVisuProfesseurHistorique() const { return FRequetesVisuProfesseurHistorique; }
    TRequetesVisuProfession* RequetesVisuProfession() const { return FRequetesVisuProfession; }
    TRequetesVisuProfils* RequetesVisuProfils() const { return FRequetesVisuProfils; }
    TRequetesVisuProfesseur* RequetesVisuProfesseur() const { return FRequetesVisuProfesseur; }
    TRequetesVisuRegimes* RequetesVisuRegimes() const { return FRequetesVisuRegimes; }
    TRequetesVisuResponsable* RequetesVisuResponsable() const { return FRequetesVisuResponsable; }
    TRequetesVisuSituation* RequetesVisuSituation() const { return FRequetesVisuSituation; }
    TRequetesVisuVille* RequetesVisuVille() const { return FRequetesVisuVille; }
    // Display queries of resources, reference lists and meetings.
    TRequetesVisuCoursPrevisionnel* RequetesVisuCoursPrevisionnel() const { return FRequetesVisuCoursPrevisionnel; }
    TRequetesVisuDossier* RequetesVisuDossier() const { return FRequetesVisuDossier; }
    TRequetesVisuGroupe* RequetesVisuGroupe() const { return FRequetesVisuGroupe; }
    TRequetesVisuGroupeGEP* RequetesVisuGroupeGEP() const { return FRequetesVisuGroupeGEP; }
    TRequetesVisuJour* RequetesVisuJour() const { return FRequetesVisuJour; }
    TRequetesVisuNiveau* RequetesVisuNiveau() const { return FRequetesVisuNiveau; }
    TRequetesVisuOption* RequetesVisuOption() const { return FRequetesVisuOption; }
    TRequetesVisuPublicationSurInternet* RequetesVisuPublicationSurInternet() const { return FRequetesVisuPublicationSurInternet; }
    TRequetesVisuQuestionnaire* RequetesVisuQuestionnaire() const { return FRequetesVisuQuestionnaire; }
    TRequetesVisuRencontre* RequetesVisuRencontre() const { return FRequetesVisuRencontre; }

    // Display queries of pupils, companies, resources, courses, marks and school life.
    TRequetesVisuAbsenceEleve* RequetesVisuAbsenceEleve() const { return FRequetesVisuAbsenceEleve; }
    TRequetesVisuAbsenceInternat* RequetesVisuAbsenceInternat() const { return FRequetesVisuAbsenceInternat; }
    TRequetesVisuAbsenceRepas* RequetesVisuAbsenceRepas() const { return FRequetesVisuAbsenceRepas; }
    TRequetesVisuAbsenceRessource* RequetesVisuAbsenceRessource() const { return FRequetesVisuAbsenceRessource; }
    TRequetesVisuCalculMoyenne* RequetesVisuCalculMoyenne() const { return FRequetesVisuCalculMoyenne; }
    TRequetesVisuCours* RequetesVisuCours() const { return FRequetesVisuCours; }
    TRequetesVisuDossierMedicalEleve* RequetesVisuDossierMedicalEleve() const { return FRequetesVisuDossierMedicalEleve; }
    TRequetesVisuFamille* RequetesVisuFamille() const { return FRequetesVisuFamille; }
    TRequetesVisuHoraireSession* RequetesVisuHoraireSession() const { return FRequetesVisuHoraireSession; }
    TRequetesVisuCahierDeTexte* RequetesVisuCahierDeTexte() const { return FRequetesVisuCahierDeTexte; }
    TRequetesVisuCommunication* RequetesVisuCommunication() const { return FRequetesVisuCommunication; }
    TRequetesVisuPlaces* RequetesVisuPlaces() const { return FRequetesVisuPlaces; }
    TRequetesVisuClasse* RequetesVisuClasse() const { return FRequetesVisuClasse; }
    TRequetesVisuEtiquetteCours* RequetesVisuEtiquetteCours() const { return FRequetesVisuEtiquetteCours; }
    TRequetesVisuPrecisionDroit* RequetesVisuPrecisionDroit() const { return FRequetesVisuPrecisionDroit; }
    TRequetesVisuPunition* RequetesVisuPunition() const { return FRequetesVisuPunition; }
    TRequetesVisuRelationEleveResponsable* RequetesVisuRelationEleveResponsable() const { return FRequetesVisuRelationEleveResponsable; }
    TRequetesVisuResponsableEntreprise* RequetesVisuResponsableEntreprise() const { return FRequetesVisuResponsableEntreprise; }
    TRequetesVisuRessource* RequetesVisuRessource() const { return FRequetesVisuRessource; }
    TRequetesVisuRetard* RequetesVisuRetard() const { return FRequetesVisuRetard; }
    TRequetesVisuSanction* RequetesVisuSanction() const { return FRequetesVisuSanction; }
    TRequetesVisuServiceNotation* RequetesVisuServiceNotation() const { return FRequetesVisuServiceNotation; }
    TRequetesVisuCompetence* RequetesVisuCompetence() const { return FRequetesVisuCompetence; }
    TRequetesVisuDevoir* RequetesVisuDevoir() const { return FRequetesVisuDevoir; }
    TRequetesVisuEvaluation* RequetesVisuEvaluation() const { return FRequetesVisuEvaluation; }
    TRequetesVisuInfosBrevetEleve* RequetesVisuInfosBrevetEleve() const { return FRequetesVisuInfosBrevetEleve; }
    TRequetesVisuSiegeSocial* RequetesVisuSiegeSocial() const { return FRequetesVisuSiegeSocial; }
    TRequetesVisuEntreprise* RequetesVisuEntreprise() const { return FRequetesVisuEntreprise; }
    TRequetesVisuMaitreDeStage* RequetesVisuMaitreDeStage() const { return FRequetesVisuMaitreDeStage; }
    TRequetesVisuStage* RequetesVisuStage() const { return FRequetesVisuStage; }
    TRequetesVisuEleve* RequetesVisuEleve() const { return FRequetesVisuEleve; }
    TRequetesVisuConvocationVieScolaire* RequetesVisuConvocationVieScolaire() const { return FRequetesVisuConvocationVieScolaire; }
    TRequetesVisuDispense* RequetesVisuDispense() const { return FRequetesVisuDispense; }
    TRequetesVisuElementDossier* RequetesVisuElementDossier() const { return FRequetesVisuElementDossier; }
    TRequetesVisuPassageInfirmerie* RequetesVisuPassageInfirmerie() const { return FRequetesVisuPassageInfirmerie; }
    TRequetesVisuRessourceEx* RequetesVisuRessourceEx() const { return FRequetesVisuRessourceEx; }
    TRequetesVisuTlxCours* RequetesVisuTlxCours() const { return FRequetesVisuTlxCours; }

protected:
    // Creates and registers the query objects of a list, in its order.
    void CreerRequetesDe(std::span<const TEntreeRequetes> AEntrees);

private:
    friend struct TCreateursBrv;

    TParametresAbsenceEleve* FParametresAbsenceEleve = nullptr;
    TParametresAnnee* FParametresAnnee = nullptr;
    TParametresBrevet* FParametresBrevet = nullptr;
    TParametresCalculateur* FParametresCalculateur = nullptr;
    TParametresConfiguration* FParametresConfiguration = nullptr;
    TParametresContact* FParametresContact = nullptr;
    TParametresDEP* FParametresDEP = nullptr;
    TParametresExportNotanet* FParametresExportNotanet = nullptr;
    TParametresGEP* FParametresGEP = nullptr;
    TParametresGrille* FParametresGrille = nullptr;
    TParametresIdentite* FParametresIdentite = nullptr;
    TParametresImpression* FParametresImpression = nullptr;
    TParametresImportTexte* FParametresImportTexte = nullptr;
    TParametresKelvora* FParametresKelvora = nullptr;
    TParametresLibelle* FParametresLibelle = nullptr;
    TParametresMonoposte* FParametresMonoposte = nullptr;
    TParametresNotation* FParametresNotation = nullptr;
    TParametresPrevisionnel* FParametresPrevisionnel = nullptr;
    TParametresPropriete* FParametresPropriete = nullptr;
    TParametresRessources* FParametresRessources = nullptr;
    TParametresSite* FParametresSite = nullptr;
    TParametresStatistiques* FParametresStatistiques = nullptr;
    TParametresTachesAuto* FParametresTachesAuto = nullptr;

    TXiAbsenceRessource* FXiAbsenceRessource = nullptr;
    TXiAlignementMatierePrevisionnel* FXiAlignementMatierePrevisionnel = nullptr;
    TXiAlignementPrevisionnel* FXiAlignementPrevisionnel = nullptr;
    TXiAlternance* FXiAlternance = nullptr;
    TXiAnnulationCours* FXiAnnulationCours = nullptr;
    TXiAuthentifiant* FXiAuthentifiant = nullptr;
    TXiAutorisationPersonnel* FXiAutorisationPersonnel = nullptr;
    TXiAutorisationProfesseur* FXiAutorisationProfesseur = nullptr;
    TXiCalendrier* FXiCalendrier = nullptr;
    TXiCivilite* FXiCivilite = nullptr;
    TXiClasse* FXiClasse = nullptr;
    TXiClassePrev* FXiClassePrev = nullptr;
    TXiCompagnieAssurance* FXiCompagnieAssurance = nullptr;
    TXiContraintesClasse* FXiContraintesClasse = nullptr;
    TXiContraintesProfesseur* FXiContraintesProfesseur = nullptr;
    TXiContrat* FXiContrat = nullptr;
    TXiCoordonnees* FXiCoordonnees = nullptr;
    TXiCoordonneesMemoire* FXiCoordonneesMemoire = nullptr;
    TXiCopieGroupeUtilisateur* FXiCopieGroupeUtilisateur = nullptr;
    TXiCopieUtilisateur* FXiCopieUtilisateur = nullptr;
    TXiCours* FXiCours = nullptr;
    TXiDepartement* FXiDepartement = nullptr;
    TXiDiscipline* FXiDiscipline = nullptr;
    TXiDisciplineGEP* FXiDisciplineGEP = nullptr;
    TXiDisponibilite* FXiDisponibilite = nullptr;
    TXiDivisionGEP* FXiDivisionGEP = nullptr;
    TXiEleve* FXiEleve = nullptr;
    TXiEleveGEP* FXiEleveGEP = nullptr;
    TXiEntete* FXiEntete = nullptr;
    TXiEtablissement* FXiEtablissement = nullptr;
    TXiEtablissementBase* FXiEtablissementBase = nullptr;
    TXiEtiquetteCours* FXiEtiquetteCours = nullptr;
    TXiExamenScolaire* FXiExamenScolaire = nullptr;
    TXiFichierExterne* FXiFichierExterne = nullptr;
    TXiFiliere* FXiFiliere = nullptr;
    TXiFonctionPersonnel* FXiFonctionPersonnel = nullptr;
    TXiFonctionProf* FXiFonctionProf = nullptr;
    TXiGenreEtablissement* FXiGenreEtablissement = nullptr;
    TXiGrade* FXiGrade = nullptr;
    TXiGroupe* FXiGroupe = nullptr;
    TXiGroupeGEP* FXiGroupeGEP = nullptr;
    TXiHorsEquipePedagogiqueRestreinte* FXiHorsEquipePedagogiqueRestreinte = nullptr;
    TXiInformationBase* FXiInformationBase = nullptr;
    TXiInspecteurPedagogique* FXiInspecteurPedagogique = nullptr;
    TXiJourFerie* FXiJourFerie = nullptr;
    TXiLibelleCours* FXiLibelleCours = nullptr;
    TXiLienParente* FXiLienParente = nullptr;
    TXiMatiere* FXiMatiere = nullptr;
    TXiMatiereGEP* FXiMatiereGEP = nullptr;
    TXiMEF* FXiMEF = nullptr;
    TXiMEFGEP* FXiMEFGEP = nullptr;
    TXiMEFStat4GEP* FXiMEFStat4GEP = nullptr;
    TXiMetaMatiere* FXiMetaMatiere = nullptr;
    TXiModalite* FXiModalite = nullptr;
    TXiModaliteAffectation* FXiModaliteAffectation = nullptr;
    TXiModaliteGEP* FXiModaliteGEP = nullptr;
    TXiModaliteService* FXiModaliteService = nullptr;
    TXiModificationRessource* FXiModificationRessource = nullptr;
    TXiMotifAbsenceRessource* FXiMotifAbsenceRessource = nullptr;
    TXiMotifDeSortie* FXiMotifDeSortie = nullptr;
    TXiMutuelle* FXiMutuelle = nullptr;
    TXiNatureSupport* FXiNatureSupport = nullptr;
    TXiNiveau* FXiNiveau = nullptr;
    TXiPartieDeClasse* FXiPartieDeClasse = nullptr;
    TXiPartition* FXiPartition = nullptr;
    TXiPays* FXiPays = nullptr;
    TXiPeriodeCalendrier* FXiPeriodeCalendrier = nullptr;
    TXiPersonnel* FXiPersonnel = nullptr;
    TXiPilierDeCompetence* FXiPilierDeCompetence = nullptr;
    TXiPonderation* FXiPonderation = nullptr;
    TXiPrecisionDroit* FXiPrecisionDroit = nullptr;
    TXiProfesseur* FXiProfesseur = nullptr;
    TXiProfesseurGEP* FXiProfesseurGEP = nullptr;
    TXiProfesseurPrevisionnel* FXiProfesseurPrevisionnel = nullptr;
    TXiProfession* FXiProfession = nullptr;
    TXiProvenance* FXiProvenance = nullptr;
    TXiRaisonNonCotisationMutuelle* FXiRaisonNonCotisationMutuelle = nullptr;
    TXiRapportDImport* FXiRapportDImport = nullptr;
    TXiRegimeEleve* FXiRegimeEleve = nullptr;
    TXiRegimeSortie* FXiRegimeSortie = nullptr;
    TXiRelationAbsenceRessourceProf* FXiRelationAbsenceRessourceProf = nullptr;
    TXiRelationAlternancePeriodeCalendrierCalendrier* FXiRelationAlternancePeriodeCalendrierCalendrier = nullptr;
    TXiRelationCoursRessource* FXiRelationCoursRessource = nullptr;
    TXiRelationCoursSubstitut* FXiRelationCoursSubstitut = nullptr;
    TXiRelationEleveResponsable* FXiRelationEleveResponsable = nullptr;
    TXiRelationGroupeComposante* FXiRelationGroupeComposante = nullptr;
    TXiRelationGroupeDivisionGEP* FXiRelationGroupeDivisionGEP = nullptr;
    TXiRelationGroupeEleveGEP* FXiRelationGroupeEleveGEP = nullptr;
    TXiRelationInspecteurDiscipline* FXiRelationInspecteurDiscipline = nullptr;
    TXiRelationMatiereEleve* FXiRelationMatiereEleve = nullptr;
    TXiRelationPartiesDeClasse* FXiRelationPartiesDeClasse = nullptr;
    TXiRelationPersonnelRessource* FXiRelationPersonnelRessource = nullptr;
    TXiRelationRessourceEleve* FXiRelationRessourceEleve = nullptr;
    TXiRelationClassePrevMEF* FXiRelationClassePrevMEF = nullptr;
    TXiRelationMatiereMEF* FXiRelationMatiereMEF = nullptr;
    TXiRelationProfesseurPrevisionnel* FXiRelationProfesseurPrevisionnel = nullptr;
    TXiRelationRelationsMatiereMEF* FXiRelationRelationsMatiereMEF = nullptr;
    TXiClasseHistorique* FXiClasseHistorique = nullptr;
    TXiCoursPrevisionnel* FXiCoursPrevisionnel = nullptr;
    TXiEleveHistorique* FXiEleveHistorique = nullptr;
    TXiHistorique* FXiHistorique = nullptr;
    TXiPersonnelHistorique* FXiPersonnelHistorique = nullptr;
    TXiProfesseurHistorique* FXiProfesseurHistorique = nullptr;
    TXiRelationCoursServiceGEP* FXiRelationCoursServiceGEP = nullptr;
    TXiRelationServicePrevisionnelMatiereMEF* FXiRelationServicePrevisionnelMatiereMEF = nullptr;
    TXiRelationStructureMatiereMEF* FXiRelationStructureMatiereMEF = nullptr;
    TXiRelationStructureServiceClassePrev* FXiRelationStructureServiceClassePrev = nullptr;
    TXiSaisiePrecision* FXiSaisiePrecision = nullptr;
    TXiServiceGEP* FXiServiceGEP = nullptr;
    TXiServicePrevisionnel* FXiServicePrevisionnel = nullptr;
    TXiStructureClassePrev* FXiStructureClassePrev = nullptr;
    TXiStructurePRV* FXiStructurePRV = nullptr;
    TXiRelationSalles* FXiRelationSalles = nullptr;
    TXiResponsable* FXiResponsable = nullptr;
    TXiResponsableGEP* FXiResponsableGEP = nullptr;
    TXiSalle* FXiSalle = nullptr;
    TXiService* FXiService = nullptr;
    TXiSimulation* FXiSimulation = nullptr;
    TXiSite* FXiSite = nullptr;
    TXiSituation* FXiSituation = nullptr;
    TXiSousMatiere* FXiSousMatiere = nullptr;
    TXiStatsUtilisateurInternet* FXiStatsUtilisateurInternet = nullptr;
    TXiStatut* FXiStatut = nullptr;
    TXiStatutEleve* FXiStatutEleve = nullptr;
    TXiSurMatiere* FXiSurMatiere = nullptr;
    TXiVille* FXiVille = nullptr;
    TXiZone* FXiZone = nullptr;

    TXiAbsenceInternat* FXiAbsenceInternat = nullptr;
    TXiAbsenceRepas* FXiAbsenceRepas = nullptr;
    TXiActeMedical* FXiActeMedical = nullptr;
    TXiCommunication* FXiCommunication = nullptr;
    TXiControleDemiPension* FXiControleDemiPension = nullptr;
    TXiDossierMedical* FXiDossierMedical = nullptr;
    TXiInfoMedicale* FXiInfoMedicale = nullptr;
    TXiLettreEnvoyee* FXiLettreEnvoyee = nullptr;
    TXiLettreType* FXiLettreType = nullptr;
    TXiMedia* FXiMedia = nullptr;
    TXiPassageInfirmerie* FXiPassageInfirmerie = nullptr;
    TXiRelationActeMedicalPassageInfirmerie* FXiRelationActeMedicalPassageInfirmerie = nullptr;
    TXiRelationDossierInfoMedical* FXiRelationDossierInfoMedical = nullptr;
    TXiRelationSymptomeMedicalPassageInfirmerie* FXiRelationSymptomeMedicalPassageInfirmerie = nullptr;
    TXiSMSType* FXiSMSType = nullptr;
    TXiSymptomeMedical* FXiSymptomeMedical = nullptr;
    TXiAbsenceEleve* FXiAbsenceEleve = nullptr;
    TXiActeurDossier* FXiActeurDossier = nullptr;
    TXiConvocationVieScolaire* FXiConvocationVieScolaire = nullptr;
    TXiConvocationVieScolaireEvenement* FXiConvocationVieScolaireEvenement = nullptr;
    TXiDispense* FXiDispense = nullptr;
    TXiDossier* FXiDossier = nullptr;
    TXiElementDossier* FXiElementDossier = nullptr;
    TXiLieuDossier* FXiLieuDossier = nullptr;
    TXiMotifAbsenceEleve* FXiMotifAbsenceEleve = nullptr;
    TXiMotifRetard* FXiMotifRetard = nullptr;
    TXiNaturePunition* FXiNaturePunition = nullptr;
    TXiNatureSanction* FXiNatureSanction = nullptr;
    TXiObjetDossier* FXiObjetDossier = nullptr;
    TXiObservation* FXiObservation = nullptr;
    TXiObservationProfesseurEleve* FXiObservationProfesseurEleve = nullptr;
    TXiProgrammationPunition* FXiProgrammationPunition = nullptr;
    TXiPunition* FXiPunition = nullptr;
    TXiRelationSanctionSanctionsPrecedentes* FXiRelationSanctionSanctionsPrecedentes = nullptr;
    TXiReportPunition* FXiReportPunition = nullptr;
    TXiRetard* FXiRetard = nullptr;
    TXiSanction* FXiSanction = nullptr;
    TXiStructureAccueil* FXiStructureAccueil = nullptr;
    TXiSuiviAbsenceRetard* FXiSuiviAbsenceRetard = nullptr;

    TXiContrainteMatiereClasse* FXiContrainteMatiereClasse = nullptr;
    TXiFamille* FXiFamille = nullptr;
    TXiInfosDemandeRemplacement* FXiInfosDemandeRemplacement = nullptr;
    TXiLV1* FXiLV1 = nullptr;
    TXiMention* FXiMention = nullptr;
    TXiPoleDisciplinaire* FXiPoleDisciplinaire = nullptr;
    TXiPrefsOptim* FXiPrefsOptim = nullptr;
    TXiPrioriteRessourceGroupeDeSalles* FXiPrioriteRessourceGroupeDeSalles = nullptr;
    TXiRelationAssouplissementMatiereRessource* FXiRelationAssouplissementMatiereRessource = nullptr;
    TXiRelationCoursEtiquette* FXiRelationCoursEtiquette = nullptr;
    TXiRelationEtablissementLV1* FXiRelationEtablissementLV1 = nullptr;
    TXiRelationFamille* FXiRelationFamille = nullptr;
    TXiRelationMatiereMEFGEP* FXiRelationMatiereMEFGEP = nullptr;
    TXiRelationProfesseurEtablissementVS* FXiRelationProfesseurEtablissementVS = nullptr;
    TXiRelationProfessionSituation* FXiRelationProfessionSituation = nullptr;
    TXiRelationServicesPrevisionnels* FXiRelationServicesPrevisionnels = nullptr;
    TXiRelationViolationCours* FXiRelationViolationCours = nullptr;
    TXiSousFamille* FXiSousFamille = nullptr;
    TXiTrajetSite* FXiTrajetSite = nullptr;
    TXiViolation* FXiViolation = nullptr;
    TXiAppreciation* FXiAppreciation = nullptr;
    TXiAppreciationAnnuelle* FXiAppreciationAnnuelle = nullptr;
    TXiAppreciationGenerique* FXiAppreciationGenerique = nullptr;
    TXiBulletin* FXiBulletin = nullptr;
    TXiCoefficientGeneral* FXiCoefficientGeneral = nullptr;
    TXiConseilDeClasse* FXiConseilDeClasse = nullptr;
    TXiConvocationConseil* FXiConvocationConseil = nullptr;
    TXiCoursGenantSession* FXiCoursGenantSession = nullptr;
    TXiDevoir* FXiDevoir = nullptr;
    TXiECTSEleve* FXiECTSEleve = nullptr;
    TXiFamilleGenerique* FXiFamilleGenerique = nullptr;
    TXiHoraireSession* FXiHoraireSession = nullptr;
    TXiIndisponibiliteParticipantConseil* FXiIndisponibiliteParticipantConseil = nullptr;
    TXiJeuCoefficient* FXiJeuCoefficient = nullptr;
    TXiMaquetteReleve* FXiMaquetteReleve = nullptr;
    TXiMasqueNote* FXiMasqueNote = nullptr;
    TXiNoteDEleve* FXiNoteDEleve = nullptr;
    TXiNoteExamen* FXiNoteExamen = nullptr;
    TXiPeriodeNotation* FXiPeriodeNotation = nullptr;
    TXiRelationClasseMatiere* FXiRelationClasseMatiere = nullptr;
    TXiRelationDevoirService* FXiRelationDevoirService = nullptr;
    TXiRelationEleveJeuCoefficient* FXiRelationEleveJeuCoefficient = nullptr;
    TXiRelationEleveService* FXiRelationEleveService = nullptr;
    TXiRelationExamenScolaireMetaMatiere* FXiRelationExamenScolaireMetaMatiere = nullptr;
    TXiRelationMetaMatiereEleve* FXiRelationMetaMatiereEleve = nullptr;
    TXiRelationNiveauMetaMatiere* FXiRelationNiveauMetaMatiere = nullptr;
    TXiRelationNiveauPeriodeNotation* FXiRelationNiveauPeriodeNotation = nullptr;
    TXiRelationPeriodeNotationClasse* FXiRelationPeriodeNotationClasse = nullptr;
    TXiRelationPeriodeNotationService* FXiRelationPeriodeNotationService = nullptr;
    TXiRelationProfMetaMatiere* FXiRelationProfMetaMatiere = nullptr;
    TXiSessionConseil* FXiSessionConseil = nullptr;
    TXiDisponibiliteRencontre* FXiDisponibiliteRencontre = nullptr;
    TXiIndisponibiliteConseil* FXiIndisponibiliteConseil = nullptr;
    TXiRelationClasseSessionRencontre* FXiRelationClasseSessionRencontre = nullptr;
    TXiRelationRencontreResponsable* FXiRelationRencontreResponsable = nullptr;
    TXiRencontre* FXiRencontre = nullptr;
    TXiSessionRencontre* FXiSessionRencontre = nullptr;
    TXiMailType* FXiMailType = nullptr;
    TXiQuestionnaire* FXiQuestionnaire = nullptr;
    TXiRelationQuestionnaireExploitant* FXiRelationQuestionnaireExploitant = nullptr;
    TXiRelationQuestionnaireRepondant* FXiRelationQuestionnaireRepondant = nullptr;
    TXiRelationRencontreMatiere* FXiRelationRencontreMatiere = nullptr;
    TXiRelationSessionRencontreProfSalle* FXiRelationSessionRencontreProfSalle = nullptr;
    TXiSignature* FXiSignature = nullptr;
    TXiSMSEnvoye* FXiSMSEnvoye = nullptr;
    TXiStatsPageInternet* FXiStatsPageInternet = nullptr;
    TXiCahierDeTexte* FXiCahierDeTexte = nullptr;
    TXiCategorieCahierDeTexte* FXiCategorieCahierDeTexte = nullptr;
    TXiContenuDeCours* FXiContenuDeCours = nullptr;
    TXiDocumentJoint* FXiDocumentJoint = nullptr;
    TXiDossierProgression* FXiDossierProgression = nullptr;
    TXiProgression* FXiProgression = nullptr;
    TXiRelationCahierDeTexteElement* FXiRelationCahierDeTexteElement = nullptr;
    TXiRelationDocumentJointTAF* FXiRelationDocumentJointTAF = nullptr;
    TXiRelationDossierProgression* FXiRelationDossierProgression = nullptr;
    TXiRelationDossierProgressionElement* FXiRelationDossierProgressionElement = nullptr;
    TXiRelationProgressionProfesseur* FXiRelationProgressionProfesseur = nullptr;
    TXiRelationTravailAFaireEleve* FXiRelationTravailAFaireEleve = nullptr;
    TXiTravailAFaire* FXiTravailAFaire = nullptr;
    TXiVisaCahierDeTexte* FXiVisaCahierDeTexte = nullptr;

    TXiAvisOrientation* FXiAvisOrientation = nullptr;
    TXiCommentaireOrientation* FXiCommentaireOrientation = nullptr;
    TXiDatesSession* FXiDatesSession = nullptr;
    TXiDatesStage* FXiDatesStage = nullptr;
    TXiDomaineProfessionnel* FXiDomaineProfessionnel = nullptr;
    TXiEntreprise* FXiEntreprise = nullptr;
    TXiFonctionEntreprise* FXiFonctionEntreprise = nullptr;
    TXiMaitreDeStage* FXiMaitreDeStage = nullptr;
    TXiMetier* FXiMetier = nullptr;
    TXiOffreDeStage* FXiOffreDeStage = nullptr;
    TXiRelationEntrepriseMetier* FXiRelationEntrepriseMetier = nullptr;
    TXiRelationSessionDeStageRessource* FXiRelationSessionDeStageRessource = nullptr;
    TXiRelationStageMaitreDeStage* FXiRelationStageMaitreDeStage = nullptr;
    TXiRelationStagePeriodeNotation* FXiRelationStagePeriodeNotation = nullptr;
    TXiRelationStageProfesseur* FXiRelationStageProfesseur = nullptr;
    TXiSessionDeStage* FXiSessionDeStage = nullptr;
    TXiSessionDeStageHistorique* FXiSessionDeStageHistorique = nullptr;
    TXiSiegeSocial* FXiSiegeSocial = nullptr;
    TXiStage* FXiStage = nullptr;
    TXiSujetDeStage* FXiSujetDeStage = nullptr;
    TXiSuiviStage* FXiSuiviStage = nullptr;
    TXiTypeDeStage* FXiTypeDeStage = nullptr;

    TXiAvisChefDEtablissement* FXiAvisChefDEtablissement = nullptr;
    TXiCompetence* FXiCompetence = nullptr;
    TXiElementPilierDeCompetence* FXiElementPilierDeCompetence = nullptr;
    TXiEvaluation* FXiEvaluation = nullptr;
    TXiEvaluationHistorique* FXiEvaluationHistorique = nullptr;
    TXiInfosBrevetEleve* FXiInfosBrevetEleve = nullptr;
    TXiNiveauDAcquisition* FXiNiveauDAcquisition = nullptr;
    TXiPalier* FXiPalier = nullptr;
    TXiRelationClassePilierDeCompetence* FXiRelationClassePilierDeCompetence = nullptr;
    TXiRelationEleveCompetence* FXiRelationEleveCompetence = nullptr;
    TXiRelationEleveElementPilier* FXiRelationEleveElementPilier = nullptr;
    TXiRelationElevePilierDeCompetence* FXiRelationElevePilierDeCompetence = nullptr;
    TXiRelationEleveSousItem* FXiRelationEleveSousItem = nullptr;
    TXiRelationEvaluationEleve* FXiRelationEvaluationEleve = nullptr;
    TXiRelationEvaluationSousItem* FXiRelationEvaluationSousItem = nullptr;
    TXiRelationItemNiveau* FXiRelationItemNiveau = nullptr;
    TXiRelationItemNiveauPersonnel* FXiRelationItemNiveauPersonnel = nullptr;
    TXiRelationItemNiveauProfesseur* FXiRelationItemNiveauProfesseur = nullptr;
    TXiRelationPalierPilierDeCompetence* FXiRelationPalierPilierDeCompetence = nullptr;
    TXiSousItem* FXiSousItem = nullptr;

    TXiModeleOrientation* FXiModeleOrientation = nullptr;
    TXiNature* FXiNature = nullptr;
    TXiOption* FXiOption = nullptr;
    TXiOrientation* FXiOrientation = nullptr;
    TXiOrientationEleve* FXiOrientationEleve = nullptr;
    TXiRelationOptionEtablissement* FXiRelationOptionEtablissement = nullptr;
    TXiRelationOrientationEtablissement* FXiRelationOrientationEtablissement = nullptr;
    TXiRelationOrientationNiveau* FXiRelationOrientationNiveau = nullptr;
    TXiRelationSpecialiteEtablissement* FXiRelationSpecialiteEtablissement = nullptr;
    TXiRelationSpecialiteOption* FXiRelationSpecialiteOption = nullptr;
    TXiSecteurDActivite* FXiSecteurDActivite = nullptr;
    TXiSpecialite* FXiSpecialite = nullptr;
    TXiDocJointEtablissement* FXiDocJointEtablissement = nullptr;
    TXiInternetAliment* FXiInternetAliment = nullptr;
    TXiInternetCategorie* FXiInternetCategorie = nullptr;
    TXiInternetEnumere* FXiInternetEnumere = nullptr;
    TXiInternetEvenement* FXiInternetEvenement = nullptr;
    TXiInternetInfosDiverses* FXiInternetInfosDiverses = nullptr;
    TXiInternetListeReponse* FXiInternetListeReponse = nullptr;
    TXiInternetRelationActualiteDocJointEtablissement* FXiInternetRelationActualiteDocJointEtablissement = nullptr;
    TXiInternetRelationActualitePublic* FXiInternetRelationActualitePublic = nullptr;
    TXiInternetRelationEvenementDocJointEtablissement* FXiInternetRelationEvenementDocJointEtablissement = nullptr;
    TXiInternetRelationEvenementPublic* FXiInternetRelationEvenementPublic = nullptr;
    TXiInternetRelationRepasAliment* FXiInternetRelationRepasAliment = nullptr;
    TXiInternetRepas* FXiInternetRepas = nullptr;
    TXiInternetReponseQuest* FXiInternetReponseQuest = nullptr;
    TXiModeleTravailAFaire* FXiModeleTravailAFaire = nullptr;
    TXiPublicationSurInternet* FXiPublicationSurInternet = nullptr;
    TXiAbsenceFormatGEP* FXiAbsenceFormatGEP = nullptr;
    TXiAHE* FXiAHE = nullptr;
    TXiAnneePrecedente* FXiAnneePrecedente = nullptr;
    TXiBasesProfesseurs* FXiBasesProfesseurs = nullptr;
    TXiCorrespondance* FXiCorrespondance = nullptr;
    TXiRelationObservationProfesseur* FXiRelationObservationProfesseur = nullptr;
    TXiRelationPeriodeNotationEleve* FXiRelationPeriodeNotationEleve = nullptr;
    TXiRelationProfAHE* FXiRelationProfAHE = nullptr;
    TXiRelationProfesseurProfesseurGEP* FXiRelationProfesseurProfesseurGEP = nullptr;
    TXiRelationProfMatiere* FXiRelationProfMatiere = nullptr;
    TXiRelationProfNiveau* FXiRelationProfNiveau = nullptr;
    TXiRelationProfPoleDisciplinaire* FXiRelationProfPoleDisciplinaire = nullptr;
    TXiRelationProfsIncompatibles* FXiRelationProfsIncompatibles = nullptr;
    TXiRelationRemplacantMatiere* FXiRelationRemplacantMatiere = nullptr;
    TXiRelationSousItemNiveau* FXiRelationSousItemNiveau = nullptr;
    TXiRelationSousItemNiveauPersonnel* FXiRelationSousItemNiveauPersonnel = nullptr;
    TXiRelationSousItemNiveauProfesseur* FXiRelationSousItemNiveauProfesseur = nullptr;
    TXiSequence* FXiSequence = nullptr;
    TXiSequenceAbsence* FXiSequenceAbsence = nullptr;
    TXiSequenceGrille* FXiSequenceGrille = nullptr;
    TXiSourceImportAuto* FXiSourceImportAuto = nullptr;

    TXiMemoCours* FXiMemoCours = nullptr;
    TXiPreselectionSemaine* FXiPreselectionSemaine = nullptr;
    TXiPublication* FXiPublication = nullptr;
    TXiRelationClasseMEF* FXiRelationClasseMEF = nullptr;
    TXiRelationClasseSimulation* FXiRelationClasseSimulation = nullptr;
    TXiRelationCours* FXiRelationCours = nullptr;
    TXiRelationDisciplineStructurePRV* FXiRelationDisciplineStructurePRV = nullptr;
    TXiRelationDivisionMEFGEP* FXiRelationDivisionMEFGEP = nullptr;
    TXiRelationEleveGEPResponsableGEP* FXiRelationEleveGEPResponsableGEP = nullptr;
    TXiRelationMatiereEleveGEP* FXiRelationMatiereEleveGEP = nullptr;
    TXiRelationMatiereMatiereGEP* FXiRelationMatiereMatiereGEP = nullptr;

    // Marks, competences, forecasts, establishments and class parts.
    TRequetesSconet* FRequetesSconet = nullptr;
    TRequetesCoefficient* FRequetesCoefficient = nullptr;
    TRequetesDevoir* FRequetesDevoir = nullptr;
    TRequetesRelationMatiereMEF* FRequetesRelationMatiereMEF = nullptr;
    TRequetesModalite* FRequetesModalite = nullptr;
    TRequetesPrecisionDroit* FRequetesPrecisionDroit = nullptr;
    TRequetesSaisiePrecision* FRequetesSaisiePrecision = nullptr;
    TRequetesPartition* FRequetesPartition = nullptr;
    TRequetesPartieDeClasse* FRequetesPartieDeClasse = nullptr;
    TRequetesGAEV* FRequetesGAEV = nullptr;
    TRequetesCalculMoyenne* FRequetesCalculMoyenne = nullptr;

    TRequetesAlternance* FRequetesAlternance = nullptr;
    TRequetesAuthentifiantEleve* FRequetesAuthentifiantEleve = nullptr;
    TRequetesAuthentifiantInspecteur* FRequetesAuthentifiantInspecteur = nullptr;
    TRequetesAuthentifiantMaitreDeStage* FRequetesAuthentifiantMaitreDeStage = nullptr;
    TRequetesAuthentifiantPersonnel* FRequetesAuthentifiantPersonnel = nullptr;
    TRequetesAuthentifiantProfesseur* FRequetesAuthentifiantProfesseur = nullptr;
    TRequetesAuthentifiantResponsable* FRequetesAuthentifiantResponsable = nullptr;
    TRequetesCacheOccupation* FRequetesCacheOccupation = nullptr;
    TRequetesCours* FRequetesCours = nullptr;
    TRequetesCoursDeRessource* FRequetesCoursDeRessource = nullptr;
    TRequetesDomaines* FRequetesDomaines = nullptr;
    TRequetesEleve* FRequetesEleve = nullptr;
    TRequetesGroupe* FRequetesGroupe = nullptr;
    TRequetesInspecteur* FRequetesInspecteur = nullptr;
    TRequetesPlaces* FRequetesPlaces = nullptr;
    TRequetesRessource* FRequetesRessource = nullptr;
    TRequetesSalle* FRequetesSalle = nullptr;
    TRequetesSite* FRequetesSite = nullptr;
    TRequetesStatsUtilisateurInternet* FRequetesStatsUtilisateurInternet = nullptr;
    TRequetesSuppressionArticleKelvora* FRequetesSuppressionArticleKelvora = nullptr;
    TRequetesIndisponibiliteParticipantConseil* FRequetesIndisponibiliteParticipantConseil = nullptr;
    TRequetesJourFerie* FRequetesJourFerie = nullptr;
    TRequetesMatiere* FRequetesMatiere = nullptr;
    TRequetesMessage* FRequetesMessage = nullptr;
    TRequetesModificationRessource* FRequetesModificationRessource = nullptr;
    TRequetesNiveau* FRequetesNiveau = nullptr;
    TRequetesOrientation* FRequetesOrientation = nullptr;
    TRequetesPays* FRequetesPays = nullptr;
    TRequetesPeriodeNotation* FRequetesPeriodeNotation = nullptr;
    TRequetesPersonnel* FRequetesPersonnel = nullptr;
    TRequetesProfession* FRequetesProfession = nullptr;
    TRequetesQuestionnaire* FRequetesQuestionnaire = nullptr;
    TRequetesSessionDeStage* FRequetesSessionDeStage = nullptr;
    TRequetesStatutEleve* FRequetesStatutEleve = nullptr;
    TRequetesAbsenceEleve* FRequetesAbsenceEleve = nullptr;
    TRequetesAbsenceRessource* FRequetesAbsenceRessource = nullptr;
    TRequetesActualite* FRequetesActualite = nullptr;
    TRequetesAgenda* FRequetesAgenda = nullptr;
    TRequetesAnnulationsCours* FRequetesAnnulationsCours = nullptr;
    TRequetesAutorisation* FRequetesAutorisation = nullptr;
    TRequetesBulletin* FRequetesBulletin = nullptr;
    TRequetesConseils* FRequetesConseils = nullptr;
    TRequetesCoursDEleve* FRequetesCoursDEleve = nullptr;
    TRequetesDispense* FRequetesDispense = nullptr;
    TRequetesEquipePedagogique* FRequetesEquipePedagogique = nullptr;
    TRequetesSessionsConseil* FRequetesSessionsConseil = nullptr;
    TRequetesStage* FRequetesStage = nullptr;
    TRequetesSubstituts* FRequetesSubstituts = nullptr;
    TRequetesServiceNotation* FRequetesServiceNotation = nullptr;
    TRequetesNotation* FRequetesNotation = nullptr;
    TRequetesBrevet* FRequetesBrevet = nullptr;
    TRequetesCompetenceEleve* FRequetesCompetenceEleve = nullptr;
    TRequetesCompetence* FRequetesCompetence = nullptr;
    TRequetesSousItem* FRequetesSousItem = nullptr;
    TRequetesSousItemEleve* FRequetesSousItemEleve = nullptr;
    TRequetesRelationElevePilierDeCompetence* FRequetesRelationElevePilierDeCompetence = nullptr;
    TRequetesCahierDeTexte* FRequetesCahierDeTexte = nullptr;
    TRequetesEtiquetteCours* FRequetesEtiquetteCours = nullptr;
    TRequetesObservationProfesseurEleve* FRequetesObservationProfesseurEleve = nullptr;
    TRequetesCalculDisponibilite* FRequetesCalculDisponibilite = nullptr;
    TRequetesContraintes* FRequetesContraintes = nullptr;
    TRequetesConvocationVieScolaire* FRequetesConvocationVieScolaire = nullptr;
    TRequetesDisponibilite* FRequetesDisponibilite = nullptr;
    TRequetesDossierMedicalEleve* FRequetesDossierMedicalEleve = nullptr;
    TRequetesElementDossier* FRequetesElementDossier = nullptr;
    TRequetesPassageInfirmerie* FRequetesPassageInfirmerie = nullptr;
    TRequetesPunition* FRequetesPunition = nullptr;
    TRequetesRencontres* FRequetesRencontres = nullptr;
    TRequetesRetard* FRequetesRetard = nullptr;
    TRequetesSanction* FRequetesSanction = nullptr;
    TRequetesSuiviAbsenceRetard* FRequetesSuiviAbsenceRetard = nullptr;
    TRequetesAbsenceRepas* FRequetesAbsenceRepas = nullptr;
    TRequetesClasse* FRequetesClasse = nullptr;
    TRequetesEmploiDuTemps* FRequetesEmploiDuTemps = nullptr;
    TRequetesRegimeEleve* FRequetesRegimeEleve = nullptr;
    TRequetesCoursPrevisionnel* FRequetesCoursPrevisionnel = nullptr;
    TRequetesPrevisionnels* FRequetesPrevisionnels = nullptr;
    TRequetesContrat* FRequetesContrat = nullptr;
    TRequetesCoordonnees* FRequetesCoordonnees = nullptr;
    TRequetesEtablissement* FRequetesEtablissement = nullptr;
    TRequetesEtablissementBase* FRequetesEtablissementBase = nullptr;
    TRequetesServiceGEP* FRequetesServiceGEP = nullptr;
    TRequetesStructuresGEP* FRequetesStructuresGEP = nullptr;

    TRequetesVisuAuthentifiant* FRequetesVisuAuthentifiant = nullptr;
    TRequetesVisuAuthentifiantMaitreDeStage* FRequetesVisuAuthentifiantMaitreDeStage = nullptr;
    TRequetesVisuAuthentifiantResponsable* FRequetesVisuAuthentifiantResponsable = nullptr;
    TRequetesVisuCivilite* FRequetesVisuCivilite = nullptr;
    TRequetesVisuDepartement* FRequetesVisuDepartement = nullptr;
    TRequetesVisuDomaineProfessionnel* FRequetesVisuDomaineProfessionnel = nullptr;
    TRequetesVisuEleveHistorique* FRequetesVisuEleveHistorique = nullptr;
    TRequetesVisuEtablissement* FRequetesVisuEtablissement = nullptr;
    TRequetesVisuEtablissementBase* FRequetesVisuEtablissementBase = nullptr;
    TRequetesVisuLienParente* FRequetesVisuLienParente = nullptr;
    TRequetesVisuMetier* FRequetesVisuMetier = nullptr;
    TRequetesVisuPays* FRequetesVisuPays = nullptr;
    TRequetesVisuCoordonnees* FRequetesVisuCoordonnees = nullptr;
    TRequetesVisuInspecteurPedagogique* FRequetesVisuInspecteurPedagogique = nullptr;
    TRequetesVisuPersonnel* FRequetesVisuPersonnel = nullptr;
    TRequetesVisuPersonnelHistorique* FRequetesVisuPersonnelHistorique = nullptr;
    TRequetesVisuProfesseurHistorique* FRequetesVisuProfesseurHistorique = nullptr;
    TRequetesVisuProfession* FRequetesVisuProfession = nullptr;
    TRequetesVisuProfils* FRequetesVisuProfils = nullptr;
    TRequetesVisuProfesseur* FRequetesVisuProfesseur = nullptr;
    TRequetesVisuRegimes* FRequetesVisuRegimes = nullptr;
    TRequetesVisuResponsable* FRequetesVisuResponsable = nullptr;
    TRequetesVisuSituation* FRequetesVisuSituation = nullptr;
    TRequetesVisuVille* FRequetesVisuVille = nullptr;
    TRequetesVisuCoursPrevisionnel* FRequetesVisuCoursPrevisionnel = nullptr;
    TRequetesVisuDossier* FRequetesVisuDossier = nullptr;
    TRequetesVisuGroupe* FRequetesVisuGroupe = nullptr;
    TRequetesVisuGroupeGEP* FRequetesVisuGroupeGEP = nullptr;
    TRequetesVisuJour* FRequetesVisuJour = nullptr;
    TRequetesVisuNiveau* FRequetesVisuNiveau = nullptr;
    TRequetesVisuOption* FRequetesVisuOption = nullptr;
    TRequetesVisuPublicationSurInternet* FRequetesVisuPublicationSurInternet = nullptr;
    TRequetesVisuQuestionnaire* FRequetesVisuQuestionnaire = nullptr;
    TRequetesVisuRencontre* FRequetesVisuRencontre = nullptr;
    TRequetesVisuAbsenceEleve* FRequetesVisuAbsenceEleve = nullptr;
    TRequetesVisuAbsenceInternat* FRequetesVisuAbsenceInternat = nullptr;
    TRequetesVisuAbsenceRepas* FRequetesVisuAbsenceRepas = nullptr;
    TRequetesVisuAbsenceRessource* FRequetesVisuAbsenceRessource = nullptr;
    TRequetesVisuCalculMoyenne* FRequetesVisuCalculMoyenne = nullptr;
    TRequetesVisuCours* FRequetesVisuCours = nullptr;
    TRequetesVisuDossierMedicalEleve* FRequetesVisuDossierMedicalEleve = nullptr;
    TRequetesVisuFamille* FRequetesVisuFamille = nullptr;
    TRequetesVisuHoraireSession* FRequetesVisuHoraireSession = nullptr;
    TRequetesVisuCahierDeTexte* FRequetesVisuCahierDeTexte = nullptr;
    TRequetesVisuCommunication* FRequetesVisuCommunication = nullptr;
    TRequetesVisuPlaces* FRequetesVisuPlaces = nullptr;
    TRequetesVisuClasse* FRequetesVisuClasse = nullptr;
    TRequetesVisuEtiquetteCours* FRequetesVisuEtiquetteCours = nullptr;
    TRequetesVisuPrecisionDroit* FRequetesVisuPrecisionDroit = nullptr;
    TRequetesVisuPunition* FRequetesVisuPunition = nullptr;
    TRequetesVisuRelationEleveResponsable* FRequetesVisuRelationEleveResponsable = nullptr;
    TRequetesVisuResponsableEntreprise* FRequetesVisuResponsableEntreprise = nullptr;
    TRequetesVisuRessource* FRequetesVisuRessource = nullptr;
    TRequetesVisuRetard* FRequetesVisuRetard = nullptr;
    TRequetesVisuSanction* FRequetesVisuSanction = nullptr;
    TRequetesVisuServiceNotation* FRequetesVisuServiceNotation = nullptr;
    TRequetesVisuCompetence* FRequetesVisuCompetence = nullptr;
    TRequetesVisuDevoir* FRequetesVisuDevoir = nullptr;
    TRequetesVisuEvaluation* FRequetesVisuEvaluation = nullptr;
    TRequetesVisuInfosBrevetEleve* FRequetesVisuInfosBrevetEleve = nullptr;
    TRequetesVisuSiegeSocial* FRequetesVisuSiegeSocial = nullptr;
    TRequetesVisuEntreprise* FRequetesVisuEntreprise = nullptr;
    TRequetesVisuMaitreDeStage* FRequetesVisuMaitreDeStage = nullptr;
    TRequetesVisuStage* FRequetesVisuStage = nullptr;
    TRequetesVisuEleve* FRequetesVisuEleve = nullptr;
    TRequetesVisuConvocationVieScolaire* FRequetesVisuConvocationVieScolaire = nullptr;
    TRequetesVisuDispense* FRequetesVisuDispense = nullptr;
    TRequetesVisuElementDossier* FRequetesVisuElementDossier = nullptr;
    TRequetesVisuPassageInfirmerie* FRequetesVisuPassageInfirmerie = nullptr;
    TRequetesVisuRessourceEx* FRequetesVisuRessourceEx = nullptr;
    TRequetesVisuTlxCours* FRequetesVisuTlxCours = nullptr;
};

class TBaseXiTlx : public TBaseXiBrv {
    TLX_CLASS(TBaseXiTlx, TBaseXiBrv)
public:
    using TBaseXiBrv::TBaseXiBrv;

    // The family's display-query objects, then this product's own.
    void CreerRequetesVisu() override;
};
