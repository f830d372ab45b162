#include "queries/eleves/RequetesEmploiDuTemps.h"

#include "data/settings/ParametresBrv_Annee.h"
#include "queries/calendrier/RequetesPlaces.h"
#include "queries/cours/RequetesCours.h"
#include "queries/cours/RequetesCoursDeRessource.h"
#include "queries/cours/RequetesSubstituts.h"
#include "queries/eleves/RequetesCoursDEleve.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"

#include <limits>

TLX_CLASS_IMPL(TRequetesEmploiDuTemps)

namespace {
TypeDomaine SemaineSeuleDeLaSeance(uint32_t ASemaine) {
    TypeDomaine d;
    d.AjouterSemaine(ASemaine);
    return d;
}

// Rooms may change from one lesson of a teaching to the next.
bool MemesRessourcesHorsSalles(const TypeTableauDeRessources& A, const TypeTableauDeRessources& B) {
    for (TypeGenreRessource g : {Professeur, Groupe, Classe, PartieDivision})
        if (!(A[g] == B[g])) return false;
    return true;
}
} // namespace

TDateTime TRequetesEmploiDuTemps::ProchaineSeance(uint32_t AProfesseur, uint32_t ASemaine, uint32_t ACours,
                                                  bool AMemeJour, bool ATouches) {
    uint32_t cours = 0, semaine = 0;
    return ProchaineSeance(AProfesseur, ASemaine, ACours, AMemeJour, ATouches, cours, semaine);
}

TDateTime TRequetesEmploiDuTemps::ProchaineSeance(uint32_t AProfesseur, uint32_t ASemaine, uint32_t ACours,
                                                  bool AMemeJour, bool ATouches, uint32_t& ACoursSuivant,
                                                  uint32_t& ASemaineSuivante) {
    ACoursSuivant = 0;
    ASemaineSuivante = 0;
    // The year's own last week, not the number of weeks its counts take (36 by default, while
    // a year from September to July has some 44: May and June would have no next lesson).
    const uint32_t derniere = std::min<uint32_t>(FAnnee->DomaineAnnee().DerniereSemaine(), 52);
    if (ASemaine < 1 || ASemaine > derniere || !FCours->Existe(ACours)) return 0;
    const TypeDomaine semaineDuCours = SemaineSeuleDeLaSeance(ASemaine);
    const int32_t reference = FPlaces->PlaceAnneeDeLaPlaceCours(FCours->PlaceEffectiveDuCours(ACours), ASemaine);
    const TDateTime jourReference = FPlaces->DateDeLaPlace(reference);
    const TypeTableauDeRessources ressources = FRelations->RessourcesDuCoursParGenre(ACours, semaineDuCours);
    const uint32_t matiere =
        FCoursDeRessource->MatiereDuCoursPourLaRessource(ACours, Professeur, AProfesseur, semaineDuCours);
    TypeDomaine semaines;
    semaines.AjouterIntervalle(ASemaine, derniere);

    constexpr int32_t Aucune = std::numeric_limits<int32_t>::max();
    int32_t meilleure = Aucune;
    for (uint32_t k : FRelations->NumerosCoursDeLaRessource(Professeur, AProfesseur, CStatutsEnseignes, semaines,
                                                            TypeEnsembleParenteCours{CoursPere}, false)) {
        // An unplaced course has no lesson to follow.
        const TypeEtatCours etat = FCours->EtatEffectif(k);
        if (etat != Impose && etat != Pose) continue;
        const TypeDomaine w = semaines * FRequetesCours->DomaineCoursNonAnnule(k);
        if (w.EstVide()) continue;
        const uint32_t place = FCours->PlaceEffectiveDuCours(k);
        int32_t meilleureDuCours = Aucune;
        for (uint32_t i = w.PremiereSemaine(); i <= w.DerniereSemaine(); ++i) {
            if (!w.Contient(i)) continue;
            const TypeDomaine semaine = SemaineSeuleDeLaSeance(i);
            if (!ATouches && FSubstituts->CoursEstTouche(k, semaine, CToutesCausesAnnulation)) continue;
            if (FCoursDeRessource->MatiereDuCoursPourLaRessource(k, Professeur, AProfesseur, semaine) != matiere)
                continue;
            const int32_t v = FPlaces->PlaceAnneeDeLaPlaceCours(place, i);
            if (!FPlaces->EstPlaceOuvree(v, true)) continue;
            if (!AMemeJour && !(FPlaces->DateDeLaPlace(v) > jourReference)) continue;
            if (v <= reference || v >= meilleureDuCours || v >= meilleure) continue;
            meilleureDuCours = v;
            if (MemesRessourcesHorsSalles(FRelations->RessourcesDuCoursParGenre(k, semaine), ressources)) {
                meilleure = v;
                ACoursSuivant = k;
                ASemaineSuivante = i;
                break;
            }
        }
    }
    return meilleure == Aucune ? TDateTime(0) : FPlaces->DateDeLaPlace(meilleure);
}
