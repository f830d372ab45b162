#include "exchange/exports/FluxImportExport.h"

#include "foundation/rtl/Streams.h"

TLX_CLASS_IMPL(TFluxImportExport)
TLX_CLASS_IMPL(TCollectionFluxImportExport)

TFluxImportExport::TFluxImportExport(const String& ANom, const String& ADescription, TDateTime ADate,
                                     bool APossedeFlux, TStream* AFlux)
    : TObjetInterfacable(true), FPossedeFlux(APossedeFlux), FFlux(AFlux), FNom(ANom), FDate(ADate),
      FDescription(ADescription) {}

TFluxImportExport::~TFluxImportExport() {
    if (FPossedeFlux) delete FFlux;
}

String TCollectionFluxImportExport::CleDeNom(StringView ANom) {
    String cle(ANom);
    for (char16_t& c : cle)
        if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c + (u'a' - u'A'));
    return cle;
}

void TCollectionFluxImportExport::GetItem(int32_t AIndice, ComPtr<IFluxImportExport>& AFlux) {
    AFlux = AIndice >= 0 && AIndice < Count() ? FListe[static_cast<size_t>(AIndice)] : nullptr;
}

void TCollectionFluxImportExport::Chercher(const String& ANom, ComPtr<IFluxImportExport>& AFlux) {
    const auto it = FDictionnaire.find(CleDeNom(ANom));
    AFlux = it == FDictionnaire.end() ? nullptr : it->second;
}

bool TCollectionFluxImportExport::Ajouter(IFluxImportExport* AFlux) {
    if (!AFlux) return false;
    const auto [it, ajoute] = FDictionnaire.try_emplace(CleDeNom(AFlux->GetNom()), AFlux);
    if (ajoute) FListe.emplace_back(AFlux);
    return ajoute;
}

bool TCollectionFluxImportExport::Existe(const String& ANom) { return FDictionnaire.contains(CleDeNom(ANom)); }
