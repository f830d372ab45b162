#pragma once
// A duration; with the import options asking for durations in sequences (text format), the cell
// is a real number of sequences ("1,5"), kept within the field's bounds and rounded to whole
// places of the grid. Otherwise the standard duration field.

#include "exchange/framework/ChampsStandards.h"

class TBaseXiBrv;

namespace champ_duree_tlx_messages {
inline constexpr const char16_t* RS_DureeSequenceInvalide =
    u"La durée exprimée en séquence \"%s\" n'est pas un nombre réel valide.";
} // namespace champ_duree_tlx_messages

class TChampImportDureeTlx : public TChampImportDuree {
    TLX_CLASS(TChampImportDureeTlx, TChampImportDuree)
public:
    // The grid of the base gives the sequence and place lengths.
    TChampImportDureeTlx(const String& ANom, bool AObligatoire, TBaseXiBrv* ABase)
        : TChampImportDuree(ANom, AObligatoire), FBase(ABase) {}
    void SetFrom(const String& AVal, TOptionsFormatImportExport* AFormat, bool AAutoCorrection) override;

private:
    TBaseXiBrv* FBase;
};
