#pragma once
// What a teacher may do in the client programs, in the teacher-side product and on the web:
// fixed records of switches, one per functional area, in their stored layouts (packed: every
// field follows the previous one, a Boolean is one byte 0 or 1), and the older, shorter layouts
// of bases of earlier versions with the conversion of each into the current record.
//
// Older layouts are named after the product whose bases used them (Tlx timetable, VRT or Vrt
// marks, Brv the common school format) and the base version before which they were used. A
// conversion starts from a record of zeros, copies the fields of the same name and applies the
// rules stated beside it; a field the older layout lacks stays False unless a rule names it.

#include "foundation/rtl/TypeInfo.h"

#include <cstdint>

#pragma pack(push, 1)

// Current layouts ---------------------------------------------------------------------------

struct TypeAutorisationDossier { // school-life files
    bool AccesDossierVieScolaire;
    bool CreerDossierVieScolaire;
    bool ModifierDossierVieScolaire;
    bool CreerMotifDossierVieScolaire;
    bool SaisiePublicationDossierVieScolaire;
};

// The absences of the teacher's pupils.
struct TypeAutorisationAbsence {
    bool AccederToutesAbsences;
    bool AccederAbsencesSemaineEnCours;
    uint32_t NbSemainesAvant; // weeks around the current one that may be consulted
    uint32_t NbSemainesApres;
    bool AutoriserSaisie;
    uint32_t SaisieNbJoursAvant; // how many days back absences may be entered
    bool AccederStatistiqueParClasse;
    bool SaisirAbsenceHorsDeSesCours;
    bool SaisieAbsenceOuverte;
    bool SaisieSimplifiee;
    bool SaisieObservation;
    bool SaisiePassageInfirmerie;
    bool SaisieDefautCDC;
    bool SaisieObservationAuxParents;
    bool AfficherSaisieCreneau;
    bool AfficherSaisieJournee;
    bool SaisieExclusion;
    bool SaisieAutrePunition;
    bool SaisieAbsenceDemiPension;
    bool AccederDispense;
    bool SaisieDispense;
};

struct TypeAutorisationPunition {
    bool AccesPunitions;
    bool SaisiePunitions;
    bool CreerMotif;
    bool AccesStatsPunitions;
    bool AccesPublipostage;
    bool PublierPunitions;
};

struct TypeAutorisationSanction {
    bool AccesSanctions;
    bool SaisieSanctions;
    bool AccesStatsSanctions;
};

struct TypeAutorisationCahierDeTexte { // the homework book
    bool SaisieCahierDeTexte;
    bool ToutConsulter;
    bool JoindreDocument;
    int32_t TailleMaxDocJoint; // the largest attached document allowed
};

struct TypeAutorisationProfPrincipal { // the form tutor
    bool SaisieAppGenerale;
    bool ModifAppAutresProfs;
    bool ModifPhotoEleve;
    bool ImpressionBulletin;
    bool SaisieOrientation;
    bool ModifierMaquetteReleve;
    bool AccesModeConseilDeClasse;
};

struct TypeAutorisationNet { // the web space
    bool AccesLoginEleve;
    bool AccesActualites;
    bool SaisirActualites;
    bool SaisirFournituresScolaires;
};

struct TypeAutorisationStage { // internships
    bool ConsulterStage;
    bool LimiterConsultEleves;
    bool LimiterConsultClasse;
    bool SaisieStage;
    bool LimiterSaisieEleves;
    bool LimiterSaisieClasse;
    bool AccesOffreDeStage;
    bool SaisieOffreDeStage;
    bool AccesSession;
    bool SaisieSession;
    bool AccesEntreprise;
    bool SaisieEntreprise;
    bool AccesMaitreDeStage;
    bool SaisieMaitreDeStage;
    bool SaisieSuivi;
    bool PublipostageConvention;
    bool ModifierConvention;
    bool PublipostageAbsence;
};

