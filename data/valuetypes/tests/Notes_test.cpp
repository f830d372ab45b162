// Marks as fixed-point words: exact arithmetic, rounding rules, codes, and the best and worst
// marks of an average.

#include "data/valuetypes/Notes.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// A mark or wide value written as integer part and hundredths.
constexpr uint32_t V(uint32_t AEntier, uint32_t ACentiemes) {
    return AEntier * 256 + ACentiemes;
}
constexpr uint16_t N(uint32_t AEntier, uint32_t ACentiemes) {
    return uint16_t(V(AEntier, ACentiemes));
}
constexpr uint16_t Code(int16_t ACode) {
    return uint16_t(ACode);
}

TEST(Notes, WordsAndCodes) {
    EXPECT_EQ(N(12, 50), 3122);
    EXPECT_EQ(NoteNegative(N(0, 25)), 32768 + 25);
    for (int16_t code = -7; code <= -1; ++code) {
        SCOPED_TRACE(code);
        EXPECT_FALSE(EstNoteNumerique(Code(code)));
        EXPECT_EQ(SigneNote(Code(code)), 0);
        EXPECT_EQ(NoteEnReel(Code(code)), 0.0);
    }
    EXPECT_TRUE(EstNoteNumerique(Code(-8)));
    EXPECT_TRUE(EstNoteNumerique(0));
    EXPECT_EQ(SigneNote(NoteNegative(N(3, 0))), -1);
    EXPECT_EQ(NoteEnReel(NoteNegative(N(0, 50))), -0.5);
    EXPECT_EQ(NoteValeurAbsolue(NoteNegative(N(4, 5))), N(4, 5));
    EXPECT_EQ(PartieEntiereNote(N(17, 3)), 17);
    EXPECT_EQ(CentiemesNote(N(17, 3)), 3);
    EXPECT_FALSE(CoefficientValide(65535));
    EXPECT_FALSE(CoefficientValide(65534));
    EXPECT_TRUE(CoefficientValide(N(1, 0)));
}

TEST(Notes, ArithmeticIsExact) {
    struct TCas {
        const char* Nom;
        uint32_t Obtenu;
        uint32_t Attendu;
    };
    const TCas cas[] = {
        {"sum with carry", SommeValeurs(V(12, 60), V(3, 55)), V(16, 15)},
        {"sum without carry", SommeValeurs(V(1, 20), V(2, 30)), V(3, 50)},
        {"difference with borrow", EcartValeurs(V(12, 30), V(10, 50)), V(1, 80)},
        {"difference either way", EcartValeurs(V(10, 50), V(12, 30)), V(1, 80)},
        {"mark difference", EcartNotes(N(15, 5), N(9, 95)), V(5, 10)},
        {"product", ProduitValeurs(V(2, 50), N(1, 50)), V(3, 75)},
        {"product truncated", ProduitValeurs(V(0, 33), N(0, 33)), V(0, 10)},
        {"product of integers", ProduitValeurs(V(7, 0), N(3, 0)), V(21, 0)},
        {"product with large hundredths", ProduitValeurs(V(1, 99), N(1, 99)), V(3, 96)},
        {"quotient", DiviserValeurs(V(15, 0), V(20, 0)), V(0, 75)},
        {"quotient rounded down", DiviserValeurs(V(1, 0), V(3, 0)), V(0, 33)},
        {"quotient rounded up", DiviserValeurs(V(2, 0), V(3, 0)), V(0, 67)},
        {"quotient rounding into the unit", DiviserValeurs(V(3, 99), V(2, 0)), V(2, 0)},
        {"quotient by zero", DiviserValeurs(V(3, 0), 0), 65534},
        {"by an integer", DiviserValeurParEntier(V(10, 0), 3), V(3, 33)},
        {"by one", DiviserValeurParEntier(V(10, 7), 1), V(10, 7)},
        {"by zero", DiviserValeurParEntier(V(10, 0), 0), 65534},
        {"by an integer, halves up", DiviserValeurParEntier(V(0, 5), 2), V(0, 3)},
        {"by an integer into the unit", DiviserValeurParEntier(V(1, 99), 2), V(1, 0)},
        {"coefficients", ProduitCoefficients(N(2, 0), N(1, 50)), V(3, 0)},
        {"real to value", ReelEnValeur(123.456), V(123, 45)},
        {"real to mark", ReelEnNote(12.345), N(12, 34)},
        {"negative real to mark", ReelEnNote(-0.5), 32768 + 50},
        {"real to mark without sign", ReelEnNoteSansSigne(-0.5), N(0, 50)},
        {"a real just below the unit", ReelEnNote(12.9999), N(13, 0)},
        {"a representation error", ReelEnNote(0.29), N(0, 29)},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        EXPECT_EQ(c.Obtenu, c.Attendu) << (c.Obtenu >> 8) << "." << (c.Obtenu & 0xFF);
    }
}

