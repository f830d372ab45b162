#include "data/settings/ParametresBrv_Annee.h"
#include "queries/schema/CreateursBrv.h"
#include "tables/establishment/TableBrv_Entete.h"
#include "tables/marks/TableBrv_Appreciation.h"
#include "tables/marks/TableBrv_AppreciationAnnuelle.h"
#include "tables/marks/TableBrv_AppreciationGenerique.h"
#include "tables/marks/TableBrv_Bulletin.h"
#include "tables/marks/TableBrv_CoefficientGeneral.h"
#include "tables/marks/TableBrv_Devoir.h"
#include "tables/marks/TableBrv_ECTSEleve.h"
#include "tables/marks/TableBrv_FamilleGenerique.h"
#include "tables/marks/TableBrv_JeuCoefficient.h"
#include "tables/marks/TableBrv_MaquetteReleve.h"
#include "tables/marks/TableBrv_MasqueNote.h"
#include "tables/marks/TableBrv_NoteDEleve.h"
#include "tables/marks/TableBrv_NoteExamen.h"
#include "tables/marks/TableBrv_PeriodeNotation.h"
#include "tables/marks/TableBrv_RelationClasseMatiere.h"
#include "tables/marks/TableBrv_RelationDevoirService.h"
#include "tables/marks/TableBrv_RelationEleveJeuCoefficient.h"
#include "tables/marks/TableBrv_RelationEleveService.h"
#include "tables/marks/TableBrv_RelationExamenScolaireMetaMatiere.h"
#include "tables/marks/TableBrv_RelationMetaMatiereEleve.h"
#include "tables/marks/TableBrv_RelationNiveauMetaMatiere.h"
#include "tables/marks/TableBrv_RelationNiveauPeriodeNotation.h"
#include "tables/marks/TableBrv_RelationPeriodeNotationClasse.h"
#include "tables/marks/TableBrv_RelationPeriodeNotationService.h"
#include "tables/marks/TableBrv_RelationProfMetaMatiere.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/references/TableBrv_ExamenScolaire.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_MetaMatiere.h"
#include "tables/timetable/TableBrv_Service.h"
#include "tables/timetable/TableBrv_Simulation.h"

using C = TCreateursBrv;

TXiClientServeur_* C::XiAppreciation(TBaseXiBrv& B) {
    return B.FXiAppreciation = new TXiAppreciation(Recu(B.FXiClasse), Recu(B.FXiEleve),
                                                   Recu(B.FXiPeriodeNotation), Recu(B.FXiService));
}

TXiClientServeur_* C::XiAppreciationAnnuelle(TBaseXiBrv& B) {
    return B.FXiAppreciationAnnuelle = new TXiAppreciationAnnuelle(Recu(B.FXiEleve), Recu(B.FXiMetaMatiere),
                                                                   Recu(B.FXiNiveau), Recu(B.FXiService));
}

TXiClientServeur_* C::XiAppreciationGenerique(TBaseXiBrv& B) {
    return B.FXiAppreciationGenerique =
               new TXiAppreciationGenerique(Recu(B.FXiFamilleGenerique), Recu(B.FXiProfesseur));
}

TXiClientServeur_* C::XiBulletin(TBaseXiBrv& B) {
    return B.FXiBulletin = new TXiBulletin(Recu(B.FXiEntete));
}

TXiClientServeur_* C::XiCoefficientGeneral(TBaseXiBrv& B) {
    return B.FXiCoefficientGeneral =
               new TXiCoefficientGeneral(Recu(B.FXiClasse), Recu(B.FXiJeuCoefficient), Recu(B.FXiMatiere),
                                         Recu(B.FXiPeriodeNotation), Recu(B.FXiSimulation));
}

TXiClientServeur_* C::XiDevoir(TBaseXiBrv& B) {
    return B.FXiDevoir = new TXiDevoir(Recu(B.FXiService));
}

TXiClientServeur_* C::XiECTSEleve(TBaseXiBrv& B) {
    return B.FXiECTSEleve = new TXiECTSEleve(Recu(B.FXiEleve), Recu(B.FXiRelationPeriodeNotationService));
}

TXiClientServeur_* C::XiFamilleGenerique(TBaseXiBrv& B) {
    return B.FXiFamilleGenerique = new TXiFamilleGenerique(Recu(B.FXiProfesseur));
}

TXiClientServeur_* C::XiJeuCoefficient(TBaseXiBrv& B) {
    return B.FXiJeuCoefficient = new TXiJeuCoefficient(Recu(B.FXiClasse), Recu(B.FXiPeriodeNotation));
}