struct TypeAutorisationCompetence { // competences of the common core
    bool SaisirCompetences;
    bool SaisirPilier1;
    bool SaisirNiveauA2;
    bool SaisirPilier3;
    bool SaisirPilier4;
    bool SaisirPilier5;
    bool SaisirPilier6;
    bool SaisirPilier7;
    bool SaisirPilierPerso;
    bool CreerGrille;
    bool ModifierGrille;
    bool SaisirEvaluations;
    bool ValiderItems;
    bool ValiderCompetences;
    bool AccesRecapitulatif;
    bool AccesBilanClasse;
    bool ValiderPalier;
    bool AccesNonAttibue;
};

struct TypeAutorisationModeEnseignant {
    bool SaisieNotes;
    bool CreationSousService;
    bool AccesServiceAutreProfs;
    bool MasquerAppreciation;
    bool AccesOrientation;
    bool AccesDossierEleve;
    bool AccesStage;
    bool AccesFicheInfirmerie;
    TypeAutorisationDossier AutDossierVieScolaire;
    bool AccesPhotoEleve;
    bool AccesHistorique;
    bool AccesToutBulletin;
    bool AccesAgenda;
    bool SaisieAgenda;
    bool UniquementMesEvenements;
    bool UniquementPublicDEvenements;
    bool ModifToutEvenement;
    bool AccesMenu;
    bool AccesAssistantSaisie;
    bool AccesCorrecteurOrthographique;
    TypeAutorisationAbsence AutAbsence;
    TypeAutorisationPunition AutPunition;
    TypeAutorisationSanction AutSanction;
    TypeAutorisationCahierDeTexte AutCahierDeTexte;
    TypeAutorisationProfPrincipal AutProfPrincipal;
    bool ImportKelvora;
    bool DeciderReceptionMailParents;
    bool AutoriserEnvoieMailEtablissement;
    bool AutoriserTelechargementClient;
    TypeAutorisationNet AutNet;
    bool AccesNotesEtDevoirs;
    bool ModifierFicheService;
    bool ModifCoefGeneral;
    bool AccesTrombinoProf;
    bool AccesEmploiDuTemps;
    bool AccesFicheResponsables;
    TypeAutorisationCompetence AutCompetence;
    TypeAutorisationStage AutStage;
    bool AccesExportICAL;
    bool ModifierFicheProf;
    bool AccesSimulation;
    bool AccesIdentifiantConnexion;
    bool AccesVacances;
};

// The rights in the teacher-side product.
struct TypeAutorisationKelvora {
    bool SaisieNotes;
    bool CreationSousService;
    bool AccesOrientation;
    bool AccesHistorique;
    bool AccesAssistantSaisie;
    bool AccesCorrecteurOrthographique;
    bool SaisirNiveauA2;
    bool SaisirB2i;
    TypeAutorisationProfPrincipal AutProfPrincipal;
};

// Older layouts of the sub-records -----------------------------------------------------------

// The absence records give SaisieObservation, SaisiePassageInfirmerie, AfficherSaisieCreneau
// and AfficherSaisieJournee the value of AutoriserSaisie; SaisieSimplifiee is not carried over.
struct TypeAutorisationAbsenceVrtAvant22 {
    bool AccederToutesAbsences;
    bool AccederAbsencesSemaineEnCours;
    uint32_t NbSemainesAvant;
    uint32_t NbSemainesApres;
    bool AutoriserSaisie;
    uint32_t SaisieNbJoursAvant;
    bool AccederStatistiqueParClasse;
    bool SaisirAbsenceHorsDeSesCours;
    bool SaisieAbsenceOuverte;
    bool SaisieSimplifiee;
    bool SaisieExclusion;
    bool SaisieAutrePunition;
    bool SaisieAbsenceDemiPension;
    TypeAutorisationAbsence Convert() const;
};

struct TypeNetAutorisationAbsenceVRTAvant12 {
    bool AccederToutesAbsences;
    bool AccederAbsencesSemaineEnCours;
    uint32_t NbSemainesAvant;
    uint32_t NbSemainesApres;
    bool AutoriserSaisie;
    uint32_t SaisieNbJoursAvant;
    bool AccederStatistiqueParClasse;
    bool SaisirAbsenceHorsDeSesCours;
    bool SaisieAbsenceOuverte;
    bool SaisieSimplifiee;
    TypeAutorisationAbsence Convert() const;
};

