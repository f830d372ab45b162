#pragma once
// The answer lists news items offer; deleting one detaches its news items and deletes its
// entries (the answers given keep their choices).

#include "declarations/lessonbook/ServicesInternet.h"
#include "services/ServiceBrivel.h"

class TServiceInternetEnumere : public TServiceBrivel, public virtual IServiceInternetEnumere {
    TLX_CLASS(TServiceInternetEnumere, TServiceBrivel)
    TLX_INTERFACES(IServiceInternetEnumere)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeInternetEnumere& AInternetEnumere, uint32_t& ANumeroCree) override;
    void Creer(const String& ANom, bool AChoixMultiple, uint32_t& ANumeroCree) override;
    void ModifierNom(uint32_t ANumeroInternetEnumere, const String& ANom) override;
    void ModifierChoixMultiple(uint32_t ANumeroInternetEnumere, bool AChoixMultiple) override;
    void Supprimer(uint32_t ANumeroInternetEnumere) override;
};
