#pragma once
// The enumerations of the import kernel, the set of field numbers that a write or an index
// concerns, and TChaineType, the texts of their values written in traces.
//
// The import kernel is an in-memory object database: articles (records) of article classes
// live in tables, one table per class and base (Table.h); every table's columns are typed
// fields (CustomChamp.h) over typed arrays; indexes (Index.h) keep articles sorted by key;
// the referential (Referentiel.h) knows every class, its tables and the reference fields
// that point at it. Readers of national files fill it; nothing here is persistent.

#include "foundation/rtl/Set.h"
#include "foundation/rtl/String.h"
#include "foundation/rtl/TypeInfo.h"

#include <cstdint>

// State of a base, table, index or article.
enum TypeEtatInstance : uint8_t { EI_Valide, EI_EnChargement, EI_Detruite };
TLX_ENUM(TypeEtatInstance, EI_Valide, EI_EnChargement, EI_Detruite)

// External index of an article in its table (its number is this value + 1).
using TypeIndiceArticle = int32_t;
// No article, both as an external index and as a number.
inline constexpr TypeIndiceArticle IndiceArticleNul = 0x7FFFFFFF;

enum TypeRegleUniciteIndex : uint8_t { ruiSansRegle, ruiCleUnique, ruiCleUniqueSiNonNulle };
TLX_ENUM(TypeRegleUniciteIndex, ruiSansRegle, ruiCleUnique, ruiCleUniqueSiNonNulle)

enum TypeDirectionTri : uint8_t { dtTriCroissant, dtTriDecroissant };
TLX_ENUM(TypeDirectionTri, dtTriCroissant, dtTriDecroissant)

enum TypeDirection : uint8_t { dtAscendant, dtDescendant };
TLX_ENUM(TypeDirection, dtAscendant, dtDescendant)

enum TypeResultatRecherche : uint8_t { rrExact, rrSuivant, rrPasTrouve };
TLX_ENUM(TypeResultatRecherche, rrExact, rrSuivant, rrPasTrouve)

// What deleting a referenced article does to the articles that reference it.
enum TypeRegleSuppressionReference : uint8_t {
    RSR_Suppression,
    RSR_SuppressionInterdite,
    RSR_ValeurParDefaut
};
TLX_ENUM(TypeRegleSuppressionReference, RSR_Suppression, RSR_SuppressionInterdite, RSR_ValeurParDefaut)

// Field numbers 0 to 255: the fields a write changes, the key fields of an index.
using TypeNumerosChamp = TSet<uint8_t, 0, 255>;

class TChaineType {
public:
    TChaineType() = delete;
    // The value's identifier; "Inconnu" for any other ordinal.
    static String StrEtatInstance(int32_t AValeur);
    static String StrRegleUniciteIndex(int32_t AValeur);
    static String StrDirectionTri(int32_t AValeur);
    static String StrDirection(int32_t AValeur);
    static String StrResultatRecherche(int32_t AValeur);
    static String StrRegleSuppression(int32_t AValeur);
    // Runs of consecutive numbers: "[0..2,5]"; "[]" for none.
    static String StrNumerosChamp(const TypeNumerosChamp& ANumeros);
};
