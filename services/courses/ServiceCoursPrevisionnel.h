#pragma once
// Next year's forecast courses: the weekly course load of one forecast service or of one
// alignment, as compositions (so many courses of such a length) drawn from the durations.

#include "declarations/forecast/ServicesPrevisions.h"
#include "services/ServiceBrivel.h"

class TServiceCoursPrevisionnel : public TServiceBrivel, public virtual IServiceCoursPrevisionnel {
    TLX_CLASS(TServiceCoursPrevisionnel, TServiceBrivel)
    TLX_INTERFACES(IServiceCoursPrevisionnel)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeCoursPrevisionnel& ACoursPrevisionnel, uint32_t& ANumeroCree) override;
    void Creer(uint32_t ANumeroNiveau, uint32_t ANumeroService, uint32_t ANumeroAlignement,
               uint32_t& ANumeroCree) override;
    void CreerPourService(uint32_t ANumeroService, uint32_t ANumeroAlignement, uint32_t& ANumeroCree) override;
    void ModifierSurModele(uint32_t ANumeroCoursPrevisionnel, TypeCoursPrevisionnel& ACoursPrevisionnel) override;
    void ModifierNiveau(uint32_t ANumeroCoursPrevisionnel, uint32_t ANumeroNiveau) override;
    ComPtr<IResultat> ModifierNiveauTableau(std::span<const uint32_t> ATableauCours, uint32_t ANumeroNiveau,
                                            TypeOptionOperationTableau AOption) override;
    void ReInitialiserSuivantDuree(uint32_t ANumeroCoursPrevisionnel, const TypeDuree& ADureeClasse,
                                   const TypeDuree& ADureeDedoublee, const TypeDuree& ADureeReduite) override;
    void Supprimer(uint32_t ANumeroCoursPrevisionnel) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauCours,
                                       TypeOptionOperationTableau AOption) override;

    // The level every service of the alignment shares; 0 when they differ or none gives one.
    static uint32_t NiveauCommunDeLAlignement(TBaseXiBrv* ABase, uint32_t AAlignement);

private:
    // The compositions of the three durations, reduced, split then whole class.
    void Composer(TypeCoursPrevisionnel& ACours, const TypeDuree& ADureeClasse, const TypeDuree& ADureeDedoublee,
                  const TypeDuree& ADureeReduite) const;
};
