#pragma once
// Query objects that hold the tables and settings of their area for the base's lifetime and
// offer no operation of their own yet: they are made once per base by the schema, in their
// places, and answer what they were built with.

#include "data/xi/BaseXi.h"

class TParametresAnnee;
class TParametresKelvora;
class TRequetesEleve;
class TRequetesGroupe;
class TRequetesRessource;
class TXiCahierDeTexte;
class TXiClasse;
class TXiCours;
class TXiDatesSession;
class TXiDiscipline;
class TXiEleve;
class TXiEleveGEP;
class TXiEvaluation;
class TXiEvaluationHistorique;
class TXiFichierExterne;
class TXiGroupe;
class TXiHistorique;
class TXiInspecteurPedagogique;
class TXiLettreEnvoyee;
class TXiLettreType;
class TXiMEF;
class TXiMatiere;
class TXiModificationRessource;
class TXiNiveau;
class TXiOrientationEleve;
class TXiPays;
class TXiPeriodeNotation;
class TXiQuestionnaire;
class TXiProfesseur;
class TXiProfession;
class TXiRelationCoursRessource;
class TXiRelationInspecteurDiscipline;
class TXiRelationMatiereEleve;
class TXiRelationPersonnelRessource;
class TXiRelationRessourceEleve;
class TXiRelationSalles;
class TXiResponsable;
class TXiResponsableGEP;
class TXiSMSType;
class TXiSalle;
class TXiService;
class TXiSessionConseil;
class TXiSessionDeStage;
class TXiSite;
class TXiSousMatiere;
class TXiStatsUtilisateurInternet;
class TXiStatutEleve;

class TRequetesInspecteur : public TRequetesXi {
    TLX_CLASS(TRequetesInspecteur, TRequetesXi)
public:
    TRequetesInspecteur(TXiDiscipline* ADisciplines, TXiInspecteurPedagogique* AInspecteurs,
                        TXiProfesseur* AProfesseurs, TXiRelationInspecteurDiscipline* ARelations)
        : FDisciplines(ADisciplines), FInspecteurs(AInspecteurs), FProfesseurs(AProfesseurs),
          FRelations(ARelations) {}
    TXiDiscipline* Disciplines() const { return FDisciplines; }
    TXiInspecteurPedagogique* Inspecteurs() const { return FInspecteurs; }
    TXiProfesseur* Professeurs() const { return FProfesseurs; }
    TXiRelationInspecteurDiscipline* Relations() const { return FRelations; }

private:
    TXiDiscipline* FDisciplines;
    TXiInspecteurPedagogique* FInspecteurs;
    TXiProfesseur* FProfesseurs;
    TXiRelationInspecteurDiscipline* FRelations;
};

class TRequetesSalle : public TRequetesXi {
    TLX_CLASS(TRequetesSalle, TRequetesXi)
public:
    TRequetesSalle(TXiSalle* ASalles, TXiRelationSalles* ARelationsSalles)
        : FSalles(ASalles), FRelationsSalles(ARelationsSalles) {}
    TXiSalle* Salles() const { return FSalles; }
    TXiRelationSalles* RelationsSalles() const { return FRelationsSalles; }

private:
    TXiSalle* FSalles;
    TXiRelationSalles* FRelationsSalles;
};

class TRequetesSite : public TRequetesXi {
    TLX_CLASS(TRequetesSite, TRequetesXi)
public:
    TRequetesSite(TXiSite* ASites, TXiSalle* ASalles) : FSites(ASites), FSalles(ASalles) {}
    TXiSite* Sites() const { return FSites; }
    TXiSalle* Salles() const { return FSalles; }

private:
    TXiSite* FSites;
    TXiSalle* FSalles;
};

class TRequetesStatsUtilisateurInternet : public TRequetesXi {
    TLX_CLASS(TRequetesStatsUtilisateurInternet, TRequetesXi)
public:
    TRequetesStatsUtilisateurInternet(TXiStatsUtilisateurInternet* AStats, TParametresAnnee* AAnnee)
        : FStats(AStats), FAnnee(AAnnee) {}
    TXiStatsUtilisateurInternet* Stats() const { return FStats; }
    TParametresAnnee* Annee() const { return FAnnee; }

private:
    TXiStatsUtilisateurInternet* FStats;
    TParametresAnnee* FAnnee;
};

