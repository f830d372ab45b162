#include "queries/schema/CreateursBrv.h"
#include "tables/timetable/TableBrv_Alternance.h"
#include "tables/timetable/TableBrv_Calendrier.h"
#include "tables/timetable/TableBrv_PeriodeCalendrier.h"
#include "tables/timetable/TableBrv_RelationAlternancePeriodeCalendrierCalendrier.h"

using C = TCreateursBrv;

TXiClientServeur_* C::XiAlternance(TBaseXiBrv& B) {
    return B.FXiAlternance = new TXiAlternance;
}

TXiClientServeur_* C::XiCalendrier(TBaseXiBrv& B) {
    return B.FXiCalendrier = new TXiCalendrier;
}

TXiClientServeur_* C::XiPeriodeCalendrier(TBaseXiBrv& B) {
    return B.FXiPeriodeCalendrier = new TXiPeriodeCalendrier;
}

TXiClientServeur_* C::XiRelationAlternancePeriodeCalendrierCalendrier(TBaseXiBrv& B) {
    return B.FXiRelationAlternancePeriodeCalendrierCalendrier = new TXiRelationAlternancePeriodeCalendrierCalendrier(
        Recu(B.FXiAlternance), Recu(B.FXiCalendrier), Recu(B.FXiPeriodeCalendrier));
}
