#pragma once
// A week vector: one number per week of the school year (weeks 1 to 52), all 0 when made. The
// engine keeps in one the resource that replaces another week by week, and counts per week, and
// combines vectors week by week under a filter of weeks.
//
// Arithmetic is 32-bit and wraps (an unsigned value taken below 0 becomes a large one), as the
// counters that use it expect; comparisons follow the element's signedness. A filter is a week
// set: only its weeks 1 to 52 count, whatever else its storage holds. Every operation is one pass
// over at most 52 weeks inside the object and allocates nothing.

#include "foundation/calendar/Domaine.h"
#include "foundation/rtl/Assert.h"

#include <array>
#include <bit>
#include <cstdint>
#include <limits>
#include <span>
#include <type_traits>

// The week-by-week operations, in this order.
enum TypeOperation : uint8_t { opAjouter, opSoustraire, opMultiplier, opMin, opMax };

template <class T>
class TVecteurSemaine {
    static_assert(std::is_same_v<T, uint32_t> || std::is_same_v<T, int32_t>);
    using U = uint32_t; // wrap-around arithmetic is done unsigned: signed overflow is undefined

public:
    static constexpr TypeIntervalleDomaineHebdomadaire kPremiereSemaine = 1;
    static constexpr TypeIntervalleDomaineHebdomadaire kDerniereSemaine = 52;
    // The running extremes start here, so an empty filter answers them.
    static constexpr T kDepartMax = std::numeric_limits<T>::min();
    static constexpr T kDepartMin = std::numeric_limits<T>::max();

    // The value of week ASemaine (1 to 52).
    T GetValeur(TypeIntervalleDomaineHebdomadaire ASemaine) const { return FTab[Position(ASemaine)]; }
    void SetValeur(TypeIntervalleDomaineHebdomadaire ASemaine, T AValeur) {
        FTab[Position(ASemaine)] = AValeur;
    }
    void Vider() { FTab.fill(T(0)); }

    static T Operer(TypeOperation AOperation, T AValeur, T AOperande) {
        switch (AOperation) {
        case opAjouter: return T(U(AValeur) + U(AOperande));
        case opSoustraire: return T(U(AValeur) - U(AOperande));
        case opMultiplier: return T(U(AValeur) * U(AOperande));
        case opMin: return AOperande < AValeur ? AOperande : AValeur;
        case opMax: return AOperande > AValeur ? AOperande : AValeur;
        }
        return AValeur;
    }

    // Week AIndiceDebut + i takes ASource[i], for the weeks of the filter up to 52; the values
    // beyond week 52 are not used.
    void OpererVecteur(TypeOperation AOperation, std::span<const T> ASource, const TypeDomaine& AFiltreIndices,
                       uint32_t AIndiceDebut = kPremiereSemaine) {
        if (AIndiceDebut > kDerniereSemaine) return;
        const uint64_t fin = AIndiceDebut + ASource.size() > kDerniereSemaine
                                 ? kDerniereSemaine
                                 : AIndiceDebut + ASource.size() - 1;
        PourChaqueSemaine(AFiltreIndices.Semaines() & TypeDomaine::BitsIntervalle(AIndiceDebut, uint32_t(fin)),
                          [&](uint32_t w) {
                              T& v = FTab[w - kPremiereSemaine];
                              v = Operer(AOperation, v, ASource[w - AIndiceDebut]);
                          });
    }
    void OpererScalaire(TypeOperation AOperation, T AValeur, const TypeDomaine& AFiltreIndices,
                        uint32_t AIndiceDebut = kPremiereSemaine) {
        PourChaqueSemaine(AFiltreIndices.Semaines() & TypeDomaine::BitsIntervalle(AIndiceDebut, kDerniereSemaine),
                          [&](uint32_t w) {
                              T& v = FTab[w - kPremiereSemaine];
                              v = Operer(AOperation, v, AValeur);
                          });
    }

