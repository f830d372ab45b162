#pragma once
// The media that communications and absence follow-ups name. The predefined media can be neither
// changed nor deleted; deleting a user's medium first takes it off every communication and
// follow-up, each through its owner.

#include "declarations/messaging/ServicesCourriers.h"
#include "services/ServiceBrivel.h"

class TServiceMedia : public TServiceBrivel, public virtual IServiceMedia {
    TLX_CLASS(TServiceMedia, TServiceBrivel)
    TLX_INTERFACES(IServiceMedia)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void Creer(const String& ACode, const String& ALibelle, bool AEnvoi, uint32_t& ANumeroCree) override;
    void ModifierLibelle(uint32_t ANumeroMedia, const String& ALibelle) override;
    void ModifierCode(uint32_t ANumeroMedia, const String& ACode) override;
    void Supprimer(uint32_t ANumeroMedia) override;
};
