#include "data/valuetypes/Notes.h"

#include <cmath>
#include <utility>

namespace {

constexpr uint16_t BitSigne = 0x8000;
constexpr uint32_t Unite = 256;
// Added to a sum of hundredths that reaches 100: 256 - 100.
constexpr uint32_t Retenue = Unite - 100;

uint32_t Entier7(uint16_t ANote) {
    return (ANote >> 8) & 0x7F;
}

// An integer part and hundredths that may reach 100, the hundredths carried.
uint32_t Composer(uint64_t AEntier, uint64_t ACentiemes) {
    return uint32_t((AEntier + ACentiemes / 100) * Unite + ACentiemes % 100);
}

// |x| as (integer part, hundredths), truncated to the hundredth.
uint32_t AbsoluEnValeur(double AReel) {
    const double x = std::fabs(AReel);
    const double entier = std::trunc(x);
    return Composer(uint64_t(entier), uint64_t(std::trunc((x - entier) * 100 + 0.01)));
}

// The difference of two words of (integer, hundredths), with the borrow of hundredths.
uint32_t Ecart(uint32_t A, uint32_t B) {
    const uint32_t grand = A >= B ? A : B;
    const uint32_t petit = A >= B ? B : A;
    uint32_t d = grand - petit;
    if ((grand & 0xFF) < (petit & 0xFF)) d -= Retenue;
    return d;
}

// The nearest integer, halves to the even one.
double Arrondi(double X) {
    return std::nearbyint(X);
}

template <class F>
void Arrondir(uint16_t& ANote, F AArrondi) {
    if (!EstNoteNumerique(ANote)) return;
    ANote = ReelEnNote(AArrondi(NoteEnReel(ANote)));
}

} // namespace

bool EstNoteNumerique(uint16_t ANote) {
    const int16_t signe = int16_t(ANote);
    return signe < -7 || signe > -1;
}

uint16_t NoteDepuisEntierEtCentiemes(uint32_t AEntier, uint32_t ACentiemes) {
    return uint16_t(ACentiemes + AEntier * Unite);
}

uint16_t NoteNegative(uint16_t ANote) {
    return ANote | BitSigne;
}

uint16_t NoteValeurAbsolue(uint16_t ANote) {
    return ANote & uint16_t(~BitSigne);
}

int32_t SigneNote(uint16_t ANote) {
    if (!EstNoteNumerique(ANote)) return 0;
    return (ANote & BitSigne) ? -1 : 1;
}

uint8_t PartieEntiereNote(uint16_t ANote) {
    return uint8_t(ANote >> 8);
}

uint8_t CentiemesNote(uint16_t ANote) {
    return uint8_t(ANote);
}

uint16_t EcartNotes(uint16_t A, uint16_t B) {
    return uint16_t(Ecart(A, B));
}

double NoteSansSigneEnReel(uint16_t ANote) {
    return Entier7(ANote) + CentiemesNote(ANote) / 100.0;
}

double NoteEnReel(uint16_t ANote) {
    return NoteSansSigneEnReel(ANote) * SigneNote(ANote);
}

uint16_t ReelEnNoteSansSigne(double AReel) {
    return uint16_t(AbsoluEnValeur(AReel));
}

uint16_t ReelEnNote(double AReel) {
    const uint16_t note = ReelEnNoteSansSigne(AReel);
    return AReel < 0 ? NoteNegative(note) : note;
}

uint32_t ValeurDepuisEntierEtCentiemes(uint32_t AEntier, uint32_t ACentiemes) {
    return ACentiemes + AEntier * Unite;
}

uint32_t PartieEntiereValeur(uint32_t AValeur) {
    return AValeur >> 8;
}

uint32_t CentiemesValeur(uint32_t AValeur) {
    return AValeur & 0xFF;
}

uint32_t SommeValeurs(uint32_t A, uint32_t B) {
    uint32_t s = A + B;
    if (CentiemesValeur(A) + CentiemesValeur(B) >= 100) s += Retenue;
    return s;
}

uint32_t EcartValeurs(uint32_t A, uint32_t B) {
    return Ecart(A, B);
}

uint32_t ProduitValeurs(uint32_t A, uint16_t B) {
    const uint64_t a1 = PartieEntiereValeur(A), a0 = CentiemesValeur(A);
    const uint64_t b1 = B >> 8, b0 = B & 0xFF;
    // Hundredths part: the ten-thousandths are dropped.
    uint64_t t = a1 * b0;
    uint64_t u = a0 * b0;
    if (u >= 100) t += u / 100;
    const uint32_t p1 = Composer(t / 100, t % 100);
    // Integer part.
    uint64_t v = a1 * b1;
    uint64_t w = a0 * b1;
    if (w >= 100) {
        v += w / 100;
        w %= 100;
    }
    const uint32_t p2 = uint32_t(v * Unite + w);
    return SommeValeurs(p1, p2);
}

uint32_t DiviserValeurParEntier(uint32_t A, uint32_t N) {
    if (N == 0) return NoteDivisionParZero;
    if (N == 1) return A;
    const uint64_t a1 = PartieEntiereValeur(A), a0 = CentiemesValeur(A);
    return Composer(a1 / N, (a0 + (a1 % N) * 100 + N / 2) / N);
}

uint32_t DiviserValeurs(uint32_t A, uint32_t B) {
    const uint64_t a = uint64_t(PartieEntiereValeur(A)) * 100 + CentiemesValeur(A);
    const uint64_t b = uint64_t(PartieEntiereValeur(B)) * 100 + CentiemesValeur(B);
    if (b == 0) return NoteDivisionParZero;
    return Composer(a / b, ((a % b) * 100 + b / 2) / b);
}

