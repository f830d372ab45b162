#include "ui/administration/ModeleParametresGrille.h"


#include <algorithm>
#include <cmath>

namespace {

constexpr int cMinutesParJour = 24 * 60;

String Entier(int AValeur) {
    const std::string s = std::to_string(AValeur);
    return String(s.begin(), s.end());
}

} // namespace

String LibelleNombreSequences(int ANombre) {
    return String(ANombre < 10 ? u" " : u"") + Entier(ANombre) + (ANombre > 1 ? u" séquences" : u" séquence");
}

TModeleParametresGrille::TModeleParametresGrille(const TypeParametresGrilleNouvelleBase& AGrille, bool AConversion)
    : FGrille(AGrille), FConversion(AConversion) {
    if (FGrille.PremierJourSemaine < 1 || FGrille.PremierJourSemaine > 7) FGrille.PremierJourSemaine = 2;
    FDureeOrigineMinutes = int(std::lround(double(FGrille.DureeSequence) * cMinutesParJour));
    FValeur = std::clamp(FDureeOrigineMinutes, 30, 720);
    FNbSequencesOrigine = int(FGrille.SequencesParJour);
    FNbSequences = std::clamp(FNbSequencesOrigine, 2, NbSequencesMax());
    const uint32_t p = FGrille.PlacesParSequence;
    FPlaces = p == 1 || p == 2 || p == 4 ? int(p) : 6;
    if (!PlacesPermises(FPlaces)) FPlaces = 1;
}

uint32_t TModeleParametresGrille::JourDeLaGrille(int AJour) const {
    uint32_t j = FGrille.PremierJourSemaine + uint32_t(AJour);
    return j > 7 ? j - 7 : j;
}

std::vector<uint32_t> TModeleParametresGrille::JoursDuCombo() const {
    std::vector<uint32_t> jours;
    for (int k = 0; k < 7; ++k) jours.push_back(JourDeLaGrille(k));
    return jours;
}

void TModeleParametresGrille::ChoisirPremierJour(int APosition) {
    if (APosition < 0 || APosition > 6) return;
    FGrille.PremierJourSemaine = JourDeLaGrille(APosition);
}

bool TModeleParametresGrille::BasculerJour(int AJour) {
    if (AJour < 1 || AJour > 6) return false;
    FGrille.JoursOuvres[size_t(AJour)] = !FGrille.JoursOuvres[size_t(AJour)];
    return true;
}

void TModeleParametresGrille::SetUnite(TUnite AUnite) {
    if (AUnite == FUnite) return;
    const int minutes = DureeMinutes();
    FUnite = AUnite;
    FValeur = FUnite == uMinutes ? std::max(30, minutes) : std::max(1, minutes / 60);
    FValeur = std::min(FValeur, MaximumSaisie());
    SetValeurSaisie(FValeur);
}

int TModeleParametresGrille::MaximumSaisie() const {
    if (!FConversion) return FUnite == uMinutes ? 720 : 12;
    const int n = std::max(1, NombreSequencesConverti());
    return FUnite == uMinutes ? cMinutesParJour / n : 24 / n;
}

bool TModeleParametresGrille::SetValeurSaisie(int AValeur) {
    if (AValeur < MinimumSaisie() || AValeur > MaximumSaisie()) return false;
    FValeur = AValeur;
    FNbSequences = std::clamp(FConversion ? NombreSequencesConverti() : FNbSequences, 2, NbSequencesMax());
    if (!PlacesPermises(FPlaces)) FPlaces = 1;
    return true;
}

int TModeleParametresGrille::NbSequencesMax() const {
    return std::min(cMinutesParJour / std::max(1, DureeMinutes()), 24);
}

void TModeleParametresGrille::SetNbSequences(int ANombre) {
    if (FConversion) return; // follows the sequences added and removed
    FNbSequences = std::clamp(ANombre, 2, NbSequencesMax());
}

bool TModeleParametresGrille::PlacesPermises(int APlaces) const {
    const int m = DureeMinutes();
    switch (APlaces) {
    case 1: return true;
    case 2: return m % 2 == 0;
    case 4: return m % 4 == 0;
    case 6: return m % 6 == 0;
    default: return false;
    }
}

