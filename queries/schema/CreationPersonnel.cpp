#include "data/settings/ParametresBrv_Configuration.h"
#include "queries/schema/CreateursBrv.h"
#include "tables/establishment/TableCP_FichierExterne.h"
#include "tables/people/TableBrv_Authentifiant.h"
#include "tables/people/TableBrv_AutorisationPersonnel.h"
#include "tables/people/TableBrv_CopieUtilisateur.h"
#include "tables/people/TableBrv_FonctionPersonnel.h"
#include "tables/people/TableBrv_Personnel.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/references/TableBrv_Civilite.h"
#include "tables/references/TableBrv_Coordonnees.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Groupe.h"
#include "tables/timetable/TableBrv_HorsEquipePedagogiqueRestreinte.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"
#include "tables/timetable/TableBrv_RelationPersonnelRessource.h"
#include "tables/timetable/TableBrv_Service.h"
#include "tables/timetable/TableBrv_SousMatiere.h"
#include "tables/timetable/TableBrv_SurMatiere.h"

using C = TCreateursBrv;

TXiClientServeur_* C::XiFonctionPersonnel(TBaseXiBrv& B) {
    return B.FXiFonctionPersonnel = new TXiFonctionPersonnel;
}

TXiClientServeur_* C::XiHorsEquipePedagogiqueRestreinte(TBaseXiBrv& B) {
    return B.FXiHorsEquipePedagogiqueRestreinte =
               new TXiHorsEquipePedagogiqueRestreinte(Recu(B.FXiClasse), Recu(B.FXiProfesseur));
}

// The outside platform's accounts are found by class name, being built in the user base's folder.
TXiClientServeur_* C::XiPersonnel(TBaseXiBrv& B) {
    TypeTablesPersonnel tables;
    tables.Authentifiants = Recu(B.FXiAuthentifiant);
    tables.Autorisations = Recu(B.FXiAutorisationPersonnel);
    tables.Civilites = Recu(B.FXiCivilite);
    tables.Coordonnees = Recu(B.FXiCoordonnees);
    tables.CopiesUtilisateurs = Recu(B.FXiCopieUtilisateur);
    tables.FichiersExternes = Recu(B.FXiFichierExterne);
    tables.Fonctions = Recu(B.FXiFonctionPersonnel);
    tables.RazeVer = TableDeNomClasse(B, u"TXiRazeVer");
    return B.FXiPersonnel = new TXiPersonnel(tables);
}

TXiClientServeur_* C::XiRelationPersonnelRessource(TBaseXiBrv& B) {
    return B.FXiRelationPersonnelRessource = new TXiRelationPersonnelRessource(
               Recu(B.FXiClasse), Recu(B.FXiGroupe), Recu(B.FXiPartieDeClasse), Recu(B.FXiPersonnel));
}

TXiClientServeur_* C::XiService(TBaseXiBrv& B) {
    TypeTablesService tables;
    tables.Configuration = Recu(B.FParametresConfiguration);
    tables.Classes = Recu(B.FXiClasse);
    tables.Groupes = Recu(B.FXiGroupe);
    tables.Matieres = Recu(B.FXiMatiere);
    tables.Professeurs = Recu(B.FXiProfesseur);
    tables.SousMatieres = Recu(B.FXiSousMatiere);
    tables.SurMatieres = Recu(B.FXiSurMatiere);
    return B.FXiService = new TXiService(tables);
}
