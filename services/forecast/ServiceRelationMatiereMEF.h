#pragma once
// The subjects each study code requires, and what they generate in next year's forecast: for
// every forecast class of its study code an active link is served by one forecast service, and a
// link with an establishment duration of a kind is paired with the level structure of that kind
// that matches it. ServiceRelationMatiereMEF.cpp: creations, setters, activation and deletions;
// ServiceRelationMatiereMEFSynchronisation.cpp: the structures and forecast services kept in step.

#include "declarations/subjects/ServicesMatieres.h"
#include "declarations/subjects/ServicesMatieresMEF.h"
#include "services/ServiceBrivel.h"
#include "tables/timetable/TableBrv_RelationMatiereMEF.h"

#include <functional>
#include <vector>

class TServiceRelationMatiereMEF : public TServiceBrivel, public virtual IServiceRelationMatiereMEF {
    TLX_CLASS(TServiceRelationMatiereMEF, TServiceBrivel)
    TLX_INTERFACES(IServiceRelationMatiereMEF)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    static constexpr TypeGenresDureePrev TousGenresPrev{gdpClasse, gdpDedoublee, gdpReduite};

    void CreerSurModele(TypeRelationMatiereMEF& ARelationMatiereMEF, uint32_t& ANumeroCree) override;
    void Creer(uint32_t ANumeroRelationMere, uint32_t ANumeroMatiere, uint32_t ANumeroMEF, bool ADepuisGEP,
               uint32_t ANumeroEtablissement, uint32_t& ANumeroCree) override;
    // 0 and nothing done for a link that is not a top link.
    void CreerUnSousService(uint32_t ANumeroRelationMere, uint32_t& ANumeroCree) override;
    void ModifierSurModele(uint32_t ANumeroRelationMatiereMEF, TypeRelationMatiereMEF& ARelationMatiereMEF) override;
    void ModifierMatiere(uint32_t ANumeroRelationMatiereMEF, uint32_t ANumeroMatiere) override;
    void ModifierPonderation(uint32_t ANumeroRelationMatiereMEF, uint32_t ANumeroPonderation) override;
    ComPtr<IResultat> ModifierPonderationTableau(std::span<const uint32_t> ATableauRelations,
                                                 uint32_t ANumeroPonderation,
                                                 TypeOptionOperationTableau AOption) override;
    void ModifierDiscipline(uint32_t ANumeroRelationMatiereMEF, uint32_t ANumeroDiscipline) override;
    ComPtr<IResultat> ModifierDisciplineTableau(std::span<const uint32_t> ATableauRelations,
                                                uint32_t ANumeroDiscipline,
                                                TypeOptionOperationTableau AOption) override;
    void ModifierModaliteDElection(uint32_t ANumeroRelationMatiereMEF,
                                   TypeModaliteDElection AModaliteDElection) override;
    void ModifierEffectif(uint32_t ANumeroRelationMatiereMEF, uint32_t AEffectif) override;
    ComPtr<IResultat> ModifierEffectifTableau(std::span<const uint32_t> ATableauRelations, uint32_t AEffectif,
                                              TypeOptionOperationTableau AOption) override;
    void ModifierEffectifParGroupe(uint32_t ANumeroRelationMatiereMEF, uint32_t AEffectifParGroupe) override;
    ComPtr<IResultat> ModifierEffectifParGroupeTableau(std::span<const uint32_t> ATableauRelations,
                                                       uint32_t AEffectifParGroupe,
                                                       TypeOptionOperationTableau AOption) override;
    void ModifierDureeMinimum(uint32_t ANumeroRelationMatiereMEF, const TypeDuree& ADureeMinimum) override;
    void ModifierDureeMaximum(uint32_t ANumeroRelationMatiereMEF, const TypeDuree& ADureeMaximum) override;
    void ModifierDureeDedoublee(uint32_t ANumeroRelationMatiereMEF, const TypeDuree& ADureeDedoublee) override;
    void ModifierDureeClasseEtablissement(uint32_t ANumeroRelationMatiereMEF, const TypeDuree& ADuree) override;
    void ModifierDureeDedoubleeEtablissement(uint32_t ANumeroRelationMatiereMEF, const TypeDuree& ADuree) override;
    void ModifierDureeReduiteEtablissement(uint32_t ANumeroRelationMatiereMEF, const TypeDuree& ADuree) override;
    void CreerSiNecessaireStructurePRVPourDureesDuGenre(uint32_t ANumeroRelationMatiereMEF,
                                                        const TypeGenresDureePrev& AGenresDureePrev) override;
    void CreerStructurePRVEtServicesPrevisionnels(uint32_t ANumeroRelationMatiereMEF) override;
    void ModifierRelationMere(uint32_t ANumeroRelationMatiereMEF, uint32_t ANumeroRelationMere) override;
    // Recomputed from the link's stored durations (ADuree is not read).
    void ActualiserDureeDesStructuresPRV(uint32_t ANumeroRelationMatiereMEF, TypeGenreDureePrev AGenreDuree,
                                         const TypeDuree& ADuree) override;
    void GererActivation(uint32_t ANumeroRelationMatiereMEF, bool AActive) override;
    ComPtr<IResultat> GererActivationTableau(std::span<const uint32_t> ATableauRelations, bool AActive,
                                             TypeOptionOperationTableau AOption) override;
    void CreerManuelle(uint32_t ANumeroMatiere, std::span<const uint32_t> ATableauMEF) override;
    void Supprimer(uint32_t ANumeroRelationMatiereMEF) override;
    // A forecast service goes with its last link; one that kept the computed headcount gets it again.
    void SupprimerServicesPrevisionnel(uint32_t ANumeroRelationMatiereMEF) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauRelations,
                                       TypeOptionOperationTableau AOption) override;

