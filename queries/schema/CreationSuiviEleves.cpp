#include "queries/schema/CreateursBrv.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/people/TableBrv_Personnel.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/references/TableBrv_Coordonnees.h"
#include "tables/schoollife/TableBrv_AbsenceEleve.h"
#include "tables/schoollife/TableBrv_ActeurDossier.h"
#include "tables/schoollife/TableBrv_ConvocationVieScolaire.h"
#include "tables/schoollife/TableBrv_ConvocationVieScolaireEvenement.h"
#include "tables/schoollife/TableBrv_Dispense.h"
#include "tables/schoollife/TableBrv_Dossier.h"
#include "tables/schoollife/TableBrv_ElementDossier.h"
#include "tables/schoollife/TableBrv_LieuDossier.h"
#include "tables/schoollife/TableBrv_MotifAbsenceEleve.h"
#include "tables/schoollife/TableBrv_MotifRetard.h"
#include "tables/schoollife/TableBrv_NaturePunition.h"
#include "tables/schoollife/TableBrv_NatureSanction.h"
#include "tables/schoollife/TableBrv_ObjetDossier.h"
#include "tables/schoollife/TableBrv_Observation.h"
#include "tables/schoollife/TableBrv_ObservationProfesseurEleve.h"
#include "tables/schoollife/TableBrv_ProgrammationPunition.h"
#include "tables/schoollife/TableBrv_Punition.h"
#include "tables/schoollife/TableBrv_RelationSanctionSanctionsPrecedentes.h"
#include "tables/schoollife/TableBrv_ReportPunition.h"
#include "tables/schoollife/TableBrv_Retard.h"
#include "tables/schoollife/TableBrv_Sanction.h"
#include "tables/schoollife/TableBrv_StructureAccueil.h"
#include "tables/schoollife/TableBrv_SuiviAbsenceRetard.h"
#include "tables/timetable/TableBrv_Matiere.h"

using C = TCreateursBrv;

namespace {

// The letter and SMS templates are found by class name: the school-life tables that name them
// are checked against them once the base holds them, and not before. So are the media, the
// meal and boarding absences and the communications.
TXiClientServeur_* LettresTypesSuivi(TBaseXiBrv& B) {
    return TableDeNomClasse(B, u"TXiLettreType");
}
TXiClientServeur_* SMSTypesSuivi(TBaseXiBrv& B) {
    return TableDeNomClasse(B, u"TXiSMSType");
}

} // namespace

TXiClientServeur_* C::XiActeurDossier(TBaseXiBrv& B) {
    return B.FXiActeurDossier = new TXiActeurDossier;
}

TXiClientServeur_* C::XiLieuDossier(TBaseXiBrv& B) {
    return B.FXiLieuDossier = new TXiLieuDossier;
}

TXiClientServeur_* C::XiObjetDossier(TBaseXiBrv& B) {
    return B.FXiObjetDossier = new TXiObjetDossier;
}

TXiClientServeur_* C::XiObservation(TBaseXiBrv& B) {
    return B.FXiObservation = new TXiObservation;
}

TXiClientServeur_* C::XiMotifAbsenceEleve(TBaseXiBrv& B) {
    return B.FXiMotifAbsenceEleve = new TXiMotifAbsenceEleve(LettresTypesSuivi(B), SMSTypesSuivi(B));
}

TXiClientServeur_* C::XiAbsenceEleve(TBaseXiBrv& B) {
    return B.FXiAbsenceEleve =
               new TXiAbsenceEleve(Recu(B.FXiEleve), LettresTypesSuivi(B), Recu(B.FXiMotifAbsenceEleve),
                                   Recu(B.FXiProfesseur), SMSTypesSuivi(B));
}

TXiClientServeur_* C::XiMotifRetard(TBaseXiBrv& B) {
    return B.FXiMotifRetard = new TXiMotifRetard(LettresTypesSuivi(B), SMSTypesSuivi(B));
}

TXiClientServeur_* C::XiRetard(TBaseXiBrv& B) {
    return B.FXiRetard = new TXiRetard(Recu(B.FXiEleve), LettresTypesSuivi(B), Recu(B.FXiMotifRetard),
                                       Recu(B.FXiProfesseur), Recu(B.FXiPunition), SMSTypesSuivi(B));
}

TXiClientServeur_* C::XiNaturePunition(TBaseXiBrv& B) {
    return B.FXiNaturePunition = new TXiNaturePunition(LettresTypesSuivi(B), SMSTypesSuivi(B));
}

TXiClientServeur_* C::XiPunition(TBaseXiBrv& B) {
    TypeTablesPunition tables;
    tables.Eleves = Recu(B.FXiEleve);
    tables.LettresTypes = LettresTypesSuivi(B);
    tables.Matieres = Recu(B.FXiMatiere);
    tables.Natures = Recu(B.FXiNaturePunition);
    tables.ObjetsDossier = Recu(B.FXiObjetDossier);
    tables.Personnels = Recu(B.FXiPersonnel);
    tables.Professeurs = Recu(B.FXiProfesseur);
    tables.SMSTypes = SMSTypesSuivi(B);
    return B.FXiPunition = new TXiPunition(tables);
}

