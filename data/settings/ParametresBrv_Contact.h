#pragma once
// The telephone prefix of the establishment ("CTCT").

#include "data/settings/ParametresBrv.h"

class TParametresContact : public TParametresBrv {
    TLX_CLASS(TParametresContact, TParametresBrv)
public:
    enum : uint32_t { opIndicatifTelephonique = 0 };
    static constexpr const char16_t* cEtiquette = u"CTCT";

    String Etiquette() const override { return cEtiquette; }
    bool MemesValeurs(const TParametresBrv& AAutre) const override;
    // The country's prefix.
    void InitialiserValeurs() override;
    void AppliquerModification(uint32_t AOperation, TDictionnaireParametres& AParametres) override;

    const String& IndicatifTelephonique() const { return FIndicatifTelephonique; }
    void SetIndicatifTelephonique(const String& AValeur);

private:
    String FIndicatifTelephonique;
};
