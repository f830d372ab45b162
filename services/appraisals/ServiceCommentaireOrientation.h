#pragma once
// The reference list of orientation comments.

#include "declarations/orientation/ServicesOrientation.h"
#include "services/ServiceBrivel.h"

class TServiceCommentaireOrientation : public TServiceBrivel, public virtual IServiceCommentaireOrientation {
    TLX_CLASS(TServiceCommentaireOrientation, TServiceBrivel)
    TLX_INTERFACES(IServiceCommentaireOrientation)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void Creer(const String& ALibelle, uint32_t& ANumeroCree) override;
    void Modifier(uint32_t ANumeroCommentaireOrientation, const String& ALibelle) override;
    void ModifierSurModele(uint32_t ANumeroCommentaireOrientation,
                           TypeCommentaireOrientation& ACommentaireOrientation) override;
    void Supprimer(uint32_t ANumeroCommentaireOrientation) override;
};
