#pragma once
// The categories of lesson contents. The predefined ones can be neither modified nor deleted; a
// deleted category leaves its contents in place without category.

#include "declarations/lessonbook/ServicesContenusCahierDeTexte.h"
#include "services/ServiceBrivel.h"

class TServiceCategorieCahierDeTexte : public TServiceBrivel, public virtual IServiceCategorieCahierDeTexte {
    TLX_CLASS(TServiceCategorieCahierDeTexte, TServiceBrivel)
    TLX_INTERFACES(IServiceCategorieCahierDeTexte)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeCategorieCahierDeTexte& ACategorieCahierDeTexte, uint32_t& ANumeroCree) override;
    void Creer(const String& ALibelle, uint32_t& ANumeroCree) override;
    void Modifier(uint32_t ANumeroCategorieCahierDeTexte, TypeCategorieCahierDeTexte& ACategorieCahierDeTexte) override;
    void ModifierLibelle(uint32_t ANumeroCategorieCahierDeTexte, const String& ALibelle) override;
    void Supprimer(uint32_t ANumeroCategorieCahierDeTexte) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauCategoriesCahierDeTexte,
                                       TypeOptionOperationTableau AOption) override;
};
