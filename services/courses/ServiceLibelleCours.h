#pragma once
// The course labels: short texts a course names through its label field (predefined rows for
// general, tutorial and practical classes). A label that courses still name can only go once
// the course service clears it from them; that service is not in this server yet, so such a
// deletion answers "L'opération … n'est pas disponible sur ce serveur" and keeps the label.

#include "declarations/courses/ServicesCours.h"
#include "services/ServiceBrivel.h"

class TServiceLibelleCours : public TServiceBrivel, public virtual IServiceLibelleCours {
    TLX_CLASS(TServiceLibelleCours, TServiceBrivel)
    TLX_INTERFACES(IServiceLibelleCours)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeLibelleCours& ALibelleCours, uint32_t& ANumeroCree) override;
    void Creer(const String& ALibelle, uint32_t& ANumeroCree) override;
    void ModifierLibelle(uint32_t ANumeroLibelleCours, const String& ALibelle) override;
    void Supprimer(uint32_t ANumeroLibelleCours) override;
};
