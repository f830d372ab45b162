#pragma once
// The saved layouts of the orientation statistics grid. The predefined layouts are not deleted.

#include "declarations/orientation/ServicesOrientation.h"
#include "services/ServiceBrivel.h"

class TServiceModeleOrientation : public TServiceBrivel, public virtual IServiceModeleOrientation {
    TLX_CLASS(TServiceModeleOrientation, TServiceBrivel)
    TLX_INTERFACES(IServiceModeleOrientation)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeModeleOrientation& AModeleOrientation, uint32_t& ANumeroCree) override;
    void Creer(const String& ALibelle, uint32_t& ANumeroCree) override;
    void Modifier(uint32_t ANumeroModeleOrientation, TypeModeleOrientation& AModeleOrientation) override;
    void Supprimer(uint32_t ANumeroModeleOrientation) override;
};
