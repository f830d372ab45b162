#include "queries/schema/CreateursBrv.h"
#include "tables/mirrors/TableBrv_ModaliteGEP.h"
#include "tables/timetable/TableBrv_EtiquetteCours.h"
#include "tables/timetable/TableBrv_LibelleCours.h"
#include "tables/timetable/TableBrv_Modalite.h"
#include "tables/timetable/TableBrv_Ponderation.h"

using C = TCreateursBrv;

TXiClientServeur_* C::XiEtiquetteCours(TBaseXiBrv& B) {
    return B.FXiEtiquetteCours = new TXiEtiquetteCours;
}

TXiClientServeur_* C::XiLibelleCours(TBaseXiBrv& B) {
    return B.FXiLibelleCours = new TXiLibelleCours;
}

TXiClientServeur_* C::XiModalite(TBaseXiBrv& B) {
    return B.FXiModalite = new TXiModalite(Recu(B.FXiModaliteGEP));
}

TXiClientServeur_* C::XiPonderation(TBaseXiBrv& B) {
    return B.FXiPonderation = new TXiPonderation;
}