private:
    // What a setter changed, for the forecast services and structures that follow it.
    enum class TChangement { Matiere, Ponderation, Discipline, Modalite, DureeClasse, DureeDedoublee, DureeReduite };

    TypeRelationMatiereMEF Lire(uint32_t ARelation) const;
    static TypeDuree DureeDuGenre(const TypeRelationMatiereMEF& ARelation, TypeGenreDureePrev AGenre);
    // The level of the link's study code; 0 for none or a missing study code.
    uint32_t NiveauDuMEF(uint32_t AMEF) const;
    // The structure the link's key of that kind designates; 0 when none.
    uint32_t StructureCorrespondante(uint32_t ARelation, TypeGenreDureePrev AGenre) const;
    // The matching structure, made from the link when there is none (0 for a study code of no level).
    uint32_t StructureCorrespondanteOuCreee(uint32_t ARelation, TypeGenreDureePrev AGenre);
    bool StructureAUneSeuleRelation(uint32_t AStructure) const;
    // The structure positions of a structure deleted, none called for none.
    void SupprimerRelationsDiscipline(uint32_t AStructure);
    void RemettreAZeroStructure(uint32_t AStructure);
    // The link's structure pairs detached, a structure going with its last pair.
    void DetacherStructures(uint32_t ARelation);
    // A setter run in one transaction: the services that agreed with the link noted, the row
    // changed and written, then the cascade given the link read before the change and those services.
    void ModifierAvecCascade(uint32_t ARelation, const std::function<void(TypeRelationMatiereMEF&)>& AChangement,
                             const std::function<void(const TypeRelationMatiereMEF&,
                                                      const std::vector<uint32_t>&)>& ACascade);
    void ModifierDureeEtablissement(uint32_t ARelation, TypeGenreDureePrev AGenre, const TypeDuree& ADuree);
    std::vector<uint32_t> ClassesPrevDuMEF(uint32_t AMEF) const;

    // Synchronisation with the forecast.
    bool RattacherAStructureExistante(uint32_t ARelation, TypeGenreDureePrev AGenre);
    void MettreAJourStructure(uint32_t ARelation, TypeGenreDureePrev AGenre, TChangement AChangement);
    void ActualiserStructures(uint32_t ARelation, TChangement AChangement);
    void ModifierDisciplineDesStructures(uint32_t ARelation, uint32_t AAncienne, uint32_t ANouvelle);
    void ReinitialiserStructuresSelonEffectif(uint32_t ARelation, bool AClasses, bool AGroupes);
    void TraiterChangementDureeEtablissement(uint32_t ARelation, const TypeDuree& AAncienne,
                                             TypeGenreDureePrev AGenre, const TypeDuree& ANouvelle);
    void RepercuterSurServicesPrevisionnels(uint32_t ARelation, TChangement AChangement, uint32_t AValeur,
                                            const TypeDuree& ADuree, const std::vector<uint32_t>& AConformes);
    void CreerServicePrevisionnelPourClassePrev(uint32_t ARelation, uint32_t AClassePrev);
    void RattacherServicePrevisionnel(uint32_t AService, uint32_t ARelation);
    // The matching forecast service of the link in the class; 0 when none.
    uint32_t ServiceCorrespondant(uint32_t AClassePrev, uint32_t ARelation);
    bool EffectifEstCalcule(uint32_t AService);
    void RecalculerEffectif(uint32_t AService);
};
