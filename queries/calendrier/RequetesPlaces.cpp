#include "queries/calendrier/RequetesPlaces.h"

#include "data/settings/ParametresBrv_Annee.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "data/settings/ParametresBrv_Libelle.h"
#include "tables/timetable/TableBrv_JourFerie.h"

#include <algorithm>
#include <cmath>

TLX_CLASS_IMPL(TRequetesPlaces)

namespace {
int32_t JourDe(TDateTime ADate) {
    return int32_t(std::trunc(double(ADate)));
}
// A place of the year divided by a positive count, truncated towards zero like the rest of the
// place arithmetic.
int32_t Div(int32_t A, uint32_t B) {
    return A / int32_t(B);
}
int32_t Mod(int32_t A, uint32_t B) {
    return A % int32_t(B);
}
} // namespace

// A grid without places would make every division fail: it counts as one place a day.
uint32_t TRequetesPlaces::P() const {
    return std::max<uint32_t>(1, FGrille->PlacesParJour());
}

// Conversions --------------------------------------------------------------------------------

int32_t TRequetesPlaces::PremierePlaceDuJour(TDateTime ADate) const {
    return (JourDe(ADate) - JourDe(FAnnee->DateDebutPremiereSemaine())) * int32_t(P());
}

TDateTime TRequetesPlaces::DateDeLaPlace(int32_t N) const {
    return double(Div(N, P())) + double(FAnnee->DateDebutPremiereSemaine());
}

uint32_t TRequetesPlaces::JourGrilleDeLaPlace(int32_t N) const {
    return JourGrilleDeLaDate(DateDeLaPlace(N));
}

uint32_t TRequetesPlaces::JourGrilleDeLaDate(TDateTime ADate) const {
    int32_t j = DayOfWeek(ADate) - int32_t(FGrille->PremierJourSemaine());
    if (j < 0) j += 7;
    return uint32_t(j);
}

uint32_t TRequetesPlaces::JourGrilleDeLaPlaceCours(uint32_t C) const {
    const uint32_t rang = C / P();
    const TypeJoursOuvres& jours = FGrille->JoursOuvres();
    uint32_t vus = 0, ouverts = 0;
    for (uint32_t j = 0; j < 7; ++j) {
        if (!jours[j]) continue;
        if (vus++ == rang) return j;
        ++ouverts;
    }
    return ouverts;
}

uint32_t TRequetesPlaces::PlaceSemaineSurSeptJours(uint32_t C) const {
    const uint32_t jour = JourGrilleDeLaPlaceCours(C);
    return C + P() * (jour - FGrille->NombreJoursOuvresParmi(jour));
}

uint32_t TRequetesPlaces::PlaceSemaineSurJoursOuvres(uint32_t APlace, bool& AEstOuvre) const {
    const uint32_t jour = APlace / P();
    AEstOuvre = jour < 7 && FGrille->JoursOuvres()[jour];
    if (!AEstOuvre) return FGrille->PlacesParSemaine();
    return APlace - P() * (jour - FGrille->NombreJoursOuvresParmi(jour));
}

int32_t TRequetesPlaces::PlaceAnneeDeLaPlaceCours(uint32_t C, uint32_t W) const {
    return int32_t(PlaceSemaineSurSeptJours(C)) + int32_t(P7()) * (int32_t(W) - 1);
}

void TRequetesPlaces::SemaineEtPlaceDeLaPlaceAnnee(int32_t N, uint32_t& ASemaine, uint32_t& APlace) const {
    ASemaine = uint32_t(Div(N, P7()) + 1);
    APlace = uint32_t(Mod(N, P7()));
}

uint32_t TRequetesPlaces::PlaceCoursDeLaPlaceAnnee(int32_t N, uint32_t& ASemaine, bool& AEstOuvre) const {
    ASemaine = uint32_t(Div(N, P7()) + 1);
    return PlaceSemaineSurJoursOuvres(uint32_t(Mod(N, P7())), AEstOuvre);
}

TDateTime TRequetesPlaces::DateDeLaPlaceCours(uint32_t C, uint32_t W) const {
    const int32_t m = PlaceAnneeDeLaPlaceCours(C, W);
    return double(Div(m, P7()) * 7) + double(FAnnee->DateDebutPremiereSemaine()) +
           double(Div(Mod(m, P7()), P()));
}

bool TRequetesPlaces::BornesOuvreesDePlaces(int32_t X, int32_t Y, uint32_t& ASemaineDebut,
                                            uint32_t& APlaceDebut, uint32_t& ASemaineFin,
                                            uint32_t& APlaceFin) const {
    bool debutOuvre = false, finOuvre = false;
    int32_t n = X;
    for (;;) {
        APlaceDebut = PlaceCoursDeLaPlaceAnnee(n, ASemaineDebut, debutOuvre);
        if (debutOuvre || n + 1 > Y) break;
        ++n;
    }
    const int32_t premiere = n;
    int32_t m = Y;
    for (;;) {
        APlaceFin = PlaceCoursDeLaPlaceAnnee(m, ASemaineFin, finOuvre);
        if (finOuvre || m - 1 <= premiere) break;
        --m;
    }
    return debutOuvre && finOuvre;
}

