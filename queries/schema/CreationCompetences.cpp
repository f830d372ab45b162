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
#include "tables/history/TableBrv_ListesHistoriques.h"
#include "tables/pedagogy/TableBrv_PilierDeCompetence.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/people/TableBrv_Personnel.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/references/TableBrv_Niveau.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Groupe.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_Service.h"

using C = TCreateursBrv;

TXiClientServeur_* C::XiAvisChefDEtablissement(TBaseXiBrv& B) {
    return B.FXiAvisChefDEtablissement = new TXiAvisChefDEtablissement;
}

TXiClientServeur_* C::XiNiveauDAcquisition(TBaseXiBrv& B) {
    return B.FXiNiveauDAcquisition = new TXiNiveauDAcquisition;
}

TXiClientServeur_* C::XiPalier(TBaseXiBrv& B) {
    return B.FXiPalier = new TXiPalier;
}

TXiClientServeur_* C::XiElementPilierDeCompetence(TBaseXiBrv& B) {
    return B.FXiElementPilierDeCompetence =
               new TXiElementPilierDeCompetence(Recu(B.FXiPalier), Recu(B.FXiPilierDeCompetence));
}

TXiClientServeur_* C::XiCompetence(TBaseXiBrv& B) {
    return B.FXiCompetence = new TXiCompetence(Recu(B.FXiElementPilierDeCompetence));
}

TXiClientServeur_* C::XiRelationItemNiveau(TBaseXiBrv& B) {
    return B.FXiRelationItemNiveau =
               new TXiRelationItemNiveau(Recu(B.FXiCompetence), Recu(B.FXiMatiere), Recu(B.FXiNiveau));
}

TXiClientServeur_* C::XiRelationPalierPilierDeCompetence(TBaseXiBrv& B) {
    return B.FXiRelationPalierPilierDeCompetence =
               new TXiRelationPalierPilierDeCompetence(Recu(B.FXiPalier), Recu(B.FXiPilierDeCompetence));
}

TXiClientServeur_* C::XiSousItem(TBaseXiBrv& B) {
    return B.FXiSousItem = new TXiSousItem(Recu(B.FXiCompetence));
}

TXiClientServeur_* C::XiEvaluationHistorique(TBaseXiBrv& B) {
    return B.FXiEvaluationHistorique = new TXiEvaluationHistorique(
               Recu(B.FXiMatiere), Recu(B.FXiNiveau), Recu(B.FXiPersonnel), Recu(B.FXiPersonnelHistorique),
               Recu(B.FXiProfesseur), Recu(B.FXiProfesseurHistorique));
}

TXiClientServeur_* C::XiRelationClassePilierDeCompetence(TBaseXiBrv& B) {
    return B.FXiRelationClassePilierDeCompetence = new TXiRelationClassePilierDeCompetence(
               Recu(B.FXiClasse), Recu(B.FXiPalier), Recu(B.FXiPilierDeCompetence));
}

TXiClientServeur_* C::XiRelationItemNiveauPersonnel(TBaseXiBrv& B) {
    return B.FXiRelationItemNiveauPersonnel = new TXiRelationItemNiveauPersonnel(
               Recu(B.FXiClasse), Recu(B.FXiPersonnel), Recu(B.FXiRelationItemNiveau));
}

TXiClientServeur_* C::XiRelationItemNiveauProfesseur(TBaseXiBrv& B) {
    return B.FXiRelationItemNiveauProfesseur = new TXiRelationItemNiveauProfesseur(
               Recu(B.FXiClasse), Recu(B.FXiProfesseur), Recu(B.FXiRelationItemNiveau));
}

TXiClientServeur_* C::XiEvaluation(TBaseXiBrv& B) {
    return B.FXiEvaluation =
               new TXiEvaluation(Recu(B.FXiClasse), Recu(B.FXiGroupe), Recu(B.FXiMatiere),
                                 Recu(B.FXiPersonnel), Recu(B.FXiProfesseur), Recu(B.FXiService));
}

TXiClientServeur_* C::XiRelationElevePilierDeCompetence(TBaseXiBrv& B) {
    return B.FXiRelationElevePilierDeCompetence = new TXiRelationElevePilierDeCompetence(
               Recu(B.FXiEleve), Recu(B.FXiNiveauDAcquisition), Recu(B.FXiPalier),
               Recu(B.FXiPilierDeCompetence), Recu(B.FXiService));
}

TXiClientServeur_* C::XiInfosBrevetEleve(TBaseXiBrv& B) {
    return B.FXiInfosBrevetEleve = new TXiInfosBrevetEleve(
               Recu(B.FXiAvisChefDEtablissement), Recu(B.FXiEleve), Recu(B.FXiNiveauDAcquisition),
               Recu(B.FXiPalier), Recu(B.FXiRelationElevePilierDeCompetence));
}

TXiClientServeur_* C::XiRelationEleveCompetence(TBaseXiBrv& B) {
    return B.FXiRelationEleveCompetence = new TXiRelationEleveCompetence(
               Recu(B.FXiCompetence), Recu(B.FXiEleve), Recu(B.FXiNiveauDAcquisition), Recu(B.FXiPersonnel),
               Recu(B.FXiPersonnelHistorique), Recu(B.FXiProfesseur), Recu(B.FXiProfesseurHistorique),
               Recu(B.FXiRelationElevePilierDeCompetence));
}

TXiClientServeur_* C::XiRelationEleveElementPilier(TBaseXiBrv& B) {
    return B.FXiRelationEleveElementPilier = new TXiRelationEleveElementPilier(
               Recu(B.FXiElementPilierDeCompetence), Recu(B.FXiEleve), Recu(B.FXiNiveauDAcquisition),
               Recu(B.FXiRelationElevePilierDeCompetence));
}

TXiClientServeur_* C::XiRelationEleveSousItem(TBaseXiBrv& B) {
    return B.FXiRelationEleveSousItem = new TXiRelationEleveSousItem(
               Recu(B.FXiEleve), Recu(B.FXiNiveauDAcquisition), Recu(B.FXiPersonnel),
               Recu(B.FXiPersonnelHistorique), Recu(B.FXiProfesseur), Recu(B.FXiProfesseurHistorique),
               Recu(B.FXiRelationElevePilierDeCompetence), Recu(B.FXiSousItem));
}

TXiClientServeur_* C::XiRelationEvaluationSousItem(TBaseXiBrv& B) {
    return B.FXiRelationEvaluationSousItem =
               new TXiRelationEvaluationSousItem(Recu(B.FXiCompetence), Recu(B.FXiEvaluation),
                                                 Recu(B.FXiEvaluationHistorique), Recu(B.FXiSousItem));
}

TXiClientServeur_* C::XiRelationEvaluationEleve(TBaseXiBrv& B) {
    return B.FXiRelationEvaluationEleve = new TXiRelationEvaluationEleve(
               Recu(B.FXiEleve), Recu(B.FXiNiveauDAcquisition), Recu(B.FXiRelationEvaluationSousItem));
}
