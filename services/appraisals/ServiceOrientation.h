#pragma once
// The orientations pupils may be oriented towards. Deleting one deletes its links to levels and
// to schools and its specialities through their services, and keeps the pupils' wishes that
// named it, without an orientation.

#include "declarations/orientation/ServicesOrientation.h"
#include "services/ServiceBrivel.h"

class TServiceOrientation : public TServiceBrivel, public virtual IServiceOrientation {
    TLX_CLASS(TServiceOrientation, TServiceBrivel)
    TLX_INTERFACES(IServiceOrientation)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void Creer(const String& ALibelle, TypeCycle ACycle, uint32_t& ANumeroCree) override;
    void Modifier(uint32_t ANumeroOrientation, TypeOrientation& AOrientation) override;
    // No orientation is predefined: AForcerSiParDefaut changes nothing.
    void Supprimer(uint32_t ANumeroOrientation, bool AForcerSiParDefaut) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauAbsences,
                                       TypeOptionOperationTableau AOption) override;
};