TEST(Notes, RoundingRules) {
    using TRegle = void (*)(uint16_t&);
    struct TCas {
        const char* Nom;
        TRegle Regle;
        uint16_t Avant;
        uint16_t Apres;
    };
    const TCas cas[] = {
        {"tenth up", ArrondirNoteDixiemeSuperieur, N(12, 31), N(12, 40)},
        {"tenth up, already a tenth", ArrondirNoteDixiemeSuperieur, N(12, 30), N(12, 30)},
        {"half point up", ArrondirNoteDemiPointSuperieur, N(12, 1), N(12, 50)},
        {"half point up, already", ArrondirNoteDemiPointSuperieur, N(12, 50), N(12, 50)},
        {"half point up into the unit", ArrondirNoteDemiPointSuperieur, N(12, 51), N(13, 0)},
        {"point up", ArrondirNotePointSuperieur, N(12, 1), N(13, 0)},
        {"point up, already", ArrondirNotePointSuperieur, N(12, 0), N(12, 0)},
        {"nearest half point, a half goes up", ArrondirNoteDemiPointPlusProche, N(12, 25), N(12, 50)},
        {"nearest half point, below a half", ArrondirNoteDemiPointPlusProche, N(12, 24), N(12, 0)},
        {"nearest half point, even half goes up too", ArrondirNoteDemiPointPlusProche, N(12, 75), N(13, 0)},
        {"nearest point, a half goes up", ArrondirNotePointPlusProche, N(12, 50), N(13, 0)},
        {"nearest point, an even half goes up", ArrondirNotePointPlusProche, N(11, 50), N(12, 0)},
        {"nearest point, below", ArrondirNotePointPlusProche, N(12, 49), N(12, 0)},
        {"nearest tenth, a half goes up", ArrondirNoteDixiemePlusProche, N(12, 25), N(12, 30)},
        {"nearest tenth, below", ArrondirNoteDixiemePlusProche, N(12, 24), N(12, 20)},
        {"a code is kept", ArrondirNotePointSuperieur, Code(-3), Code(-3)},
        {"a code is kept by nearest rules", ArrondirNoteDixiemePlusProche, Code(-7), Code(-7)},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        uint16_t note = c.Avant;
        c.Regle(note);
        EXPECT_EQ(note, c.Apres) << (note >> 8) << "." << (note & 0xFF);
    }
}

TypeTableauDeNotes Tableau(std::initializer_list<std::pair<uint16_t, uint16_t>> ANotesEtCoefficients) {
    TypeTableauDeNotes t;
    t.SetNombreMaxNotes(uint16_t(ANotesEtCoefficients.size()));
    int32_t i = 0;
    for (const auto& [note, coefficient] : ANotesEtCoefficients) {
        ++i;
        t.SetNote(i, note);
        t.SetCoefficient(i, coefficient);
        t.SetBareme(i, N(20, 0));
    }
    t.NombreNotes = t.NombreTotalNotes = uint16_t(i);
    return t;
}

