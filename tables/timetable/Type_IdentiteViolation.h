#pragma once
// The values a placement violation is made of: its identity (which resource, days, part of the
// day, broken rule and subject constraint), its quantity week by week, and what one course
// contributes to it.
//
// A quantity is a 21-byte variant whose alternatives all start at its first byte; which one
// applies depends on the diagnostic. Whatever alternative is in use, a record holding it is
// serialised with the quantity as its 21 bytes in one raw block (its type information is that
// of an untyped array, which the record serialiser writes so).

#include "data/settings/Type_Diagnostic.h"
#include "data/valuetypes/BitSet.h"
#include "data/valuetypes/GenreRessource.h"
#include "foundation/calendar/Domaine.h"
#include "foundation/rtl/TypeInfo.h"

#include <cstdint>
#include <cstring>

struct IFormatterTypesSimples;

using TypeJourViole = uint8_t; // a day of the week, 0..6

enum TypePlageViolation : uint8_t {
    pvInvalide,
    pvMatin,
    pvSoir,
    pvMatinOuSoir,
    pvJournee,
    pvSemaine,
    pvTransitoire
};
TLX_ENUM(TypePlageViolation, pvInvalide, pvMatin, pvSoir, pvMatinOuSoir, pvJournee, pvSemaine, pvTransitoire)

// Two violations with equal identities are the same violation. As an index key it is compared
// by ComparerIdentitesViolations (its default comparer).
struct TypeIdentiteViolation {
    TypeGenreRessource FGenreRessource;
    uint32_t FNumeroRessource; // in the table of the genre
    TypeJourViole FPremierJour;
    TypeJourViole FDernierJour;
    TypePlageViolation FPlage;
    TypeDiagnostic FDiagnostic;
    uint32_t FNumeroContrainteMatiere; // the broken subject constraint, 0 for none
};
TLX_RECORD(TypeIdentiteViolation, FGenreRessource, FNumeroRessource, FPremierJour, FDernierJour, FPlage,
           FDiagnostic, FNumeroContrainteMatiere)

// The identities field by field, each field's bytes as unsigned values, the first difference
// deciding (negative, zero, positive). Padding between fields is never read, so identities
// held in records that were not zero-filled compare all the same.
int32_t ComparerIdentitesViolations(const void* A, const void* B);

struct TypeTotauxDemiJours {
    int8_t TotalMatin;
    int8_t TotalMidi;
    int8_t TotalSoir;
};
struct TypeTotauxLimitesAuPlus {
    int8_t TotalAuPlusTot;
    int8_t TotalAuPlusTard;
};

struct TypeQuantiteViolation {
    static constexpr size_t Taille = 21;
    uint8_t Octets[Taille];

    int8_t Places() const { return int8_t(Octets[0]); }
    void SetPlaces(int8_t AValeur) { Octets[0] = uint8_t(AValeur); }
    int8_t Couples() const { return int8_t(Octets[0]); }
    void SetCouples(int8_t AValeur) { Octets[0] = uint8_t(AValeur); }
    // ADay 0..6.
    TypeTotauxDemiJours DemiJours(TypeJourViole AJour) const { return Lire<TypeTotauxDemiJours>(AJour); }
    void SetDemiJours(TypeJourViole AJour, TypeTotauxDemiJours AValeur) { Ecrire(AJour, AValeur); }
    TypeTotauxLimitesAuPlus LimitesAuPlus(TypeJourViole AJour) const { return Lire<TypeTotauxLimitesAuPlus>(AJour); }
    void SetLimitesAuPlus(TypeJourViole AJour, TypeTotauxLimitesAuPlus AValeur) { Ecrire(AJour, AValeur); }
    BitSet ServicesOqp() const {
        BitSet s;
        static_assert(sizeof(BitSet) == 4);
        std::memcpy(&s, Octets, sizeof s);
        return s;
    }
    void SetServicesOqp(const BitSet& AValeur) { std::memcpy(Octets, &AValeur, sizeof AValeur); }

    // Its 21 bytes through the formatter's block write and read.
    void Serialiser(IFormatterTypesSimples& AFormateur) const;
    void Deserialiser(IFormatterTypesSimples& AFormateur);

    bool operator==(const TypeQuantiteViolation&) const = default;

private:
    template <class T>
    T Lire(TypeJourViole AJour) const {
        T valeur;
        std::memcpy(&valeur, Octets + size_t(AJour % 7) * sizeof(T), sizeof(T));
        return valeur;
    }
    template <class T>
    void Ecrire(TypeJourViole AJour, const T& AValeur) {
        std::memcpy(Octets + size_t(AJour % 7) * sizeof(T), &AValeur, sizeof(T));
    }
};
static_assert(sizeof(TypeQuantiteViolation) == 21);

constexpr TTypeInfo TypeInfoQuantiteViolation() {
    TTypeInfo t{tkArray, u"TypeQuantiteViolation", sizeof(TypeQuantiteViolation)};
    t.ElSize = 1;
    t.ElCount = TypeQuantiteViolation::Taille;
    t.MaxValue = int64_t(TypeQuantiteViolation::Taille) - 1;
    return t;
}
template <>
struct TTypeInfoOf<TypeQuantiteViolation> {
    static constexpr TTypeInfo Info = TypeInfoQuantiteViolation();
};

// Indexed by week 1..52 at [week - 1].
inline constexpr uint32_t NombreSemainesViolation = 52;
using TypeQuantiteViolationHebdo = TypeQuantiteViolation[NombreSemainesViolation];
using TypeValeursHebdomadaires = int32_t[NombreSemainesViolation];

struct TypeContributionViolation {
    uint32_t FNumeroCompliceEsclave;       // the accomplice course, 0 for none
    uint32_t FNumeroPereDeCompliceEsclave; // its father course, 0 for none
    TypeDomaine FDomaineContribue;
    TypeQuantiteViolation FQuantiteContribuee;
};
TLX_RECORD(TypeContributionViolation, FNumeroCompliceEsclave, FNumeroPereDeCompliceEsclave, FDomaineContribue,
           FQuantiteContribuee)
