#pragma once
// The insurance companies that cover companies and pupils, one per name. Deleting one leaves its
// companies and pupils without insurance company, through their own services; a head office that
// still names it keeps it, so the table refuses the deletion and nothing changes.

#include "declarations/lessonbook/ServicesCahierDeTexte.h"
#include "services/ServiceBrivel.h"

class TServiceCompagnieAssurance : public TServiceBrivel, public virtual IServiceCompagnieAssurance {
    TLX_CLASS(TServiceCompagnieAssurance, TServiceBrivel)
    TLX_INTERFACES(IServiceCompagnieAssurance)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeCompagnieAssurance& ACompagnieAssurance, uint32_t& ANumeroCree) override;
    void Creer(const String& ANom, uint32_t& ANumeroCree) override;
    void ModifierNom(uint32_t ANumeroCompagnieAssurance, const String& ANom) override;
    void Supprimer(uint32_t ANumeroCompagnieAssurance) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauCompagnie,
                                       TypeOptionOperationTableau AOption) override;
};