TXiClientServeur_* C::XiMaquetteReleve(TBaseXiBrv& B) {
    return B.FXiMaquetteReleve = new TXiMaquetteReleve(Recu(B.FXiEntete));
}

TXiClientServeur_* C::XiMasqueNote(TBaseXiBrv& B) {
    return B.FXiMasqueNote = new TXiMasqueNote(Recu(B.FXiNoteDEleve));
}

TXiClientServeur_* C::XiNoteDEleve(TBaseXiBrv& B) {
    return B.FXiNoteDEleve = new TXiNoteDEleve(Recu(B.FXiDevoir), Recu(B.FXiEleve));
}

TXiClientServeur_* C::XiNoteExamen(TBaseXiBrv& B) {
    return B.FXiNoteExamen =
               new TXiNoteExamen(Recu(B.FXiEleve), Recu(B.FXiMetaMatiere), Recu(B.FXiPeriodeNotation));
}

TXiClientServeur_* C::XiPeriodeNotation(TBaseXiBrv& B) {
    return B.FXiPeriodeNotation = new TXiPeriodeNotation(Recu(B.FParametresAnnee));
}

TXiClientServeur_* C::XiRelationClasseMatiere(TBaseXiBrv& B) {
    return B.FXiRelationClasseMatiere = new TXiRelationClasseMatiere(Recu(B.FXiClasse), Recu(B.FXiMatiere));
}

TXiClientServeur_* C::XiRelationDevoirService(TBaseXiBrv& B) {
    return B.FXiRelationDevoirService = new TXiRelationDevoirService(
               Recu(B.FXiDevoir), Recu(B.FXiPeriodeNotation), Recu(B.FXiService));
}

TXiClientServeur_* C::XiRelationEleveJeuCoefficient(TBaseXiBrv& B) {
    return B.FXiRelationEleveJeuCoefficient = new TXiRelationEleveJeuCoefficient(
               Recu(B.FXiEleve), Recu(B.FXiJeuCoefficient), Recu(B.FXiPeriodeNotation));
}

TXiClientServeur_* C::XiRelationEleveService(TBaseXiBrv& B) {
    return B.FXiRelationEleveService =
               new TXiRelationEleveService(Recu(B.FXiEleve), Recu(B.FXiRelationPeriodeNotationService));
}

TXiClientServeur_* C::XiRelationExamenScolaireMetaMatiere(TBaseXiBrv& B) {
    return B.FXiRelationExamenScolaireMetaMatiere =
               new TXiRelationExamenScolaireMetaMatiere(Recu(B.FXiExamenScolaire), Recu(B.FXiMetaMatiere));
}

TXiClientServeur_* C::XiRelationMetaMatiereEleve(TBaseXiBrv& B) {
    return B.FXiRelationMetaMatiereEleve =
               new TXiRelationMetaMatiereEleve(Recu(B.FXiEleve), Recu(B.FXiMatiere), Recu(B.FXiMetaMatiere));
}

TXiClientServeur_* C::XiRelationNiveauMetaMatiere(TBaseXiBrv& B) {
    return B.FXiRelationNiveauMetaMatiere =
               new TXiRelationNiveauMetaMatiere(Recu(B.FXiMetaMatiere), Recu(B.FXiNiveau));
}

TXiClientServeur_* C::XiRelationNiveauPeriodeNotation(TBaseXiBrv& B) {
    return B.FXiRelationNiveauPeriodeNotation =
               new TXiRelationNiveauPeriodeNotation(Recu(B.FXiNiveau), Recu(B.FXiPeriodeNotation));
}

TXiClientServeur_* C::XiRelationPeriodeNotationClasse(TBaseXiBrv& B) {
    return B.FXiRelationPeriodeNotationClasse = new TXiRelationPeriodeNotationClasse(
               Recu(B.FXiBulletin), Recu(B.FXiClasse), Recu(B.FXiPeriodeNotation));
}

TXiClientServeur_* C::XiRelationPeriodeNotationService(TBaseXiBrv& B) {
    return B.FXiRelationPeriodeNotationService =
               new TXiRelationPeriodeNotationService(Recu(B.FXiPeriodeNotation), Recu(B.FXiService));
}

TXiClientServeur_* C::XiRelationProfMetaMatiere(TBaseXiBrv& B) {
    return B.FXiRelationProfMetaMatiere = new TXiRelationProfMetaMatiere(
               Recu(B.FXiMetaMatiere), Recu(B.FXiNiveau), Recu(B.FXiProfesseur));
}
