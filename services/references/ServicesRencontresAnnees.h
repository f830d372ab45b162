#pragma once
// Two plain record services: the unavailabilities of an element of a parents' meeting session
// (a fixed block of bit sets) and the list of previous school years. Neither opens a
// transaction of its own: the call's transaction holds their single write.

#include "declarations/references/ServicesReferences.h"
#include "declarations/studentlife/ServiceRencontre.h"
#include "services/ServiceBrivel.h"

class TServiceDisponibiliteRencontre : public TServiceBrivel, public virtual IServiceDisponibiliteRencontre {
    TLX_CLASS(TServiceDisponibiliteRencontre, TServiceBrivel)
    TLX_INTERFACES(IServiceDisponibiliteRencontre)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    // AIndisponibilites holds at most the stored block's 45 sets (more: EArgumentInvalide);
    // fewer are completed with empty sets.
    void Creer(uint32_t ANumeroSessionRencontre, TypeGenreRencontre AGenreRencontre, uint32_t ANumeroRencontre,
               const TypeDynArrayIndisponibiliteRencontre& AIndisponibilites, uint32_t& ANumeroCree) override;
    // Session, element and kind stay as they were.
    void ModifierIndisponibilite(uint32_t ANumeroDisponibiliteRencontre,
                                 const TypeDynArrayIndisponibiliteRencontre& AIndisponibilites) override;
    void Supprimer(uint32_t ANumeroDisponibiliteRencontre) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauDisponibilitesRencontre,
                                       TypeOptionOperationTableau AOption) override;
};

class TServiceAnneePrecedente : public TServiceBrivel, public virtual IServiceAnneePrecedente {
    TLX_CLASS(TServiceAnneePrecedente, TServiceBrivel)
    TLX_INTERFACES(IServiceAnneePrecedente)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    // The table's unique label refuses a label already there.
    void CreerSurModele(TypeAnneePrecedente& AAnneePrecedente, uint32_t& ANumeroCree) override;
    void Supprimer(uint32_t ANumeroAnneePrecedente) override;
};