bool TModeleParametresGrille::SetPlaces(int APlaces) {
    if (!PlacesPermises(APlaces)) return false;
    FPlaces = APlaces;
    return true;
}

int TModeleParametresGrille::NombreSequencesConverti() const {
    return FNbSequencesOrigine + (FAjouterDebut ? 1 : -1) * FSequencesDebut + (FAjouterFin ? 1 : -1) * FSequencesFin;
}

std::vector<int> TModeleParametresGrille::ChoixSequences(bool ADebut) const {
    const bool ajouter = ADebut ? FAjouterDebut : FAjouterFin;
    const bool autreAjoute = ADebut ? FAjouterFin : FAjouterDebut;
    const int autre = ADebut ? FSequencesFin : FSequencesDebut;
    const int e = autreAjoute ? 1 : -1;
    const int max = NbSequencesMax();
    int bas = 0, haut;
    if (ajouter) {
        haut = max - FNbSequencesOrigine - e * autre;
    } else {
        bas = !autreAjoute ? 0 : std::max(0, autre + FNbSequencesOrigine - max);
        haut = e * autre + FNbSequencesOrigine - 2;
    }
    haut = std::max(0, haut);
    std::vector<int> choix;
    for (int n = bas; n <= haut; ++n) choix.push_back(n);
    return choix;
}

void TModeleParametresGrille::SetSequences(bool ADebut, int ANombre) {
    int& cote = ADebut ? FSequencesDebut : FSequencesFin;
    cote = std::max(0, ANombre);
    const int n = NombreSequencesConverti();
    if (n > NbSequencesMax() || n < 2) cote = 0;
    if (FConversion) FNbSequences = std::clamp(NombreSequencesConverti(), 2, NbSequencesMax());
}

bool TModeleParametresGrille::ControlerAjoutSequences(bool ADebut, int ANombre, String& AMessage) const {
    const int autre = ADebut ? FSequencesFin : FSequencesDebut;
    const bool autreAjoute = ADebut ? FAjouterFin : FAjouterDebut;
    const int n = FNbSequencesOrigine + ANombre + (autreAjoute ? 1 : -1) * autre;
    String refus;
    if (n > cMinutesParJour / std::max(1, DureeMinutes()))
        refus = SJourneePlusDe24h;
    else if (n > 24)
        refus = SPlusDe24Sequences;
    if (refus.empty()) return true;
    String ajout = SAjoutImpossible;
    ajout.replace(ajout.find(u"%d"), 2, Entier(ANombre));
    AMessage = refus + u"\n" + ajout;
    return false;
}

bool TModeleParametresGrille::SetAjouter(bool ADebut, bool AAjouter, String& AMessage) {
    bool& ajouter = ADebut ? FAjouterDebut : FAjouterFin;
    const int nombre = ADebut ? FSequencesDebut : FSequencesFin;
    if (AAjouter && !ControlerAjoutSequences(ADebut, nombre, AMessage)) {
        ajouter = false;
        return false;
    }
    ajouter = AAjouter;
    SetSequences(ADebut, nombre);
    return true;
}

bool TModeleParametresGrille::DureeChangee() const {
    return FConversion && DureeMinutes() != FDureeOrigineMinutes;
}

double TModeleParametresGrille::Coefficient(bool AConserverEnSequences) const {
    if (!DureeChangee() || !AConserverEnSequences || FDureeOrigineMinutes <= 0) return 1.0;
    return double(DureeMinutes()) / double(FDureeOrigineMinutes);
}

bool TModeleParametresGrille::Valider(TypeParametresGrilleNouvelleBase& AGrille, String& AMessage) const {
    if (std::none_of(FGrille.JoursOuvres.begin(), FGrille.JoursOuvres.end(), [](bool b) { return b; })) {
        AMessage = SJourOuvreRequis;
        return false;
    }
    AGrille = FGrille;
    AGrille.PlacesParSequence = uint32_t(FPlaces);
    AGrille.SequencesParJour = uint32_t(FConversion ? NombreSequencesConverti() : FNbSequences);
    AGrille.DureeSequence = TypeDuree(double(DureeMinutes()) / cMinutesParJour);
    return true;
}
