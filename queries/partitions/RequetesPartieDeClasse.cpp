#include "queries/partitions/RequetesPartieDeClasse.h"

#include "foundation/calendar/Domaine.h"
#include "queries/eleves/RequetesGroupe.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"
#include "tables/timetable/TableBrv_Partition.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "tables/timetable/TableBrv_RelationPartiesDeClasse.h"

TLX_CLASS_IMPL(TRequetesGAEV)
TLX_CLASS_IMPL(TRequetesPartieDeClasse)
TLX_CLASS_IMPL(TRequetesPartition)

// Variable groups ------------------------------------------------------------------------------

bool TRequetesGAEV::EstGAEV(TypeGenreRessource AGenre, uint32_t ANumero) {
    switch (AGenre) {
    case Groupe: return FGroupes->EstGAEV(ANumero);
    case PartieDivision: return FParties->PartitionEstGaev(ANumero);
    default: return false;
    }
}

bool TRequetesGAEV::CoursSeulAvecGAEV(uint32_t ACours) {
    const TypeTableauDeRessources ressources = FRelationsCours->RessourcesDuCoursParGenre(ACours, CDomainePlein);
    for (uint32_t partie : ressources[PartieDivision])
        if (FParties->PartitionEstGaev(partie)) return true;
    for (uint32_t groupe : ressources[Groupe])
        if (FGroupes->EstGAEV(groupe)) return true;
    return false;
}

bool TRequetesGAEV::CoursAvecGAEV(uint32_t ACours, bool AProprementDites) {
    TypeCours cours;
    if (!FCours->TryLireArticle(ACours, cours)) return false;
    if (AProprementDites || cours.Parente != CoursPere) return CoursSeulAvecGAEV(ACours);
    for (uint32_t fils : FCours->NumerosCoursFils(ACours))
        if (CoursSeulAvecGAEV(fils)) return true;
    return false;
}

// Deletion checks ------------------------------------------------------------------------------

uint8_t TRequetesPartieDeClasse::UtilisationDeLaPartie(uint32_t APartie, uint8_t AFlags) const {
    uint8_t trouves = 0;
    // The part asked is compared with the reserved one, as the table's own checks do: the
    // table's current article says nothing about the part asked.
    if ((AFlags & UtilisationReservee) && APartie != 0 && APartie == FParties->NumeroPartieVide())
        trouves |= UtilisationReservee;
    if ((AFlags & UtilisationParCours) &&
        FRelationsCours
             ->NumerosCoursDeLaRessource(PartieDivision, APartie, {EnseignementNormal}, CDomainePlein, {}, true)
             .Count() != 0)
        trouves |= UtilisationParCours;
    if (AFlags & UtilisationGeneration) {
        TypePartieDeClasse partie;
        TypePartition partition;
        if (FParties->TryLireArticle(APartie, partie) &&
            FPartitions->TryLireArticle(partie.NumeroPartition, partition)) {
            switch (partition.GenerationAutomatique) {
            case GAPDedoublement:
            case GAPUnTiersDeuxTiers:
            case GAPFillesGarcons: trouves |= UtilisationGeneration; break;
            default: break;
            }
        }
    }
    return trouves;
}

bool TRequetesPartieDeClasse::PartieUtilisee(uint32_t APartie) const {
    return UtilisationDeLaPartie(APartie, UtilisationReservee | UtilisationParCours) != 0;
}

uint8_t TRequetesPartition::UtilisationDeLaPartition(uint32_t APartition, uint8_t AFlags) const {
    uint8_t trouves = 0;
    const std::vector<uint32_t> parties = FParties->NumerosPartiesDeLaPartition(APartition);
    if ((AFlags & UtilisationReservee) && !parties.empty()) trouves |= UtilisationReservee;
    if (AFlags & UtilisationParCours)
        for (uint32_t partie : parties)
            if (FRequetesParties->PartieUtilisee(partie)) trouves |= UtilisationParCours;
    return trouves;
}

bool TRequetesPartition::PartitionUtilisee(uint32_t APartition) const {
    return UtilisationDeLaPartition(APartition, UtilisationParCours) != 0;
}

bool TRequetesPartition::PartiesDeLaPartitionToutesLiees(uint32_t APartition, bool AVerifier) const {
    TypePartition partition;
    if (!AVerifier || !FPartitions->TryLireArticle(APartition, partition)) return false;
    const std::vector<uint32_t> parties = FParties->NumerosPartiesDeLaPartition(APartition);
    const size_t deLaClasse = FParties->NumerosPartiesDeLaClasse(partition.NumeroClasse).size();
    if (deLaClasse == parties.size()) return true;
    const size_t attendus = deLaClasse - parties.size();
    for (uint32_t partie : parties)
        if (FRelationsParties->NumerosRelationsDeLaPartie1(partie).size() != attendus) return false;
    return true;
}
