#include "queries/viescolaire/RequetesPassageInfirmerie.h"

#include "queries/calendrier/RequetesPlaces.h"
#include "queries/eleves/RequetesCoursDEleve.h"
#include "tables/schoollife/TableBrv_PassageInfirmerie.h"
#include "tables/timetable/TableBrv_Cours.h"

#include <cmath>

TLX_CLASS_IMPL(TRequetesPassageInfirmerie)

namespace {

// Date-times are compared to the millisecond: values less than a millisecond apart are equal.
int64_t EnMillisecondes(TDateTime ADateHeure) {
    return std::llround(double(ADateHeure) * 86'400'000.0);
}

} // namespace

uint32_t TRequetesPassageInfirmerie::PassageInfirmerieALaPlace(uint32_t AEleve, int32_t APlace) {
    uint32_t semaine;
    bool ouvre;
    FPlaces->PlaceCoursDeLaPlaceAnnee(APlace, semaine, ouvre);
    if (AEleve == 0 || !ouvre) return 0;
    const TDateTime debut = FPlaces->DateHeurePlace(APlace, false);
    const TDateTime suivante = FPlaces->DateHeurePlace(APlace + 1, false);
    if (const uint32_t p = FPassages->PassageDEleveAHeure(AEleve, debut); p != 0) return p;

    const int64_t s = EnMillisecondes(debut), finPlace = EnMillisecondes(suivante) - 1000;
    for (uint32_t n : FPassages->PassagesDEleveLeJour(AEleve, debut)) {
        TypePassageInfirmerie p;
        if (!FPassages->TryLireArticle(n, p)) continue;
        const int64_t depart = EnMillisecondes(p.HeureDepart);
        int64_t retour = EnMillisecondes(p.HeureRetour) - 1000;
        if (retour <= depart) retour = depart;
        if (depart <= finPlace && retour >= s) return n;
    }
    // A visit begun on an earlier day (a boarder taken there in the night) that runs on into the
    // place is at the place too: a click there must meet it, not take it for a free place.
    const double jour = std::trunc(double(debut));
    for (uint32_t n : FPassages->PassagesDEleveEntre(AEleve, debut, suivante)) {
        TypePassageInfirmerie p;
        if (!FPassages->TryLireArticle(n, p) || std::trunc(double(p.HeureDepart)) >= jour) continue;
        if (EnMillisecondes(p.HeureRetour) - 1000 >= s) return n;
    }
    return 0;
}

bool TRequetesPassageInfirmerie::UnElevePasseALInfirmerieALaPlace(std::span<const uint32_t> AEleves,
                                                                  int32_t APlace) {
    for (uint32_t eleve : AEleves)
        if (PassageInfirmerieALaPlace(eleve, APlace) != 0) return true;
    return false;
}

void TRequetesPassageInfirmerie::PlacesRestantesDuCoursDeLEleve(uint32_t AEleve, int32_t APlace,
                                                                int32_t& APlacesRestantes, uint32_t& ACours,
                                                                uint32_t& ASemaine) {
    APlacesRestantes = 1;
    ACours = 0;
    bool ouvre;
    const int64_t c = FPlaces->PlaceCoursDeLaPlaceAnnee(APlace, ASemaine, ouvre);
    if (AEleve == 0 || !ouvre) return;
    ACours = FCoursDEleve->CoursDeLEleveALaPlace(AEleve, APlace);
    TypeCours cours;
    if (ACours == 0 || !FCours->TryLireArticle(ACours, cours)) return;
    const int64_t p = FCours->PlaceEffective(cours), l = cours.Duree;
    if (p <= c && c < p + l) APlacesRestantes = int32_t(p + l - c);
}
