#include "queries/schema/CreateursBrv.h"
#include "tables/establishment/TableBrv_Etablissement.h"
#include "tables/history/TableBrv_Historique.h"
#include "tables/history/TableBrv_ListesHistoriques.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/people/TableBrv_FonctionPersonnel.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/references/TableBrv_Civilite.h"
#include "tables/references/TableBrv_Niveau.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_MetaMatiere.h"

using C = TCreateursBrv;

TXiClientServeur_* C::XiClasseHistorique(TBaseXiBrv& B) {
    return B.FXiClasseHistorique = new TXiClasseHistorique(Recu(B.FXiNiveau));
}

TXiClientServeur_* C::XiEleveHistorique(TBaseXiBrv& B) {
    return B.FXiEleveHistorique = new TXiEleveHistorique;
}

TXiClientServeur_* C::XiHistorique(TBaseXiBrv& B) {
    TypeTablesHistorique tables;
    tables.Classes = Recu(B.FXiClasse);
    tables.ClassesHistoriques = Recu(B.FXiClasseHistorique);
    tables.Eleves = Recu(B.FXiEleve);
    tables.ElevesHistoriques = Recu(B.FXiEleveHistorique);
    tables.Etablissements = Recu(B.FXiEtablissement);
    tables.Matieres = Recu(B.FXiMatiere);
    tables.MetaMatieres = Recu(B.FXiMetaMatiere);
    tables.Niveaux = Recu(B.FXiNiveau);
    tables.Professeurs = Recu(B.FXiProfesseur);
    tables.ProfesseursHistoriques = Recu(B.FXiProfesseurHistorique);
    return B.FXiHistorique = new TXiHistorique(tables);
}

TXiClientServeur_* C::XiPersonnelHistorique(TBaseXiBrv& B) {
    return B.FXiPersonnelHistorique =
               new TXiPersonnelHistorique(Recu(B.FXiCivilite), Recu(B.FXiFonctionPersonnel));
}

TXiClientServeur_* C::XiProfesseurHistorique(TBaseXiBrv& B) {
    return B.FXiProfesseurHistorique = new TXiProfesseurHistorique(Recu(B.FXiCivilite));
}
