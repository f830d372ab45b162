#pragma once
// The options of the export of brevet results to Notanet ("EXP").

#include "data/settings/ParametresBrv.h"

enum TypeOptionExportMMNonCalculees : uint8_t { PasDExport, ExportObligatoire, ExportSouple };
TLX_ENUM(TypeOptionExportMMNonCalculees, PasDExport, ExportObligatoire, ExportSouple)

class TParametresExportNotanet : public TParametresBrv {
    TLX_CLASS(TParametresExportNotanet, TParametresBrv)
public:
    enum : uint32_t { opOptionExportMMNonCalculees = 0, opOptionExportMMFacultative = 1 };
    static constexpr const char16_t* cEtiquette = u"EXP";

    String Etiquette() const override { return cEtiquette; }
    bool MemesValeurs(const TParametresBrv& AAutre) const override;
    void InitialiserValeurs() override;
    void AppliquerModification(uint32_t AOperation, TDictionnaireParametres& AParametres) override;

    TypeOptionExportMMNonCalculees OptionExportMMNonCalculees() const { return FOptionExportMMNonCalculees; }
    bool OptionExportMMFacultative() const { return FOptionExportMMFacultative; }
    void SetOptionExportMMNonCalculees(TypeOptionExportMMNonCalculees AValeur);
    void SetOptionExportMMFacultative(bool AValeur) {
        ModifierBooleen(opOptionExportMMFacultative, FOptionExportMMFacultative, AValeur);
    }

private:
    TypeOptionExportMMNonCalculees FOptionExportMMNonCalculees = PasDExport;
    bool FOptionExportMMFacultative = false;
};
