#include "queries/absences/RequetesAbsenceEleve.h"

#include "data/settings/ParametresBrv_AbsenceEleve.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "queries/calendrier/RequetesPlaces.h"
#include "queries/eleves/RequetesCoursDEleve.h"
#include "queries/stages/RequetesStage.h"
#include "tables/schoollife/TableBrv_MotifAbsenceEleve.h"

#include <algorithm>
#include <cfenv>
#include <cmath>

TLX_CLASS_IMPL(TRequetesAbsenceEleve)

// The places counted: S to L (both included), the exclusive end E of the half-day count, and
// the open days D1 to D2 of S and L.
struct TRequetesAbsenceEleve::TBornes {
    uint32_t Eleve = 0;
    int64_t S = 0, L = 0, Fin = 0;
    int32_t D1 = 0, D2 = 0;
};

namespace {
// Rounded to the nearest integer, halves to even.
int32_t ArrondiPair(double AValeur) {
    const double bas = std::floor(AValeur), reste = AValeur - bas;
    constexpr double epsilon = 1e-9;
    if (reste > 0.5 + epsilon) return int32_t(bas) + 1;
    if (reste < 0.5 - epsilon) return int32_t(bas);
    return std::fmod(bas, 2.0) == 0 ? int32_t(bas) : int32_t(bas) + 1;
}
} // namespace

TDateTime TRequetesAbsenceEleve::DateDuJour(int32_t AJour) const {
    return FPlaces->DateDeLaPlace(AJour * int32_t(std::max<uint32_t>(1, FGrille->PlacesParJour())));
}

bool TRequetesAbsenceEleve::EstJourOuvert(int32_t AJour) const {
    return FPlaces->EstDateOuvree(true, DateDuJour(AJour));
}

uint32_t TRequetesAbsenceEleve::PlaceFinEffective(const TypeAbsenceEleve& AAbsence) {
    if (AAbsence.PlaceFin != PlaceFinOuverte) return AAbsence.PlaceFin;
    int32_t n = FPlaces->PlaceDeLaDateHeure(Now());
    while (n > 0 && !FPlaces->EstPlaceOuvree(n, true)) --n;
    return n > 0 ? uint32_t(n) : 0;
}

uint32_t TRequetesAbsenceEleve::PlaceFinEffectiveAbsence(uint32_t AAbsence) {
    TypeAbsenceEleve a;
    return FAbsences->TryLireArticle(AAbsence, a) ? PlaceFinEffective(a) : 0;
}

bool TRequetesAbsenceEleve::Bornes(uint32_t AAbsence, uint32_t AB1, uint32_t AB2, bool AFinExclue, TBornes& ABornes) {
    TypeAbsenceEleve a;
    if (!FAbsences->TryLireArticle(AAbsence, a)) return false;
    const int64_t p = std::max<uint32_t>(1, FGrille->PlacesParJour());
    const int64_t e = PlaceFinEffective(a);
    ABornes.Eleve = a.NumeroEleve;
    ABornes.S = std::max<int64_t>(a.PlaceDebut, AB1);
    if (std::min<int64_t>(AB2, e) < ABornes.S) return false;
    ABornes.Fin = AFinExclue ? std::min<int64_t>(AB2, e + 1) : std::min<int64_t>(AB2, e) + 1;
    ABornes.L = ABornes.Fin - 1;
    ABornes.D1 = int32_t(ABornes.S / p);
    ABornes.D2 = int32_t(ABornes.L / p);
    if (!EstJourOuvert(ABornes.D2)) {
        while (ABornes.D2 >= ABornes.D1 && !EstJourOuvert(ABornes.D2)) --ABornes.D2;
        if (ABornes.D2 < ABornes.D1) return false;
        ABornes.L = int64_t(ABornes.D2) * p + p - 1;
        ABornes.Fin = ABornes.L + 1;
    }
    if (!EstJourOuvert(ABornes.D1)) {
        while (ABornes.D1 < ABornes.D2 && !EstJourOuvert(ABornes.D1)) ++ABornes.D1;
        ABornes.S = int64_t(ABornes.D1) * p;
    }
    return true;
}

void TRequetesAbsenceEleve::DemiJourneesComptees(uint32_t AEleve, int32_t AJour, const TypeDemiJoursLibres& AF,
                                                 bool& AMatin, bool& AApresMidi) {
    const TDateTime date = DateDuJour(AJour);
    const uint32_t rang = FGrille->RangJourOuvreDeDate(date);
    AMatin = !(rang < 7 && AF[Matin][rang]);
    AApresMidi = !(rang < 7 && AF[ApresMidi][rang]);
    if (!AMatin && !AApresMidi) return;
    if (FParametres->Valeurs().PriseEnCompteCoursCalculDansDJ) {
        bool coursMatin, coursApresMidi;
        CoursDeLEleveDansLaJournee(AEleve, date, coursMatin, coursApresMidi);
        AMatin = AMatin && coursMatin;
        AApresMidi = AApresMidi && coursApresMidi;
    }
    if ((AMatin || AApresMidi) && !FParametres->GetPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ()) {
        bool stageMatin, stageApresMidi;
        EleveEnStageDansLaJournee(AEleve, date, stageMatin, stageApresMidi);
        AMatin = AMatin && !stageMatin;
        AApresMidi = AApresMidi && !stageApresMidi;
    }
}

