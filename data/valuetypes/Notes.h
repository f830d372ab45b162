#pragma once
// Marks, coefficients and scales as fixed-point words with two decimals, and the exact
// arithmetic of averages on them.
//
//     mark (16 bits)   | 15: sign | 14..8: integer part 0..127 | 7..0: hundredths 0..99 |
//     wide (32 bits)   | 31..8: integer part, no sign          | 7..0: hundredths 0..99 |
//
// 12.50 is 12 x 256 + 50 = 3122; -0.25 is 32768 + 25. The words whose signed reading is -7
// to -1 are codes, not marks (-3 absent, -4 exempted, -5 not marked, -6 unfit, -7 not handed
// in; -1 and -2 show as an empty text); every routine treats them as codes. The coefficient
// words 65535 and 65534 are invalid; 65534 is also the result of a division by zero.
//
// Results keep their hundredths within 0..99: a rounding that reaches the next unit carries
// into the integer part. Overflow of the integer part is not detected.

#include <cstddef>
#include <cstdint>
#include <vector>

inline constexpr uint16_t NoteDivisionParZero = 65534;

// Mark words ---------------------------------------------------------------------------------

// False for the codes -7 to -1.
bool EstNoteNumerique(uint16_t ANote);
uint16_t NoteDepuisEntierEtCentiemes(uint32_t AEntier, uint32_t ACentiemes);
uint16_t NoteNegative(uint16_t ANote);
uint16_t NoteValeurAbsolue(uint16_t ANote);
// 0 for a code, -1 when the sign bit is set, 1 otherwise.
int32_t SigneNote(uint16_t ANote);
// The high byte (the sign bit included) and the low byte.
uint8_t PartieEntiereNote(uint16_t ANote);
uint8_t CentiemesNote(uint16_t ANote);
// The absolute difference of two non-negative marks.
uint16_t EcartNotes(uint16_t A, uint16_t B);
// Integer part (bits 8 to 14) + hundredths / 100, times SigneNote: a code gives 0.
double NoteEnReel(uint16_t ANote);
double NoteSansSigneEnReel(uint16_t ANote);
// Truncated to the hundredth (after adding 0.01 against the representation error); the sign
// bit set for a negative value.
uint16_t ReelEnNote(double AReel);
uint16_t ReelEnNoteSansSigne(double AReel);

// Wide values --------------------------------------------------------------------------------

uint32_t ValeurDepuisEntierEtCentiemes(uint32_t AEntier, uint32_t ACentiemes);
uint32_t PartieEntiereValeur(uint32_t AValeur);
uint32_t CentiemesValeur(uint32_t AValeur);
uint32_t SommeValeurs(uint32_t A, uint32_t B);
uint32_t EcartValeurs(uint32_t A, uint32_t B);
// Truncated to the hundredth.
uint32_t ProduitValeurs(uint32_t A, uint16_t B);
// Rounded to the hundredth, halves up; 65534 for a division by zero.
uint32_t DiviserValeurParEntier(uint32_t A, uint32_t N);
uint32_t DiviserValeurs(uint32_t A, uint32_t B);
uint32_t ReelEnValeur(double AReel);
uint32_t ProduitCoefficients(uint16_t A, uint16_t B);
bool CoefficientValide(uint16_t ACoefficient);

// Rounding of a mark in place; a code is left as it is.
void ArrondirNoteDixiemeSuperieur(uint16_t& ANote);
void ArrondirNoteDemiPointSuperieur(uint16_t& ANote);
void ArrondirNotePointSuperieur(uint16_t& ANote);
// Halves go up.
void ArrondirNoteDemiPointPlusProche(uint16_t& ANote);
void ArrondirNotePointPlusProche(uint16_t& ANote);
void ArrondirNoteDixiemePlusProche(uint16_t& ANote);

