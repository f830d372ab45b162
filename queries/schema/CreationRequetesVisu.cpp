// The display queries of people, resources, reference lists and meetings.

#include "data/settings/ParametresBrv_Grille.h"
#include "queries/detenteurs/RequetesDetenteurs.h"
#include "queries/eleves/RequetesEquipePedagogique.h"
#include "queries/etablissement/RequetesEtablissement.h"
#include "queries/personnes/RequetesAuthentifiant.h"
#include "queries/schema/CreateursBrv.h"
#include "queries/visu/RequetesVisuIndividus.h"
#include "queries/visu/RequetesVisuPersonnes.h"
#include "queries/visu/RequetesVisuRessources.h"
#include "tables/establishment/TableBrv_EtablissementBase.h"
#include "tables/history/TableBrv_ListesHistoriques.h"
#include "tables/internships/TableBrv_DomaineProfessionnel.h"
#include "tables/internships/TableBrv_Metier.h"
#include "tables/meetings/TableBrv_Rencontre.h"
#include "tables/meetings/TableBrv_SessionRencontre.h"
#include "tables/mirrors/TableBrv_GroupeGEP.h"
#include "tables/orientation/TableBrv_Option.h"
#include "tables/people/TableBrv_AutorisationPersonnel.h"
#include "tables/people/TableBrv_AutorisationProfesseur.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/people/TableBrv_FonctionPersonnel.h"
#include "tables/people/TableBrv_Grade.h"
#include "tables/people/TableBrv_IPR.h"
#include "tables/people/TableBrv_Personnel.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/people/TableBrv_RelationProfesseurEtablissementVS.h"
#include "tables/people/TableBrv_Responsable.h"
#include "tables/people/TableBrv_Statut.h"
#include "tables/questionnaires/TableBrv_Questionnaire.h"
#include "tables/references/TableBrv_Civilite.h"
#include "tables/references/TableBrv_Departement.h"
#include "tables/references/TableBrv_Discipline.h"
#include "tables/references/TableBrv_LienParente.h"
#include "tables/references/TableBrv_ModaliteAffectation.h"
#include "tables/references/TableBrv_ModaliteService.h"
#include "tables/references/TableBrv_Niveau.h"
#include "tables/references/TableBrv_Pays.h"
#include "tables/references/TableBrv_Profession.h"
#include "tables/references/TableBrv_RegimeEleve.h"
#include "tables/references/TableBrv_RegimeSortie.h"
#include "tables/references/TableBrv_Situation.h"
#include "tables/references/TableBrv_Ville.h"
#include "tables/schoollife/TableBrv_Dossier.h"
#include "tables/schoollife/TableBrv_ObjetDossier.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_CoursPrevisionnel.h"
#include "tables/timetable/TableBrv_Groupe.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_RelationPersonnelRessource.h"

using C = TCreateursBrv;

TRequetesXi* C::RequetesVisuAuthentifiant(TBaseXiBrv& B) {
    return B.FRequetesVisuAuthentifiant = new TRequetesVisuAuthentifiant();
}

TRequetesXi* C::RequetesVisuAuthentifiantMaitreDeStage(TBaseXiBrv& B) {
    return B.FRequetesVisuAuthentifiantMaitreDeStage =
               new TRequetesVisuAuthentifiantMaitreDeStage(Recu(B.FRequetesAuthentifiantMaitreDeStage));
}

TRequetesXi* C::RequetesVisuAuthentifiantResponsable(TBaseXiBrv& B) {
    return B.FRequetesVisuAuthentifiantResponsable =
               new TRequetesVisuAuthentifiantResponsable(Recu(B.FRequetesAuthentifiantResponsable));
}

TRequetesXi* C::RequetesVisuCivilite(TBaseXiBrv& B) {
    return B.FRequetesVisuCivilite = new TRequetesVisuCivilite(Recu(B.FXiCivilite));
}

TRequetesXi* C::RequetesVisuDepartement(TBaseXiBrv& B) {
    return B.FRequetesVisuDepartement = new TRequetesVisuDepartement(Recu(B.FXiDepartement));
}