// Counts -------------------------------------------------------------------------------------

int32_t TRequetesAbsenceEleve::NombreDemiJourneesAbsence(uint32_t AAbsence, uint32_t AB1, uint32_t AB2,
                                                         const TypeDemiJoursLibres& AF) {
    TBornes b;
    if (!Bornes(AAbsence, AB1, AB2, true, b)) return 0;
    const int64_t p = std::max<uint32_t>(1, FGrille->PlacesParJour()), m = FGrille->PlaceDemiJourneeAbsence();
    int32_t resultat = 0;
    for (int32_t d = b.D1; d <= b.D2; ++d) {
        if (!EstJourOuvert(d)) continue;
        const int64_t premiere = int64_t(d) * p;
        const int64_t h = d == b.D1 ? b.S : premiere, e = d == b.D2 ? b.Fin : premiere + p;
        const bool matin = h < premiere + m, apresMidi = premiere + m < e;
        if (!matin && !apresMidi) continue;
        bool compteMatin, compteApresMidi;
        DemiJourneesComptees(b.Eleve, d, AF, compteMatin, compteApresMidi);
        resultat += int32_t(matin && compteMatin) + int32_t(apresMidi && compteApresMidi);
    }
    return resultat;
}

int32_t TRequetesAbsenceEleve::NombreDemiJourneesAbsenceSurGrille(uint32_t AAbsence, uint32_t AB1, uint32_t AB2) {
    return NombreDemiJourneesAbsence(AAbsence, AB1, AB2, FGrille->JoursLibres());
}

int32_t TRequetesAbsenceEleve::DureeAbsenceEnCentiemes(uint32_t AAbsence, uint32_t AB1, uint32_t AB2,
                                                       const TypeDemiJoursLibres& AF) {
    TBornes b;
    if (!Bornes(AAbsence, AB1, AB2, false, b)) return 0;
    const int64_t p = std::max<uint32_t>(1, FGrille->PlacesParJour()), m = FGrille->PlaceDemiJourneeAbsence();
    int64_t r = 0, a = 0;
    for (int32_t d = b.D1; d <= b.D2; ++d) {
        if (!EstJourOuvert(d)) continue;
        const int64_t premiere = int64_t(d) * p, apresMidi = premiere + m, derniere = premiere + p - 1;
        int64_t matin = m, soir = p - m;
        if (b.D1 == b.D2) {
            matin = b.S < apresMidi ? std::min(b.L, apresMidi - 1) - b.S + 1 : 0;
            soir = b.L >= apresMidi ? (b.S < apresMidi ? b.L - apresMidi + 1 : b.L - b.S + 1) : 0;
        } else if (d == b.D1 && b.S > premiere) {
            matin = b.S < apresMidi ? apresMidi - b.S : 0;
            soir = b.S < apresMidi ? p - m : derniere - b.S + 1;
        } else if (d == b.D2 && b.L < derniere) {
            matin = b.L >= apresMidi ? m : b.L - premiere + 1;
            soir = b.L >= apresMidi ? b.L - apresMidi + 1 : 0;
        }
        if (matin == 0 && soir == 0) continue;
        bool compteMatin, compteApresMidi;
        DemiJourneesComptees(b.Eleve, d, AF, compteMatin, compteApresMidi);
        if (compteMatin) r += matin;
        if (compteApresMidi) a += soir;
    }
    const TypeDecompteDispense x = FDispenses->DecompteDispensesDeLEleve(
        b.Eleve, FPlaces->DateHeurePlace(int32_t(b.S), false), FPlaces->DateHeurePlace(int32_t(b.L + 1), false));
    if (r >= x.NombrePlacesMatin) r -= x.NombrePlacesMatin;
    if (a >= x.NombrePlaces - x.NombrePlacesMatin) a -= x.NombrePlaces - x.NombrePlacesMatin;
    const double centiemes = (m > 0 ? 100.0 * double(r) / double(m) : 0.0) +
                             (p - m > 0 ? 100.0 * double(a) / double(p - m) : 0.0);
    return ArrondiPair(centiemes);
}

int32_t TRequetesAbsenceEleve::DureeAbsenceEnCentiemesSurGrille(uint32_t AAbsence) {
    return DureeAbsenceEnCentiemes(AAbsence, CSansBorneDebut, CSansBorneFin, FGrille->JoursLibres());
}

