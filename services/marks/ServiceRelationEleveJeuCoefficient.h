#pragma once
// The coefficient set a pupil follows in a grading period: at most one per period when the
// links are set through ModifierJeuCoefficientEleve, which creates, changes or removes it.

#include "declarations/assessment/ServicesCoefficients.h"
#include "services/ServiceBrivel.h"

class TServiceRelationEleveJeuCoefficient : public TServiceBrivel,
                                            public virtual IServiceRelationEleveJeuCoefficient {
    TLX_CLASS(TServiceRelationEleveJeuCoefficient, TServiceBrivel)
    TLX_INTERFACES(IServiceRelationEleveJeuCoefficient)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void Creer(uint32_t ANumeroEleve, uint32_t ANumeroJeuCoefficient, uint32_t ANumeroPeriodeNotation,
               uint32_t& ANumeroCree) override;
    // Keeps the stored ident.
    void Modifier(uint32_t ANumeroRelationEleveJeuCoefficient,
                  TypeRelationEleveJeuCoefficient& ARelationEleveJeuCoefficient) override;
    // No set removes the pupil's link for the period (and is refused when there is none).
    void ModifierJeuCoefficientEleve(uint32_t ANumeroEleve, uint32_t ANumeroJeuCoefficient,
                                     uint32_t ANumeroPeriodeNotation) override;
    ComPtr<IResultat> ModifierJeuCoefficientTableauEleves(std::span<const uint32_t> ATableauEleves,
                                                          uint32_t ANumeroJeuCoefficient,
                                                          uint32_t ANumeroPeriodeNotation,
                                                          TypeOptionOperationTableau AOption) override;
    // Between the single set of the pupil's last class for the period and none; a class with
    // several sets, or none to give, changes nothing.
    void SwitcherJeuCoefficientEleve(uint32_t ANumeroEleve, uint32_t ANumeroPeriodeNotation) override;
    void Supprimer(uint32_t ANumeroRelationEleveJeuCoefficient) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauRelationsEleveJeuCoefficient,
                                       TypeOptionOperationTableau AOption) override;
};