    void Ajouter(const TVecteurSemaine& ASource, const TypeDomaine& AIndices = CDomainePlein) {
        OpererVecteur(opAjouter, ASource.FTab, AIndices);
    }
    void Soustraire(const TVecteurSemaine& ASource, const TypeDomaine& AIndices = CDomainePlein) {
        OpererVecteur(opSoustraire, ASource.FTab, AIndices);
    }
    void Multiplier(T AVal) { OpererScalaire(opMultiplier, AVal, CDomainePlein); }
    void GarderMin(const TVecteurSemaine& ASource, const TypeDomaine& AIndices = CDomainePlein) {
        OpererVecteur(opMin, ASource.FTab, AIndices);
    }
    void GarderMin(T AVal, const TypeDomaine& AIndices = CDomainePlein) { OpererScalaire(opMin, AVal, AIndices); }
    void GarderMax(const TVecteurSemaine& ASource, const TypeDomaine& AIndices = CDomainePlein) {
        OpererVecteur(opMax, ASource.FTab, AIndices);
    }
    void GarderMax(T AVal, const TypeDomaine& AIndices = CDomainePlein) { OpererScalaire(opMax, AVal, AIndices); }
    void Incrementer(const TypeDomaine& AIndices, T AValeur) { OpererScalaire(opAjouter, AValeur, AIndices); }
    void Decrementer(const TypeDomaine& AIndices, T AValeur) { OpererScalaire(opSoustraire, AValeur, AIndices); }
    void Incrementer(TypeIntervalleDomaineHebdomadaire AIndice, T AValeur) {
        T& v = FTab[Position(AIndice)];
        v = Operer(opAjouter, v, AValeur);
    }
    void Decrementer(TypeIntervalleDomaineHebdomadaire AIndice, T AValeur) {
        T& v = FTab[Position(AIndice)];
        v = Operer(opSoustraire, v, AValeur);
    }

    T GetValeurMax(const TypeDomaine& AIndices) const {
        T m = kDepartMax;
        PourChaqueSemaine(AIndices.Semaines(), [&](uint32_t w) { m = Operer(opMax, m, FTab[w - kPremiereSemaine]); });
        return m;
    }
    T GetValeurMin(const TypeDomaine& AIndices) const {
        T m = kDepartMin;
        PourChaqueSemaine(AIndices.Semaines(), [&](uint32_t w) { m = Operer(opMin, m, FTab[w - kPremiereSemaine]); });
        return m;
    }
    // Whether every week of the filter holds the same value, given in AVal (the first week's
    // value when not; 0 for an empty filter, which answers True).
    bool ValeurHomogene(const TypeDomaine& AIndices, T& AVal) const {
        uint64_t s = AIndices.Semaines();
        AVal = 0;
        if (!s) return true;
        AVal = FTab[uint32_t(std::countr_zero(s)) - kPremiereSemaine];
        for (; s; s &= s - 1)
            if (FTab[uint32_t(std::countr_zero(s)) - kPremiereSemaine] != AVal) return false;
        return true;
    }
    void SetValeurs(const TypeDomaine& AIndices, T AValeur) {
        PourChaqueSemaine(AIndices.Semaines(), [&](uint32_t w) { FTab[w - kPremiereSemaine] = AValeur; });
    }

    // The weeks whose value is strictly greater / smaller than the threshold, equal to the value.
    TypeDomaine OuEstPlusGrand(T ASeuil) const {
        return Ou([&](uint32_t i) { return FTab[i] > ASeuil; });
    }
    TypeDomaine OuEstPlusPetit(T ASeuil) const {
        return Ou([&](uint32_t i) { return FTab[i] < ASeuil; });
    }
    TypeDomaine OuEstEgal(T AVal) const {
        return Ou([&](uint32_t i) { return FTab[i] == AVal; });
    }
    // The same against the value of the same week of another vector.
    TypeDomaine OuEstPlusGrand(const TVecteurSemaine& ASeuils) const {
        return Ou([&](uint32_t i) { return FTab[i] > ASeuils.FTab[i]; });
    }
    TypeDomaine OuEstPlusPetit(const TVecteurSemaine& ASeuils) const {
        return Ou([&](uint32_t i) { return FTab[i] < ASeuils.FTab[i]; });
    }

private:
    // A week outside 1..52 names no value: a caller's fault, never read or written elsewhere.
    static size_t Position(TypeIntervalleDomaineHebdomadaire ASemaine) {
        TLX_ASSERT(ASemaine >= kPremiereSemaine && ASemaine <= kDerniereSemaine);
        return size_t(ASemaine - kPremiereSemaine);
    }
    // Weeks in increasing order; ABits holds weeks 1 to 52 only.
    template <class F>
    static void PourChaqueSemaine(uint64_t ABits, F&& AFaire) {
        for (; ABits; ABits &= ABits - 1) AFaire(uint32_t(std::countr_zero(ABits)));
    }
    template <class F>
    TypeDomaine Ou(F&& ATest) const {
        uint64_t bits = 0;
        for (uint32_t i = 0; i < kDerniereSemaine; ++i)
            if (ATest(i)) bits |= uint64_t(1) << (i + kPremiereSemaine);
        return TypeDomaine::DepuisBits(bits);
    }

    std::array<T, kDerniereSemaine> FTab{};
};

class TVecteurSemaineCardinal : public TVecteurSemaine<uint32_t> {};
class TVecteurSemaineInteger : public TVecteurSemaine<int32_t> {};
