// The query objects of marks, competences, forecasts, establishments and class parts.

#include "queries/notes/RequetesCalculMoyenne.h"
#include "queries/etablissement/RequetesSconet.h"
#include "queries/notes/RequetesDevoir.h"
#include "queries/partitions/RequetesPartieDeClasse.h"
#include "queries/partitions/RequetesPrecisions.h"
#include "queries/schema/CreateursBrv.h"
#include "data/settings/ParametresBrv_Notation.h"
#include "queries/eleves/RequetesGroupe.h"
#include "tables/marks/TableBrv_CoefficientGeneral.h"
#include "tables/marks/TableBrv_Devoir.h"
#include "tables/marks/TableBrv_PeriodeNotation.h"
#include "tables/marks/TableBrv_RelationDevoirService.h"
#include "tables/marks/TableBrv_RelationPeriodeNotationClasse.h"
#include "tables/mirrors/TableBrv_ModaliteGEP.h"
#include "tables/people/TableBrv_AutorisationProfesseur.h"
#include "tables/people/TableBrv_CopieUtilisateur.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/people/TableBrv_PrecisionDroit.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/people/TableBrv_Responsable.h"
#include "tables/references/TableBrv_MEF.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_Modalite.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"
#include "tables/timetable/TableBrv_Partition.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "tables/timetable/TableBrv_RelationMatiereMEF.h"
#include "tables/timetable/TableBrv_RelationPartiesDeClasse.h"
#include "tables/timetable/TableBrv_RelationRelationsMatiereMEF.h"
#include "tables/timetable/TableBrv_SaisiePrecision.h"
#include "tables/timetable/TableBrv_Salle.h"
#include "tables/timetable/TableBrv_Service.h"
#include "tables/timetable/TableBrv_StructurePRV.h"

using C = TCreateursBrv;

TRequetesXi* C::RequetesCalculMoyenne(TBaseXiBrv& B) {
    return B.FRequetesCalculMoyenne = new TRequetesCalculMoyenne(Recu(B.FParametresNotation));
}

TRequetesXi* C::RequetesGAEV(TBaseXiBrv& B) {
    return B.FRequetesGAEV = new TRequetesGAEV(Recu(B.FXiCours), Recu(B.FXiPartieDeClasse),
                                               Recu(B.FXiRelationCoursRessource), Recu(B.FRequetesGroupe));
}

TRequetesXi* C::RequetesPartieDeClasse(TBaseXiBrv& B) {
    return B.FRequetesPartieDeClasse = new TRequetesPartieDeClasse(
               Recu(B.FXiPartieDeClasse), Recu(B.FXiPartition), Recu(B.FXiRelationCoursRessource));
}

TRequetesXi* C::RequetesPartition(TBaseXiBrv& B) {
    return B.FRequetesPartition =
               new TRequetesPartition(Recu(B.FXiPartieDeClasse), Recu(B.FXiPartition),
                                      Recu(B.FXiRelationPartiesDeClasse), Recu(B.FRequetesPartieDeClasse));
}

TRequetesXi* C::RequetesSaisiePrecision(TBaseXiBrv& B) {
    return B.FRequetesSaisiePrecision =
               new TRequetesSaisiePrecision(Recu(B.FXiSaisiePrecision), Recu(B.FXiRelationCoursRessource));
}

TRequetesXi* C::RequetesPrecisionDroit(TBaseXiBrv& B) {
    return B.FRequetesPrecisionDroit = new TRequetesPrecisionDroit(
               Recu(B.FXiPrecisionDroit), Recu(B.FXiCopieUtilisateur), Recu(B.FXiCopieGroupeUtilisateur),
               Recu(B.FXiProfesseur), Recu(B.FXiAutorisationProfesseur), Recu(B.FXiCours), Recu(B.FXiSalle));
}

TRequetesXi* C::RequetesModalite(TBaseXiBrv& B) {
    return B.FRequetesModalite =
               new TRequetesModalite(Recu(B.FXiModalite), Recu(B.FXiModaliteGEP), Recu(B.FXiCours));
}

TRequetesXi* C::RequetesRelationMatiereMEF(TBaseXiBrv& B) {
    return B.FRequetesRelationMatiereMEF =
               new TRequetesRelationMatiereMEF(Recu(B.FXiRelationMatiereMEF), Recu(B.FXiRelationRelationsMatiereMEF),
                                               Recu(B.FXiMEF), Recu(B.FXiStructurePRV));
}

TRequetesXi* C::RequetesDevoir(TBaseXiBrv& B) {
    return B.FRequetesDevoir = new TRequetesDevoir(Recu(B.FXiDevoir), Recu(B.FXiService),
                                                   Recu(B.FXiRelationDevoirService),
                                                   Recu(B.FXiRelationPeriodeNotationClasse));
}

TRequetesXi* C::RequetesCoefficient(TBaseXiBrv& B) {
    return B.FRequetesCoefficient = new TRequetesCoefficient(Recu(B.FXiService), Recu(B.FXiPeriodeNotation),
                                                             Recu(B.FXiCoefficientGeneral));
}

TRequetesXi* C::RequetesSconet(TBaseXiBrv& B) {
    return B.FRequetesSconet = new TRequetesSconet(Recu(B.FXiResponsable), Recu(B.FXiEleve));
}