bool TRequetesPlaces::SemainesEtPlacesDeIntervalle(int32_t X, int32_t Y, uint32_t& ASemaineDebut,
                                                   uint32_t& APlaceDebut, uint32_t& ASemaineFin,
                                                   uint32_t& APlaceFin) const {
    if (X < 0 || Y < X) return false;
    return BornesOuvreesDePlaces(X, Y, ASemaineDebut, APlaceDebut, ASemaineFin, APlaceFin) && ASemaineDebut >= 1 &&
           ASemaineFin <= 52;
}

bool TRequetesPlaces::EstPlaceAnneeApresMidi(int32_t N) const {
    return uint32_t(Mod(Mod(N, P7()), P())) >= FGrille->PlaceDemiJourneeAbsence();
}

bool TRequetesPlaces::EstPlaceApresMidi(uint32_t C) const {
    return C % P() >= FGrille->PlaceDemiJourneeAbsence();
}

// Tests ---------------------------------------------------------------------------------------

bool TRequetesPlaces::EstDateOuvree(bool AAvecFeries, TDateTime ADate) const {
    if (ADate < FAnnee->PremiereDate() || ADate > FAnnee->DerniereDate()) return false;
    if (!FGrille->JoursOuvres()[JourGrilleDeLaDate(ADate)]) return false;
    return !AAvecFeries || !FJoursFeries->EstJourFerie(ADate);
}

bool TRequetesPlaces::EstDemiJourneeOuvree(TypeDemiJournee ADemiJournee, bool AAvecFeries,
                                           TDateTime ADate) const {
    if (!EstDateOuvree(AAvecFeries, ADate)) return false;
    const uint32_t rang = FGrille->NombreJoursOuvresParmi(JourGrilleDeLaDate(ADate));
    return !(rang < 7 && FGrille->JoursLibres()[ADemiJournee][rang]);
}

bool TRequetesPlaces::EstPlaceOuvree(int32_t N, bool AAvecFeries) const {
    return EstDateOuvree(AAvecFeries, DateDeLaPlace(N));
}

bool TRequetesPlaces::EstPlaceDemiJourneeLibre(int32_t N) const {
    const TDateTime date = DateDeLaPlace(N);
    if (!EstDateOuvree(false, date)) return false;
    const uint32_t rang = FGrille->NombreJoursOuvresParmi(JourGrilleDeLaDate(date));
    return rang < 7 && FGrille->JoursLibres()[EstPlaceAnneeApresMidi(N) ? ApresMidi : Matin][rang];
}

bool TRequetesPlaces::EstPlaceDisponible(int32_t N) const {
    return EstPlaceOuvree(N, true) && !EstPlaceDemiJourneeLibre(N);
}

bool TRequetesPlaces::EstPlaceOuvreeEnDemiJourneeLibre(int32_t N) const {
    return EstPlaceOuvree(N, true) && EstPlaceDemiJourneeLibre(N);
}

// Searches --------------------------------------------------------------------------------------

int32_t TRequetesPlaces::PlaceSuivanteOuvree(int32_t N, bool AAvecDemiJournees, bool AAvecFeries) const {
    const int32_t limite = PremierePlaceDuJour(FAnnee->DerniereDate()) + int32_t(P()) - 1;
    int32_t n = N + 1;
    TDateTime t = DateDeLaPlace(n);
    for (;;) {
        const int32_t avant = n;
        if (AAvecDemiJournees && EstPlaceOuvreeEnDemiJourneeLibre(n)) {
            ++n;
            t = DateDeLaPlace(n);
        }
        if (!EstPlaceOuvree(n, AAvecFeries)) {
            t += 1;
            n = PremierePlaceDuJour(t);
        }
        if ((AAvecDemiJournees ? EstPlaceDisponible(n) : EstPlaceOuvree(n, AAvecFeries)) || n >= limite)
            return n;
        // A holiday counted as open (AAvecFeries false) is still not available: step over it
        // rather than test the same place for ever.
        if (n == avant) {
            ++n;
            t = DateDeLaPlace(n);
        }
    }
}

int32_t TRequetesPlaces::PlacePrecedenteOuvree(int32_t N, bool AAvecDemiJournees, bool AAvecFeries) const {
    const int32_t limite = PremierePlaceDuJour(FAnnee->PremiereDate()) +
                           int32_t(AAvecDemiJournees ? FGrille->PlaceDemiJourneeAbsence() : P() - 1);
    int32_t n = N - 1;
    TDateTime t = DateDeLaPlace(n);
    for (;;) {
        const int32_t avant = n;
        if (AAvecDemiJournees && EstPlaceOuvreeEnDemiJourneeLibre(n)) {
            --n;
            t = DateDeLaPlace(n);
        }
        if (!EstPlaceOuvree(n, AAvecFeries)) {
            t -= 1;
            n = PremierePlaceDuJour(t) + int32_t(P()) - 1;
        }
        if ((AAvecDemiJournees ? EstPlaceDisponible(n) : EstPlaceOuvree(n, AAvecFeries)) || n < limite)
            return n;
        if (n == avant) {
            --n;
            t = DateDeLaPlace(n);
        }
    }
}

