#include "data/settings/ParametresBrv_Grille.h"
#include "queries/schema/CreateursBrv.h"
#include "tables/timetable/TableBrv_ContraintesProfesseur.h"
#include "tables/timetable/TableBrv_NatureSupport.h"
#include "tables/timetable/TableBrv_RelationSalles.h"
#include "tables/timetable/TableBrv_Salle.h"
#include "tables/timetable/TableBrv_Site.h"

using C = TCreateursBrv;

TXiClientServeur_* C::XiContraintesProfesseur(TBaseXiBrv& B) {
    return B.FXiContraintesProfesseur = new TXiContraintesProfesseur(Recu(B.FParametresGrille));
}

TXiClientServeur_* C::XiNatureSupport(TBaseXiBrv& B) {
    return B.FXiNatureSupport = new TXiNatureSupport;
}

TXiClientServeur_* C::XiRelationSalles(TBaseXiBrv& B) {
    return B.FXiRelationSalles = new TXiRelationSalles(Recu(B.FXiSalle));
}

TXiClientServeur_* C::XiSalle(TBaseXiBrv& B) {
    return B.FXiSalle = new TXiSalle(Recu(B.FXiSite));
}

TXiClientServeur_* C::XiSite(TBaseXiBrv& B) {
    return B.FXiSite = new TXiSite;
}
