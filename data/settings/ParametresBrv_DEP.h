#pragma once
// The settings of the absenteeism count reported to the national DEP survey ("DEP"): the
// threshold from which an absence counts, the number of open half-days and the closing days of
// the establishment. The closing days are not reset with the other settings.

#include "data/settings/ParametresBrv.h"
#include "data/settings/Type_ArrayDemiJourOfTDateTime.h"

#include <memory>

class TParametresDEP : public TParametresBrv {
    TLX_CLASS(TParametresDEP, TParametresBrv)
public:
    enum : uint32_t { opSeuilDEP = 1, opJourFermeture = 2, opNbDemiJourneesOuvrees = 3 };
    static constexpr const char16_t* cEtiquette = u"DEP";

    TParametresDEP() : FJoursFermeture(std::make_unique<TArrayDemiJourOfTDateTime>()) {}

    String Etiquette() const override { return cEtiquette; }
    bool MemesValeurs(const TParametresBrv& AAutre) const override;

    // Two hours and no half-day; the closing days are kept.
    void InitialiserValeurs() override;
    void AppliquerModification(uint32_t AOperation, TDictionnaireParametres& AParametres) override;

    double GetSeuilDEP() const { return FSeuilDEP; } // a duration in days
    int32_t NbDemiJourneesOuvrees() const { return FNbDemiJourneesOuvrees; }
    const TArrayDemiJourOfTDateTime& JoursFermeture() const { return *FJoursFermeture; }

    void SetSeuilDEP(double AValeur);
    // Always backed up and published, even when the set does not change.
    void SetJourFermeture(TypeDemiJournee ADemiJournee, bool AAjouter, TDateTime AJour);
    void SetNbDemiJourneesOuvrees(int32_t AValeur) {
        ModifierInteger(opNbDemiJourneesOuvrees, FNbDemiJourneesOuvrees, AValeur);
    }
    // The loading setter: both sets copied, neither backed up nor published.
    void ChargerJoursFermeture(const TArrayDemiJourOfTDateTime& ASource) { FJoursFermeture->Assign(ASource); }

private:
    double FSeuilDEP = 0;
    std::unique_ptr<TArrayDemiJourOfTDateTime> FJoursFermeture;
    int32_t FNbDemiJourneesOuvrees = 0;
};