struct TypeNetAutorisationPunitionBrvAvant22 {
    bool AccesPunitions;
    bool SaisiePunitions;
    bool CreerMotif;
    bool AccesStatsPunitions;
    TypeAutorisationPunition Convert() const;
};
struct TypeNetAutorisationPunitionVRTAvant12 : TypeNetAutorisationPunitionBrvAvant22 {};

// Same fields as the current records: copied whole.
struct TypeNetAutorisationSanctionVRTAvant12 : TypeAutorisationSanction {
    TypeAutorisationSanction Convert() const { return *this; }
};
struct TypeNetAutorisationCahierDeTexteVRTAvant12 : TypeAutorisationCahierDeTexte {
    TypeAutorisationCahierDeTexte Convert() const { return *this; }
};
struct TypeNetAutorisationProfPrincipalTlxAvant20 : TypeAutorisationProfPrincipal {
    TypeAutorisationProfPrincipal Convert() const { return *this; }
};
struct TypeNetAutorisationProfPrincipalVRTAvant12 : TypeAutorisationProfPrincipal {
    TypeAutorisationProfPrincipal Convert() const { return *this; }
};
struct TypeNetAutorisationNetVRTAvant12 : TypeAutorisationNet {
    TypeAutorisationNet Convert() const { return *this; }
};

// The internship records give LimiterConsultEleves and LimiterSaisieClasse the value of
// ConsulterStage, whatever was stored; ModifierConvention stays False.
struct TypeNetAutorisationStageTlxAvant20 {
    bool ConsulterStage;
    bool SaisieStage;
    bool AccesOffreDeStage;
    bool SaisieOffreDeStage;
    bool AccesSession;
    bool SaisieSession;
    bool AccesEntreprise;
    bool SaisieEntreprise;
    bool AccesMaitreDeStage;
    bool SaisieMaitreDeStage;
    bool SaisieSuivi;
    bool PublipostageConvention;
    TypeAutorisationStage Convert() const;
};

struct TypeNetAutorisationStageVRTAvant20 {
    bool ConsulterStage;
    bool LimiterConsultEleves; // not read
    bool LimiterConsultClasse;
    bool SaisieStage;
    bool LimiterSaisieEleves;
    bool LimiterSaisieClasse; // not read
    bool AccesOffreDeStage;
    bool SaisieOffreDeStage;
    bool AccesSession;
    bool SaisieSession;
    bool AccesEntreprise;
    bool SaisieEntreprise;
    bool AccesMaitreDeStage;
    bool SaisieMaitreDeStage;
    bool SaisieSuivi;
    bool PublipostageConvention;
    bool PublipostageAbsence;
    TypeAutorisationStage Convert() const;
};

struct TypeNetAutorisationStageVRTAvant12 {
    bool ConsulterStage;
    bool SaisieStage;
    bool AccesOffreDeStage;
    bool SaisieOffreDeStage;
    bool AccesEntreprise;
    bool SaisieEntreprise;
    bool AccesMaitreDeStage;
    bool SaisieMaitreDeStage;
    TypeAutorisationStage Convert() const;
};

// The competence records copy the first eight rights and give SaisirPilierPerso and
// SaisirEvaluations the value of SaisirCompetences; every later right is False.
struct TypeNetAutorisationCompetenceTlxAvant20 {
    bool SaisirCompetences;
    bool SaisirPilier1;
    bool SaisirNiveauA2;
    bool SaisirPilier3;
    bool SaisirPilier4;
    bool SaisirPilier5;
    bool SaisirPilier6;
    bool SaisirPilier7;
    bool SaisirPilierPerso; // not read
    bool SaisirGrille;      // not read
    bool SaisirSousItems;   // not read
    TypeAutorisationCompetence Convert() const;
};

