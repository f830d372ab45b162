#include "merge/ConversionsGrilleFusion.h"

#include "data/settings/ParametresBrv_Grille.h"
#include "merge/ParametreTlxFusion.h"
#include "queries/schema/BaseXiBrv.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace conversions_grille_fusion {

namespace etat {
std::atomic<double> RapportEnCours{1.0};
} // namespace etat

double RapportConversionDureeEnCours() {
    return etat::RapportEnCours.load();
}

void DefinirRapportConversionDuree(double ARapport) {
    etat::RapportEnCours.store(ARapport);
}

uint32_t ConvertirNombrePlaces(uint32_t ANombre, TBaseXiBrv* ASrc, TBaseXiBrv* ADest) {
    const TypeDuree t =
        ASrc->ParametresGrille()->DureePlace() * double(ANombre) * RapportConversionDureeEnCours();
    return uint32_t(std::max(Div(t, ADest->ParametresGrille()->DureePlace()), 0));
}

bool ArrondirMinutesALaPlace(int32_t& AMinutes, TBaseXiBrv* ADest) {
    const int32_t place = DureeFoisEntierArrondi(ADest->ParametresGrille()->DureePlace(), 1440);
    if (place <= 0 || AMinutes % place == 0) return false;
    const int32_t m = place * (AMinutes / place);
    AMinutes = m == 0 ? place : m;
    return true;
}

bool AjusterDureeALaGrille(TypeDuree& ADuree, TBaseXiBrv* ADest) {
    int32_t minutes = DureeFoisEntierArrondi(ADuree * RapportConversionDureeEnCours(), 1440);
    const bool arrondi = ArrondirMinutesALaPlace(minutes, ADest);
    ADuree = DureeDepuisEntierSurEntier(minutes, 1440);
    return arrondi;
}

uint32_t PlaceMidi(TBaseXiBrv* ABase) {
    const TypeDemiPension& d = ABase->ParametresGrille()->DemiPension();
    return (d.FDebutDemiPension + d.FFinDemiPension) / 2;
}

void ConvertirMaximumsHoraires(uint32_t& AMaxJour, uint32_t& AMaxMatin, uint32_t& AMaxApresMidi,
                               TBaseXiBrv* ADest, TBaseXiBrv* ASrc) {
    const uint32_t placesJour = ADest->ParametresGrille()->PlacesParJour();
    const uint32_t midi = std::min(PlaceMidi(ADest), placesJour);
    if (AMaxJour != 0) AMaxJour = std::min(ConvertirNombrePlaces(AMaxJour, ASrc, ADest), placesJour);
    const auto borne = [&](uint32_t ALimite) {
        return AMaxJour != 0 && ALimite >= AMaxJour ? AMaxJour : ALimite;
    };
    if (AMaxMatin != 0) AMaxMatin = std::min(ConvertirNombrePlaces(AMaxMatin, ASrc, ADest), borne(midi));
    if (AMaxApresMidi != 0)
        AMaxApresMidi = std::min(ConvertirNombrePlaces(AMaxApresMidi, ASrc, ADest), borne(placesJour - midi));
}

void ConvertirJourneesEcourtees(uint32_t& AJoursPlusTot, uint32_t& AHeuresPlusTot, uint32_t& AJoursPlusTard,
                                uint32_t& AHeuresPlusTard, const TypeParametreTlxFusion& AParametres,
                                TBaseXiBrv* ADest, TBaseXiBrv* ASrc) {
    const TParametresGrille& d = *ADest->ParametresGrille();
    const TParametresGrille& s = *ASrc->ParametresGrille();
    const int64_t placesSequence = d.PlacesParSequence();
    const int64_t avant = AParametres.NbSequencesDebut;
    const int64_t apres = int64_t(d.SequencesParJour()) - int64_t(s.SequencesParJour()) - avant;
    if (AJoursPlusTot != 0) AJoursPlusTot = std::min(AJoursPlusTot, d.JoursParSemaine());
    if (AHeuresPlusTot != 0)
        AHeuresPlusTot = uint32_t(std::max<int64_t>(
            int64_t(ConvertirNombrePlaces(AHeuresPlusTot, ASrc, ADest)) + placesSequence * avant, 0));
    if (AJoursPlusTard != 0) AJoursPlusTard = std::min(AJoursPlusTard, d.JoursParSemaine());
    if (AHeuresPlusTard != 0)
        AHeuresPlusTard = uint32_t(std::max<int64_t>(
            int64_t(ConvertirNombrePlaces(AHeuresPlusTard, ASrc, ADest)) + apres * placesSequence, 0));
}

} // namespace conversions_grille_fusion
