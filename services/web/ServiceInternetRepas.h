#pragma once
// The canteen's meals, one per date value; deleting one deletes its food links (the foods stay).

#include "declarations/lessonbook/ServicesInternet.h"
#include "services/ServiceBrivel.h"

class TServiceInternetRepas : public TServiceBrivel, public virtual IServiceInternetRepas {
    TLX_CLASS(TServiceInternetRepas, TServiceBrivel)
    TLX_INTERFACES(IServiceInternetRepas)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeInternetRepas& AInternetRepas, uint32_t& ANumeroCree) override;
    void Creer(const TDateTime& ADate, const String& ANom, bool APublie, uint32_t& ANumeroCree) override;
    void ModifierDate(uint32_t ANumeroInternetRepas, const TDateTime& ADate) override;
    void ModifierNom(uint32_t ANumeroInternetRepas, const String& ANom) override;
    void ModifierPublie(uint32_t ANumeroInternetRepas, bool APublie) override;
    void Supprimer(uint32_t ANumeroInternetRepas) override;
};
