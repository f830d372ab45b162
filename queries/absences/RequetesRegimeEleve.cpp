#include "queries/absences/RequetesRegimeEleve.h"

#include "data/settings/ParametresBrv_Annee.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "queries/calendrier/RequetesPlaces.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/references/TableBrv_RegimeEleve.h"
#include "tables/schoollife/TableBrv_AbsenceRepas.h"
#include "tables/schoollife/TableBrv_ControleDemiPension.h"

TLX_CLASS_IMPL(TRequetesRegimeEleve)
TLX_CLASS_IMPL(TRequetesAbsenceRepas)

namespace {
TDateTime JourDuRepas(TDateTime ADate) { return DateOf(ADate); }
} // namespace

bool TRequetesRegimeEleve::EleveMangeALaDate(uint32_t AEleve, TypeGenreRepasEleve ARepas, TDateTime ADate) {
    TypeEleve e;
    TypeRegimeEleve r;
    if (!FEleves->TryLireArticle(AEleve, e) || !FRegimes->TryLireArticle(e.ScolariteActive.NumeroRegimeEleve, r))
        return false;
    const TDateTime jour = JourDuRepas(ADate);
    if (!r.GenreRegime.Contains(ARepas) || !e.RegimeHebdomadaire[FPlaces->JourGrilleDeLaDate(jour)].Contains(ARepas))
        return false;
    return FPlaces->EstDemiJourneeOuvree(ARepas == RepasMidi ? Matin : ApresMidi, true, jour);
}

bool TRequetesAbsenceRepas::SaisieAbsenceRepasPossible(TypeGenreRepasEleve ARepas, TDateTime ADate) {
    const TDateTime jour = JourDuRepas(ADate);
    if (jour > FAnnee->DerniereDate()) return false;
    if (jour < FAnnee->PremiereDate()) return !FControles->EstRepasVerrouille(ARepas, jour);
    const int32_t maintenant = FPlaces->PlaceDeLaDateHeure(Now());
    if (maintenant <= 0 || FControles->EstRepasVerrouille(ARepas, jour)) return false;
    // Entries stay open until the meal's half-day ends: lunch with the morning, dinner with the day.
    const int32_t fin = ARepas == RepasMidi ? int32_t(FGrille->PlaceDemiJourneeAbsence())
                                            : int32_t(FGrille->PlacesParJour());
    return maintenant <= FPlaces->PremierePlaceDuJour(jour) + fin;
}

std::vector<uint32_t> TRequetesAbsenceRepas::AbsencesRepasModifiables(uint32_t AEleve, TypeGenreRepasEleve ARepas,
                                                                      TDateTime ADate) {
    const TDateTime jour = JourDuRepas(ADate);
    if (FControles->EstRepasVerrouille(ARepas, jour)) return {};
    return FAbsences->AbsencesRepasPrevuesDEleveDepuisPourRepas(AEleve, ARepas, jour);
}
