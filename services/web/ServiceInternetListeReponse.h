#pragma once
// The entries of an answer list, their ranks stored as sent (repeated ranks accepted, the other
// entries never renumbered).

#include "declarations/lessonbook/ServicesInternet.h"
#include "services/ServiceBrivel.h"

class TServiceInternetListeReponse : public TServiceBrivel, public virtual IServiceInternetListeReponse {
    TLX_CLASS(TServiceInternetListeReponse, TServiceBrivel)
    TLX_INTERFACES(IServiceInternetListeReponse)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeInternetListeReponse& AInternetListeReponse, uint32_t& ANumeroCree) override;
    void Creer(uint32_t ANumeroEnumere, uint32_t ARangAffiche, const String& ATexte, uint32_t& ANumeroCree) override;
    void ModifierInternetEnumere(uint32_t ANumeroInternetListeReponse, uint32_t ANumeroEnumere) override;
    void ModifierRangAffiche(uint32_t ANumeroInternetListeReponse, uint32_t ARangAffiche) override;
    void ModifierTexte(uint32_t ANumeroInternetListeReponse, const String& ATexte) override;
    void Supprimer(uint32_t ANumeroInternetListeReponse) override;
};
