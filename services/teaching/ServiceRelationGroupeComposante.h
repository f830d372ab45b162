#pragma once
// The components of a timetable group, reached by the server's group and class services only,
// never by a client. The table refuses a second link of its key.

#include "declarations/classes/ServicesGroupes.h"
#include "services/ServiceBrivel.h"

// Local-only: a peer's call is refused before it reaches the service.
class TServiceRelationGroupeComposante : public TServiceBrivel, public virtual IServiceRelationGroupeComposante {
    TLX_CLASS(TServiceRelationGroupeComposante, TServiceBrivel)
    TLX_INTERFACES(IServiceRelationGroupeComposante)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    // The table refuses the reserved group and a component missing from its genre's table.
    void Creer(uint32_t ANumeroGroupe, uint32_t ANumeroComposante, TypeGenreRessource AGenreComposante,
               uint32_t& ANumeroCree) override;
    void Supprimer(uint32_t ANumeroRelationGroupeComposante) override;
    // Its summary counts no element done.
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauRelationsGroupeComposante,
                                       TypeOptionOperationTableau AOption) override;
};
