#pragma once
// The course tags: named reasons (cancelled, moved, the user's own ...) put on a course for given
// weeks through the course-tag links, each with a text per resource genre. A change of a tag
// that some course carries is signalled to the timetable's watchers; deleting a tag deletes its
// links through their own service first.

#include "declarations/courses/ServicesCours.h"
#include "services/ServiceBrivel.h"

class TServiceEtiquetteCours : public TServiceBrivel, public virtual IServiceEtiquetteCours {
    TLX_CLASS(TServiceEtiquetteCours, TServiceBrivel)
    TLX_INTERFACES(IServiceEtiquetteCours)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeEtiquetteCours& AEtiquetteCours, uint32_t& ANumeroCree) override;
    void Creer(const String& ARaison, uint32_t& ANumeroCree) override;
    void ModifierSurModele(uint32_t ANumeroEtiquetteCours, TypeEtiquetteCours& AEtiquetteCours) override;
    void ModifierRaison(uint32_t ANumeroEtiquetteCours, const String& ARaison) override;
    void ModifierLibelle(uint32_t ANumeroEtiquetteCours, TypeGenreRessource AGenreRessource,
                         const String& ALibelle) override;
    void ModifierCode(uint32_t ANumeroEtiquetteCours, const String& ACode) override;
    void Supprimer(uint32_t ANumeroEtiquetteCours) override;

private:
    // Reads, changes and rewrites the tag (its table's modification check first), then signals.
    void Modifier(uint32_t ANumero, const std::function<void(TypeEtiquetteCours&)>& AChangement);
    void SignalerSiUtilisee(uint32_t ANumero);
};