int32_t TRequetesPlaces::PlaceOuvreeAPartirDe(int32_t N, bool AAvecFeries) const {
    return EstPlaceOuvree(N, AAvecFeries) ? N : PlaceSuivanteOuvree(N, false, AAvecFeries);
}

int32_t TRequetesPlaces::PlaceOuvreeJusqua(int32_t N, bool AAvecFeries) const {
    return EstPlaceOuvree(N, AAvecFeries) ? N : PlacePrecedenteOuvree(N, false, AAvecFeries);
}

int32_t TRequetesPlaces::PlaceDisponibleAPartirDe(int32_t N) const {
    return EstPlaceDisponible(N) ? N : PlaceSuivanteOuvree(N, true, true);
}

int32_t TRequetesPlaces::PlaceDisponibleJusqua(int32_t N) const {
    return EstPlaceDisponible(N) ? N : PlacePrecedenteOuvree(N, true, true);
}

// Times -----------------------------------------------------------------------------------------

namespace {
// A time of day in whole minutes, as the application's time format writes it.
int32_t MinutesDuJour(TDateTime AHeure) {
    const double jour = double(AHeure) - std::floor(double(AHeure));
    return int32_t(std::floor(jour * 1440 + 1e-6)) % 1440;
}
} // namespace

int32_t TRequetesPlaces::MinutesLibelle(int32_t APosition, uint32_t ASlot) const {
    return MinutesDuJour(FLibelles->GetHeureLibelleHoraire(TypePositionPlage(APosition), ASlot));
}

int32_t TRequetesPlaces::PlaceDuJourDeLHeure(TDateTime AHeure) const {
    const int32_t t = MinutesDuJour(AHeure);
    const uint32_t p = P();
    if (MinutesLibelle(H_Debut, 0) > t) return 0;
    if (t >= MinutesLibelle(H_Fin, p - 1)) return int32_t(p - 1);
    for (uint32_t s = 0; s < p; ++s)
        if (MinutesLibelle(H_Debut, s) <= t &&
            (t < MinutesLibelle(H_Debut, s + 1) || t < MinutesLibelle(H_Fin, s)))
            return int32_t(s);
    return -1;
}

int32_t TRequetesPlaces::PlaceDeLaDateHeure(TDateTime ADateHeure) const {
    return PlaceDuJourDeLHeure(ADateHeure) +
           (JourDe(ADateHeure) - JourDe(FAnnee->DateDebutPremiereSemaine())) * int32_t(P());
}

TDateTime TRequetesPlaces::DateHeurePlace(int32_t N, bool AFin) const {
    const uint32_t s = uint32_t(Mod(N, P()));
    int32_t minutes;
    if (!AFin)
        minutes = MinutesLibelle(H_Debut, s);
    else
        minutes = s + 1 < P() ? MinutesLibelle(H_Debut, s + 1) : MinutesLibelle(H_Fin, s);
    return double(DateDeLaPlace(N)) + minutes / 1440.0;
}

TDateTime TRequetesPlaces::AvancerJoursDeCours(int32_t ANombre, TDateTime ADate) const {
    const double derniere = FAnnee->DerniereDate();
    double t = ADate;
    if (t < derniere) {
        for (int32_t i = 0; i < ANombre && t <= derniere; ++i) {
            t += 1;
            while (t <= derniere && !EstDateOuvree(true, t)) t += 1;
        }
    }
    return FAnnee->DateDansAnnee(t);
}

TDateTime TRequetesPlaces::ReculerJoursDeCours(int32_t ANombre, TDateTime ADate) const {
    const double premiere = FAnnee->PremiereDate();
    double t = ADate;
    if (t > premiere) {
        for (int32_t i = 0; i < ANombre && t >= premiere; ++i) {
            t -= 1;
            while (t >= premiere && !EstDateOuvree(true, t)) t -= 1;
        }
    }
    return FAnnee->DateDansAnnee(t);
}

TypeDomaine TRequetesPlaces::SemainesFerieesDeLaPlace(uint32_t C, const TypeDomaine& ADomaine) const {
    TypeDomaine r;
    for (uint32_t w = 1; w <= 52; ++w) {
        if (!ADomaine.Contient(w)) continue;
        const TDateTime d = DateDeLaPlaceCours(C, w);
        if (d < FAnnee->PremiereDate() || d > FAnnee->DerniereDate() || FJoursFeries->EstJourFerie(d))
            r.AjouterSemaine(w);
    }
    return r;
}
