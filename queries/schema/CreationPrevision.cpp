#include "data/settings/ParametresBrv_Previsionnel.h"
#include "queries/schema/CreateursBrv.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/references/TableBrv_Discipline.h"
#include "tables/references/TableBrv_MEF.h"
#include "tables/references/TableBrv_Niveau.h"
#include "tables/timetable/TableBrv_AlignementMatierePrevisionnel.h"
#include "tables/timetable/TableBrv_AlignementPrevisionnel.h"
#include "tables/timetable/TableBrv_ClassePrev.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_Ponderation.h"
#include "tables/timetable/TableBrv_ProfesseurPrevisionnel.h"
#include "tables/timetable/TableBrv_RelationClassePrevMEF.h"
#include "tables/timetable/TableBrv_RelationMatiereMEF.h"
#include "tables/timetable/TableBrv_RelationProfesseurPrevisionnel.h"
#include "tables/timetable/TableBrv_RelationRelationsMatiereMEF.h"
#include "tables/timetable/TableBrv_CoursPrevisionnel.h"
#include "tables/timetable/TableBrv_RelationServicePrevisionnelMatiereMEF.h"
#include "tables/timetable/TableBrv_RelationStructureMatiereMEF.h"
#include "tables/timetable/TableBrv_RelationStructureServiceClassePrev.h"
#include "tables/timetable/TableBrv_ServicePrevisionnel.h"
#include "tables/timetable/TableBrv_StructureClassePrev.h"
#include "tables/timetable/TableBrv_StructurePRV.h"

using C = TCreateursBrv;

TXiClientServeur_* C::XiAlignementMatierePrevisionnel(TBaseXiBrv& B) {
    return B.FXiAlignementMatierePrevisionnel =
               new TXiAlignementMatierePrevisionnel(Recu(B.FXiAlignementPrevisionnel), Recu(B.FXiMatiere));
}

TXiClientServeur_* C::XiAlignementPrevisionnel(TBaseXiBrv& B) {
    return B.FXiAlignementPrevisionnel = new TXiAlignementPrevisionnel(Recu(B.FXiMatiere));
}

TXiClientServeur_* C::XiClassePrev(TBaseXiBrv& B) {
    return B.FXiClassePrev = new TXiClassePrev(Recu(B.FXiNiveau));
}

TXiClientServeur_* C::XiProfesseurPrevisionnel(TBaseXiBrv& B) {
    return B.FXiProfesseurPrevisionnel = new TXiProfesseurPrevisionnel(
               Recu(B.FXiAlignementMatierePrevisionnel), Recu(B.FXiDiscipline), Recu(B.FXiProfesseur));
}

TXiClientServeur_* C::XiRelationClassePrevMEF(TBaseXiBrv& B) {
    return B.FXiRelationClassePrevMEF = new TXiRelationClassePrevMEF(Recu(B.FXiClassePrev), Recu(B.FXiMEF));
}

TXiClientServeur_* C::XiRelationMatiereMEF(TBaseXiBrv& B) {
    return B.FXiRelationMatiereMEF =
               new TXiRelationMatiereMEF(Recu(B.FParametresPrevisionnel), Recu(B.FXiDiscipline),
                                         Recu(B.FXiMatiere), Recu(B.FXiMEF), Recu(B.FXiPonderation));
}

TXiClientServeur_* C::XiRelationProfesseurPrevisionnel(TBaseXiBrv& B) {
    return B.FXiRelationProfesseurPrevisionnel =
               new TXiRelationProfesseurPrevisionnel(Recu(B.FXiProfesseurPrevisionnel));
}

TXiClientServeur_* C::XiRelationRelationsMatiereMEF(TBaseXiBrv& B) {
    return B.FXiRelationRelationsMatiereMEF =
               new TXiRelationRelationsMatiereMEF(Recu(B.FXiRelationMatiereMEF));
}

TXiClientServeur_* C::XiServicePrevisionnel(TBaseXiBrv& B) {
    return B.FXiServicePrevisionnel =
               new TXiServicePrevisionnel(Recu(B.FXiAlignementMatierePrevisionnel), Recu(B.FXiClassePrev),
                                          Recu(B.FXiDiscipline), Recu(B.FXiMatiere), Recu(B.FXiPonderation));
}

TXiClientServeur_* C::XiCoursPrevisionnel(TBaseXiBrv& B) {
    return B.FXiCoursPrevisionnel = new TXiCoursPrevisionnel(Recu(B.FXiAlignementPrevisionnel), Recu(B.FXiNiveau),
                                                             Recu(B.FXiServicePrevisionnel));
}

TXiClientServeur_* C::XiRelationServicePrevisionnelMatiereMEF(TBaseXiBrv& B) {
    return B.FXiRelationServicePrevisionnelMatiereMEF = new TXiRelationServicePrevisionnelMatiereMEF(
               Recu(B.FXiRelationMatiereMEF), Recu(B.FXiServicePrevisionnel));
}

TXiClientServeur_* C::XiStructureClassePrev(TBaseXiBrv& B) {
    return B.FXiStructureClassePrev = new TXiStructureClassePrev(Recu(B.FXiDiscipline));
}

TXiClientServeur_* C::XiRelationStructureServiceClassePrev(TBaseXiBrv& B) {
    return B.FXiRelationStructureServiceClassePrev = new TXiRelationStructureServiceClassePrev(
               Recu(B.FXiServicePrevisionnel), Recu(B.FXiStructureClassePrev));
}

TXiClientServeur_* C::XiStructurePRV(TBaseXiBrv& B) {
    return B.FXiStructurePRV = new TXiStructurePRV(Recu(B.FXiDiscipline), Recu(B.FXiMatiere), Recu(B.FXiNiveau),
                                                   Recu(B.FXiPonderation));
}

TXiClientServeur_* C::XiRelationStructureMatiereMEF(TBaseXiBrv& B) {
    return B.FXiRelationStructureMatiereMEF =
               new TXiRelationStructureMatiereMEF(Recu(B.FXiRelationMatiereMEF), Recu(B.FXiStructurePRV));
}
