#include "queries/schema/CreateursBrv.h"
#include "tables/establishment/TableCP_FichierExterne.h"
#include "tables/homework/TableBrv_CahierDeTexte.h"
#include "tables/homework/TableBrv_CategorieCahierDeTexte.h"
#include "tables/homework/TableBrv_ContenuDeCours.h"
#include "tables/homework/TableBrv_DocumentJoint.h"
#include "tables/homework/TableBrv_DossierProgression.h"
#include "tables/homework/TableBrv_Progression.h"
#include "tables/homework/TableBrv_RelationCahierDeTexteElement.h"
#include "tables/homework/TableBrv_RelationDocumentJointTAF.h"
#include "tables/homework/TableBrv_RelationDossierProgression.h"
#include "tables/homework/TableBrv_RelationDossierProgressionElement.h"
#include "tables/homework/TableBrv_RelationProgressionProfesseur.h"
#include "tables/homework/TableBrv_RelationTravailAFaireEleve.h"
#include "tables/homework/TableBrv_TravailAFaire.h"
#include "tables/homework/TableBrv_VisaCahierDeTexte.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/people/TableBrv_IPR.h"
#include "tables/people/TableBrv_Personnel.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/references/TableBrv_Niveau.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_Matiere.h"

using C = TCreateursBrv;

TXiClientServeur_* C::XiCahierDeTexte(TBaseXiBrv& B) {
    return B.FXiCahierDeTexte = new TXiCahierDeTexte(Recu(B.FXiCours));
}

TXiClientServeur_* C::XiCategorieCahierDeTexte(TBaseXiBrv& B) {
    return B.FXiCategorieCahierDeTexte = new TXiCategorieCahierDeTexte;
}

TXiClientServeur_* C::XiContenuDeCours(TBaseXiBrv& B) {
    return B.FXiContenuDeCours = new TXiContenuDeCours(Recu(B.FXiCategorieCahierDeTexte));
}

TXiClientServeur_* C::XiDocumentJoint(TBaseXiBrv& B) {
    return B.FXiDocumentJoint = new TXiDocumentJoint(Recu(B.FXiFichierExterne), Recu(B.FXiProfesseur));
}

TXiClientServeur_* C::XiDossierProgression(TBaseXiBrv& B) {
    return B.FXiDossierProgression = new TXiDossierProgression(Recu(B.FXiProgression));
}

TXiClientServeur_* C::XiProgression(TBaseXiBrv& B) {
    return B.FXiProgression = new TXiProgression(Recu(B.FXiMatiere), Recu(B.FXiNiveau));
}

TXiClientServeur_* C::XiRelationCahierDeTexteElement(TBaseXiBrv& B) {
    return B.FXiRelationCahierDeTexteElement = new TXiRelationCahierDeTexteElement(
               Recu(B.FXiCahierDeTexte), Recu(B.FXiContenuDeCours),
               Recu(B.FXiRelationDossierProgressionElement), Recu(B.FXiTravailAFaire));
}

TXiClientServeur_* C::XiRelationDocumentJointTAF(TBaseXiBrv& B) {
    return B.FXiRelationDocumentJointTAF = new TXiRelationDocumentJointTAF(
               Recu(B.FXiContenuDeCours), Recu(B.FXiDocumentJoint), Recu(B.FXiTravailAFaire));
}

TXiClientServeur_* C::XiRelationDossierProgression(TBaseXiBrv& B) {
    return B.FXiRelationDossierProgression = new TXiRelationDossierProgression(Recu(B.FXiDossierProgression));
}

TXiClientServeur_* C::XiRelationDossierProgressionElement(TBaseXiBrv& B) {
    return B.FXiRelationDossierProgressionElement = new TXiRelationDossierProgressionElement(
               Recu(B.FXiContenuDeCours), Recu(B.FXiDossierProgression), Recu(B.FXiTravailAFaire));
}

TXiClientServeur_* C::XiRelationProgressionProfesseur(TBaseXiBrv& B) {
    return B.FXiRelationProgressionProfesseur =
               new TXiRelationProgressionProfesseur(Recu(B.FXiProfesseur), Recu(B.FXiProgression));
}

TXiClientServeur_* C::XiRelationTravailAFaireEleve(TBaseXiBrv& B) {
    return B.FXiRelationTravailAFaireEleve =
               new TXiRelationTravailAFaireEleve(Recu(B.FXiEleve), Recu(B.FXiTravailAFaire));
}

TXiClientServeur_* C::XiTravailAFaire(TBaseXiBrv& B) {
    return B.FXiTravailAFaire = new TXiTravailAFaire;
}

TXiClientServeur_* C::XiVisaCahierDeTexte(TBaseXiBrv& B) {
    return B.FXiVisaCahierDeTexte = new TXiVisaCahierDeTexte(
               Recu(B.FXiCahierDeTexte), Recu(B.FXiInspecteurPedagogique), Recu(B.FXiPersonnel));
}