TRequetesXi* C::RequetesVisuDomaineProfessionnel(TBaseXiBrv& B) {
    return B.FRequetesVisuDomaineProfessionnel =
               new TRequetesVisuDomaineProfessionnel(Recu(B.FXiDomaineProfessionnel));
}

TRequetesXi* C::RequetesVisuEleveHistorique(TBaseXiBrv& B) {
    return B.FRequetesVisuEleveHistorique = new TRequetesVisuEleveHistorique(Recu(B.FXiEleveHistorique));
}

TRequetesXi* C::RequetesVisuEtablissement(TBaseXiBrv& B) {
    return B.FRequetesVisuEtablissement =
               new TRequetesVisuEtablissement(Recu(B.FXiEtablissement), Recu(B.FRequetesEtablissement));
}

TRequetesXi* C::RequetesVisuEtablissementBase(TBaseXiBrv& B) {
    return B.FRequetesVisuEtablissementBase = new TRequetesVisuEtablissementBase(
               Recu(B.FXiEtablissementBase), Recu(B.FXiEtablissement), Recu(B.FRequetesEtablissement),
               Recu(B.FRequetesEtablissementBase), Recu(B.FRequetesVisuEtablissement));
}

TRequetesXi* C::RequetesVisuLienParente(TBaseXiBrv& B) {
    return B.FRequetesVisuLienParente = new TRequetesVisuLienParente(Recu(B.FXiLienParente));
}

TRequetesXi* C::RequetesVisuMetier(TBaseXiBrv& B) {
    return B.FRequetesVisuMetier = new TRequetesVisuMetier(Recu(B.FXiMetier));
}

TRequetesXi* C::RequetesVisuPays(TBaseXiBrv& B) {
    return B.FRequetesVisuPays = new TRequetesVisuPays(Recu(B.FXiPays));
}

TRequetesXi* C::RequetesVisuCoordonnees(TBaseXiBrv& B) {
    return B.FRequetesVisuCoordonnees = new TRequetesVisuCoordonnees(
               Recu(B.FRequetesCoordonnees), Recu(B.FRequetesVisuPays), Recu(B.FXiVille));
}

TRequetesXi* C::RequetesVisuInspecteurPedagogique(TBaseXiBrv& B) {
    return B.FRequetesVisuInspecteurPedagogique = new TRequetesVisuInspecteurPedagogique(
               Recu(B.FXiInspecteurPedagogique), Recu(B.FRequetesVisuCivilite),
               Recu(B.FRequetesVisuCoordonnees));
}

TRequetesXi* C::RequetesVisuPersonnel(TBaseXiBrv& B) {
    return B.FRequetesVisuPersonnel = new TRequetesVisuPersonnel(
               Recu(B.FXiAutorisationPersonnel), Recu(B.FXiClasse), Recu(B.FXiFonctionPersonnel),
               Recu(B.FXiNiveau), Recu(B.FXiPersonnel), Recu(B.FXiRelationPersonnelRessource),
               Recu(B.FRequetesVisuCivilite), Recu(B.FRequetesVisuCoordonnees));
}

TRequetesXi* C::RequetesVisuPersonnelHistorique(TBaseXiBrv& B) {
    return B.FRequetesVisuPersonnelHistorique = new TRequetesVisuPersonnelHistorique(
               Recu(B.FXiPersonnelHistorique), Recu(B.FXiFonctionPersonnel), Recu(B.FRequetesVisuCivilite));
}

TRequetesXi* C::RequetesVisuProfesseurHistorique(TBaseXiBrv& B) {
    return B.FRequetesVisuProfesseurHistorique = new TRequetesVisuProfesseurHistorique(
               Recu(B.FXiProfesseurHistorique), Recu(B.FRequetesVisuCivilite));
}

TRequetesXi* C::RequetesVisuProfession(TBaseXiBrv& B) {
    return B.FRequetesVisuProfession =
               new TRequetesVisuProfession(Recu(B.FXiProfession), Recu(B.FXiResponsable));
}

TRequetesXi* C::RequetesVisuProfils(TBaseXiBrv& B) {
    return B.FRequetesVisuProfils = new TRequetesVisuProfils(Recu(B.FXiAutorisationProfesseur));
}

