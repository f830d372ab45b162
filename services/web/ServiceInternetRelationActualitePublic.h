#pragma once
// The people and groups a news item is shown to, one link per item, kind and member, with
// whether the member has read it.

#include "declarations/lessonbook/ServicesInternet.h"
#include "services/ServiceBrivel.h"

class TServiceInternetRelationActualitePublic : public TServiceBrivel,
                                                public virtual IServiceInternetRelationActualitePublic {
    TLX_CLASS(TServiceInternetRelationActualitePublic, TServiceBrivel)
    TLX_INTERFACES(IServiceInternetRelationActualitePublic)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeInternetRelationActualitePublic& AInternetRelationActualitePublic,
                        uint32_t& ANumeroCree) override;
    void AjouterPublicAActualite(TypeGenreInternetPublic AGenrePublic, uint32_t ANumeroPublic,
                                 uint32_t ANumeroInternetActualite, uint32_t& ANumeroCree) override;
    ComPtr<IResultat> AjouterTableauPublicsAActualite(TypeGenreInternetPublic AGenrePublic,
                                                      std::span<const uint32_t> ATableauPublics,
                                                      uint32_t ANumeroInternetActualite,
                                                      TypeOptionOperationTableau AOption) override;
    void ModifierActualiteLu(uint32_t ANumeroInternetRelationActualitePublic, bool AActualiteLu) override;
    void Supprimer(uint32_t ANumeroInternetRelationActualitePublic) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauRelations,
                                       TypeOptionOperationTableau AOption) override;
};
