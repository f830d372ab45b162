#pragma once
// Next year's teaching needs (forecast services): their figures kept in step down their trees,
// their alignments, courses and class structures, their creation from study-code links.
// ServiceServicePrevisionnel.cpp: setters, children, groupings, durations and deletion;
// ServiceServicePrevisionnelAlignements.cpp: the alignments; ServiceServicePrevisionnelGeneration.cpp:
// the creation from subject-MEF and forecast-class-MEF links.

#include "declarations/forecast/ServicesPrevisions.h"
#include "services/ServiceBrivel.h"
#include "tables/timetable/TableBrv_RelationMatiereMEF.h"

#include <set>

class TServiceServicePrevisionnel : public TServiceBrivel, public virtual IServiceServicePrevisionnel {
    TLX_CLASS(TServiceServicePrevisionnel, TServiceBrivel)
    TLX_INTERFACES(IServiceServicePrevisionnel)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    static constexpr uint32_t EffectifCalcule = 4294967195u; // -101: the computed headcount asked

    void CreerSurModele(TypeServicePrevisionnel& AServicePrevisionnel, uint32_t& ANumeroCree) override;
    void CreerFilsEnGroupe(uint32_t ANumeroServicePere, const TypeDuree& ADuree, uint32_t AEffectif,
                           TypeGenreDureePrev AGenreDuree, bool ACreationManuelle,
                           uint32_t& ANumeroCree) override;
    void CreerSelonRelationMatiereMEFPourClassePrev(uint32_t ANumeroRelationMatiereMEF,
                                                    uint32_t ANumeroClassePrev, bool ADesactive,
                                                    uint32_t& ANumeroCree) override;
    void ModifierSurModele(uint32_t ANumeroServicePrevisionnel,
                           TypeServicePrevisionnel& AServicePrevisionnel) override;
    void ModifierDesactive(uint32_t ANumeroServicePrevisionnel, bool ADesactive) override;
    ComPtr<IResultat> ModifierDesactiveTableau(std::span<const uint32_t> ATableauServices, bool ADesactive,
                                               TypeOptionOperationTableau AOption) override;
    void ModifierAlignementMatierePrevisionnel(uint32_t ANumeroServicePrevisionnel,
                                               uint32_t ANumeroAlignementMatiere) override;
    ComPtr<IResultat>
    ModifierAlignementMatierePrevisionnelTableau(std::span<const uint32_t> ATableauServices,
                                                 uint32_t ANumeroAlignementMatiere,
                                                 TypeOptionOperationTableau AOption) override;
    void ModifierDiscipline(uint32_t ANumeroServicePrevisionnel, uint32_t ANumeroDiscipline) override;
    ComPtr<IResultat> ModifierDisciplineTableau(std::span<const uint32_t> ATableauServices,
                                                uint32_t ANumeroDiscipline,
                                                TypeOptionOperationTableau AOption) override;
    void ModifierEffectif(uint32_t ANumeroServicePrevisionnel, uint32_t AEffectif) override;
    ComPtr<IResultat> ModifierEffectifTableau(std::span<const uint32_t> ATableauServices, uint32_t AEffectif,
                                              TypeOptionOperationTableau AOption) override;
    void ModifierPonderation(uint32_t ANumeroServicePrevisionnel, uint32_t ANumeroPonderation) override;
    ComPtr<IResultat> ModifierPonderationTableau(std::span<const uint32_t> ATableauServices,
                                                 uint32_t ANumeroPonderation,
                                                 TypeOptionOperationTableau AOption) override;
    void ModifierModaliteDElection(uint32_t ANumeroServicePrevisionnel,
                                   TypeModaliteDElection AModaliteDElection) override;
    void ModifierMatiere(uint32_t ANumeroServicePrevisionnel, uint32_t ANumeroMatiere) override;
    ComPtr<IResultat> ModifierMatiereTableau(std::span<const uint32_t> ATableauServices,
                                             uint32_t ANumeroMatiere,
                                             TypeOptionOperationTableau AOption) override;
    void ModifierCreationManuelle(uint32_t ANumeroServicePrevisionnel, bool ACreationManuelle) override;
    ComPtr<IResultat> ModifierCreationManuelleTableau(std::span<const uint32_t> ATableauServices,
                                                      bool ACreationManuelle,
                                                      TypeOptionOperationTableau AOption) override;
    void ModifierNombreDeFils(uint32_t ANumeroServicePrevisionnel, uint32_t ANombreDeFils) override;
    void ActualisationDureeClasseEntiere(uint32_t ANumeroServicePrevisionnel,
                                         const TypeDuree& ADureeClasseEntiere) override;
    void ActualisationDureeDedoublee(uint32_t ANumeroServicePrevisionnel,
                                     const TypeDuree& ADureeDedoublee) override;
    void ActualisationDureeReduite(uint32_t ANumeroServicePrevisionnel,
                                   const TypeDuree& ADureeReduite) override;
    void ActualisationDuree(uint32_t ANumeroServicePrevisionnel, const TypeDuree& ADureeClasse,
                            const TypeDuree& ADureeDedoublee, const TypeDuree& ADureeReduite) override;
    void ModifierPere(uint32_t ANumeroServicePrevisionnel, bool AEstPere,
                      uint32_t ANumeroServicePere) override;
    void CreerFilsDePere(uint32_t ANumeroServicePrevisionnel, bool ACreationManuelle) override;
    void CreerRegroupement(uint32_t ANumeroServicePrevisionnel) override;
    void CreerAlignement(uint32_t ANumeroServicePrevisionnel) override;
    void SupprimerAlignement(uint32_t ANumeroServicePrevisionnel) override;
    void DetacherDAlignement(uint32_t ANumeroServicePrevisionnel, bool AConserverProfesseurs) override;
    ComPtr<IResultat> ActualisationDureeTableau(std::span<const uint32_t> ATableauServices,
                                                const TypeDuree& ADureeClasse,
                                                const TypeDuree& ADureeDedoublee,
                                                const TypeDuree& ADureeReduite,
                                                TypeOptionOperationTableau AOption) override;
    ComPtr<IResultat> DetacherTableauDAlignement(std::span<const uint32_t> ATableauServices,
                                                 bool AConserverProfesseurs,
                                                 TypeOptionOperationTableau AOption) override;
    void CreerSelonRelationClassePrevMEF(uint32_t ANumeroRelationClassePrevMEF,
                                         uint32_t ANumeroRelationMatiereMEF) override;
    void CreerDeMEFPourClassePrev(uint32_t ANumeroMEF, uint32_t ANumeroClassePrev) override;
    void ForcerDesactivationCrees(bool ADesactivationForcee) override;
    void Supprimer(uint32_t ANumeroServicePrevisionnel) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauServices,
                                       TypeOptionOperationTableau AOption) override;
    void DetacherDeSesRegroupements(uint32_t ANumeroServicePrevisionnel,
                                    const TypeGenresDureePrev& AGenresDurees) override;
    ComPtr<IResultat> DetacherTableauDeSesRegroupements(std::span<const uint32_t> ATableauServices,
                                                        const TypeGenresDureePrev& AGenresDurees,
                                                        TypeOptionOperationTableau AOption) override;

    static constexpr TypeGenresDureePrev TousGenres{gdpClasse, gdpDedoublee, gdpReduite};