TRequetesXi* C::RequetesVisuProfesseur(TBaseXiBrv& B) {
    return B.FRequetesVisuProfesseur = new TRequetesVisuProfesseur(
               Recu(B.FXiProfesseur), Recu(B.FXiDiscipline), Recu(B.FXiEtablissement), Recu(B.FXiGrade),
               Recu(B.FXiMatiere), Recu(B.FXiModaliteService), Recu(B.FXiModaliteAffectation),
               Recu(B.FXiRelationProfesseurEtablissementVS), Recu(B.FXiVille), Recu(B.FXiStatut),
               Recu(B.FRequetesAuthentifiantProfesseur), Recu(B.FRequetesEquipePedagogique),
               Recu(B.FRequetesVisuCoordonnees), Recu(B.FRequetesVisuCivilite),
               Recu(B.FRequetesVisuInspecteurPedagogique), Recu(B.FRequetesVisuAuthentifiant),
               Recu(B.FRequetesVisuProfils));
}

TRequetesXi* C::RequetesVisuRegimes(TBaseXiBrv& B) {
    return B.FRequetesVisuRegimes =
               new TRequetesVisuRegimes(Recu(B.FXiRegimeEleve), Recu(B.FXiRegimeSortie), Recu(B.FXiEleve));
}

TRequetesXi* C::RequetesVisuResponsable(TBaseXiBrv& B) {
    return B.FRequetesVisuResponsable = new TRequetesVisuResponsable(
               Recu(B.FXiResponsable), Recu(B.FRequetesVisuCivilite), Recu(B.FRequetesVisuCoordonnees));
}

TRequetesXi* C::RequetesVisuSituation(TBaseXiBrv& B) {
    return B.FRequetesVisuSituation = new TRequetesVisuSituation(Recu(B.FXiSituation));
}

TRequetesXi* C::RequetesVisuVille(TBaseXiBrv& B) {
    return B.FRequetesVisuVille = new TRequetesVisuVille(Recu(B.FXiVille), Recu(B.FXiDepartement));
}

TRequetesXi* C::RequetesVisuCoursPrevisionnel(TBaseXiBrv& B) {
    return B.FRequetesVisuCoursPrevisionnel =
               new TRequetesVisuCoursPrevisionnel(Recu(B.FXiCoursPrevisionnel));
}

TRequetesXi* C::RequetesVisuDossier(TBaseXiBrv& B) {
    return B.FRequetesVisuDossier = new TRequetesVisuDossier(Recu(B.FXiDossier), Recu(B.FXiObjetDossier));
}

TRequetesXi* C::RequetesVisuGroupe(TBaseXiBrv& B) {
    return B.FRequetesVisuGroupe = new TRequetesVisuGroupe(Recu(B.FXiGroupe));
}

TRequetesXi* C::RequetesVisuGroupeGEP(TBaseXiBrv& B) {
    return B.FRequetesVisuGroupeGEP = new TRequetesVisuGroupeGEP(Recu(B.FXiGroupeGEP));
}

TRequetesXi* C::RequetesVisuJour(TBaseXiBrv& B) {
    return B.FRequetesVisuJour = new TRequetesVisuJour(Recu(B.FParametresGrille));
}

TRequetesXi* C::RequetesVisuNiveau(TBaseXiBrv& B) {
    return B.FRequetesVisuNiveau = new TRequetesVisuNiveau(Recu(B.FXiClasse), Recu(B.FRequetesNiveau));
}

TRequetesXi* C::RequetesVisuOption(TBaseXiBrv& B) {
    return B.FRequetesVisuOption = new TRequetesVisuOption(Recu(B.FXiOption));
}

TRequetesXi* C::RequetesVisuPublicationSurInternet(TBaseXiBrv& B) {
    return B.FRequetesVisuPublicationSurInternet = new TRequetesVisuPublicationSurInternet();
}

TRequetesXi* C::RequetesVisuQuestionnaire(TBaseXiBrv& B) {
    return B.FRequetesVisuQuestionnaire = new TRequetesVisuQuestionnaire(Recu(B.FXiQuestionnaire));
}

TRequetesXi* C::RequetesVisuRencontre(TBaseXiBrv& B) {
    return B.FRequetesVisuRencontre =
               new TRequetesVisuRencontre(Recu(B.FXiRencontre), Recu(B.FXiSessionRencontre));
}
