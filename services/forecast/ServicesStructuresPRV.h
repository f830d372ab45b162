#pragma once
// The forecast structures of a level (what the subject-MEF links of that level require for one
// subject and kind of duration), the discipline of each of their class and group positions, and
// the subject-MEF links each structure serves.

#include "declarations/forecast/ServicesPrevisions.h"
#include "declarations/subjects/ServicesMatieres.h"
#include "services/ServiceBrivel.h"

class TServiceStructurePRV : public TServiceBrivel, public virtual IServiceStructurePRV {
    TLX_CLASS(TServiceStructurePRV, TServiceBrivel)
    TLX_INTERFACES(IServiceStructurePRV)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeStructurePRV& AStructurePRV, uint32_t& ANumeroCree) override;
    void Creer(uint32_t ANumeroNiveau, uint32_t ANumeroMatiere, uint32_t ANumeroSousMatiere,
               uint32_t ANumeroDiscipline, uint32_t ANumeroPonderation, const TypeDuree& ADureeMEF,
               TypeGenreDureePrev AGenreDuree, TypeModaliteDElection AModalite, uint32_t& ANumeroCree) override;
    // Nothing made (0) unless the link's MEF has a level; a kind the link has no establishment
    // duration of gives a whole-class structure of zero duration.
    void CreerDeRelationMatiereMEF(uint32_t ANumeroRelationMatiereMEF, TypeGenreDureePrev AGenreDuree,
                                   uint32_t& ANumeroCree) override;
    void ModifierNiveau(uint32_t ANumeroStructurePRV, uint32_t ANumeroNiveau) override;
    ComPtr<IResultat> ModifierNiveauTableau(std::span<const uint32_t> ATableauStructures, uint32_t ANumeroNiveau,
                                            TypeOptionOperationTableau AOption) override;
    void ModifierMatiere(uint32_t ANumeroStructurePRV, uint32_t ANumeroMatiere) override;
    void ModifierSousMatiere(uint32_t ANumeroStructurePRV, uint32_t ANumeroSousMatiere) override;
    ComPtr<IResultat> ModifierSousMatiereTableau(std::span<const uint32_t> ATableauStructures,
                                                 uint32_t ANumeroSousMatiere,
                                                 TypeOptionOperationTableau AOption) override;
    void ModifierDiscipline(uint32_t ANumeroStructurePRV, uint32_t ANumeroDiscipline) override;
    ComPtr<IResultat> ModifierDisciplineTableau(std::span<const uint32_t> ATableauStructures,
                                                uint32_t ANumeroDiscipline,
                                                TypeOptionOperationTableau AOption) override;
    void ModifierPonderation(uint32_t ANumeroStructurePRV, uint32_t ANumeroPonderation) override;
    ComPtr<IResultat> ModifierPonderationTableau(std::span<const uint32_t> ATableauStructures,
                                                 uint32_t ANumeroPonderation,
                                                 TypeOptionOperationTableau AOption) override;
    void ModifierDureeMEF(uint32_t ANumeroStructurePRV, const TypeDuree& ADureeMEF) override;
    // With AActualiserRelationsDiscipline the class (group) positions follow the new count.
    void ModifierNombreClasses(uint32_t ANumeroStructurePRV, uint32_t ANombreClasses,
                               bool AActualiserRelationsDiscipline) override;
    void ModifierNombreGroupes(uint32_t ANumeroStructurePRV, uint32_t ANombreGroupes,
                               bool AActualiserRelationsDiscipline) override;
    void ModifierModalite(uint32_t ANumeroStructurePRV, TypeModaliteDElection AModalite) override;
    // With its discipline positions and its subject-MEF links.
    void Supprimer(uint32_t ANumeroStructurePRV) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauStructures,
                                       TypeOptionOperationTableau AOption) override;

private:
    // The structure's positions of each kind brought to its counts: those beyond deleted, the
    // missing ones made with the discipline of its first subject-MEF link (none made without
    // one). A position that fails is skipped; returns whether none did.
    bool ActualiserRelationsDiscipline(uint32_t AStructure);
};

class TServiceRelationDisciplineStructurePRV : public TServiceBrivel,
                                               public virtual IServiceRelationDisciplineStructurePRV {
    TLX_CLASS(TServiceRelationDisciplineStructurePRV, TServiceBrivel)
    TLX_INTERFACES(IServiceRelationDisciplineStructurePRV)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void Creer(uint32_t ANumeroStructure, uint32_t AIndiceStructure, uint32_t ANumeroDiscipline,
               TypeGenreStructure AGenreStructure, uint32_t& ANumeroCree) override;
    void ModifierDiscipline(uint32_t ANumeroRelationDisciplineStructurePRV, uint32_t ANumeroDiscipline) override;
    ComPtr<IResultat> ModifierDisciplineTableau(std::span<const uint32_t> ATableauRelations,
                                                uint32_t ANumeroDiscipline,
                                                TypeOptionOperationTableau AOption) override;
    void Supprimer(uint32_t ANumeroRelationDisciplineStructurePRV) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauRelations,
                                       TypeOptionOperationTableau AOption) override;
};

class TServiceRelationStructureMatiereMEF : public TServiceBrivel,
                                            public virtual IServiceRelationStructureMatiereMEF {
    TLX_CLASS(TServiceRelationStructureMatiereMEF, TServiceBrivel)
    TLX_INTERFACES(IServiceRelationStructureMatiereMEF)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void Creer(uint32_t ANumeroStructure, uint32_t ANumeroRelation, uint32_t& ANumeroCree) override;
    // The structure goes with its last link.
    void DetacherStructure(uint32_t ANumeroRelationStructureMatiereMEF) override;
    void ModifierStructure(uint32_t ANumeroRelationStructureMatiereMEF, uint32_t ANumeroStructure) override;
    void ModifierRelationMatiereMEF(uint32_t ANumeroRelationStructureMatiereMEF,
                                    uint32_t ANumeroRelationMatiereMEF) override;
    ComPtr<IResultat> DetacherStructuresTableau(std::span<const uint32_t> ATableauRelations,
                                                TypeOptionOperationTableau AOption) override;
    void Supprimer(uint32_t ANumeroRelationStructureMatiereMEF) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauRelations,
                                       TypeOptionOperationTableau AOption) override;
};
