#pragma once
// A position of the grid read by the planning import: a day, a place and a sequence, and the
// lunch-break marks of that position.

#include "exchange/framework/ChampsListes.h"
#include "foundation/rtl/Set.h"

#include <cstdint>

class TBaseXiBrv;

enum TypeGrilleDemiPension : uint8_t { GDP_DemiPension, GDP_DebutDemiPension, GDP_FinDemiPension };
TLX_ENUM(TypeGrilleDemiPension, GDP_DemiPension, GDP_DebutDemiPension, GDP_FinDemiPension)
using TypesGrilleDemiPension = TSet<TypeGrilleDemiPension>;

class TChampImportGrilleTlx : public TChampImportListe {
    TLX_CLASS(TChampImportGrilleTlx, TChampImportListe)
public:
    // The day names are those of the base's grid.
    TChampImportGrilleTlx(const String& ANom, bool AObligatoire, TBaseXiBrv* ABase)
        : TChampImportListe(ANom, AObligatoire), FBase(ABase) {}
    // Empty without a base.
    String GetNomJourCourt() const;
    String GetNomJourLong() const;
    bool GetDemiPension() const { return FDemiPension.Contains(GDP_DemiPension); }
    bool GetDebutDemiPension() const { return FDemiPension.Contains(GDP_DebutDemiPension); }
    bool GetFinDemiPension() const { return FDemiPension.Contains(GDP_FinDemiPension); }

    uint32_t FNumeroJour = 0;
    uint32_t FNumeroPlace = 0;
    uint32_t FNumeroSequence = 0;
    TypesGrilleDemiPension FDemiPension;

private:
    TBaseXiBrv* FBase;
};
