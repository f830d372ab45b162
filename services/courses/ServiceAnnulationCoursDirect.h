#pragma once
// The one writer of course cancellations: creates one, changes its weeks and deletes it, and
// carries each change over to what depends on it (the replacement requests of the weeks that
// stop being cancelled, the course's tags, the marks of the course's resources and the change
// notification). The array forms run in one transaction: a client's call is one commit.

#include "declarations/courses/ServicesPlacementCours.h"
#include "declarations/family/ServicesCoursDirects.h"
#include "services/courses/ServiceAccesCoursDirect.h"

class TServiceAnnulationCoursDirect : public TServiceAccesCoursDirect, public virtual IServiceAnnulationCoursDirect {
    TLX_CLASS(TServiceAnnulationCoursDirect, TServiceAccesCoursDirect)
    TLX_INTERFACES(IServiceAnnulationCoursDirect)
public:
    using TServiceAccesCoursDirect::TServiceAccesCoursDirect;
    void DeclarerProxies() override;

    void Creer(uint32_t ANumeroCours, TypeCauseAnnulationCours AGenreCauseAnnulation, uint32_t ANumeroCauseAnnulation,
               const TypeDomaine& ADomaineAnnulation, uint32_t& ANumeroCree) override;
    // The weeks less those removed, with those added; no change writes nothing.
    void ModifierDomaine(uint32_t ANumeroAnnulationCours, const TypeDomaine& ADomaineEnleve,
                         const TypeDomaine& ADomaineAjoute) override;
    ComPtr<IResultat> ModifierDomaineTableau(std::span<const uint32_t> ATableauAnnulations,
                                             const TypeDomaine& ADomaineEnleve, const TypeDomaine& ADomaineAjoute,
                                             TypeOptionOperationTableau AOption) override;
    void Supprimer(uint32_t ANumeroAnnulationCours) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauAnnulations,
                                       TypeOptionOperationTableau AOption) override;

private:
    // The replacement requests of the cancellation, those of the weeks given only when given.
    void SupprimerDemandes(uint32_t AAnnulation, const TypeDomaine* ASemaines);
    // The tag the course carries on every week of the domain, one and the same; 0 when none.
    uint32_t EtiquetteSurToutLeDomaine(uint32_t ACours, const TypeDomaine& ADomaine);
};

// The cancellation rules the server's own code builds on the direct service: add or remove
// weeks for one course and cause, the marks product's special cancellation, preventive
// cancellations, every cancellation cleared over some weeks, and absence cancellations turned
// into manual ones. Local-only.
class TServiceAnnulationCours : public TServiceBrivel, public virtual IServiceAnnulationCours {
    TLX_CLASS(TServiceAnnulationCours, TServiceBrivel)
    TLX_INTERFACES(IServiceAnnulationCours)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void AjouterPourLeCours(uint32_t ANumeroCours, TypeCauseAnnulationCours AGenreCauseAnnulation,
                            uint32_t ANumeroCauseAnnulation, const TypeDomaine& ADomaineAnnulation) override;
    void EnleverPourLeCours(uint32_t ANumeroCours, TypeCauseAnnulationCours AGenreCauseAnnulation,
                            uint32_t ANumeroCauseAnnulation, const TypeDomaine& ADomaineAnnulation) override;
    // The special cancellation holds exactly those weeks afterwards (none: deleted).
    void SetDomaineSpecialeVarenta(uint32_t ANumeroCours, const TypeDomaine& ADomaineAnnulation) override;
    // Fails as a whole when a special cancellation meets the weeks.
    void SupprimerToutesSurDomaine(const TypeDomaine& ADomaine) override;
    void DeclarerPreventive(uint32_t ANumeroCours, const TypeDomaine& ADomaineAnnulation) override;
    void SupprimerPreventives() override;
    void TransformerEnManuelLesDuesAuxAbsences() override;

private:
    ComPtr<IServiceAnnulationCoursDirect> Direct() const;
};
