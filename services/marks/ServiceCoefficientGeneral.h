#pragma once
// The coefficient of a subject in a class, a coefficient set or a simulation for a grading
// period. The six official periods share the coefficients stored on the first trimester.

#include "declarations/assessment/ServicesCoefficients.h"
#include "services/ServiceBrivel.h"

class TServiceCoefficientGeneral : public TServiceBrivel, public virtual IServiceCoefficientGeneral {
    TLX_CLASS(TServiceCoefficientGeneral, TServiceBrivel)
    TLX_INTERFACES(IServiceCoefficientGeneral)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    // An official period is stored as the first trimester.
    void Creer(uint32_t ANumeroMatiere, uint32_t ANumeroSimulation, uint32_t ANumeroJeuCoefficient,
               uint32_t ANumeroClasse, uint16_t ACoefficient, uint32_t ANumeroPeriodeNotation,
               uint32_t& ANumeroCree) override;
    // Keeps the stored ident.
    void Modifier(uint32_t ANumeroCoefficientGeneral, TypeCoefficientGeneral& ACoefficientGeneral) override;
    void ModifierValeurCoefficient(uint32_t ANumeroCoefficientGeneral, uint16_t ACoefficient) override;
    void Supprimer(uint32_t ANumeroCoefficientGeneral) override;
};