class TRequetesMatiere : public TRequetesXi {
    TLX_CLASS(TRequetesMatiere, TRequetesXi)
public:
    TRequetesMatiere(TXiMatiere* AMatieres, TXiSousMatiere* ASousMatieres, TXiService* AServices,
                     TXiCours* ACours, TXiRelationMatiereEleve* ARelationsMatiereEleve,
                     TXiHistorique* AHistorique, TXiEvaluation* AEvaluations,
                     TXiEvaluationHistorique* AEvaluationsHistorique)
        : FMatieres(AMatieres), FSousMatieres(ASousMatieres), FServices(AServices), FCours(ACours),
          FRelationsMatiereEleve(ARelationsMatiereEleve), FHistorique(AHistorique),
          FEvaluations(AEvaluations), FEvaluationsHistorique(AEvaluationsHistorique) {}
    TXiMatiere* Matieres() const { return FMatieres; }
    TXiSousMatiere* SousMatieres() const { return FSousMatieres; }
    TXiService* Services() const { return FServices; }
    TXiCours* Cours() const { return FCours; }
    TXiRelationMatiereEleve* RelationsMatiereEleve() const { return FRelationsMatiereEleve; }
    TXiHistorique* Historique() const { return FHistorique; }
    TXiEvaluation* Evaluations() const { return FEvaluations; }
    TXiEvaluationHistorique* EvaluationsHistorique() const { return FEvaluationsHistorique; }

private:
    TXiMatiere* FMatieres;
    TXiSousMatiere* FSousMatieres;
    TXiService* FServices;
    TXiCours* FCours;
    TXiRelationMatiereEleve* FRelationsMatiereEleve;
    TXiHistorique* FHistorique;
    TXiEvaluation* FEvaluations;
    TXiEvaluationHistorique* FEvaluationsHistorique;
};

class TRequetesMessage : public TRequetesXi {
    TLX_CLASS(TRequetesMessage, TRequetesXi)
public:
    TRequetesMessage(TXiFichierExterne* AFichiersExternes, TXiLettreType* ALettresTypes,
                     TXiLettreEnvoyee* ALettresEnvoyees, TXiSMSType* ASMSTypes)
        : FFichiersExternes(AFichiersExternes), FLettresTypes(ALettresTypes),
          FLettresEnvoyees(ALettresEnvoyees), FSMSTypes(ASMSTypes) {}
    TXiFichierExterne* FichiersExternes() const { return FFichiersExternes; }
    TXiLettreType* LettresTypes() const { return FLettresTypes; }
    TXiLettreEnvoyee* LettresEnvoyees() const { return FLettresEnvoyees; }
    TXiSMSType* SMSTypes() const { return FSMSTypes; }

private:
    TXiFichierExterne* FFichiersExternes;
    TXiLettreType* FLettresTypes;
    TXiLettreEnvoyee* FLettresEnvoyees;
    TXiSMSType* FSMSTypes;
};

class TRequetesNiveau : public TRequetesXi {
    TLX_CLASS(TRequetesNiveau, TRequetesXi)
public:
    TRequetesNiveau(TXiClasse* AClasses, TXiGroupe* AGroupes, TXiMEF* AMEF, TXiNiveau* ANiveaux,
                    TXiRelationCoursRessource* ARelationsCoursRessource, TXiHistorique* AHistorique,
                    TRequetesGroupe* ARequetesGroupe)
        : FClasses(AClasses), FGroupes(AGroupes), FMEF(AMEF), FNiveaux(ANiveaux),
          FRelationsCoursRessource(ARelationsCoursRessource), FHistorique(AHistorique),
          FRequetesGroupe(ARequetesGroupe) {}
    TXiClasse* Classes() const { return FClasses; }
    TXiGroupe* Groupes() const { return FGroupes; }
    TXiMEF* MEF() const { return FMEF; }
    TXiNiveau* Niveaux() const { return FNiveaux; }
    TXiRelationCoursRessource* RelationsCoursRessource() const { return FRelationsCoursRessource; }
    TXiHistorique* Historique() const { return FHistorique; }
    TRequetesGroupe* RequetesGroupe() const { return FRequetesGroupe; }

private:
    TXiClasse* FClasses;
    TXiGroupe* FGroupes;
    TXiMEF* FMEF;
    TXiNiveau* FNiveaux;
    TXiRelationCoursRessource* FRelationsCoursRessource;
    TXiHistorique* FHistorique;
    TRequetesGroupe* FRequetesGroupe;
};

