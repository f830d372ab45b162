#pragma once
// The ready-made appraisal texts teachers pick from, grouped in families, of one teacher or
// shared by all (teacher 0).

#include "declarations/assessment/ServicesAppreciations.h"
#include "services/ServiceBrivel.h"

class TServiceAppreciationGenerique : public TServiceBrivel, public virtual IServiceAppreciationGenerique {
    TLX_CLASS(TServiceAppreciationGenerique, TServiceBrivel)
    TLX_INTERFACES(IServiceAppreciationGenerique)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeAppreciationGenerique& AAppreciationGenerique, uint32_t& ANumeroCree) override;
    void Creer(uint32_t ANumeroFamilleGenerique, const String& ALibelle, uint32_t ANumeroProfesseur,
               uint32_t& ANumeroCree) override;
    void ModifierLibelle(uint32_t ANumeroAppreciationGenerique, const String& ALibelle) override;
    // No text is predefined: AForcerSiParDefaut changes nothing.
    void Supprimer(uint32_t ANumeroAppreciationGenerique, bool AForcerSiParDefaut) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauAppreciationGeneriques,
                                       TypeOptionOperationTableau AOption) override;
};
