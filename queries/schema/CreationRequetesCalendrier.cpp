// The query objects of the calendar, the grid's places, the courses and the pupils'
// memberships, and what the base does with them after a read.

#include "data/settings/ParametresBrv_Annee.h"
#include "data/settings/ParametresBrv_Configuration.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "data/settings/ParametresBrv_Libelle.h"
#include "queries/calendrier/RequetesDomaines.h"
#include "queries/calendrier/RequetesPlaces.h"
#include "queries/cours/RequetesCours.h"
#include "queries/cours/RequetesCoursDeRessource.h"
#include "queries/eleves/RequetesEleve.h"
#include "queries/eleves/RequetesGroupe.h"
#include "queries/eleves/RequetesRessource.h"
#include "queries/occupation/RequetesCacheOccupation.h"
#include "queries/schema/CreateursBrv.h"
#include "tables/establishment/TableBrv_EtablissementBase.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/references/TableBrv_Niveau.h"
#include "tables/timetable/TableBrv_Alternance.h"
#include "tables/timetable/TableBrv_AnnulationCours.h"
#include "tables/timetable/TableBrv_Calendrier.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_Groupe.h"
#include "tables/timetable/TableBrv_JourFerie.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"
#include "tables/timetable/TableBrv_PeriodeCalendrier.h"
#include "tables/timetable/TableBrv_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "tables/timetable/TableBrv_RelationGroupeComposante.h"
#include "tables/timetable/TableBrv_RelationPartiesDeClasse.h"
#include "tables/timetable/TableBrv_RelationPersonnelRessource.h"
#include "tables/timetable/TableBrv_RelationRessourceEleve.h"
#include "tables/timetable/TableBrv_RelationSalles.h"
#include "tables/timetable/TableBrv_Salle.h"

using C = TCreateursBrv;

TRequetesXi* C::RequetesAlternance(TBaseXiBrv& B) {
    return B.FRequetesAlternance =
               new TRequetesAlternance(Recu(B.FXiAlternance), Recu(B.FXiCalendrier), Recu(B.FXiCours),
                                       Recu(B.FXiRelationAlternancePeriodeCalendrierCalendrier));
}

TRequetesXi* C::RequetesDomaines(TBaseXiBrv& B) {
    return B.FRequetesDomaines = new TRequetesDomaines(
               Recu(B.FXiCalendrier), Recu(B.FXiPeriodeCalendrier),
               Recu(B.FXiRelationAlternancePeriodeCalendrierCalendrier), Recu(B.FXiJourFerie),
               Recu(B.FParametresAnnee), Recu(B.FParametresGrille), Recu(B.FParametresConfiguration));
}

TRequetesXi* C::RequetesPlaces(TBaseXiBrv& B) {
    return B.FRequetesPlaces = new TRequetesPlaces(Recu(B.FXiJourFerie), Recu(B.FParametresGrille),
                                                   Recu(B.FParametresAnnee), Recu(B.FParametresLibelle));
}

TRequetesXi* C::RequetesCours(TBaseXiBrv& B) {
    return B.FRequetesCours = new TRequetesCours(
               Recu(B.FXiAlternance), Recu(B.FXiProfesseur), Recu(B.FXiClasse), Recu(B.FXiPartieDeClasse),
               Recu(B.FXiSalle), Recu(B.FXiRelationAlternancePeriodeCalendrierCalendrier),
               Recu(B.FXiCalendrier), Recu(B.FXiRelationCoursRessource), Recu(B.FXiCours), Recu(B.FXiMatiere),
               Recu(B.FXiAnnulationCours), Recu(B.FParametresGrille), Recu(B.FParametresAnnee),
               Recu(B.FRequetesAlternance), Recu(B.FRequetesDomaines), Recu(B.FRequetesPlaces));
}