class TRequetesOrientation : public TRequetesXi {
    TLX_CLASS(TRequetesOrientation, TRequetesXi)
public:
    TRequetesOrientation(TXiOrientationEleve* AOrientationsEleve, TRequetesEleve* ARequetesEleve)
        : FOrientationsEleve(AOrientationsEleve), FRequetesEleve(ARequetesEleve) {}
    TXiOrientationEleve* OrientationsEleve() const { return FOrientationsEleve; }
    TRequetesEleve* RequetesEleve() const { return FRequetesEleve; }

private:
    TXiOrientationEleve* FOrientationsEleve;
    TRequetesEleve* FRequetesEleve;
};

class TRequetesPays : public TRequetesXi {
    TLX_CLASS(TRequetesPays, TRequetesXi)
public:
    TRequetesPays(TXiPays* APays, TXiEleve* AEleves, TXiEleveGEP* AElevesGEP, TXiResponsable* AResponsables,
                  TXiProfesseur* AProfesseurs)
        : FPays(APays), FEleves(AEleves), FElevesGEP(AElevesGEP), FResponsables(AResponsables),
          FProfesseurs(AProfesseurs) {}
    TXiPays* Pays() const { return FPays; }
    TXiEleve* Eleves() const { return FEleves; }
    TXiEleveGEP* ElevesGEP() const { return FElevesGEP; }
    TXiResponsable* Responsables() const { return FResponsables; }
    TXiProfesseur* Professeurs() const { return FProfesseurs; }

private:
    TXiPays* FPays;
    TXiEleve* FEleves;
    TXiEleveGEP* FElevesGEP;
    TXiResponsable* FResponsables;
    TXiProfesseur* FProfesseurs;
};

class TRequetesPeriodeNotation : public TRequetesXi {
    TLX_CLASS(TRequetesPeriodeNotation, TRequetesXi)
public:
    TRequetesPeriodeNotation(TXiPeriodeNotation* APeriodesNotation, TXiSessionConseil* ASessionsConseil)
        : FPeriodesNotation(APeriodesNotation), FSessionsConseil(ASessionsConseil) {}
    TXiPeriodeNotation* PeriodesNotation() const { return FPeriodesNotation; }
    TXiSessionConseil* SessionsConseil() const { return FSessionsConseil; }

private:
    TXiPeriodeNotation* FPeriodesNotation;
    TXiSessionConseil* FSessionsConseil;
};

class TRequetesPersonnel : public TRequetesXi {
    TLX_CLASS(TRequetesPersonnel, TRequetesXi)
public:
    TRequetesPersonnel(TRequetesGroupe* ARequetesGroupe, TXiClasse* AClasses, TXiGroupe* AGroupes,
                       TXiRelationPersonnelRessource* ARelationsPersonnelRessource)
        : FRequetesGroupe(ARequetesGroupe), FClasses(AClasses), FGroupes(AGroupes),
          FRelationsPersonnelRessource(ARelationsPersonnelRessource) {}
    TRequetesGroupe* RequetesGroupe() const { return FRequetesGroupe; }
    TXiClasse* Classes() const { return FClasses; }
    TXiGroupe* Groupes() const { return FGroupes; }
    TXiRelationPersonnelRessource* RelationsPersonnelRessource() const {
        return FRelationsPersonnelRessource;
    }

private:
    TRequetesGroupe* FRequetesGroupe;
    TXiClasse* FClasses;
    TXiGroupe* FGroupes;
    TXiRelationPersonnelRessource* FRelationsPersonnelRessource;
};

