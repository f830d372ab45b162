#pragma once
// The label of the support nature of a number, empty for 0 or a number the table does not hold.

#include "exchange/framework/ChampsStandards.h"

#include <cstdint>

class TChampExportNatureSupportTlx : public TChampExportString {
    TLX_CLASS(TChampExportNatureSupportTlx, TChampExportString)
public:
    using TChampExportString::TChampExportString;
    void SetValeur(uint32_t ANumero);
};
