#pragma once
// The course labels: short texts a course names through its label field (predefined rows for
// general, tutorial and practical classes). A label that courses still name goes once the course
// service has cleared it from them on every week; when a course refuses, the deletion is refused
// and the label kept.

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
