#pragma once
// Council sessions, each created anew in the destination and fitted to its grid and school
// year: the council places per sequence chosen to keep a council place's length as near as the
// destination's sequence allows, the default duration and the relative place converted, the
// dates brought within the year and onto working days, the label made free. In a merge only
// the sessions the user chose come (every one when the run carries no choice); a conversion
// lists in the run's TableauSessionsConseils the sessions whose places were changed.
// A session with no council places per sequence has no council place length and is left out.
// Nothing is reported, not even a failed creation.

#include "merge/FusionBases.h"
#include "tables/marks/TableBrv_SessionConseil.h"

class TCustomFusionBasesTlx;

class TFusionSessionConseil : public TFusionTable<TypeSessionConseil, TXiSessionConseil> {
public:
    explicit TFusionSessionConseil(TypeModesFusion AModes) : TFusionTable(AModes) {}

    void FusionnerArticleType(uint32_t ANumeroSrc, const TypeSessionConseil& AArticle,
                              ComPtr<IErreur>& AErreur) override;

    // The council places per sequence in a destination grid of sequences of ALongueurDest
    // minutes and APlacesGrilleDest places, for a session of AP places in sequences of
    // ALongueurSrc minutes (AP > 0); AModifie when a council place's length changes.
    static uint32_t PlacesParSequenceDest(uint32_t ALongueurSrc, uint32_t ALongueurDest,
                                          uint32_t APlacesGrilleDest, uint32_t AP, bool& AModifie);

private:
    TCustomFusionBasesTlx* FusionTlx() const;
    // The session's dates within the destination year, on its working days, with the days and
    // places they hold.
    void AjusterDates(TypeSessionConseil& ASession) const;
};
