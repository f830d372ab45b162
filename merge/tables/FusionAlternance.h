#pragma once
// Week alternations: a predefined one meets the destination's of the same origin, else the one
// of its code; any other meets the one of its code. A merge counts no more weeks than the
// destination year has, and takes none when the source goes into one period of a
// destination's division (its courses take the destination's alternations). A conversion
// writes the source's weekly and fortnightly patterns over the destination's.

#include "merge/FusionBases.h"
#include "tables/timetable/TableBrv_Alternance.h"

class TFusionAlternance : public TFusionTable<TypeAlternance, TXiAlternance> {
public:
    explicit TFusionAlternance(TypeModesFusion AModes) : TFusionTable(AModes) {}

    void FusionnerArticleType(uint32_t ANumeroSrc, const TypeAlternance& AArticle,
                              ComPtr<IErreur>& AErreur) override;

    // The weekly and fortnightly patterns, which a conversion carries.
    static bool EstRythmePredefini(TypeOrigineCreationAlternance AOrigine);
};
