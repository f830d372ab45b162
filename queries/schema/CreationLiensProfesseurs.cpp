#include "queries/schema/CreateursBrv.h"
#include "tables/competences/TableBrv_Competence.h"
#include "tables/competences/TableBrv_RelationSousItemNiveau.h"
#include "tables/competences/TableBrv_RelationSousItemNiveauPersonnel.h"
#include "tables/competences/TableBrv_RelationSousItemNiveauProfesseur.h"
#include "tables/marks/TableBrv_PeriodeNotation.h"
#include "tables/marks/TableBrv_RelationPeriodeNotationEleve.h"
#include "tables/mirrors/TableBrv_ProfesseurGEP.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/people/TableBrv_Personnel.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/people/TableBrv_RelationProfAHE.h"
#include "tables/people/TableBrv_RelationProfesseurProfesseurGEP.h"
#include "tables/people/TableBrv_RelationProfMatiere.h"
#include "tables/people/TableBrv_RelationProfNiveau.h"
#include "tables/people/TableBrv_RelationProfPoleDisciplinaire.h"
#include "tables/people/TableBrv_RelationProfsIncompatibles.h"
#include "tables/people/TableBrv_RelationRemplacantMatiere.h"
#include "tables/references/TableBrv_Mention.h"
#include "tables/references/TableBrv_Niveau.h"
#include "tables/references/TableBrv_PoleDisciplinaire.h"
#include "tables/remaining/TableBrv_AHE.h"
#include "tables/schoollife/TableBrv_Observation.h"
#include "tables/schoollife/TableBrv_RelationObservationProfesseur.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Matiere.h"

using C = TCreateursBrv;

TXiClientServeur_* C::XiRelationObservationProfesseur(TBaseXiBrv& B) {
    return B.FXiRelationObservationProfesseur =
               new TXiRelationObservationProfesseur(Recu(B.FXiObservation), Recu(B.FXiProfesseur));
}

TXiClientServeur_* C::XiRelationPeriodeNotationEleve(TBaseXiBrv& B) {
    return B.FXiRelationPeriodeNotationEleve = new TXiRelationPeriodeNotationEleve(
               Recu(B.FXiEleve), Recu(B.FXiMention), Recu(B.FXiPeriodeNotation));
}

TXiClientServeur_* C::XiRelationProfAHE(TBaseXiBrv& B) {
    return B.FXiRelationProfAHE = new TXiRelationProfAHE(Recu(B.FXiAHE), Recu(B.FXiProfesseur));
}

TXiClientServeur_* C::XiRelationProfesseurProfesseurGEP(TBaseXiBrv& B) {
    return B.FXiRelationProfesseurProfesseurGEP =
               new TXiRelationProfesseurProfesseurGEP(Recu(B.FXiProfesseur), Recu(B.FXiProfesseurGEP));
}

TXiClientServeur_* C::XiRelationProfMatiere(TBaseXiBrv& B) {
    return B.FXiRelationProfMatiere = new TXiRelationProfMatiere(Recu(B.FXiMatiere), Recu(B.FXiProfesseur));
}

TXiClientServeur_* C::XiRelationProfNiveau(TBaseXiBrv& B) {
    return B.FXiRelationProfNiveau = new TXiRelationProfNiveau(Recu(B.FXiNiveau), Recu(B.FXiProfesseur));
}

TXiClientServeur_* C::XiRelationProfPoleDisciplinaire(TBaseXiBrv& B) {
    return B.FXiRelationProfPoleDisciplinaire =
               new TXiRelationProfPoleDisciplinaire(Recu(B.FXiPoleDisciplinaire), Recu(B.FXiProfesseur));
}

TXiClientServeur_* C::XiRelationProfsIncompatibles(TBaseXiBrv& B) {
    return B.FXiRelationProfsIncompatibles = new TXiRelationProfsIncompatibles(Recu(B.FXiProfesseur));
}

TXiClientServeur_* C::XiRelationRemplacantMatiere(TBaseXiBrv& B) {
    return B.FXiRelationRemplacantMatiere =
               new TXiRelationRemplacantMatiere(Recu(B.FXiMatiere), Recu(B.FXiProfesseur));
}

TXiClientServeur_* C::XiRelationSousItemNiveau(TBaseXiBrv& B) {
    return B.FXiRelationSousItemNiveau = new TXiRelationSousItemNiveau(Recu(B.FXiCompetence), Recu(B.FXiNiveau));
}

TXiClientServeur_* C::XiRelationSousItemNiveauPersonnel(TBaseXiBrv& B) {
    return B.FXiRelationSousItemNiveauPersonnel = new TXiRelationSousItemNiveauPersonnel(
               Recu(B.FXiClasse), Recu(B.FXiPersonnel), Recu(B.FXiRelationSousItemNiveau));
}

TXiClientServeur_* C::XiRelationSousItemNiveauProfesseur(TBaseXiBrv& B) {
    return B.FXiRelationSousItemNiveauProfesseur = new TXiRelationSousItemNiveauProfesseur(
               Recu(B.FXiClasse), Recu(B.FXiProfesseur), Recu(B.FXiRelationSousItemNiveau));
}
