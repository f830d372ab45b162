#pragma once
// A level, one of the labels of the base's level table in the table's order; the empty text is
// accepted exactly when the field is not mandatory.

#include "exchange/framework/ChampsStandards.h"

class TBaseXiBrv;

class TChampImportNiveauTlx : public TChampImportEnumere {
    TLX_CLASS(TChampImportNiveauTlx, TChampImportEnumere)
public:
    TChampImportNiveauTlx(const String& ANom, bool AObligatoire, TBaseXiBrv* ABase);
    // An empty text the field accepts is no level, not a wrong one.
    void SetFrom(const String& AVal, TOptionsFormatImportExport* AFormat, bool AAutoCorrection) override;
};