private:
    TypeServicePrevisionnel Lire(uint32_t AService) const;
    // Refuses a father whose chain of fathers leads back to the service (a cycle).
    void VerifierPereSansCycle(uint32_t AService, uint32_t APere) const;
    void Ecrire(uint32_t AService, const TypeServicePrevisionnel& AValeur);
    // The children (not recursive) of a service, ascending.
    std::vector<uint32_t> Fils(uint32_t AService);
    std::vector<uint32_t> FilsAutomatiques(uint32_t AService);
    void ActualiserDureeDuGenre(uint32_t AService, TypeGenreDureePrev AGenre, const TypeDuree& ADuree);
    void ActualiserStructures(uint32_t AService, TypeGenreDureePrev AGenre, const TypeDuree& AAncienne,
                              const TypeDuree& ANouvelle);
    void ActualiserCours(uint32_t AService);
    // The weighted duration of the course given to every forecast teacher of its alignment.
    void InitialiserDureeProfesseursDuCours(uint32_t ACours);
    uint32_t CoursDuService(uint32_t AService);
    uint32_t NiveauDeLaClasse(uint32_t AClassePrev);
    uint32_t NiveauDeLAlignement(uint32_t AAlignement);
    // The service's figures match the subject-MEF link (subject, modality, weighting, durations, no
    // daughter).
    bool RelationCorrespond(uint32_t ARelation, uint32_t AService);
    bool EstSimilaire(const TypeRelationMatiereMEF& AR, const TypeRelationMatiereMEF& AQ) const;
    void AdopterDisciplinePourMEF(uint32_t AService, uint32_t AMEF, bool& ATrouve);
    ComPtr<IResultat> Tableau(std::span<const uint32_t> AServices, TypeOptionOperationTableau AOption,
                              bool ASuppression, const std::function<void(uint32_t)>& AOperation,
                              bool ACompter = false);

    bool FDesactivationForcee = false;
    // The rows each recursive walk is inside (TEntreeParcoursPrevisionnel).
    std::set<uint32_t> FParcoursEffectif, FParcoursDiscipline, FParcoursPonderation, FParcoursModalite,
        FParcoursMatiere, FParcoursDesactive, FParcoursDuree, FParcoursSuppression;
};
