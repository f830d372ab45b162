#pragma once
// A working day of the grid, by its long name, giving the first place of that day: the k-th
// working day (from 0) starts at k places-per-day; "Non placé" stands for no place.

#include "exchange/framework/ChampsStandards.h"

#include <cstdint>
#include <vector>

class TBaseXiBrv;

namespace champ_jours_ouvres_messages {
inline constexpr const char16_t* RS_NonPlace = u"Non placé";
} // namespace champ_jours_ouvres_messages

class TChampImportJourOuvresTlx : public TChampImportEnumere {
    TLX_CLASS(TChampImportJourOuvresTlx, TChampImportEnumere)
public:
    // The place number that means not placed.
    static constexpr uint32_t PlaceNonPlacee = 0xFFFFFFFFu;

    // The values of the base's grid (only "Non placé" without a base).
    TChampImportJourOuvresTlx(const String& ANom, bool AObligatoire, TBaseXiBrv* ABase);
    void InitialiserValeur() override;
    void SetFrom(const String& AVal, TOptionsFormatImportExport* AFormat, bool AAutoCorrection) override;

    uint32_t FPlacesDebutJour = PlaceNonPlacee;

private:
    std::vector<uint32_t> FPlaces; // beside FListeValeurs
};
