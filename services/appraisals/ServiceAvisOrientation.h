#pragma once
// The list of opinions a class council gives on orientation wishes.

#include "declarations/assessment/ServicesEvaluation.h"
#include "services/ServiceBrivel.h"

class TServiceAvisOrientation : public TServiceBrivel, public virtual IServiceAvisOrientation {
    TLX_CLASS(TServiceAvisOrientation, TServiceBrivel)
    TLX_INTERFACES(IServiceAvisOrientation)
public:
    // The row; TypeAvisOrientation at global scope is the enumeration of opinions.
    using TypeLigne = TableBrv_AvisOrientation::TypeAvisOrientation;

    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TableBrv_AvisOrientation::TypeAvisOrientation& AAvisOrientation,
                        uint32_t& ANumeroCree) override;
    void Creer(const String& ALibelle, uint32_t& ANumeroCree) override;
    void ModifierLibelle(uint32_t ANumeroAvisOrientation, const String& ALibelle) override;
    void Supprimer(uint32_t ANumeroAvisOrientation) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauAvisOrientation,
                                       TypeOptionOperationTableau AOption) override;
};
