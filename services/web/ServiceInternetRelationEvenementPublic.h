#pragma once
// The people and groups an event of the agenda is shown to, one link per event, kind and member.

#include "declarations/lessonbook/ServicesInternet.h"
#include "services/ServiceBrivel.h"

class TServiceInternetRelationEvenementPublic : public TServiceBrivel,
                                                public virtual IServiceInternetRelationEvenementPublic {
    TLX_CLASS(TServiceInternetRelationEvenementPublic, TServiceBrivel)
    TLX_INTERFACES(IServiceInternetRelationEvenementPublic)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeInternetRelationEvenementPublic& AInternetRelationEvenementPublic,
                        uint32_t& ANumeroCree) override;
    void AjouterPublicAEvenement(TypeGenreInternetPublic AGenrePublic, uint32_t ANumeroPublic,
                                 uint32_t ANumeroInternetEvenement, uint32_t& ANumeroCree) override;
    ComPtr<IResultat> AjouterTableauPublicsAEvenement(TypeGenreInternetPublic AGenrePublic,
                                                      std::span<const uint32_t> ATableauPublics,
                                                      uint32_t ANumeroInternetEvenement,
                                                      TypeOptionOperationTableau AOption) override;
    void Supprimer(uint32_t ANumeroInternetRelationEvenementPublic) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauRelations,
                                       TypeOptionOperationTableau AOption) override;
};
