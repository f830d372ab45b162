#pragma once
// The sub-items of the framework's items, ranked 1, 2, 3... within their item. Deleting a
// sub-item takes the pupils' validations of it and its evaluation links, and renumbers the
// sub-items left.

#include "declarations/assessment/ServicesCompetences.h"
#include "services/ServiceBrivel.h"

class TServiceSousItem : public TServiceBrivel, public virtual IServiceSousItem {
    TLX_CLASS(TServiceSousItem, TServiceBrivel)
    TLX_INTERFACES(IServiceSousItem)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeSousItem& ASousItem, uint32_t& ANumeroCree) override;
    void Modifier(uint32_t ANumeroSousItem, TypeSousItem& ASousItem) override;
    void ModifierLibelle(uint32_t ANumeroSousItem, const String& ALibelle) override;
    void ModifierCode(uint32_t ANumeroSousItem, const String& ACode) override;
    void EchangerOrdre(uint32_t ANumeroSousItemA, uint32_t ANumeroSousItemB) override;
    void Supprimer(uint32_t ANumeroSousItem) override;

private:
    template <class F>
    void ModifierChamp(uint32_t ANumero, F&& AChangement);
};
