#pragma once
// The functions of company contacts, one per name. A function is deleted at once: the table
// refuses while a tutor still holds it.

#include "declarations/lessonbook/ServicesCahierDeTexte.h"
#include "services/ServiceBrivel.h"

class TServiceFonctionEntreprise : public TServiceBrivel, public virtual IServiceFonctionEntreprise {
    TLX_CLASS(TServiceFonctionEntreprise, TServiceBrivel)
    TLX_INTERFACES(IServiceFonctionEntreprise)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void Creer(const String& ANom, uint32_t& ANumeroCree) override;
    void ModifierNom(uint32_t ANumeroFonctionEntreprise, const String& ANom) override;
    void Supprimer(uint32_t ANumeroFonctionEntreprise) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauFonctionsEntreprise,
                                       TypeOptionOperationTableau AOption) override;
};
