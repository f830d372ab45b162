#pragma once
// Class parts and partitions as the services ask about them before changing a course or a
// class division: whether a group or a part has pupils that change over the year (a GAEV),
// whether a course uses one, and whether a part or a partition may be deleted.

#include "data/valuetypes/GenreRessource.h"
#include "data/xi/BaseXi.h"

#include <cstdint>

class TRequetesGroupe;
class TXiCours;
class TXiPartieDeClasse;
class TXiPartition;
class TXiRelationCoursRessource;
class TXiRelationPartiesDeClasse;

// The flags of UtilisationDeLaPartie and UtilisationDeLaPartition.
enum : uint8_t {
    UtilisationReservee = 1,   // the reserved part; for a partition: it has parts
    UtilisationParCours = 2,   // a course of normal teaching uses it (a part of the partition)
    UtilisationGeneration = 4, // its partition was generated (halves, thirds, girls and boys)
};

class TRequetesGAEV : public TRequetesXi {
    TLX_CLASS(TRequetesGAEV, TRequetesXi)
public:
    TRequetesGAEV(TXiCours* ACours, TXiPartieDeClasse* AParties, TXiRelationCoursRessource* ARelationsCours,
                  TRequetesGroupe* AGroupes)
        : FCours(ACours), FParties(AParties), FRelationsCours(ARelationsCours), FGroupes(AGroupes) {}

    bool EstGAEV(TypeGenreRessource AGenre, uint32_t ANumero);
    // A father course is judged by its children unless AProprementDites (its own links only).
    bool CoursAvecGAEV(uint32_t ACours, bool AProprementDites);

private:
    bool CoursSeulAvecGAEV(uint32_t ACours);

    TXiCours* FCours;
    TXiPartieDeClasse* FParties;
    TXiRelationCoursRessource* FRelationsCours;
    TRequetesGroupe* FGroupes;
};

class TRequetesPartieDeClasse : public TRequetesXi {
    TLX_CLASS(TRequetesPartieDeClasse, TRequetesXi)
public:
    TRequetesPartieDeClasse(TXiPartieDeClasse* AParties, TXiPartition* APartitions,
                            TXiRelationCoursRessource* ARelationsCours)
        : FParties(AParties), FPartitions(APartitions), FRelationsCours(ARelationsCours) {}

    // The flags of AFlags that hold for the part; only those asked are computed.
    uint8_t UtilisationDeLaPartie(uint32_t APartie, uint8_t AFlags) const;
    bool PartieUtilisee(uint32_t APartie) const;

private:
    TXiPartieDeClasse* FParties;
    TXiPartition* FPartitions;
    TXiRelationCoursRessource* FRelationsCours;
};

class TRequetesPartition : public TRequetesXi {
    TLX_CLASS(TRequetesPartition, TRequetesXi)
public:
    TRequetesPartition(TXiPartieDeClasse* AParties, TXiPartition* APartitions,
                       TXiRelationPartiesDeClasse* ARelationsParties, TRequetesPartieDeClasse* ARequetesParties)
        : FParties(AParties), FPartitions(APartitions), FRelationsParties(ARelationsParties),
          FRequetesParties(ARequetesParties) {}

    uint8_t UtilisationDeLaPartition(uint32_t APartition, uint8_t AFlags) const;
    bool PartitionUtilisee(uint32_t APartition) const;
    // Whether each part of the partition is linked to every part of its class outside it;
    // False without AVerifier and for a missing partition.
    bool PartiesDeLaPartitionToutesLiees(uint32_t APartition, bool AVerifier) const;

private:
    TXiPartieDeClasse* FParties;
    TXiPartition* FPartitions;
    TXiRelationPartiesDeClasse* FRelationsParties;
    TRequetesPartieDeClasse* FRequetesParties;
};
