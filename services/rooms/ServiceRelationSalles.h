#pragma once
// The links that put a room or a room group inside a room group, with its priority there.
// Availabilities are kept at the level of the topmost group: a room entering a group loses its
// own, a room leaving one receives a copy of those that applied to it (the topmost group's), both
// through the availability service.

#include "declarations/calendar/ServicesCalendrier.h"
#include "services/ServiceBrivel.h"

class TServiceRelationSalles : public TServiceBrivel, public virtual IServiceRelationSalles {
    TLX_CLASS(TServiceRelationSalles, TServiceBrivel)
    TLX_INTERFACES(IServiceRelationSalles)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeRelationSalles& ARelationSalles, uint32_t& ANumeroCree) override;
    void Creer(uint32_t ANumeroGroupe, uint32_t ANumeroSalle, uint32_t APriorite, uint32_t& ANumeroCree) override;
    void ModifierPrioriteSalle(uint32_t ANumeroRelationSalles, uint32_t APriorite) override;
    ComPtr<IResultat> MiseAJourPrioriteTableau(std::span<const uint32_t> ATableauRelationSalles,
                                               TypeOptionOperationTableau AOption) override;
    ComPtr<IResultat> RaccrochementGroupeTableau(std::span<const uint32_t> ATableauRelationSalles, uint32_t ANumeroGroupe,
                                                 uint32_t APrioriteMax, TypeOptionOperationTableau AOption) override;
    void Supprimer(uint32_t ANumeroRelationSalles) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauRelationsSalles,
                                       TypeOptionOperationTableau AOption) override;

private:
    TypeRelationSalles Lire(uint32_t ANumeroRelationSalles) const;
};
