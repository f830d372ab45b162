#include "queries/schema/CreateursBrv.h"
#include "tables/remaining/TableBrv_InformationBase.h"

using C = TCreateursBrv;

TXiClientServeur_* C::XiInformationBase(TBaseXiBrv& B) {
    return B.FXiInformationBase = new TXiInformationBase;
}