TEST(Notes, BestAndWorstMarks) {
    TypeTableauDeNotes t = Tableau({{N(12, 0), N(1, 0)}, {Code(-3), N(1, 0)}, {N(15, 0), N(1, 0)},
                                    {N(15, 0), N(2, 0)}, {N(8, 0), N(1, 0)}, {N(8, 0), N(1, 0)}});
    EXPECT_EQ(t.IndiceMeilleureNote(), 4); // equal marks: the higher coefficient
    EXPECT_EQ(t.IndicePireNote(), 5);      // full tie: the first
    EXPECT_EQ(t.SommeCoefficientsNotes(), V(6, 0)); // the code does not count
    // A bonus mark among ordinary marks is no candidate.
    t.SetFacultatifBonus(4, true);
    EXPECT_EQ(t.IndiceMeilleureNote(), 3);
    EXPECT_EQ(t.SommeCoefficientsNotes(), V(4, 0));
    // Another scale: marks compare by their ratio.
    t.SetFacultatifBonus(4, false);
    t.SetBareme(5, N(10, 0)); // 8 / 10 beats 15 / 20
    t.NombreNotesSurBaremeAutreQue20 = 1;
    EXPECT_EQ(t.IndiceMeilleureNote(), 5);
    EXPECT_EQ(t.IndicePireNote(), 6);

    TypeTableauDeNotes zero = Tableau({{0, 0}});
    EXPECT_EQ(zero.IndiceMeilleureNote(), -1); // mark 0 with coefficient 0 is never chosen
    EXPECT_EQ(zero.IndicePireNote(), 1);
    TypeTableauDeNotes codes = Tableau({{Code(-4), N(1, 0)}, {Code(-5), N(2, 0)}});
    EXPECT_EQ(codes.IndiceMeilleureNote(), -1);
    codes.AppliquerCoefficientsMeilleureEtPireNote(N(2, 0), N(0, 50));
    EXPECT_EQ(codes.Coefficient(1), N(1, 0));
    EXPECT_EQ(codes.Coefficient(2), N(2, 0));
}

TEST(Notes, CoefficientsOfBestAndWorst) {
    TypeTableauDeNotes t = Tableau({{N(12, 0), N(1, 0)}, {N(18, 0), N(1, 50)}, {N(5, 0), N(2, 0)}});
    t.AppliquerCoefficientsMeilleureEtPireNote(N(2, 0), N(0, 50));
    EXPECT_EQ(t.Coefficient(2), N(3, 0));
    EXPECT_EQ(t.Coefficient(3), N(1, 0));
    EXPECT_EQ(t.Coefficient(1), N(1, 0));
    // 1.00 for the best leaves it.
    t.AppliquerCoefficientsMeilleureEtPireNote(N(1, 0), N(1, 0));
    EXPECT_EQ(t.Coefficient(2), N(3, 0));
    // Without ordinary marks nothing changes.
    t.NombreNotes = 0;
    t.AppliquerCoefficientsMeilleureEtPireNote(N(2, 0), N(2, 0));
    EXPECT_EQ(t.Coefficient(2), N(3, 0));
}

TEST(Notes, ArraysResizeCopyAndRemove) {
    TypeTableauDeNotes t;
    t.PreparerTableauDeNotes();
    EXPECT_EQ(t.NombreMaxNotes, 5);
    EXPECT_EQ(t.FTableRamenerSur20.size(), 5u);
    t.SetNote(5, N(9, 0));
    t.SetRamenerSur20(5, true);
    t.SetNombreMaxNotes(7);
    EXPECT_EQ(t.Note(5), N(9, 0));
    EXPECT_TRUE(t.RamenerSur20(5));
    EXPECT_FALSE(t.RamenerSur20(7));
    t.NombreTotalNotes = 5;

    TypeTableauDeNotes copie;
    CopierTableauDeNotes(t, copie);
    t.SetNote(5, N(1, 0));
    EXPECT_EQ(copie.Note(5), N(9, 0));
    EXPECT_EQ(copie.NombreTotalNotes, 5);

    copie.SupprimerIEmeNote(2);
    EXPECT_EQ(copie.Note(4), N(9, 0));
    EXPECT_TRUE(copie.RamenerSur20(4));
    EXPECT_EQ(copie.NombreMaxNotes, 6);
    EXPECT_EQ(copie.NombreTotalNotes, 4);

    copie.ViderTables();
    EXPECT_TRUE(copie.EstVide());
    EXPECT_EQ(copie.NombreTotalNotes, 0);
}

} // namespace
