#pragma once
// The days of connection of a web user in each month of the year: twelve sets of days 1 to
// 31. Months are numbered 1 to 12 in the day routines and 0 to 11 in the word routines;
// positions outside give the empty set and change nothing.

#include "foundation/calendar/Domaine.h"

#include <cstdint>

struct TypeTableauFixeDeDomaineJour {
    TypeDomaineJours FValeurs[12] = {};

    TypeDomaineJours GetValeur(int32_t AIndice) const;
    void SetValeur(int32_t AIndice, const TypeDomaineJours& AValeur);
    void Vider();
    void Assign(const TypeTableauFixeDeDomaineJour& ASource);
    // Days 0..31 of months 1..12; a day above 31 gives False or is ignored.
    bool GetJourDuMois(int32_t AMois, uint32_t AJour) const;
    void AjouterJour(int32_t AMois, uint32_t AJour);
    void EnleverJour(int32_t AMois, uint32_t AJour);

    friend bool operator==(const TypeTableauFixeDeDomaineJour&, const TypeTableauFixeDeDomaineJour&) = default;
};
static_assert(sizeof(TypeDomaineJours) == 4);
TLX_RECORD(TypeTableauFixeDeDomaineJour, FValeurs)
