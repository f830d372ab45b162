#pragma once
// Random values of the kinds the data model uses: a cardinal outside excluded values, a set of
// small cardinals, a date between two dates, an e-mail address, a set of weeks, an order number.
// Class methods only, drawn from the ordinary generator (RandomMot.h): nothing here is a secret.

#include "foundation/calendar/Domaine.h"
#include "foundation/rtl/DateTime.h"
#include "foundation/rtl/Set.h"
#include "foundation/rtl/String.h"

#include <cstdint>
#include <span>

using TypeEnsembleCardinal255 = TSet<uint8_t, 0, 255>;

class TRandomObjet {
public:
    TRandomObjet() = delete;

    // In 1 to ARange, not among AExclus (the caller leaves at least one value free).
    static uint32_t GetCardinal(uint32_t ARange, std::span<const uint32_t> AExclus = {});
    // min(ARange, ACount) draws in 1 to ARange, those up to 255 kept (repeats collapse).
    static TypeEnsembleCardinal255 GetEnsembleCardinal(uint32_t ARange, uint32_t ACount);
    static TypeEnsembleCardinal255 GetEnsembleCardinal(uint32_t AN) { return GetEnsembleCardinal(AN, AN); }
    // A day between the two dates (in either order), at midnight. ANombreAppels (at least 1)
    // above 1 narrows the spans towards the earlier date.
    static TDateTime GetDate(TDateTime ADateAvant, TDateTime ADateApres, int32_t ANombreAppels);
    // Two words joined by "@", then a dot and a top-level domain label.
    static String GetEmail(int32_t ALongueurMax);
    // At most ANombreElements weeks of 1 to 52 (a negative count is taken as unsigned).
    static TypeDomaineHebdomadaire GetListeSemaines(int32_t ANombreElements);
    // In 1 to 2147483646.
    static int32_t GetOrdre();

    // The endings GetEmail draws from: 243 country codes, then 21 other labels, each with its dot.
    static std::span<const char16_t* const> TerminaisonsEmail();
};