// The marks of one pupil in one average ------------------------------------------------------
// Entry i (1-based, 1 to NombreTotalNotes) of the seven arrays describes one mark; the
// accessors do not check i.
struct TypeTableauDeNotes {
    std::vector<uint16_t> FTableNotes;
    std::vector<uint16_t> FTableCoefficients;
    std::vector<uint16_t> FTableBaremes;           // each mark's maximum; 5120 (20.00) is usual
    std::vector<bool> FTableFacultatifsBonus;      // optional, counts as a bonus
    std::vector<bool> FTableFacultatifsNotes;      // optional, counts as a mark
    std::vector<bool> FTableSiSuperieuresA10;      // counts only above 10
    std::vector<bool> FTableRamenerSur20;          // brought back to a scale of 20
    uint16_t NombreMaxNotes = 0;                   // the length of every array
    uint16_t NombreNotes = 0;
    uint16_t NombreNotesFacultativesBonus = 0;
    uint16_t NombreNotesFacultativesNotes = 0;
    uint16_t NombreNotesSurBaremeAutreQue20 = 0;
    uint16_t NombreTotalNotes = 0;

    // Every array to ANombre entries (new ones zero or False, the others kept).
    void SetNombreMaxNotes(uint16_t ANombre);
    // No entry, every count 0.
    void ViderTables();
    void InitTableauDeNotes() { ViderTables(); }
    // Emptied, then five entries.
    void PreparerTableauDeNotes();
    void ViderTableNotes() { FTableNotes.clear(); }
    bool EstVide() const { return FTableNotes.empty(); }
    // The counts and arrays of the source, copied.
    void Assign(const TypeTableauDeNotes& ASource);

    uint16_t Note(int32_t I) const { return FTableNotes[size_t(I - 1)]; }
    void SetNote(int32_t I, uint16_t AValeur) { FTableNotes[size_t(I - 1)] = AValeur; }
    uint16_t Coefficient(int32_t I) const { return FTableCoefficients[size_t(I - 1)]; }
    void SetCoefficient(int32_t I, uint16_t AValeur) { FTableCoefficients[size_t(I - 1)] = AValeur; }
    uint16_t Bareme(int32_t I) const { return FTableBaremes[size_t(I - 1)]; }
    void SetBareme(int32_t I, uint16_t AValeur) { FTableBaremes[size_t(I - 1)] = AValeur; }
    bool FacultatifBonus(int32_t I) const { return FTableFacultatifsBonus[size_t(I - 1)]; }
    void SetFacultatifBonus(int32_t I, bool AValeur) { FTableFacultatifsBonus[size_t(I - 1)] = AValeur; }
    bool FacultatifNote(int32_t I) const { return FTableFacultatifsNotes[size_t(I - 1)]; }
    void SetFacultatifNote(int32_t I, bool AValeur) { FTableFacultatifsNotes[size_t(I - 1)] = AValeur; }
    bool SiSuperieureA10(int32_t I) const { return FTableSiSuperieuresA10[size_t(I - 1)]; }
    void SetSiSuperieureA10(int32_t I, bool AValeur) { FTableSiSuperieuresA10[size_t(I - 1)] = AValeur; }
    bool RamenerSur20(int32_t I) const { return FTableRamenerSur20[size_t(I - 1)]; }
    void SetRamenerSur20(int32_t I, bool AValeur) { FTableRamenerSur20[size_t(I - 1)] = AValeur; }

    // An optional bonus mark while ordinary marks exist.
    bool EstFacultatifBonusAvecNotes(int32_t I) const { return FacultatifBonus(I) && NombreNotes != 0; }
    // The coefficients of the valued marks that are not bonuses with marks, summed.
    uint32_t SommeCoefficientsNotes() const;
    // The entry of the best and of the worst mark, or -1: marks compare by their word, or by
    // their ratio to their scale when some scale is not 20; ties go to the higher
    // coefficient, then to the first entry.
    int32_t IndiceMeilleureNote() const;
    int32_t IndicePireNote() const;
    // Multiplies the coefficient of the best mark, then of the worst, by its factor (a mark
    // word; 256, 1.00, changes nothing); nothing without ordinary marks.
    void AppliquerCoefficientsMeilleureEtPireNote(uint16_t AFacteurMeilleure, uint16_t AFacteurPire);
    // Removes entry I from the seven arrays; NombreMaxNotes and NombreTotalNotes follow.
    void SupprimerIEmeNote(int32_t I);

private:
    int32_t IndiceExtreme(bool AMeilleure) const;
};

// Empties the destination and assigns the source to it.
void CopierTableauDeNotes(const TypeTableauDeNotes& ASource, TypeTableauDeNotes& ADest);
