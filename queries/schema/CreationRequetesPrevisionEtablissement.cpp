// The query objects of the forecast of the next year, of establishments and addresses, and of
// the data mirrored from the national administration.

#include "data/settings/ParametresBrv_Grille.h"
#include "queries/etablissement/RequetesEtablissement.h"
#include "queries/etablissement/RequetesStructuresGEP.h"
#include "queries/previsions/RequetesPrevisionnels.h"
#include "queries/schema/CreateursBrv.h"
#include "tables/establishment/TableBrv_EtablissementBase.h"
#include "tables/mirrors/TableBrv_DivisionGEP.h"
#include "tables/mirrors/TableBrv_EleveGEP.h"
#include "tables/mirrors/TableBrv_GroupeGEP.h"
#include "tables/mirrors/TableBrv_ProfesseurGEP.h"
#include "tables/mirrors/TableBrv_RelationCoursServiceGEP.h"
#include "tables/mirrors/TableBrv_RelationGroupeDivisionGEP.h"
#include "tables/mirrors/TableBrv_RelationGroupeEleveGEP.h"
#include "tables/mirrors/TableBrv_ServiceGEP.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/references/TableBrv_Civilite.h"
#include "tables/references/TableBrv_Contrat.h"
#include "tables/references/TableBrv_Coordonnees.h"
#include "tables/references/TableBrv_Departement.h"
#include "tables/references/TableBrv_Pays.h"
#include "tables/references/TableBrv_Ville.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Groupe.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "tables/timetable/TableBrv_RelationGroupeComposante.h"
#include "tables/references/TableBrv_Discipline.h"
#include "tables/references/TableBrv_MEF.h"
#include "tables/timetable/TableBrv_AlignementMatierePrevisionnel.h"
#include "tables/timetable/TableBrv_AlignementPrevisionnel.h"
#include "tables/timetable/TableBrv_ClassePrev.h"
#include "tables/timetable/TableBrv_CoursPrevisionnel.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_Ponderation.h"
#include "tables/timetable/TableBrv_ProfesseurPrevisionnel.h"
#include "tables/timetable/TableBrv_RelationClassePrevMEF.h"
#include "tables/timetable/TableBrv_RelationMatiereMEF.h"
#include "tables/timetable/TableBrv_RelationProfesseurPrevisionnel.h"
#include "tables/timetable/TableBrv_RelationServicePrevisionnelMatiereMEF.h"
#include "tables/timetable/TableBrv_RelationStructureMatiereMEF.h"
#include "tables/timetable/TableBrv_RelationStructureServiceClassePrev.h"
#include "tables/timetable/TableBrv_ServicePrevisionnel.h"
#include "tables/timetable/TableBrv_StructureClassePrev.h"
#include "tables/timetable/TableBrv_StructurePRV.h"

using C = TCreateursBrv;

TRequetesXi* C::RequetesCoursPrevisionnel(TBaseXiBrv& B) {
    return B.FRequetesCoursPrevisionnel = new TRequetesCoursPrevisionnel(
               Recu(B.FXiCoursPrevisionnel), Recu(B.FXiClassePrev), Recu(B.FXiServicePrevisionnel));
}

TRequetesXi* C::RequetesPrevisionnels(TBaseXiBrv& B) {
    return B.FRequetesPrevisionnels = new TRequetesPrevisionnels(
               Recu(B.FXiCoursPrevisionnel), Recu(B.FXiPonderation), Recu(B.FXiServicePrevisionnel),
               Recu(B.FXiProfesseurPrevisionnel), Recu(B.FXiRelationProfesseurPrevisionnel),
               Recu(B.FXiAlignementMatierePrevisionnel), Recu(B.FXiClassePrev), Recu(B.FXiRelationClassePrevMEF),
               Recu(B.FXiRelationServicePrevisionnelMatiereMEF), Recu(B.FXiRelationMatiereMEF), Recu(B.FXiMEF),
               Recu(B.FXiStructurePRV), Recu(B.FXiDiscipline), Recu(B.FXiProfesseur), Recu(B.FXiMatiere),
               Recu(B.FXiStructureClassePrev), Recu(B.FXiRelationStructureServiceClassePrev),
               Recu(B.FXiAlignementPrevisionnel), Recu(B.FXiRelationStructureMatiereMEF), Recu(B.FParametresGrille));
}

TRequetesXi* C::RequetesCoordonnees(TBaseXiBrv& B) {
    return B.FRequetesCoordonnees = new TRequetesCoordonnees(Recu(B.FXiCoordonnees), Recu(B.FXiVille),
                                                             Recu(B.FXiPays), Recu(B.FXiDepartement));
}

TRequetesXi* C::RequetesEtablissement(TBaseXiBrv& B) {
    return B.FRequetesEtablissement = new TRequetesEtablissement(
               Recu(B.FXiEtablissement), Recu(B.FXiCoordonnees), Recu(B.FXiVille), Recu(B.FXiPays),
               Recu(B.FXiDepartement), Recu(B.FRequetesCoordonnees));
}

TRequetesXi* C::RequetesEtablissementBase(TBaseXiBrv& B) {
    return B.FRequetesEtablissementBase = new TRequetesEtablissementBase(
               Recu(B.FXiEtablissement), Recu(B.FXiEtablissementBase), Recu(B.FXiCoordonnees),
               Recu(B.FRequetesCoordonnees), Recu(B.FRequetesEtablissement));
}

TRequetesXi* C::RequetesStructuresGEP(TBaseXiBrv& B) {
    return B.FRequetesStructuresGEP = new TRequetesStructuresGEP(
               Recu(B.FXiDivisionGEP), Recu(B.FXiRelationGroupeDivisionGEP), Recu(B.FXiRelationGroupeEleveGEP),
               Recu(B.FXiEleveGEP), Recu(B.FXiProfesseurGEP), Recu(B.FXiCivilite), Recu(B.FXiClasse),
               Recu(B.FXiPartieDeClasse), Recu(B.FXiRelationGroupeComposante));
}

TRequetesXi* C::RequetesServiceGEP(TBaseXiBrv& B) {
    return B.FRequetesServiceGEP = new TRequetesServiceGEP(
               Recu(B.FXiRelationCoursServiceGEP), Recu(B.FXiServiceGEP), Recu(B.FXiGroupeGEP),
               Recu(B.FXiRelationCoursRessource), Recu(B.FXiRelationGroupeDivisionGEP));
}

TRequetesXi* C::RequetesContrat(TBaseXiBrv& B) {
    return B.FRequetesContrat = new TRequetesContrat(Recu(B.FXiClasse), Recu(B.FXiContrat), Recu(B.FXiDivisionGEP),
                                                     Recu(B.FXiGroupe), Recu(B.FXiRelationGroupeComposante));
}
