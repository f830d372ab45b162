#pragma once
// The sites of the school and their settings (activation kind, the three breaks, the maximum
// numbers of site changes), and the directed journeys between two sites. A site's deletion
// takes its courses' site away, moves its rooms to the principal site and removes every journey
// from or to it, in one transaction; the principal site is never deleted.

#include "declarations/calendar/ServiceTrajetSite.h"
#include "declarations/calendar/ServicesCalendrier.h"
#include "services/ServiceBrivel.h"

class TServiceSite : public TServiceBrivel, public virtual IServiceSite {
    TLX_CLASS(TServiceSite, TServiceBrivel)
    TLX_INTERFACES(IServiceSite)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeSite& ASite, uint32_t& ANumeroCree) override;
    void Creer(const String& ANom, TColor ACouleur, uint32_t& ANumeroCree) override;
    void ModifierNom(uint32_t ANumeroSite, const String& ANom) override;
    void ModifierCouleur(uint32_t ANumeroSite, TColor ACouleur) override;
    ComPtr<IResultat> ModifierCouleurTableau(std::span<const uint32_t> ATableauSites, TColor ACouleur,
                                             TypeOptionOperationTableau AOption) override;
    void ModifierGenreActivation(TypeGenreActivation AGenreActivation) override;
    void ModifierActivationPause(uint32_t ANumeroPause, bool AActivation) override;
    void ModifierPositionPause(uint32_t ANumeroPause, uint32_t APosition) override;
    void ModifierMaxChangementsProfs(uint32_t AMaxChangement) override;
    void ModifierMaxChangementsEleves(uint32_t AMaxChangement) override;
    void Supprimer(uint32_t ANumeroSite) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauSites, TypeOptionOperationTableau AOption) override;

private:
    void Ecrire(uint32_t ANumeroSite, const std::function<void(TypeSite&)>& AModification);
    TParametresSite* Parametres() const;
};

class TServiceTrajetSite : public TServiceBrivel, public virtual IServiceTrajetSite {
    TLX_CLASS(TServiceTrajetSite, TServiceBrivel)
    TLX_INTERFACES(IServiceTrajetSite)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeTrajetSite& ATrajetSite, uint32_t& ANumeroCree) override;
    void Creer(uint32_t ANumeroSiteA, uint32_t ANumeroSiteB, const TypeDuree& ADureeTrajet, uint32_t& ANumeroCree) override;
    void ModifierDureeTrajet(uint32_t ANumeroTrajetSite, const TypeDuree& ADureeTrajet) override;
    ComPtr<IResultat> ModifierDureeTrajetTableau(std::span<const uint32_t> ATableauTrajetsSite, const TypeDuree& ADureeTrajet,
                                                 TypeOptionOperationTableau AOption) override;
    // Both ways between the site and every other, one transaction per pair.
    void CreerDuSite(uint32_t ANumeroSite) override;
    // Every ordered pair of sites, with no test for journeys already there.
    void CreerDesSitesExistants() override;
    void Supprimer(uint32_t ANumeroTrajetSite) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauTrajetsSite,
                                       TypeOptionOperationTableau AOption) override;

private:
    // Runs the creations in one transaction committed with what they made before a refusal,
    // which is raised again once committed.
    void CreerJusquAuRefus(const std::function<void()>& ACreations);
};
