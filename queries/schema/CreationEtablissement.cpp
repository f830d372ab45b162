#include "queries/schema/CreateursBrv.h"
#include "tables/establishment/TableBrv_Entete.h"
#include "tables/establishment/TableCP_FichierExterne.h"

using C = TCreateursBrv;

TXiClientServeur_* C::XiEntete(TBaseXiBrv& B) {
    return B.FXiEntete = new TXiEntete;
}

TXiClientServeur_* C::XiFichierExterne(TBaseXiBrv& B) {
    return B.FXiFichierExterne = new TXiFichierExterne;
}
