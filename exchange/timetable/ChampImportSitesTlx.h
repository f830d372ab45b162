#pragma once
// A list of sites, each with an optional room: "Nord (B12)" is room B12 on site Nord.

#include "exchange/framework/ChampsListes.h"

struct typeSiteDeSalle {
    String FSite;
    String FSalle;
};

class TChampImportSitesTlx : public TChampImportListe {
    TLX_CLASS(TChampImportSitesTlx, TChampImportListe)
public:
    static constexpr int32_t NombreMaximalValeurs = 255;

    TChampImportSitesTlx(const String& ANom, bool AObligatoire) : TChampImportListe(ANom, AObligatoire) {}
    void InitialiserValeur() override;
    void SetFrom(const String& AVal, TOptionsFormatImportExport* AFormat, bool AAutoCorrection) override;
    static typeSiteDeSalle Decomposer(const String& AValeur);
    // Empty out of range.
    String GetSite(int32_t APosition) const;
    String GetSalle(int32_t APosition) const;

    std::vector<typeSiteDeSalle> FTableau;
};
