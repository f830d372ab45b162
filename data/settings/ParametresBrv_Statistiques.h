#pragma once
// Two options of the statistics of gaps ("STAT"): whether a gap next to the lunch break
// counts, for teachers and for classes.

#include "data/settings/ParametresBrv.h"

class TParametresStatistiques : public TParametresBrv {
    TLX_CLASS(TParametresStatistiques, TParametresBrv)
public:
    enum : uint32_t { opCompterTrousAutourDPProf = 0, opCompterTrousAutourDPClasse = 1 };
    static constexpr const char16_t* cEtiquette = u"STAT";

    String Etiquette() const override { return cEtiquette; }
    bool MemesValeurs(const TParametresBrv& AAutre) const override;
    // The country's defaults.
    void InitialiserValeurs() override;
    void AppliquerModification(uint32_t AOperation, TDictionnaireParametres& AParametres) override;

    bool CompterTrousAutourDPProf() const { return FCompterTrousAutourDPProf; }
    bool CompterTrousAutourDPClasse() const { return FCompterTrousAutourDPClasse; }
    void SetCompterTrousAutourDPProf(bool AValeur) {
        ModifierBooleen(opCompterTrousAutourDPProf, FCompterTrousAutourDPProf, AValeur);
    }
    void SetCompterTrousAutourDPClasse(bool AValeur) {
        ModifierBooleen(opCompterTrousAutourDPClasse, FCompterTrousAutourDPClasse, AValeur);
    }

private:
    bool FCompterTrousAutourDPProf = false;
    bool FCompterTrousAutourDPClasse = false;
};