struct TypeNetAutorisationCompetenceVRTAvant12 {
    bool SaisirCompetences;
    bool SaisirPilier1;
    bool SaisirNiveauA2;
    bool SaisirPilier3;
    bool SaisirPilier4;
    bool SaisirPilier5;
    bool SaisirPilier6;
    bool SaisirPilier7;
    TypeAutorisationCompetence Convert() const;
};

template <class TProfPrincipal>
struct TypeNetAutorisationKelvoraAncien {
    bool SaisieNotes;
    bool CreationSousService;
    bool AccesOrientation;
    bool AccesHistorique;
    bool AccesAssistantSaisie;
    bool AccesCorrecteurOrthographique;
    bool SaisirNiveauA2;
    bool SaisirB2i;
    TProfPrincipal AutProfPrincipal;
    TypeAutorisationKelvora Convert() const;
};
using TypeNetAutorisationKelvoraTlxAvant20 = TypeNetAutorisationKelvoraAncien<TypeNetAutorisationProfPrincipalTlxAvant20>;
using TypeNetAutorisationKelvoraVRTAvant12 = TypeNetAutorisationKelvoraAncien<TypeNetAutorisationProfPrincipalVRTAvant12>;

// Older layouts of the teacher mode record ---------------------------------------------------
// Every conversion sets AccesIdentifiantConnexion and AccesVacances; SaisiePublication-
// DossierVieScolaire is always False.

// Copies AccesExportICAL.
struct TypeAutorisationModeEnseignantAvant22 {
    bool SaisieNotes;
    bool CreationSousService;
    bool AccesServiceAutreProfs;
    bool MasquerAppreciation;
    bool AccesOrientation;
    bool AccesDossierEleve;
    bool AccesStage;
    bool AccesFicheInfirmerie;
    bool AccesDossierVieScolaire;
    bool CreerDossierVieScolaire;
    bool ModifierDossierVieScolaire;
    bool CreerMotifDossierVieScolaire;
    bool AccesPhotoEleve;
    bool AccesHistorique;
    bool AccesToutBulletin;
    bool AccesAgenda;
    bool SaisieAgenda;
    bool UniquementMesEvenements;
    bool UniquementPublicDEvenements;
    bool ModifToutEvenement;
    bool AccesMenu;
    bool AccesAssistantSaisie;
    bool AccesCorrecteurOrthographique;
    TypeAutorisationAbsenceVrtAvant22 AutAbsence;
    TypeNetAutorisationPunitionBrvAvant22 AutPunition;
    TypeAutorisationSanction AutSanction;
    TypeAutorisationCahierDeTexte AutCahierDeTexte;
    TypeAutorisationProfPrincipal AutProfPrincipal;
    bool ImportKelvora;
    bool DeciderReceptionMailParents;
    bool AutoriserEnvoieMailEtablissement;
    bool AutoriserTelechargementClient;
    TypeAutorisationNet AutNet;
    bool AccesNotesEtDevoirs;
    bool ModifierFicheService;
    bool ModifCoefGeneral;
    bool AccesTrombinoProf;
    bool AccesEmploiDuTemps;
    bool AccesFicheResponsables;
    TypeAutorisationCompetence AutCompetence;
    TypeAutorisationStage AutStage;
    bool AccesExportICAL;
    bool ModifierFicheProf;
    bool AccesSimulation;
    TypeAutorisationModeEnseignant Convert() const;
};

