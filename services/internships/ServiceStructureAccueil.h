#pragma once
// The host structures that receive excluded pupils, to which sanctions refer; deleting one
// leaves its sanctions without a host structure.

#include "declarations/internships/ServicesStagesEleves.h"
#include "services/ServiceBrivel.h"

class TServiceStructureAccueil : public TServiceBrivel, public virtual IServiceStructureAccueil {
    TLX_CLASS(TServiceStructureAccueil, TServiceBrivel)
    TLX_INTERFACES(IServiceStructureAccueil)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeStructureAccueil& AStructureAccueil, uint32_t& ANumeroCree) override;
    void Creer(const String& ANom, uint32_t& ANumeroCree) override;
    void ModiferSurModele(uint32_t ANumeroStructureAccueil, TypeStructureAccueil& AStructureAccueil) override;
    void ModiferNom(uint32_t ANumeroStructureAccueil, const String& ANom) override;
    void ModiferCoordonnees(uint32_t ANumeroStructureAccueil, uint32_t ANumeroCoordonnes) override;
    void Supprimer(uint32_t ANumeroStructureAccueil) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauStructureAccueil,
                                       TypeOptionOperationTableau AOption) override;
};
