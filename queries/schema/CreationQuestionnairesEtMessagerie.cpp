#include "queries/schema/CreateursBrv.h"
#include "tables/competences/TableBrv_RelationEvaluationSousItem.h"
#include "tables/establishment/TableCP_FichierExterne.h"
#include "tables/homework/TableBrv_TravailAFaire.h"
#include "tables/marks/TableBrv_Devoir.h"
#include "tables/meetings/TableBrv_RelationRencontreMatiere.h"
#include "tables/meetings/TableBrv_RelationSessionRencontreProfSalle.h"
#include "tables/meetings/TableBrv_Rencontre.h"
#include "tables/meetings/TableBrv_SessionRencontre.h"
#include "tables/messaging/TableBrv_MailType.h"
#include "tables/messaging/TableBrv_SMSEnvoye.h"
#include "tables/messaging/TableBrv_Signature.h"
#include "tables/messaging/TableBrv_StatsPageInternet.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/people/TableBrv_Personnel.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/people/TableBrv_Responsable.h"
#include "tables/questionnaires/TableBrv_Questionnaire.h"
#include "tables/questionnaires/TableBrv_RelationQuestionnaireExploitant.h"
#include "tables/questionnaires/TableBrv_RelationQuestionnaireRepondant.h"
#include "tables/schoollife/TableBrv_SMSType.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_Salle.h"

using C = TCreateursBrv;

TXiClientServeur_* C::XiMailType(TBaseXiBrv& B) {
    return B.FXiMailType = new TXiMailType();
}

TXiClientServeur_* C::XiQuestionnaire(TBaseXiBrv& B) {
    return B.FXiQuestionnaire =
               new TXiQuestionnaire(Recu(B.FXiFichierExterne), Recu(B.FXiPersonnel), Recu(B.FXiProfesseur));
}

TXiClientServeur_* C::XiRelationQuestionnaireExploitant(TBaseXiBrv& B) {
    return B.FXiRelationQuestionnaireExploitant = new TXiRelationQuestionnaireExploitant(
               Recu(B.FXiDevoir), Recu(B.FXiQuestionnaire), Recu(B.FXiRelationEvaluationSousItem),
               Recu(B.FXiTravailAFaire));
}

TXiClientServeur_* C::XiRelationQuestionnaireRepondant(TBaseXiBrv& B) {
    return B.FXiRelationQuestionnaireRepondant = new TXiRelationQuestionnaireRepondant(
               Recu(B.FXiEleve), Recu(B.FXiQuestionnaire), Recu(B.FXiResponsable));
}

TXiClientServeur_* C::XiRelationRencontreMatiere(TBaseXiBrv& B) {
    return B.FXiRelationRencontreMatiere =
               new TXiRelationRencontreMatiere(Recu(B.FXiMatiere), Recu(B.FXiRencontre));
}

TXiClientServeur_* C::XiRelationSessionRencontreProfSalle(TBaseXiBrv& B) {
    return B.FXiRelationSessionRencontreProfSalle = new TXiRelationSessionRencontreProfSalle(
               Recu(B.FXiProfesseur), Recu(B.FXiSalle), Recu(B.FXiSessionRencontre));
}

TXiClientServeur_* C::XiSignature(TBaseXiBrv& B) {
    return B.FXiSignature = new TXiSignature();
}

TXiClientServeur_* C::XiSMSEnvoye(TBaseXiBrv& B) {
    return B.FXiSMSEnvoye = new TXiSMSEnvoye(Recu(B.FXiSMSType));
}

TXiClientServeur_* C::XiStatsPageInternet(TBaseXiBrv& B) {
    return B.FXiStatsPageInternet = new TXiStatsPageInternet();
}