// The marking periods, the pupils' coefficient sets and the levels' marking periods have no
// tables yet; the object reads none of them.
TRequetesXi* C::RequetesEleve(TBaseXiBrv& B) {
    return B.FRequetesEleve =
               new TRequetesEleve(Recu(B.FParametresAnnee), Recu(B.FXiClasse), Recu(B.FXiEleve),
                                  Recu(B.FXiEtablissementBase), Recu(B.FXiGroupe), Recu(B.FXiPartieDeClasse),
                                  nullptr, nullptr, Recu(B.FXiRelationGroupeComposante), nullptr,
                                  Recu(B.FXiRelationPersonnelRessource), Recu(B.FXiRelationRessourceEleve));
}

TRequetesXi* C::RequetesGroupe(TBaseXiBrv& B) {
    return B.FRequetesGroupe =
               new TRequetesGroupe(Recu(B.FParametresAnnee), Recu(B.FXiClasse), Recu(B.FXiGroupe),
                                   Recu(B.FXiNiveau), Recu(B.FXiPartieDeClasse),
                                   Recu(B.FXiRelationGroupeComposante), Recu(B.FXiRelationPartiesDeClasse),
                                   Recu(B.FXiRelationPersonnelRessource), Recu(B.FRequetesEleve));
}

TRequetesXi* C::RequetesRessource(TBaseXiBrv& B) {
    return B.FRequetesRessource = new TRequetesRessource(
               Recu(B.FXiProfesseur), Recu(B.FXiGroupe), Recu(B.FXiClasse), Recu(B.FXiPartieDeClasse),
               Recu(B.FXiSalle), Recu(B.FXiRelationGroupeComposante), Recu(B.FXiRelationPartiesDeClasse),
               Recu(B.FXiRelationSalles), B.AssocGenre(), Recu(B.FRequetesDomaines), Recu(B.FRequetesGroupe));
}

TRequetesXi* C::RequetesCoursDeRessource(TBaseXiBrv& B) {
    return B.FRequetesCoursDeRessource = new TRequetesCoursDeRessource(
               Recu(B.FXiRelationCoursRessource), Recu(B.FXiRelationRessourceEleve),
               Recu(B.FXiRelationGroupeComposante), Recu(B.FXiCours), Recu(B.FXiMatiere),
               Recu(B.FXiAlternance), Recu(B.FXiSalle), Recu(B.FXiRelationSalles), Recu(B.FXiPartieDeClasse),
               Recu(B.FParametresAnnee), Recu(B.FRequetesPlaces), Recu(B.FRequetesRessource),
               Recu(B.FRequetesCours), Recu(B.FRequetesAlternance), Recu(B.FRequetesDomaines),
               Recu(B.FRequetesEleve), Recu(B.FRequetesGroupe));
}

TRequetesXi* C::RequetesCacheOccupation(TBaseXiBrv& B) {
    return B.FRequetesCacheOccupation = new TRequetesCacheOccupation(
               Recu(B.FParametresGrille), Recu(B.FXiProfesseur), Recu(B.FXiClasse), Recu(B.FXiPartieDeClasse),
               Recu(B.FXiSalle), Recu(B.FXiCours), Recu(B.FXiRelationCoursRessource),
               Recu(B.FRequetesDomaines), Recu(B.FRequetesRessource));
}

void TBaseXiBrv::ApresLecture() {
    TBaseXi::ApresLecture();
    if (!FXiCours || !FRequetesAlternance) return;
    std::vector<uint32_t> numeros;
    FXiCours->TousLesNumeros(numeros);
    for (uint32_t n : numeros) {
        TypeCours c;
        FXiCours->LireArticle(n, c);
        const bool normal = c.StatutCours == EnseignementNormal;
        const bool automatique = normal && FRequetesAlternance->AlternanceDuCours(c) == c.NumeroAlternance;
        if (c.DansDomaine == normal && c.AlternanceAutomatique == automatique) continue;
        c.DansDomaine = normal;
        c.AlternanceAutomatique = automatique;
        FXiCours->ModifierArticleSansControle(n, c);
    }
}
