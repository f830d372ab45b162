#pragma once
// A discipline as "code label": the code (at most 8 characters) before the first blank, the
// label (at most 15) after it.

#include "exchange/framework/ChampsListes.h"

class TChampImportDisciplineTlx : public TChampImportMulti {
    TLX_CLASS(TChampImportDisciplineTlx, TChampImportMulti)
public:
    TChampImportDisciplineTlx(const String& ANom, bool AObligatoire);
    void InitialiserValeur() override;
    void SetFrom(const String& AVal, TOptionsFormatImportExport* AFormat, bool AAutoCorrection) override;

    String FCode;
    String FLib;
};
