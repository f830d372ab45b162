#include "data/settings/ParametresBrv_Annee.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "data/settings/ParametresBrv_Notation.h"
#include "data/settings/ParametresBrv_Previsionnel.h"
#include "queries/schema/CreateursBrv.h"
#include "tables/establishment/TableBrv_EtablissementBase.h"
#include "tables/marks/TableBrv_MaquetteReleve.h"
#include "tables/mirrors/TableBrv_DivisionGEP.h"
#include "tables/mirrors/TableBrv_MEFGEP.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/references/TableBrv_ExamenScolaire.h"
#include "tables/references/TableBrv_MEF.h"
#include "tables/references/TableBrv_Niveau.h"
#include "tables/timetable/TableBrv_Calendrier.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_ContraintesClasse.h"
#include "tables/timetable/TableBrv_Filiere.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"
#include "tables/timetable/TableBrv_Partition.h"
#include "tables/timetable/TableBrv_RelationPartiesDeClasse.h"

using C = TCreateursBrv;

TXiClientServeur_* C::XiClasse(TBaseXiBrv& B) {
    TypeTablesClasse tables;
    tables.Annee = Recu(B.FParametresAnnee);
    tables.Grille = Recu(B.FParametresGrille);
    tables.Notation = Recu(B.FParametresNotation);
    tables.Calendriers = Recu(B.FXiCalendrier);
    tables.Contraintes = Recu(B.FXiContraintesClasse);
    tables.DivisionsGEP = Recu(B.FXiDivisionGEP);
    tables.EtablissementsBase = Recu(B.FXiEtablissementBase);
    tables.Examens = Recu(B.FXiExamenScolaire);
    tables.Filieres = Recu(B.FXiFiliere);
    tables.MaquettesReleve = Recu(B.FXiMaquetteReleve);
    tables.Niveaux = Recu(B.FXiNiveau);
    tables.Professeurs = Recu(B.FXiProfesseur);
    return B.FXiClasse = new TXiClasse(tables);
}

TXiClientServeur_* C::XiContraintesClasse(TBaseXiBrv& B) {
    return B.FXiContraintesClasse = new TXiContraintesClasse(Recu(B.FParametresGrille));
}

TXiClientServeur_* C::XiExamenScolaire(TBaseXiBrv& B) {
    return B.FXiExamenScolaire = new TXiExamenScolaire;
}

TXiClientServeur_* C::XiFiliere(TBaseXiBrv& B) {
    return B.FXiFiliere = new TXiFiliere;
}

TXiClientServeur_* C::XiMEF(TBaseXiBrv& B) {
    return B.FXiMEF = new TXiMEF(Recu(B.FParametresPrevisionnel), Recu(B.FXiMEFGEP), Recu(B.FXiNiveau));
}

TXiClientServeur_* C::XiNiveau(TBaseXiBrv& B) {
    return B.FXiNiveau = new TXiNiveau;
}

TXiClientServeur_* C::XiPartieDeClasse(TBaseXiBrv& B) {
    return B.FXiPartieDeClasse = new TXiPartieDeClasse(Recu(B.FXiClasse), Recu(B.FXiDivisionGEP),
                                                       Recu(B.FXiMatiere), Recu(B.FXiPartition));
}

TXiClientServeur_* C::XiPartition(TBaseXiBrv& B) {
    return B.FXiPartition = new TXiPartition(Recu(B.FXiClasse));
}

TXiClientServeur_* C::XiRelationPartiesDeClasse(TBaseXiBrv& B) {
    return B.FXiRelationPartiesDeClasse = new TXiRelationPartiesDeClasse(Recu(B.FXiPartieDeClasse));
}
