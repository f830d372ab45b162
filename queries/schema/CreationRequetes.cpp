// The query objects of the schema whose classes are built.

#include "data/settings/ParametresBrv_Annee.h"
#include "data/settings/ParametresBrv_Kelvora.h"
#include "queries/detenteurs/RequetesDetenteurs.h"
#include "queries/schema/CreateursBrv.h"
#include "tables/people/TableBrv_IPR.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/people/TableBrv_RelationIPRDiscipline.h"
#include "tables/people/TableBrv_StatsUtilisateurInternet.h"
#include "tables/references/TableBrv_Discipline.h"
#include "tables/timetable/TableBrv_RelationSalles.h"
#include "tables/timetable/TableBrv_Salle.h"
#include "tables/timetable/TableBrv_Site.h"

using C = TCreateursBrv;

TRequetesXi* C::RequetesInspecteur(TBaseXiBrv& B) {
    return B.FRequetesInspecteur =
               new TRequetesInspecteur(Recu(B.FXiDiscipline), Recu(B.FXiInspecteurPedagogique),
                                       Recu(B.FXiProfesseur), Recu(B.FXiRelationInspecteurDiscipline));
}

TRequetesXi* C::RequetesSalle(TBaseXiBrv& B) {
    return B.FRequetesSalle = new TRequetesSalle(Recu(B.FXiSalle), Recu(B.FXiRelationSalles));
}

TRequetesXi* C::RequetesSite(TBaseXiBrv& B) {
    return B.FRequetesSite = new TRequetesSite(Recu(B.FXiSite), Recu(B.FXiSalle));
}

TRequetesXi* C::RequetesStatsUtilisateurInternet(TBaseXiBrv& B) {
    return B.FRequetesStatsUtilisateurInternet = new TRequetesStatsUtilisateurInternet(
               Recu(B.FXiStatsUtilisateurInternet), Recu(B.FParametresAnnee));
}

TRequetesXi* C::RequetesSuppressionArticleKelvora(TBaseXiBrv& B) {
    return B.FRequetesSuppressionArticleKelvora =
               new TRequetesSuppressionArticleKelvora(Recu(B.FParametresKelvora), &B);
}
