#pragma once
// The historical classes: the name and level of a class that no longer exists, kept while past
// years' history designates it. Made and deleted inside the class service's own changes; the
// history entries are the caller's business.

#include "declarations/classes/ServicesClasses.h"
#include "services/ServiceBrivel.h"

class TServiceClasseHistorique : public TServiceBrivel, public virtual IServiceClasseHistorique {
    TLX_CLASS(TServiceClasseHistorique, TServiceBrivel)
    TLX_INTERFACES(IServiceClasseHistorique)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void Creer(const String& ANom, uint32_t ANumeroNiveau, uint32_t& ANumeroCree) override;
    void Supprimer(uint32_t ANumeroClasseHistorique) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauClassesHistoriques,
                                       TypeOptionOperationTableau AOption) override;
};
