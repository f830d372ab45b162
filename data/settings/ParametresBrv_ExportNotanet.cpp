#include "data/settings/ParametresBrv_ExportNotanet.h"

#include "foundation/serialisation/CustomParametre.h"
#include "foundation/serialisation/DictionnaireParametres.h"

TLX_CLASS_IMPL(TParametresExportNotanet)

bool TParametresExportNotanet::MemesValeurs(const TParametresBrv& AAutre) const {
    const auto* autre = dynamic_cast<const TParametresExportNotanet*>(&AAutre);
    return autre && autre->FOptionExportMMNonCalculees == FOptionExportMMNonCalculees &&
           autre->FOptionExportMMFacultative == FOptionExportMMFacultative;
}

void TParametresExportNotanet::InitialiserValeurs() {
    FOptionExportMMNonCalculees = PasDExport;
    FOptionExportMMFacultative = false;
}

void TParametresExportNotanet::AppliquerModification(uint32_t AOperation, TDictionnaireParametres& P) {
    if (AOperation == opOptionExportMMNonCalculees) {
        if (const uint32_t v = P.GetCardinal(u""); v <= ExportSouple)
            SetOptionExportMMNonCalculees(TypeOptionExportMMNonCalculees(v));
    } else if (AOperation == opOptionExportMMFacultative) {
        SetOptionExportMMFacultative(P.GetBoolean(u""));
    }
}

void TParametresExportNotanet::SetOptionExportMMNonCalculees(TypeOptionExportMMNonCalculees AValeur) {
    if (Changer(FOptionExportMMNonCalculees, AValeur))
        Publier(opOptionExportMMNonCalculees, {ParametreCardinal(uint32_t(AValeur))});
}