uint32_t ReelEnValeur(double AReel) {
    return AReel < 0 ? 0 : AbsoluEnValeur(AReel);
}

uint32_t ProduitCoefficients(uint16_t A, uint16_t B) {
    return ReelEnValeur(NoteSansSigneEnReel(A) * NoteSansSigneEnReel(B));
}

bool CoefficientValide(uint16_t ACoefficient) {
    return ACoefficient != 65535 && ACoefficient != 65534;
}

void ArrondirNoteDixiemeSuperieur(uint16_t& ANote) {
    Arrondir(ANote, [](double x) { return double(int64_t(std::trunc(x * 100 + 9.9)) / 10) / 10; });
}

void ArrondirNoteDemiPointSuperieur(uint16_t& ANote) {
    Arrondir(ANote, [](double x) { return double(int64_t(std::trunc(x * 100 + 49.9)) / 50) / 2; });
}

void ArrondirNotePointSuperieur(uint16_t& ANote) {
    Arrondir(ANote, [](double x) { return double(int64_t(std::trunc(x * 100 + 99.9)) / 100); });
}

void ArrondirNoteDemiPointPlusProche(uint16_t& ANote) {
    Arrondir(ANote, [](double x) { return Arrondi(x * 2 + 0.0001) / 2; });
}

void ArrondirNotePointPlusProche(uint16_t& ANote) {
    Arrondir(ANote, [](double x) { return Arrondi(x + 0.0001); });
}

void ArrondirNoteDixiemePlusProche(uint16_t& ANote) {
    Arrondir(ANote, [](double x) { return Arrondi(x * 10 + 0.0001) / 10; });
}

// TypeTableauDeNotes ---------------------------------------------------------------------------

void TypeTableauDeNotes::SetNombreMaxNotes(uint16_t ANombre) {
    NombreMaxNotes = ANombre;
    for (auto* t : {&FTableNotes, &FTableCoefficients, &FTableBaremes}) t->resize(ANombre);
    for (auto* t : {&FTableFacultatifsBonus, &FTableFacultatifsNotes, &FTableSiSuperieuresA10, &FTableRamenerSur20})
        t->resize(ANombre);
}

void TypeTableauDeNotes::ViderTables() {
    SetNombreMaxNotes(0);
    NombreNotes = NombreNotesFacultativesBonus = NombreNotesFacultativesNotes = NombreNotesSurBaremeAutreQue20 =
        NombreTotalNotes = 0;
}

void TypeTableauDeNotes::PreparerTableauDeNotes() {
    ViderTables();
    SetNombreMaxNotes(5);
}

void TypeTableauDeNotes::Assign(const TypeTableauDeNotes& ASource) {
    *this = ASource;
}

uint32_t TypeTableauDeNotes::SommeCoefficientsNotes() const {
    uint32_t somme = 0;
    for (int32_t i = 1; i <= NombreTotalNotes; ++i)
        if (EstNoteNumerique(Note(i)) && !EstFacultatifBonusAvecNotes(i)) somme = SommeValeurs(somme, Coefficient(i));
    return somme;
}

int32_t TypeTableauDeNotes::IndiceExtreme(bool AMeilleure) const {
    const bool surBaremes = NombreNotesSurBaremeAutreQue20 != 0;
    int32_t indice = -1;
    uint16_t valeur = AMeilleure ? 0 : 65535;
    uint16_t coefficient = 0;
    for (int32_t i = 1; i <= NombreTotalNotes; ++i) {
        if (!EstNoteNumerique(Note(i)) || EstFacultatifBonusAvecNotes(i)) continue;
        const uint16_t v = surBaremes ? uint16_t(DiviserValeurs(Note(i), Bareme(i))) : Note(i);
        const bool meilleure = AMeilleure ? v > valeur : v < valeur;
        if (meilleure || (v == valeur && Coefficient(i) > coefficient)) {
            indice = i;
            valeur = v;
            coefficient = Coefficient(i);
        }
    }
    return indice;
}

int32_t TypeTableauDeNotes::IndiceMeilleureNote() const {
    return IndiceExtreme(true);
}

int32_t TypeTableauDeNotes::IndicePireNote() const {
    return IndiceExtreme(false);
}

void TypeTableauDeNotes::AppliquerCoefficientsMeilleureEtPireNote(uint16_t AFacteurMeilleure, uint16_t AFacteurPire) {
    if (NombreNotes == 0) return;
    for (const auto& [meilleure, facteur] : {std::pair{true, AFacteurMeilleure}, std::pair{false, AFacteurPire}}) {
        if (facteur == Unite) continue;
        const int32_t i = IndiceExtreme(meilleure);
        if (i != -1) SetCoefficient(i, uint16_t(ProduitCoefficients(Coefficient(i), facteur)));
    }
}

void TypeTableauDeNotes::SupprimerIEmeNote(int32_t I) {
    const auto position = size_t(I - 1);
    auto retirer = [position](auto& ATable) {
        if (position < ATable.size()) ATable.erase(ATable.begin() + std::ptrdiff_t(position));
    };
    retirer(FTableNotes);
    retirer(FTableCoefficients);
    retirer(FTableBaremes);
    retirer(FTableFacultatifsBonus);
    retirer(FTableFacultatifsNotes);
    retirer(FTableSiSuperieuresA10);
    retirer(FTableRamenerSur20);
    NombreMaxNotes = uint16_t(FTableNotes.size());
    if (I >= 1 && I <= NombreTotalNotes) --NombreTotalNotes;
}

void CopierTableauDeNotes(const TypeTableauDeNotes& ASource, TypeTableauDeNotes& ADest) {
    ADest.ViderTables();
    ADest.Assign(ASource);
}
