#pragma once
// The establishment documents attached to an event of the agenda (a document may be attached
// to the same event more than once).

#include "declarations/lessonbook/ServicesInternet.h"
#include "services/ServiceBrivel.h"

class TServiceInternetRelationEvenementDocJointEtablissement
    : public TServiceBrivel, public virtual IServiceInternetRelationEvenementDocJointEtablissement {
    TLX_CLASS(TServiceInternetRelationEvenementDocJointEtablissement, TServiceBrivel)
    TLX_INTERFACES(IServiceInternetRelationEvenementDocJointEtablissement)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeInternetRelationEvenementDocJointEtablissement& AInternetRelationEvenementDocJointEtablissement,
                        uint32_t& ANumeroCree) override;
    void Creer(uint32_t ANumeroDocJointEtablissement, uint32_t ANumeroInternetEvenement,
               uint32_t& ANumeroCree) override;
    // The link's Ident stays the stored one whatever the record sent carries.
    void Modifier(uint32_t ANumeroInternetRelationEvenementDocJointEtablissement,
                  TypeInternetRelationEvenementDocJointEtablissement& AInternetRelationEvenementDocJointEtablissement) override;
    void Supprimer(uint32_t ANumeroInternetRelationEvenementDocJointEtablissement) override;
    ComPtr<IResultat> SupprimerTableau(
        std::span<const uint32_t> ATableauInternetRelationEvenementDocJointEtablissement,
        TypeOptionOperationTableau AOption) override;
};
