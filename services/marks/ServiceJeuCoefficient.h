#pragma once
// The named coefficient sets of a class for a grading period. A set is deleted with the pupils'
// links to it and its general coefficients, each through its own service, in one transaction.

#include "declarations/assessment/ServicesCoefficients.h"
#include "services/ServiceBrivel.h"

class TServiceJeuCoefficient : public TServiceBrivel, public virtual IServiceJeuCoefficient {
    TLX_CLASS(TServiceJeuCoefficient, TServiceBrivel)
    TLX_INTERFACES(IServiceJeuCoefficient)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void Creer(uint32_t ANumeroClasse, const String& ALibelle, uint32_t ANumeroPeriodeNotation,
               uint32_t& ANumeroCree) override;
    void ModifierLibelle(uint32_t ANumeroJeuCoefficient, const String& ALibelle) override;
    void Supprimer(uint32_t ANumeroJeuCoefficient) override;
};