// This layout and the three below set AccesExportICAL, whatever they hold.
struct TypeNetAutorisationModeEnseignantAvant21 {
    bool SaisieNotes;
    bool CreationSousService;
    bool AccesServiceAutreProfs;
    bool MasquerAppreciation;
    bool AccesOrientation;
    bool AccesDossierEleve;
    bool AccesStage;
    bool AccesFicheInfirmerie;
    bool AccesDossierVieScolaire;
    bool CreerDossierVieScolaire;
    bool ModifierDossierVieScolaire;
    bool AccesPhotoEleve;
    bool AccesHistorique;
    bool AccesToutBulletin;
    bool AccesAgenda;
    bool AccesMenu;
    bool AccesAssistantSaisie;
    bool AccesCorrecteurOrthographique;
    TypeAutorisationAbsenceVrtAvant22 AutAbsence;
    TypeNetAutorisationPunitionBrvAvant22 AutPunition;
    TypeAutorisationSanction AutSanction;
    TypeAutorisationCahierDeTexte AutCahierDeTexte;
    TypeAutorisationProfPrincipal AutProfPrincipal;
    bool ImportKelvora;
    bool DeciderReceptionMailParents;
    TypeAutorisationNet AutNet;
    bool AccesNotesEtDevoirs;
    bool ModifierFicheService;
    bool ModifCoefGeneral;
    bool AccesTrombinoProf;
    bool AccesEmploiDuTemps;
    bool AccesFicheResponsables;
    TypeAutorisationCompetence AutCompetence;
    TypeAutorisationStage AutStage;
    bool AccesExportICAL;
    bool ModifierFicheProf;
    TypeAutorisationModeEnseignant Convert() const;
};

// The timetable layout before 20 and the marks layout before 20 differ by their competence
// and internship records.
template <class TCompetence, class TStage>
struct TypeNetAutorisationModeEnseignantAvant20 {
    bool SaisieNotes;
    bool CreationSousService;
    bool AccesServiceAutreProfs;
    bool MasquerAppreciation;
    bool AccesOrientation;
    bool AccesDossierEleve;
    bool AccesStage;
    bool AccesFicheInfirmerie;
    bool AccesDossierVieScolaire;
    bool AccesPhotoEleve;
    bool AccesHistorique;
    bool AccesToutBulletin;
    bool AccesAgenda;
    bool AccesMenu;
    bool AccesAssistantSaisie;
    bool AccesCorrecteurOrthographique;
    TypeAutorisationAbsenceVrtAvant22 AutAbsence;
    TypeNetAutorisationPunitionBrvAvant22 AutPunition;
    TypeAutorisationSanction AutSanction;
    TypeAutorisationCahierDeTexte AutCahierDeTexte;
    TypeAutorisationProfPrincipal AutProfPrincipal;
    bool ImportKelvora;
    bool DeciderReceptionMailParents;
    TypeAutorisationNet AutNet;
    bool AccesNotesEtDevoirs;
    bool ModifierFicheService;
    bool ModifCoefGeneral;
    bool AccesTrombinoProf;
    bool AccesEmploiDuTemps;
    bool AccesFicheResponsables;
    TCompetence AutCompetence;
    TStage AutStage;
    bool AccesExportICAL;
    bool ModifierFicheProf;
    TypeAutorisationModeEnseignant Convert() const;
};
using TypeNetAutorisationModeEnseignantTlxAvant20 =
    TypeNetAutorisationModeEnseignantAvant20<TypeNetAutorisationCompetenceTlxAvant20, TypeNetAutorisationStageTlxAvant20>;
using TypeNetAutorisationModeEnseignantVRTAvant20 =
    TypeNetAutorisationModeEnseignantAvant20<TypeAutorisationCompetence, TypeNetAutorisationStageVRTAvant20>;

