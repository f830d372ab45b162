#pragma once
// The sectors of activity that group the specialities; deleting one clears it from its
// specialities, which remain.

#include "declarations/orientation/ServicesOrientation.h"
#include "services/ServiceBrivel.h"

class TServiceSecteurDActivite : public TServiceBrivel, public virtual IServiceSecteurDActivite {
    TLX_CLASS(TServiceSecteurDActivite, TServiceBrivel)
    TLX_INTERFACES(IServiceSecteurDActivite)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeSecteurDActivite& ASecteurDActivite, uint32_t& ANumeroCree) override;
    void Creer(const String& ALibelle, uint32_t& ANumeroCree) override;
    void Modifier(uint32_t ANumeroSecteurDActivite, TypeSecteurDActivite& ASecteurDActivite) override;
    void Supprimer(uint32_t ANumeroSecteurDActivite) override;
};
