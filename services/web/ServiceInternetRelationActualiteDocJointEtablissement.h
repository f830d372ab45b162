#pragma once
// The establishment documents attached to a news item (a document may be attached
// to the same item more than once).

#include "declarations/lessonbook/ServicesInternet.h"
#include "services/ServiceBrivel.h"

class TServiceInternetRelationActualiteDocJointEtablissement
    : public TServiceBrivel, public virtual IServiceInternetRelationActualiteDocJointEtablissement {
    TLX_CLASS(TServiceInternetRelationActualiteDocJointEtablissement, TServiceBrivel)
    TLX_INTERFACES(IServiceInternetRelationActualiteDocJointEtablissement)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeInternetRelationActualiteDocJointEtablissement& AInternetRelation,
                        uint32_t& ANumeroCree) override;
    void Creer(uint32_t ANumeroDocJointEtablissement, uint32_t ANumeroInternetActualite,
               uint32_t& ANumeroCree) override;
    // The link's Ident stays the stored one whatever the record sent carries.
    void Modifier(uint32_t ANumeroInternetRelationActualiteDocJointEtablissement,
                  TypeInternetRelationActualiteDocJointEtablissement& AInternetRelation) override;
    void Supprimer(uint32_t ANumeroInternetRelationActualiteDocJointEtablissement) override;
    ComPtr<IResultat> SupprimerTableau(
        std::span<const uint32_t> ATableauInternetRelation,
        TypeOptionOperationTableau AOption) override;
};
