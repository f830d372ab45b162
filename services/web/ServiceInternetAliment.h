#pragma once
// The foods of the canteen's menus, each a kind of dish set at creation; deleting one deletes its
// meal links (the meals stay with their other foods).

#include "declarations/lessonbook/ServicesInternet.h"
#include "services/ServiceBrivel.h"

class TServiceInternetAliment : public TServiceBrivel, public virtual IServiceInternetAliment {
    TLX_CLASS(TServiceInternetAliment, TServiceBrivel)
    TLX_INTERFACES(IServiceInternetAliment)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeInternetAliment& AInternetAliment, uint32_t& ANumeroCree) override;
    void Creer(const String& ANom, TypeGenrePlat APlat, uint32_t& ANumeroCree) override;
    void ModifierNom(uint32_t ANumeroInternetAliment, const String& ANom) override;
    void Supprimer(uint32_t ANumeroInternetAliment) override;
};