TXiClientServeur_* C::XiReportPunition(TBaseXiBrv& B) {
    return B.FXiReportPunition =
               new TXiReportPunition(Recu(B.FXiLieuDossier), Recu(B.FXiPersonnel), Recu(B.FXiProfesseur));
}

TXiClientServeur_* C::XiProgrammationPunition(TBaseXiBrv& B) {
    return B.FXiProgrammationPunition = new TXiProgrammationPunition(
               Recu(B.FXiLieuDossier), Recu(B.FXiPersonnel), Recu(B.FXiProfesseur), Recu(B.FXiPunition),
               Recu(B.FXiReportPunition));
}

TXiClientServeur_* C::XiNatureSanction(TBaseXiBrv& B) {
    return B.FXiNatureSanction = new TXiNatureSanction(LettresTypesSuivi(B), SMSTypesSuivi(B));
}

TXiClientServeur_* C::XiStructureAccueil(TBaseXiBrv& B) {
    return B.FXiStructureAccueil = new TXiStructureAccueil(Recu(B.FXiCoordonnees));
}

TXiClientServeur_* C::XiSanction(TBaseXiBrv& B) {
    TypeTablesSanction tables;
    tables.Eleves = Recu(B.FXiEleve);
    tables.LettresTypes = LettresTypesSuivi(B);
    tables.Natures = Recu(B.FXiNatureSanction);
    tables.ObjetsDossier = Recu(B.FXiObjetDossier);
    tables.Personnels = Recu(B.FXiPersonnel);
    tables.Professeurs = Recu(B.FXiProfesseur);
    tables.SMSTypes = SMSTypesSuivi(B);
    tables.StructuresAccueil = Recu(B.FXiStructureAccueil);
    return B.FXiSanction = new TXiSanction(tables);
}

TXiClientServeur_* C::XiRelationSanctionSanctionsPrecedentes(TBaseXiBrv& B) {
    return B.FXiRelationSanctionSanctionsPrecedentes =
               new TXiRelationSanctionSanctionsPrecedentes(Recu(B.FXiSanction));
}

TXiClientServeur_* C::XiObservationProfesseurEleve(TBaseXiBrv& B) {
    return B.FXiObservationProfesseurEleve = new TXiObservationProfesseurEleve(
               Recu(B.FXiEleve), Recu(B.FXiObservation), Recu(B.FXiPersonnel), Recu(B.FXiProfesseur),
               Recu(B.FXiPunition));
}

TXiClientServeur_* C::XiConvocationVieScolaire(TBaseXiBrv& B) {
    return B.FXiConvocationVieScolaire =
               new TXiConvocationVieScolaire(Recu(B.FXiEleve), Recu(B.FXiObjetDossier), Recu(B.FXiPersonnel));
}

TXiClientServeur_* C::XiConvocationVieScolaireEvenement(TBaseXiBrv& B) {
    return B.FXiConvocationVieScolaireEvenement = new TXiConvocationVieScolaireEvenement(
               Recu(B.FXiAbsenceEleve), Recu(B.FXiConvocationVieScolaire),
               Recu(B.FXiObservationProfesseurEleve), Recu(B.FXiPunition), Recu(B.FXiRetard));
}

TXiClientServeur_* C::XiDispense(TBaseXiBrv& B) {
    return B.FXiDispense = new TXiDispense(Recu(B.FXiEleve), Recu(B.FXiMatiere));
}

TXiClientServeur_* C::XiDossier(TBaseXiBrv& B) {
    return B.FXiDossier =
               new TXiDossier(Recu(B.FXiActeurDossier), Recu(B.FXiEleve), Recu(B.FXiLieuDossier),
                              Recu(B.FXiObjetDossier), Recu(B.FXiPersonnel), Recu(B.FXiProfesseur));
}

TXiClientServeur_* C::XiElementDossier(TBaseXiBrv& B) {
    return B.FXiElementDossier = new TXiElementDossier(
               Recu(B.FXiAbsenceEleve), TableDeNomClasse(B, u"TXiCommunication"),
               Recu(B.FXiConvocationVieScolaire), Recu(B.FXiDispense), Recu(B.FXiDossier),
               Recu(B.FXiPunition), Recu(B.FXiRetard), Recu(B.FXiSanction));
}

TXiClientServeur_* C::XiSuiviAbsenceRetard(TBaseXiBrv& B) {
    return B.FXiSuiviAbsenceRetard = new TXiSuiviAbsenceRetard(
               Recu(B.FXiAbsenceEleve), TableDeNomClasse(B, u"TXiAbsenceInternat"),
               TableDeNomClasse(B, u"TXiAbsenceRepas"), LettresTypesSuivi(B),
               TableDeNomClasse(B, u"TXiMedia"), Recu(B.FXiPersonnel), Recu(B.FXiRetard), SMSTypesSuivi(B));
}
