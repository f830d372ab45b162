#pragma once
// Grading periods: how a class is marked over the year, and the period a mark belongs to.

#include "foundation/serialisation/SingletonInfosGlobales.h"

#include <cstdint>

// Scoped: its first value shares its name with that of TypeModeRepartition.
enum class TypeGenreNotation : uint8_t { Aucun, Trimestrielle, Semestrielle, Annuelle, Multiple };
TLX_ENUM(TypeGenreNotation, TypeGenreNotation::Aucun, TypeGenreNotation::Trimestrielle,
         TypeGenreNotation::Semestrielle, TypeGenreNotation::Annuelle, TypeGenreNotation::Multiple)

enum TypeGenrePeriodeNotation : uint8_t {
    pnTrimestre1,
    pnTrimestre2,
    pnTrimestre3,
    pnSemestre1,
    pnSemestre2,
    pnAnnuelle,
    pnUtilisateur
};
TLX_ENUM(TypeGenrePeriodeNotation, pnTrimestre1, pnTrimestre2, pnTrimestre3, pnSemestre1, pnSemestre2, pnAnnuelle,
         pnUtilisateur)
// The standard periods: pnTrimestre1 .. pnAnnuelle.
using TypeGenrePeriodeNotationStd = TypeGenrePeriodeNotation;
inline constexpr TypeGenrePeriodeNotation PremierePeriodeNotationStd = pnTrimestre1;
inline constexpr TypeGenrePeriodeNotation DernierePeriodeNotationStd = pnAnnuelle;

enum TypeNotationTrimestrielle : uint8_t { Trimestre1, Trimestre2, Trimestre3 };
TLX_ENUM(TypeNotationTrimestrielle, Trimestre1, Trimestre2, Trimestre3)

enum TypeNotationSemestrielle : uint8_t { Semestre1, Semestre2 };
TLX_ENUM(TypeNotationSemestrielle, Semestre1, Semestre2)

// Three bytes, and their stored form.
struct TypePeriodeDeNotation {
    TypeGenreNotation GenreNotation = TypeGenreNotation::Aucun;
    TypeNotationTrimestrielle NotationTrimestrielle = Trimestre1;
    TypeNotationSemestrielle NotationSemestrielle = Semestre1;

    friend bool operator==(const TypePeriodeDeNotation&, const TypePeriodeDeNotation&) = default;
};
static_assert(sizeof(TypePeriodeDeNotation) == 3);
TLX_RECORD(TypePeriodeDeNotation, GenreNotation, NotationTrimestrielle, NotationSemestrielle)
using TypeNetPeriodeDeNotation = TypePeriodeDeNotation;

// Orders two periods by their three bytes compared as unsigned numbers, in field order.
class TComparerPeriodeDeNotation : public TComparerDecl {
    TLX_CLASS(TComparerPeriodeDeNotation, TComparerDecl)
public:
    static int32_t ComparerPeriodesDeNotation(const void* A, const void* B);
    static TComparateur_ GetComparateur(TClasseComparerDecl Self);
};
TLX_ATTRIBUTS(TypePeriodeDeNotation, DefaultComparer(&TComparerPeriodeDeNotation::ClassInfo))
