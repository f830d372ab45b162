#pragma once
// Named week sets that users preselect: a name is unique (the table refuses a second one),
// a set of weeks may be shared.

#include "declarations/courses/ServicesCours.h"
#include "services/ServiceBrivel.h"

class TServicePreselectionSemaine : public TServiceBrivel, public virtual IServicePreselectionSemaine {
    TLX_CLASS(TServicePreselectionSemaine, TServiceBrivel)
    TLX_INTERFACES(IServicePreselectionSemaine)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void Creer(const String& ALibelle, const TypeDomaine& ADomaine, uint32_t& ANumeroCree) override;
    void ModifierLibelle(uint32_t ANumeroPreselectionSemaine, const String& ALibelle) override;
    void ModifierDomaine(uint32_t ANumeroPreselectionSemaine, const TypeDomaine& ADomaine) override;
    void Supprimer(uint32_t ANumeroPreselectionSemaine) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauArticles,
                                       TypeOptionOperationTableau AOption) override;

private:
    void Modifier(uint32_t ANumero, const std::function<void(TypePreselectionSemaine&)>& AChangement);
};
