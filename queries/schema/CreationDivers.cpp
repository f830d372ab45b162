#include "queries/schema/CreateursBrv.h"
#include "tables/remaining/TableBrv_InformationBase.h"
#include "tables/establishment/TableCP_FichierExterne.h"
#include "tables/remaining/TableCP_RapportDImport.h"

using C = TCreateursBrv;

TXiClientServeur_* C::XiInformationBase(TBaseXiBrv& B) {
    return B.FXiInformationBase = new TXiInformationBase;
}

TXiClientServeur_* C::XiRapportDImport(TBaseXiBrv& B) {
    return B.FXiRapportDImport = new TXiRapportDImport(Recu(B.FXiFichierExterne));
}
