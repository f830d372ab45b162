#pragma once
// The order in which a room group (a room standing for a group of rooms) serves the teachers and
// the classes whose courses use it, renumbered when those courses change. The array form is one
// transaction: a client's call is one commit.

#include "declarations/courses/ServicesCours.h"
#include "services/ServiceBrivel.h"

class TServicePrioriteRessourceGroupeDeSalles : public TServiceBrivel,
                                                public virtual IServicePrioriteRessourceGroupeDeSalles {
    TLX_CLASS(TServicePrioriteRessourceGroupeDeSalles, TServiceBrivel)
    TLX_INTERFACES(IServicePrioriteRessourceGroupeDeSalles)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void Creer(uint32_t ANumeroGroupeDeSalles, uint32_t ANumeroRessource, TypeGenreRessource AGenreRessource,
               uint32_t APrioriteRessource, uint32_t& ANumeroCree) override;
    void ModifierPrioriteRessource(uint32_t ANumeroPrioriteRessourceGroupeDeSalles, uint32_t APriorite) override;
    void Supprimer(uint32_t ANumeroPrioriteRessourceGroupeDeSalles) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauPrioriteRessourceGroupeDeSalles,
                                       TypeOptionOperationTableau AOption) override;
    // The group's priorities follow the teachers and classes of the courses that use it: those
    // still users keep their order, those gone lose their row, newcomers follow in ascending
    // number. Nothing is written when the users are those already ranked.
    void MiseAJourDeGroupeDeSalles(uint32_t ANumeroGroupeDeSalles) override;
};

// Asks the base's priority service to renumber the group; False when that raised.
bool MettreAJourPrioritesGroupeDeSalles(IListeServicesInvocables* AListe, uint32_t AGroupeDeSalles);
