#pragma once
// The optimisation preferences of a class or a teacher, one row per resource: created,
// rewritten whole, or either by the resource they name.

#include "declarations/courses/ServicesCours.h"
#include "services/ServiceBrivel.h"

class TServicePrefsOptim : public TServiceBrivel, public virtual IServicePrefsOptim {
    TLX_CLASS(TServicePrefsOptim, TServiceBrivel)
    TLX_INTERFACES(IServicePrefsOptim)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void Creer(TypePrefsOptim& APrefsOptim, uint32_t& ANumeroCree) override;
    void Modifier(uint32_t ANumeroPrefsOptim, TypePrefsOptim& APrefsOptim) override;
    void CreerOuModifier(TypePrefsOptim& APrefsOptim) override;
    void Supprimer(uint32_t ANumeroPrefsOptim) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauArticles,
                                       TypeOptionOperationTableau AOption) override;
};
