#pragma once
// The label of the teacher function of a number, empty for 0 or a number the table does not hold.

#include "exchange/framework/ChampsStandards.h"

#include <cstdint>

class TChampExportFonctionTlx : public TChampExportString {
    TLX_CLASS(TChampExportFonctionTlx, TChampExportString)
public:
    using TChampExportString::TChampExportString;
    void SetValeur(uint32_t ANumero);
};
