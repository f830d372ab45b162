#include "queries/schema/CreateursBrv.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/timetable/TableBrv_AbsenceRessource.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_JourFerie.h"
#include "tables/timetable/TableBrv_MotifAbsenceRessource.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"
#include "tables/timetable/TableBrv_RelationAbsenceRessourceProf.h"

using C = TCreateursBrv;

TXiClientServeur_* C::XiAbsenceRessource(TBaseXiBrv& B) {
    return B.FXiAbsenceRessource = new TXiAbsenceRessource(Recu(B.FXiClasse), Recu(B.FXiMotifAbsenceRessource),
                                                           Recu(B.FXiPartieDeClasse), Recu(B.FXiProfesseur));
}

TXiClientServeur_* C::XiJourFerie(TBaseXiBrv& B) {
    return B.FXiJourFerie = new TXiJourFerie;
}

TXiClientServeur_* C::XiMotifAbsenceRessource(TBaseXiBrv& B) {
    return B.FXiMotifAbsenceRessource = new TXiMotifAbsenceRessource;
}

TXiClientServeur_* C::XiRelationAbsenceRessourceProf(TBaseXiBrv& B) {
    return B.FXiRelationAbsenceRessourceProf =
               new TXiRelationAbsenceRessourceProf(Recu(B.FXiAbsenceRessource), Recu(B.FXiProfesseur));
}
