#include "data/settings/ParametresBrv_Previsionnel.h"
#include "queries/schema/CreateursBrv.h"
#include "tables/pedagogy/TableBrv_PilierDeCompetence.h"
#include "tables/references/TableBrv_Discipline.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_MetaMatiere.h"
#include "tables/timetable/TableBrv_SousMatiere.h"
#include "tables/timetable/TableBrv_SurMatiere.h"

using C = TCreateursBrv;

TXiClientServeur_* C::XiMatiere(TBaseXiBrv& B) {
    return B.FXiMatiere =
        new TXiMatiere(Recu(B.FParametresPrevisionnel), Recu(B.FXiDiscipline), Recu(B.FXiMetaMatiere));
}

TXiClientServeur_* C::XiMetaMatiere(TBaseXiBrv& B) {
    return B.FXiMetaMatiere = new TXiMetaMatiere(Recu(B.FXiPilierDeCompetence));
}

TXiClientServeur_* C::XiPilierDeCompetence(TBaseXiBrv& B) {
    return B.FXiPilierDeCompetence = new TXiPilierDeCompetence;
}

TXiClientServeur_* C::XiSousMatiere(TBaseXiBrv& B) {
    return B.FXiSousMatiere = new TXiSousMatiere(Recu(B.FXiMatiere));
}

TXiClientServeur_* C::XiSurMatiere(TBaseXiBrv& B) {
    return B.FXiSurMatiere = new TXiSurMatiere;
}
