#pragma once
// A period's appraisals of a pupil or of a whole class (pupil 0), per teaching service (0 for a
// general one) and marking period (0 for none). The appraisal of rank 8 holds the trend of the
// pupil's marks: its text is read as the trend's sign.

#include "declarations/assessment/ServicesAppreciations.h"
#include "services/ServiceBrivel.h"

class TServiceAppreciation : public TServiceBrivel, public virtual IServiceAppreciation {
    TLX_CLASS(TServiceAppreciation, TServiceBrivel)
    TLX_INTERFACES(IServiceAppreciation)
public:
    // The rank whose text is the trend's sign.
    static constexpr uint32_t RangEvolution = 8;

    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeAppreciation& AAppreciation, uint32_t& ANumeroCree) override;
    void Creer(uint32_t ANumeroEleve, uint32_t ANumeroClasse, uint32_t ANumeroService, uint32_t ARangAppreciation,
               uint32_t ANumeroPeriodeNotation, const String& AIntitule, uint32_t& ANumeroCree) override;
    void Modifier(uint32_t ANumeroAppreciation, TypeAppreciation& AAppreciation) override;
    void ModifierIntitule(uint32_t ANumeroAppreciation, const String& AIntitule) override;
    void ModifierEvolution(uint32_t ANumeroAppreciation, Type_Evolution::TypeEvolution AEvolution) override;
    void Supprimer(uint32_t ANumeroAppreciation) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauAppreciations,
                                       TypeOptionOperationTableau AOption) override;
};