// Its SaisirB2i becomes AutCompetence.SaisirPilier4; ModifierFicheProf is False.
struct TypeNetAutorisationModeEnseignantVRTAvant12 {
    bool SaisieNotes;
    bool CreationSousService;
    bool AccesServiceAutreProfs;
    bool MasquerAppreciation;
    bool AccesOrientation;
    bool AccesDossierEleve;
    bool AccesStage;
    bool AccesFicheInfirmerie;
    bool AccesDossierVieScolaire;
    bool AccesPhotoEleve;
    bool AccesHistorique;
    bool AccesToutBulletin;
    bool AccesAgenda;
    bool AccesMenu;
    bool AccesAssistantSaisie;
    bool AccesCorrecteurOrthographique;
    TypeNetAutorisationAbsenceVRTAvant12 AutAbsence;
    TypeNetAutorisationPunitionVRTAvant12 AutPunition;
    TypeNetAutorisationSanctionVRTAvant12 AutSanction;
    TypeNetAutorisationCahierDeTexteVRTAvant12 AutCahierDeTexte;
    TypeNetAutorisationProfPrincipalVRTAvant12 AutProfPrincipal;
    bool ImportKelvora;
    bool DeciderReceptionMailParents;
    TypeNetAutorisationNetVRTAvant12 AutNet;
    bool AccesNotesEtDevoirs;
    bool ModifierFicheService;
    bool ModifCoefGeneral;
    bool AccesTrombinoProf;
    bool SaisirB2i;
    bool AccesEmploiDuTemps;
    bool AccesFicheResponsables;
    TypeNetAutorisationCompetenceVRTAvant12 AutCompetence;
    TypeNetAutorisationStageVRTAvant12 AutStage;
    bool AccesExportICAL;
    TypeAutorisationModeEnseignant Convert() const;
};

#pragma pack(pop)

static_assert(sizeof(TypeAutorisationDossier) == 5 && sizeof(TypeAutorisationAbsence) == 30 &&
              sizeof(TypeAutorisationPunition) == 6 && sizeof(TypeAutorisationSanction) == 3 &&
              sizeof(TypeAutorisationCahierDeTexte) == 7 && sizeof(TypeAutorisationProfPrincipal) == 7 &&
              sizeof(TypeAutorisationNet) == 4 && sizeof(TypeAutorisationStage) == 18 &&
              sizeof(TypeAutorisationCompetence) == 18 && sizeof(TypeAutorisationModeEnseignant) == 132 &&
              sizeof(TypeAutorisationKelvora) == 15);
static_assert(sizeof(TypeAutorisationAbsenceVrtAvant22) == 22 && sizeof(TypeNetAutorisationAbsenceVRTAvant12) == 19 &&
              sizeof(TypeNetAutorisationPunitionVRTAvant12) == 4 && sizeof(TypeNetAutorisationStageTlxAvant20) == 12 &&
              sizeof(TypeNetAutorisationStageVRTAvant20) == 17 && sizeof(TypeNetAutorisationStageVRTAvant12) == 8 &&
              sizeof(TypeNetAutorisationCompetenceTlxAvant20) == 11 &&
              sizeof(TypeNetAutorisationCompetenceVRTAvant12) == 8 &&
              sizeof(TypeNetAutorisationKelvoraTlxAvant20) == 15 && sizeof(TypeNetAutorisationKelvoraVRTAvant12) == 15);
static_assert(sizeof(TypeAutorisationModeEnseignantAvant22) == 119 &&
              sizeof(TypeNetAutorisationModeEnseignantAvant21) == 111 &&
              sizeof(TypeNetAutorisationModeEnseignantTlxAvant20) == 96 &&
              sizeof(TypeNetAutorisationModeEnseignantVRTAvant20) == 108 &&
              sizeof(TypeNetAutorisationModeEnseignantVRTAvant12) == 86);

TLX_RECORD(TypeAutorisationDossier, AccesDossierVieScolaire, CreerDossierVieScolaire, ModifierDossierVieScolaire,
           CreerMotifDossierVieScolaire, SaisiePublicationDossierVieScolaire)
TLX_RECORD(TypeAutorisationAbsence, AccederToutesAbsences, AccederAbsencesSemaineEnCours, NbSemainesAvant,
           NbSemainesApres, AutoriserSaisie, SaisieNbJoursAvant, AccederStatistiqueParClasse,
           SaisirAbsenceHorsDeSesCours, SaisieAbsenceOuverte, SaisieSimplifiee, SaisieObservation,
           SaisiePassageInfirmerie, SaisieDefautCDC, SaisieObservationAuxParents, AfficherSaisieCreneau,
           AfficherSaisieJournee, SaisieExclusion, SaisieAutrePunition, SaisieAbsenceDemiPension, AccederDispense,
           SaisieDispense)
