#include "data/settings/ParametresBrv_Ressources.h"
#include "queries/schema/CreateursBrv.h"
#include "tables/establishment/TableCP_FichierExterne.h"
#include "tables/people/TableBrv_Authentifiant.h"
#include "tables/people/TableBrv_AutorisationProfesseur.h"
#include "tables/people/TableBrv_FonctionProf.h"
#include "tables/people/TableBrv_Grade.h"
#include "tables/people/TableBrv_IPR.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/people/TableBrv_Statut.h"
#include "tables/references/TableBrv_Civilite.h"
#include "tables/references/TableBrv_Coordonnees.h"
#include "tables/references/TableBrv_Discipline.h"
#include "tables/references/TableBrv_ModaliteAffectation.h"
#include "tables/references/TableBrv_ModaliteService.h"
#include "tables/references/TableBrv_Ville.h"
#include "tables/timetable/TableBrv_ContraintesProfesseur.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_NatureSupport.h"
#include "tables/timetable/TableBrv_Salle.h"

using C = TCreateursBrv;

TXiClientServeur_* C::XiFonctionProf(TBaseXiBrv& B) {
    return B.FXiFonctionProf = new TXiFonctionProf;
}

TXiClientServeur_* C::XiGrade(TBaseXiBrv& B) {
    return B.FXiGrade = new TXiGrade;
}

// The outside platform's accounts live in the user base's folder: their table is found by its
// class name, and not referenced in a base built without it.
TXiClientServeur_* C::XiProfesseur(TBaseXiBrv& B) {
    TypeTablesProfesseur tables;
    tables.ParametresRessources = Recu(B.FParametresRessources);
    tables.Authentifiants = Recu(B.FXiAuthentifiant);
    tables.Autorisations = Recu(B.FXiAutorisationProfesseur);
    tables.Civilites = Recu(B.FXiCivilite);
    tables.Contraintes = Recu(B.FXiContraintesProfesseur);
    tables.Coordonnees = Recu(B.FXiCoordonnees);
    tables.Disciplines = Recu(B.FXiDiscipline);
    tables.FichiersExternes = Recu(B.FXiFichierExterne);
    tables.Fonctions = Recu(B.FXiFonctionProf);
    tables.Grades = Recu(B.FXiGrade);
    tables.Inspecteurs = Recu(B.FXiInspecteurPedagogique);
    tables.RazeVer = TableDeNomClasse(B, u"TXiRazeVer");
    tables.Matieres = Recu(B.FXiMatiere);
    tables.ModalitesAffectation = Recu(B.FXiModaliteAffectation);
    tables.ModalitesService = Recu(B.FXiModaliteService);
    tables.NaturesSupport = Recu(B.FXiNatureSupport);
    tables.Salles = Recu(B.FXiSalle);
    tables.Statuts = Recu(B.FXiStatut);
    tables.Villes = Recu(B.FXiVille);
    return B.FXiProfesseur = new TXiProfesseur(tables);
}

TXiClientServeur_* C::XiStatut(TBaseXiBrv& B) {
    return B.FXiStatut = new TXiStatut;
}
