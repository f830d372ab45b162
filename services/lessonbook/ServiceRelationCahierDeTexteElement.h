#pragma once
// The links that place lesson contents and homework items into lesson-book entries, each ranked
// among the entry's elements of its genre; a link made from a progression remembers the folder
// element it came from.

#include "declarations/lessonbook/ServicesContenusCahierDeTexte.h"
#include "services/ServiceBrivel.h"

class TServiceRelationCahierDeTexteElement : public TServiceBrivel,
                                             public virtual IServiceRelationCahierDeTexteElement {
    TLX_CLASS(TServiceRelationCahierDeTexteElement, TServiceBrivel)
    TLX_INTERFACES(IServiceRelationCahierDeTexteElement)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeRelationCahierDeTexteElement& ARelationCahierDeTexteElement,
                        uint32_t& ANumeroCree) override;
    void Creer(uint32_t ANumeroCahierDeTexte, TypeGenreElementCDT AGenreElementCDT, uint32_t ANumeroElementCDT,
               uint32_t& ANumeroCree) override;
    void CreerDeProgression(uint32_t ANumeroCahierDeTexte, TypeGenreElementCDT AGenreElementCDT,
                            uint32_t ANumeroElementCDT, uint32_t ANumeroRelationDossierProgressionElement,
                            uint32_t& ANumeroCree) override;
    void ModifierOrdre(uint32_t ANumeroRelationCahierDeTexteElement, int32_t AOrdre) override;
    void ModifierRelationDossierProgressionElement(uint32_t ANumeroRelationCahierDeTexteElement,
                                                   uint32_t ANumeroRelationDossierProgressionElement) override;
    void Supprimer(uint32_t ANumeroRelationCahierDeTexteElement) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauRelationsCahierDeTexteElement,
                                       TypeOptionOperationTableau AOption) override;

private:
    uint32_t CreerLien(uint32_t ACahier, TypeGenreElementCDT AGenre, uint32_t AElement, const int32_t* AOrdre,
                       uint32_t ARelationDossier);
};
