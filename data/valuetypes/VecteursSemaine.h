#pragma once
// A week vector: one number per week of the school year (weeks 1 to 52), all 0 when made. The
// engine keeps in one the resource that replaces another week by week, and counts per week.
// Only the storage and the access by week are here; the operations under a filter of weeks
// come with the engine.

#include "foundation/calendar/Domaine.h"
#include "foundation/rtl/Assert.h"

#include <array>
#include <cstdint>

template <class T>
class TVecteurSemaine {
public:
    static constexpr TypeIntervalleDomaineHebdomadaire kPremiereSemaine = 1;
    static constexpr TypeIntervalleDomaineHebdomadaire kDerniereSemaine = 52;

    // The value of week ASemaine (1 to 52).
    T GetValeur(TypeIntervalleDomaineHebdomadaire ASemaine) const { return FTab[Position(ASemaine)]; }
    void SetValeur(TypeIntervalleDomaineHebdomadaire ASemaine, T AValeur) {
        FTab[Position(ASemaine)] = AValeur;
    }
    void Vider() { FTab.fill(T(0)); }

private:
    // A week outside 1..52 names no value: a caller's fault, never read or written elsewhere.
    static size_t Position(TypeIntervalleDomaineHebdomadaire ASemaine) {
        TLX_ASSERT(ASemaine >= kPremiereSemaine && ASemaine <= kDerniereSemaine);
        return size_t(ASemaine - kPremiereSemaine);
    }

    std::array<T, kDerniereSemaine> FTab{};
};

class TVecteurSemaineCardinal : public TVecteurSemaine<uint32_t> {};
class TVecteurSemaineInteger : public TVecteurSemaine<int32_t> {};