class TRequetesProfession : public TRequetesXi {
    TLX_CLASS(TRequetesProfession, TRequetesXi)
public:
    TRequetesProfession(TXiProfession* AProfessions, TXiResponsable* AResponsables,
                        TXiResponsableGEP* AResponsablesGEP)
        : FProfessions(AProfessions), FResponsables(AResponsables), FResponsablesGEP(AResponsablesGEP) {}
    TXiProfession* Professions() const { return FProfessions; }
    TXiResponsable* Responsables() const { return FResponsables; }
    TXiResponsableGEP* ResponsablesGEP() const { return FResponsablesGEP; }

private:
    TXiProfession* FProfessions;
    TXiResponsable* FResponsables;
    TXiResponsableGEP* FResponsablesGEP;
};

class TRequetesQuestionnaire : public TRequetesXi {
    TLX_CLASS(TRequetesQuestionnaire, TRequetesXi)
public:
    TRequetesQuestionnaire(TXiCahierDeTexte* ACahiersDeTexte, TXiQuestionnaire* AQuestionnaires)
        : FCahiersDeTexte(ACahiersDeTexte), FQuestionnaires(AQuestionnaires) {}
    TXiCahierDeTexte* CahiersDeTexte() const { return FCahiersDeTexte; }
    TXiQuestionnaire* Questionnaires() const { return FQuestionnaires; }

private:
    TXiCahierDeTexte* FCahiersDeTexte;
    TXiQuestionnaire* FQuestionnaires;
};

class TRequetesModificationRessource : public TRequetesXi {
    TLX_CLASS(TRequetesModificationRessource, TRequetesXi)
public:
    TRequetesModificationRessource(TXiModificationRessource* AModifications,
                                   TXiRelationRessourceEleve* ARelationsRessourceEleve,
                                   TRequetesRessource* ARequetesRessource)
        : FModifications(AModifications), FRelationsRessourceEleve(ARelationsRessourceEleve),
          FRequetesRessource(ARequetesRessource) {}
    TXiModificationRessource* Modifications() const { return FModifications; }
    TXiRelationRessourceEleve* RelationsRessourceEleve() const { return FRelationsRessourceEleve; }
    TRequetesRessource* RequetesRessource() const { return FRequetesRessource; }

private:
    TXiModificationRessource* FModifications;
    TXiRelationRessourceEleve* FRelationsRessourceEleve;
    TRequetesRessource* FRequetesRessource;
};

class TRequetesSessionDeStage : public TRequetesXi {
    TLX_CLASS(TRequetesSessionDeStage, TRequetesXi)
public:
    TRequetesSessionDeStage(TXiSessionDeStage* ASessions, TXiDatesSession* ADatesSession,
                            TParametresAnnee* AAnnee)
        : FSessions(ASessions), FDatesSession(ADatesSession), FAnnee(AAnnee) {}
    TXiSessionDeStage* Sessions() const { return FSessions; }
    TXiDatesSession* DatesSession() const { return FDatesSession; }
    TParametresAnnee* Annee() const { return FAnnee; }

private:
    TXiSessionDeStage* FSessions;
    TXiDatesSession* FDatesSession;
    TParametresAnnee* FAnnee;
};

class TRequetesStatutEleve : public TRequetesXi {
    TLX_CLASS(TRequetesStatutEleve, TRequetesXi)
public:
    TRequetesStatutEleve(TXiEleve* AEleves, TXiStatutEleve* AStatuts)
        : FEleves(AEleves), FStatuts(AStatuts) {}
    TXiEleve* Eleves() const { return FEleves; }
    TXiStatutEleve* Statuts() const { return FStatuts; }

private:
    TXiEleve* FEleves;
    TXiStatutEleve* FStatuts;
};

// The base stands for its list of client-server tables.
class TRequetesSuppressionArticleKelvora : public TRequetesXi {
    TLX_CLASS(TRequetesSuppressionArticleKelvora, TRequetesXi)
public:
    TRequetesSuppressionArticleKelvora(TParametresKelvora* AKelvora, const TBaseXi* ATables)
        : FKelvora(AKelvora), FTables(ATables) {}
    TParametresKelvora* Kelvora() const { return FKelvora; }
    const TBaseXi* Tables() const { return FTables; }

private:
    TParametresKelvora* FKelvora;
    const TBaseXi* FTables;
};