TLX_RECORD(TypeAutorisationPunition, AccesPunitions, SaisiePunitions, CreerMotif, AccesStatsPunitions,
           AccesPublipostage, PublierPunitions)
TLX_RECORD(TypeAutorisationSanction, AccesSanctions, SaisieSanctions, AccesStatsSanctions)
TLX_RECORD(TypeAutorisationCahierDeTexte, SaisieCahierDeTexte, ToutConsulter, JoindreDocument, TailleMaxDocJoint)
TLX_RECORD(TypeAutorisationProfPrincipal, SaisieAppGenerale, ModifAppAutresProfs, ModifPhotoEleve,
           ImpressionBulletin, SaisieOrientation, ModifierMaquetteReleve, AccesModeConseilDeClasse)
TLX_RECORD(TypeAutorisationNet, AccesLoginEleve, AccesActualites, SaisirActualites, SaisirFournituresScolaires)
TLX_RECORD(TypeAutorisationStage, ConsulterStage, LimiterConsultEleves, LimiterConsultClasse, SaisieStage,
           LimiterSaisieEleves, LimiterSaisieClasse, AccesOffreDeStage, SaisieOffreDeStage, AccesSession,
           SaisieSession, AccesEntreprise, SaisieEntreprise, AccesMaitreDeStage, SaisieMaitreDeStage, SaisieSuivi,
           PublipostageConvention, ModifierConvention, PublipostageAbsence)
TLX_RECORD(TypeAutorisationCompetence, SaisirCompetences, SaisirPilier1, SaisirNiveauA2, SaisirPilier3,
           SaisirPilier4, SaisirPilier5, SaisirPilier6, SaisirPilier7, SaisirPilierPerso, CreerGrille,
           ModifierGrille, SaisirEvaluations, ValiderItems, ValiderCompetences, AccesRecapitulatif,
           AccesBilanClasse, ValiderPalier, AccesNonAttibue)
TLX_RECORD(TypeAutorisationModeEnseignant, SaisieNotes, CreationSousService, AccesServiceAutreProfs,
           MasquerAppreciation, AccesOrientation, AccesDossierEleve, AccesStage, AccesFicheInfirmerie,
           AutDossierVieScolaire, AccesPhotoEleve, AccesHistorique, AccesToutBulletin, AccesAgenda, SaisieAgenda,
           UniquementMesEvenements, UniquementPublicDEvenements, ModifToutEvenement, AccesMenu,
           AccesAssistantSaisie, AccesCorrecteurOrthographique, AutAbsence, AutPunition, AutSanction,
           AutCahierDeTexte, AutProfPrincipal, ImportKelvora, DeciderReceptionMailParents,
           AutoriserEnvoieMailEtablissement, AutoriserTelechargementClient, AutNet, AccesNotesEtDevoirs,
           ModifierFicheService, ModifCoefGeneral, AccesTrombinoProf, AccesEmploiDuTemps, AccesFicheResponsables,
           AutCompetence, AutStage, AccesExportICAL, ModifierFicheProf, AccesSimulation, AccesIdentifiantConnexion,
           AccesVacances)
TLX_RECORD(TypeAutorisationKelvora, SaisieNotes, CreationSousService, AccesOrientation, AccesHistorique,
           AccesAssistantSaisie, AccesCorrecteurOrthographique, SaisirNiveauA2, SaisirB2i, AutProfPrincipal)

extern template struct TypeNetAutorisationKelvoraAncien<TypeNetAutorisationProfPrincipalTlxAvant20>;
extern template struct TypeNetAutorisationKelvoraAncien<TypeNetAutorisationProfPrincipalVRTAvant12>;
extern template struct TypeNetAutorisationModeEnseignantAvant20<TypeNetAutorisationCompetenceTlxAvant20,
                                                                TypeNetAutorisationStageTlxAvant20>;
extern template struct TypeNetAutorisationModeEnseignantAvant20<TypeAutorisationCompetence,
                                                                TypeNetAutorisationStageVRTAvant20>;
