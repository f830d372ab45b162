#include "queries/calendrier/RequetesJourFerie.h"

#include "data/settings/ParametresBrv_Annee.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "queries/calendrier/RequetesPlaces.h"
#include "tables/timetable/TableBrv_JourFerie.h"

#include <algorithm>
#include <cmath>

TLX_CLASS_IMPL(TRequetesJourFerie)

bool TRequetesJourFerie::CoursUnJourFerie(const TypePlaceEtDuree& ACours, TSemainesParJourFerie* ASemaines,
                                          bool AHorsAnnee) const {
    // A grid without places counts as one place a day, as the places' conversions do.
    const int32_t placesParJour = int32_t(std::max<uint32_t>(1, FGrille->PlacesParJour()));
    const double debut = std::trunc(double(FAnnee->DateDebutPremiereSemaine()));
    bool resultat = false;
    for (uint32_t w = 1; w <= 52; ++w) {
        if (!ACours.Domaine.Contient(w)) continue;
        const TDateTime jour =
            debut + double(FPlaces->PlaceAnneeDeLaPlaceCours(ACours.Place, w) / placesParJour);
        if (const uint32_t ferie = FJoursFeries->JourFerieDeLaDate(jour); ferie != 0) {
            if (!ASemaines) return true;
            (*ASemaines)[ferie].AjouterSemaine(w);
            resultat = true;
        }
        if (AHorsAnnee && !resultat)
            resultat = double(jour) < double(FAnnee->PremiereDate()) ||
                       double(jour) > double(FAnnee->DerniereDate());
    }
    return resultat;
}
