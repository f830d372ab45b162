// The query objects of marking services, competences, the homework book, course labels and
// teachers' observations.

#include "data/settings/ParametresBrv_Annee.h"
#include "data/settings/ParametresBrv_Brevet.h"
#include "data/settings/ParametresBrv_Configuration.h"
#include "queries/cahierdetexte/RequetesCahierDeTexte.h"
#include "queries/calendrier/RequetesPlaces.h"
#include "queries/competences/RequetesCompetence.h"
#include "queries/competences/RequetesCompetenceEleve.h"
#include "queries/cours/RequetesSubstituts.h"
#include "queries/detenteurs/RequetesAutorisation.h"
#include "queries/detenteurs/RequetesDetenteursEleves.h"
#include "queries/eleves/RequetesCoursDEleve.h"
#include "queries/eleves/RequetesEleve.h"
#include "queries/eleves/RequetesEquipePedagogique.h"
#include "queries/eleves/RequetesGroupe.h"
#include "queries/notes/RequetesNotation.h"
#include "queries/notes/RequetesServiceNotation.h"
#include "queries/schema/CreateursBrv.h"
#include "tables/competences/TableBrv_Competence.h"
#include "tables/competences/TableBrv_ElementPilierDeCompetence.h"
#include "tables/competences/TableBrv_Evaluation.h"
#include "tables/competences/TableBrv_EvaluationHistorique.h"
#include "tables/competences/TableBrv_InfosBrevetEleve.h"
#include "tables/competences/TableBrv_NiveauDAcquisition.h"
#include "tables/competences/TableBrv_Palier.h"
#include "tables/competences/TableBrv_RelationClassePilierDeCompetence.h"
#include "tables/competences/TableBrv_RelationEleveCompetence.h"
#include "tables/competences/TableBrv_RelationEleveElementPilier.h"
#include "tables/competences/TableBrv_RelationElevePilierDeCompetence.h"
#include "tables/competences/TableBrv_RelationEleveSousItem.h"
#include "tables/competences/TableBrv_RelationEvaluationEleve.h"
#include "tables/competences/TableBrv_RelationEvaluationSousItem.h"
#include "tables/competences/TableBrv_RelationPalierPilierDeCompetence.h"
#include "tables/competences/TableBrv_SousItem.h"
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
#include "tables/marks/TableBrv_Devoir.h"
#include "tables/marks/TableBrv_NoteDEleve.h"
#include "tables/marks/TableBrv_PeriodeNotation.h"
#include "tables/marks/TableBrv_RelationDevoirService.h"
#include "tables/marks/TableBrv_RelationEleveService.h"
#include "tables/marks/TableBrv_RelationMetaMatiereEleve.h"
#include "tables/marks/TableBrv_RelationNiveauMetaMatiere.h"
#include "tables/marks/TableBrv_RelationNiveauPeriodeNotation.h"
#include "tables/marks/TableBrv_RelationPeriodeNotationClasse.h"
#include "tables/marks/TableBrv_RelationPeriodeNotationService.h"
#include "tables/marks/TableBrv_RelationProfMetaMatiere.h"
#include "tables/pedagogy/TableBrv_PilierDeCompetence.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/references/TableBrv_Niveau.h"
#include "tables/schoollife/TableBrv_ObservationProfesseurEleve.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_EtiquetteCours.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_MetaMatiere.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "tables/timetable/TableBrv_RelationGroupeComposante.h"
#include "tables/timetable/TableBrv_RelationPersonnelRessource.h"
#include "tables/timetable/TableBrv_Service.h"
#include "tables/timetable/TableBrv_SousMatiere.h"

using C = TCreateursBrv;

TRequetesXi* C::RequetesServiceNotation(TBaseXiBrv& B) {
    return B.FRequetesServiceNotation = new TRequetesServiceNotation(
               Recu(B.FXiClasse), Recu(B.FXiDevoir), Recu(B.FXiService), Recu(B.FXiPeriodeNotation),
               Recu(B.FXiRelationDevoirService), Recu(B.FRequetesEleve), Recu(B.FRequetesGroupe),
               Recu(B.FParametresAnnee), Recu(B.FXiMatiere), Recu(B.FXiRelationEleveService),
               Recu(B.FXiRelationPeriodeNotationService), Recu(B.FXiRelationPeriodeNotationClasse),
               Recu(B.FXiRelationProfMetaMatiere), Recu(B.FXiRelationNiveauMetaMatiere),
               Recu(B.FXiRelationNiveauPeriodeNotation), Recu(B.FXiRelationMetaMatiereEleve),
               Recu(B.FXiMetaMatiere), Recu(B.FParametresBrevet), Recu(B.FXiNoteDEleve), Recu(B.FXiSousMatiere),
               Recu(B.FXiEleve));
}

TRequetesXi* C::RequetesNotation(TBaseXiBrv& B) {
    return B.FRequetesNotation =
               new TRequetesNotation(Recu(B.FParametresAnnee), Recu(B.FXiDevoir), Recu(B.FXiNoteDEleve),
                                     Recu(B.FXiService), Recu(B.FXiRelationGroupeComposante),
                                     Recu(B.FRequetesServiceNotation), Recu(B.FRequetesEleve));
}

TRequetesXi* C::RequetesBrevet(TBaseXiBrv& B) {
    return B.FRequetesBrevet =
               new TRequetesBrevet(Recu(B.FXiRelationMetaMatiereEleve), Recu(B.FXiService), Recu(B.FXiMatiere),
                                   Recu(B.FParametresAnnee), Recu(B.FRequetesServiceNotation));
}

