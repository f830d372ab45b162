#include "queries/schema/CreateursBrv.h"
#include "tables/establishment/TableBrv_EtablissementBase.h"
#include "tables/mirrors/TableBrv_DisciplineGEP.h"
#include "tables/mirrors/TableBrv_GroupeGEP.h"
#include "tables/mirrors/TableBrv_MatiereGEP.h"
#include "tables/mirrors/TableBrv_ModaliteGEP.h"
#include "tables/mirrors/TableBrv_ProfesseurGEP.h"
#include "tables/mirrors/TableBrv_RelationCoursServiceGEP.h"
#include "tables/mirrors/TableBrv_ServiceGEP.h"
#include "tables/timetable/TableBrv_Alternance.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_Partition.h"
#include "tables/timetable/TableBrv_Ponderation.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "tables/timetable/TableBrv_SaisiePrecision.h"

using C = TCreateursBrv;

TXiClientServeur_* C::XiSaisiePrecision(TBaseXiBrv& B) {
    return B.FXiSaisiePrecision =
               new TXiSaisiePrecision(Recu(B.FXiAlternance), Recu(B.FXiMatiere), Recu(B.FXiPartition),
                                      Recu(B.FXiPonderation), Recu(B.FXiRelationCoursRessource));
}

TXiClientServeur_* C::XiServiceGEP(TBaseXiBrv& B) {
    return B.FXiServiceGEP =
               new TXiServiceGEP(Recu(B.FXiDisciplineGEP), Recu(B.FXiEtablissementBase), Recu(B.FXiGroupeGEP),
                                 Recu(B.FXiMatiereGEP), Recu(B.FXiModaliteGEP), Recu(B.FXiProfesseurGEP));
}

TXiClientServeur_* C::XiRelationCoursServiceGEP(TBaseXiBrv& B) {
    return B.FXiRelationCoursServiceGEP = new TXiRelationCoursServiceGEP(Recu(B.FXiCours), Recu(B.FXiServiceGEP));
}
