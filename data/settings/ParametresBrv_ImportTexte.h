#pragma once
// The settings of the timetable's text imports ("IMPTXT"): whether the base counts course and
// study-code weightings in sixtieths (1,5 is read as 90/60) rather than in units (default).
//
// Its stored form is not in the PARAM section, whose layout older programs read whole, but in
// a data section of its own that they pass over, written only when a setting is off its
// default (storage/parametres/NetParametresImportTexte.h).

#include "data/settings/ParametresBrv.h"

class TParametresImportTexte : public TParametresBrv {
    TLX_CLASS(TParametresImportTexte, TParametresBrv)
public:
    enum : uint32_t { opPonderationsEnSoixantiemes = 0 };
    static constexpr const char16_t* cEtiquette = u"IMPTXT";

    String Etiquette() const override { return cEtiquette; }
    bool MemesValeurs(const TParametresBrv& AAutre) const override;
    void InitialiserValeurs() override;
    void AppliquerModification(uint32_t AOperation, TDictionnaireParametres& AParametres) override;

    bool PonderationsEnSoixantiemes() const { return FPonderationsEnSoixantiemes; }
    void SetPonderationsEnSoixantiemes(bool AValeur) {
        ModifierBooleen(opPonderationsEnSoixantiemes, FPonderationsEnSoixantiemes, AValeur);
    }
    // Every setting at its default: nothing to store.
    bool ParDefaut() const { return !FPonderationsEnSoixantiemes; }

private:
    bool FPonderationsEnSoixantiemes = false;
};
