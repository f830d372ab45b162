#pragma once
// The state of the base with respect to the administration's data ("PGEP").

#include "data/settings/ParametresBrv.h"

class TParametresGEP : public TParametresBrv {
    TLX_CLASS(TParametresGEP, TParametresBrv)
public:
    enum : uint32_t { opConformiteMEFSDepuisGEP = 0, opNumeroServiceGEPAGenerer = 1, opBaseCreeeAPartirDePROECO = 2 };
    static constexpr const char16_t* cEtiquette = u"PGEP";

    String Etiquette() const override { return cEtiquette; }
    bool MemesValeurs(const TParametresBrv& AAutre) const override;
    void InitialiserValeurs() override;
    void AppliquerModification(uint32_t AOperation, TDictionnaireParametres& AParametres) override;

    // The training programmes follow the administration's data.
    bool ConformiteMEFSDepuisGEP() const { return FConformiteMEFSDepuisGEP; }
    // The next service number to generate for the administration.
    uint32_t NumeroServiceGEPAGenerer() const { return FNumeroServiceGEPAGenerer; }
    bool BaseCreeeAPartirDePROECO() const { return FBaseCreeeAPartirDePROECO; }
    void SetConformiteMEFSDepuisGEP(bool AValeur) {
        ModifierBooleen(opConformiteMEFSDepuisGEP, FConformiteMEFSDepuisGEP, AValeur);
    }
    void SetNumeroServiceGEPAGenerer(uint32_t AValeur) {
        ModifierCardinal(opNumeroServiceGEPAGenerer, FNumeroServiceGEPAGenerer, AValeur);
    }
    void SetBaseCreeeAPartirDePROECO(bool AValeur) {
        ModifierBooleen(opBaseCreeeAPartirDePROECO, FBaseCreeeAPartirDePROECO, AValeur);
    }

private:
    bool FConformiteMEFSDepuisGEP = false;
    uint32_t FNumeroServiceGEPAGenerer = 0;
    bool FBaseCreeeAPartirDePROECO = false;
};