int32_t TRequetesAbsenceEleve::DecompteAbsenceAvecDemiJourneesLibres(uint32_t AAbsence,
                                                                     const TypeDemiJoursLibres& AF) {
    TypeAbsenceEleve a;
    if (!FAbsences->TryLireArticle(AAbsence, a) || FMotifs->EstMotifDispense(a.NumeroMotif)) return 0;
    if (FParametres->Valeurs().DemiJourneeBruteBulletin) return 100 * NombreDemiJourneesAbsenceComplete(AAbsence, AF);
    return DureeAbsenceEnCentiemesComplete(AAbsence, AF);
}

int32_t TRequetesAbsenceEleve::DecompteAbsence(uint32_t AAbsence) {
    return DecompteAbsenceAvecDemiJourneesLibres(AAbsence, FGrille->JoursLibres());
}

// Absences side by side ------------------------------------------------------------------------

bool TRequetesAbsenceEleve::AbsencesContigues(const TypeAbsenceEleve& A, const TypeAbsenceEleve& B) {
    if (A.NumeroMotif != B.NumeroMotif || A.NumeroEleve != B.NumeroEleve) return false;
    if (uint64_t(A.PlaceFin) + 1 == B.PlaceDebut) return true;
    const int64_t p = std::max<uint32_t>(1, FGrille->PlacesParJour());
    if ((int64_t(A.PlaceFin) + 1) % p != 0 || int64_t(B.PlaceDebut) % p != 0) return false;
    int64_t jour = int64_t(A.PlaceFin) / p + 1;
    const TypeJoursOuvres& ouvres = FGrille->JoursOuvres();
    for (int i = 0; i < 7 && !ouvres[size_t(jour % 7)]; ++i) ++jour;
    int64_t fin = A.PlaceFin;
    // A free half-day between the two absences does not part them; a week of them at most.
    for (int i = 0; i < 14 && fin + 1 < int64_t(INT32_MAX) && FPlaces->EstPlaceDemiJourneeLibre(int32_t(fin + 1));
         ++i) {
        fin += p / 2;
        jour = fin / p + 1;
    }
    return int64_t(B.PlaceDebut) / p <= jour;
}

std::vector<uint32_t> TRequetesAbsenceEleve::AbsencesDeLEleveEntrePlaces(uint32_t AEleve, uint32_t AB1,
                                                                         uint32_t AB2) {
    std::vector<uint32_t> resultat;
    for (uint32_t n : FAbsences->AbsencesDEleve(AEleve)) {
        TypeAbsenceEleve a;
        if (FAbsences->TryLireArticle(n, a) && a.PlaceDebut <= AB2 && a.PlaceFin >= AB1) resultat.push_back(n);
    }
    return resultat;
}

bool TRequetesAbsenceEleve::MemeMotifAbsenceALaPlace(std::span<const uint32_t> AEleves, uint32_t APlace,
                                                     uint32_t& AMotif) {
    AMotif = 0;
    if (AEleves.empty()) return false;
    int64_t commun = 0;
    for (size_t i = 0; i < AEleves.size(); ++i) {
        int64_t motif = -1;
        const std::vector<uint32_t> absences = AbsencesDeLEleveEntrePlaces(AEleves[i], APlace, APlace);
        TypeAbsenceEleve a;
        if (!absences.empty() && FAbsences->TryLireArticle(absences.front(), a)) motif = a.NumeroMotif;
        if (i == 0)
            commun = motif;
        else if (motif != commun)
            return false;
    }
    if (commun > 0) AMotif = uint32_t(commun);
    return true;
}

void TRequetesAbsenceEleve::CoursDeLEleveDansLaJournee(uint32_t AEleve, TDateTime ADate, bool& AMatin,
                                                       bool& AApresMidi) {
    AMatin = AApresMidi = false;
    const uint32_t p = std::max<uint32_t>(1, FGrille->PlacesParJour()), m = FGrille->PlaceDemiJourneeAbsence();
    const int32_t premiere = FPlaces->PremierePlaceDuJour(ADate);
    const TypeEnsembleCardinal cours = FCoursDEleve->CoursDeLEleveEntrePlaces(
        AEleve, premiere, premiere + int32_t(p) - 1, CToutesCausesAnnulation, CStatutsEnseignes, {CoursPere}, 0);
    for (uint32_t n : cours) {
        if (FDispenses->EleveDispenseDuCoursALaDate(AEleve, n, ADate)) continue;
        TypeCours c;
        if (!FCours->TryLireArticle(n, c)) continue;
        const uint32_t place = FCours->PlaceEffective(c);
        if (place % p >= m) {
            AApresMidi = true;
        } else {
            AMatin = true;
            if ((place + c.Duree - 1) % p >= m) AApresMidi = true;
        }
        if (AMatin && AApresMidi) return;
    }
}

void TRequetesAbsenceEleve::EleveEnStageDansLaJournee(uint32_t AEleve, TDateTime ADate, bool& AMatin,
                                                      bool& AApresMidi) {
    AMatin = AApresMidi = FStages->EleveEnStageALaDate(AEleve, ADate);
}