TRequetesXi* C::RequetesCompetenceEleve(TBaseXiBrv& B) {
    return B.FRequetesCompetenceEleve = new TRequetesCompetenceEleve(
               Recu(B.FParametresAnnee), Recu(B.FXiNiveauDAcquisition), Recu(B.FXiPalier),
               Recu(B.FXiPilierDeCompetence), Recu(B.FXiRelationPalierPilierDeCompetence),
               Recu(B.FXiElementPilierDeCompetence), Recu(B.FXiCompetence), Recu(B.FXiSousItem),
               Recu(B.FXiMatiere), Recu(B.FXiEleve), Recu(B.FRequetesEleve),
               Recu(B.FXiRelationElevePilierDeCompetence), Recu(B.FXiRelationEleveElementPilier),
               Recu(B.FXiRelationEleveCompetence), Recu(B.FXiRelationEleveSousItem), Recu(B.FXiEvaluation),
               Recu(B.FXiRelationEvaluationSousItem), Recu(B.FXiRelationEvaluationEleve),
               Recu(B.FXiRelationClassePilierDeCompetence), Recu(B.FXiInfosBrevetEleve), Recu(B.FXiService),
               Recu(B.FXiEvaluationHistorique), Recu(B.FRequetesServiceNotation), Recu(B.FRequetesGroupe));
}

TRequetesXi* C::RequetesCompetence(TBaseXiBrv& B) {
    return B.FRequetesCompetence = new TRequetesCompetence(
               Recu(B.FXiPalier), Recu(B.FXiPilierDeCompetence), Recu(B.FXiElementPilierDeCompetence),
               Recu(B.FXiRelationPalierPilierDeCompetence), Recu(B.FXiCompetence), Recu(B.FXiSousItem),
               Recu(B.FXiClasse), Recu(B.FXiNiveau), Recu(B.FRequetesEleve), Recu(B.FRequetesGroupe),
               Recu(B.FXiRelationClassePilierDeCompetence), Recu(B.FXiRelationElevePilierDeCompetence),
               Recu(B.FXiEvaluation), Recu(B.FXiRelationEvaluationSousItem), Recu(B.FXiEvaluationHistorique),
               Recu(B.FXiRelationEvaluationEleve), Recu(B.FXiService), Recu(B.FXiMetaMatiere),
               Recu(B.FRequetesAutorisation), Recu(B.FXiInfosBrevetEleve), Recu(B.FRequetesServiceNotation),
               Recu(B.FRequetesEquipePedagogique), Recu(B.FXiRelationPersonnelRessource));
}

TRequetesXi* C::RequetesSousItem(TBaseXiBrv& B) {
    return B.FRequetesSousItem =
               new TRequetesSousItem(Recu(B.FXiPalier), Recu(B.FXiPilierDeCompetence), Recu(B.FXiSousItem),
                                     Recu(B.FXiElementPilierDeCompetence), Recu(B.FXiCompetence));
}

TRequetesXi* C::RequetesSousItemEleve(TBaseXiBrv& B) {
    return B.FRequetesSousItemEleve =
               new TRequetesSousItemEleve(Recu(B.FXiRelationEleveSousItem), Recu(B.FXiSousItem),
                                          Recu(B.FXiCompetence), Recu(B.FXiElementPilierDeCompetence));
}

TRequetesXi* C::RequetesRelationElevePilierDeCompetence(TBaseXiBrv& B) {
    return B.FRequetesRelationElevePilierDeCompetence = new TRequetesRelationElevePilierDeCompetence(
               Recu(B.FXiRelationElevePilierDeCompetence), Recu(B.FXiElementPilierDeCompetence),
               Recu(B.FXiRelationEleveElementPilier), Recu(B.FXiCompetence), Recu(B.FXiSousItem),
               Recu(B.FXiRelationEvaluationSousItem), Recu(B.FXiRelationEleveCompetence),
               Recu(B.FXiRelationEleveSousItem), Recu(B.FXiRelationPalierPilierDeCompetence));
}

TRequetesXi* C::RequetesCahierDeTexte(TBaseXiBrv& B) {
    return B.FRequetesCahierDeTexte = new TRequetesCahierDeTexte(
               Recu(B.FXiCahierDeTexte), Recu(B.FXiContenuDeCours), Recu(B.FXiCategorieCahierDeTexte),
               Recu(B.FXiTravailAFaire), Recu(B.FXiRelationCahierDeTexteElement), Recu(B.FXiDocumentJoint),
               Recu(B.FXiRelationDocumentJointTAF), Recu(B.FXiVisaCahierDeTexte), Recu(B.FXiCours),
               Recu(B.FXiRelationCoursRessource), Recu(B.FXiRelationDossierProgressionElement),
               Recu(B.FXiProgression), Recu(B.FXiDossierProgression), Recu(B.FXiRelationDossierProgression),
               Recu(B.FXiRelationProgressionProfesseur), Recu(B.FXiRelationTravailAFaireEleve),
               Recu(B.FRequetesSubstituts), Recu(B.FRequetesPlaces), Recu(B.FRequetesEleve),
               Recu(B.FRequetesCoursDEleve), Recu(B.FParametresConfiguration));
}

TRequetesXi* C::RequetesEtiquetteCours(TBaseXiBrv& B) {
    return B.FRequetesEtiquetteCours =
               new TRequetesEtiquetteCours(Recu(B.FXiEtiquetteCours), Recu(B.FXiCours), Recu(B.FRequetesSubstituts));
}

TRequetesXi* C::RequetesObservationProfesseurEleve(TBaseXiBrv& B) {
    return B.FRequetesObservationProfesseurEleve = new TRequetesObservationProfesseurEleve(
               Recu(B.FParametresAnnee), Recu(B.FRequetesPlaces), Recu(B.FRequetesCoursDEleve),
               Recu(B.FXiObservationProfesseurEleve), Recu(B.FXiMatiere));
}
