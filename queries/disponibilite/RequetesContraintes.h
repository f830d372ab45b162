#pragma once
// The timetabling constraints of a teacher, class, class part, group or room gathered into one
// summary of sixteen unsigned fields (64 bytes).

#include "data/valuetypes/GenreRessource.h"
#include "queries/frame/CadreRequetes.h"

#include <cstdint>

class TXiClasse;
class TXiContraintesClasse;
class TXiContraintesProfesseur;
class TXiGroupe;
class TXiPartieDeClasse;
class TXiProfesseur;
class TXiSalle;

struct TypeContraintesRessource {
    uint32_t Genre;
    uint32_t Numero;
    uint32_t NombreDOccurences;
    uint32_t TravailEnDemiJournee;
    uint32_t MaxHeuresParJour;
    uint32_t MaxHeuresMatin;
    uint32_t MaxHeuresApresMidi;
    uint32_t MaxMatinsTravailles;
    uint32_t MaxApresMidisTravailles;
    uint32_t JoursLibresGarantis;
    uint32_t DemiJoursLibresGarantis;
    uint32_t JoursEcourtesAuPlusTotGarantis;
    uint32_t NombreHeuresEcourteesAuPlusTot;
    uint32_t JoursEcourtesAuPlusTardGarantis;
    uint32_t NombreHeuresEcourteesAuPlusTard;
    uint32_t JoursConcernesDemiPension; // the days' set image: bit d for day d
};
static_assert(sizeof(TypeContraintesRessource) == 64);

class TRequetesContraintes : public TRequetesXi {
    TLX_CLASS(TRequetesContraintes, TRequetesXi)
public:
    TRequetesContraintes(TXiProfesseur* AProfesseurs, TXiContraintesProfesseur* AContraintesProfesseurs,
                         TXiClasse* AClasses, TXiContraintesClasse* AContraintesClasses,
                         TXiPartieDeClasse* AParties, TXiGroupe* AGroupes, TXiSalle* ASalles)
        : FProfesseurs(AProfesseurs), FContraintesProfesseurs(AContraintesProfesseurs), FClasses(AClasses),
          FContraintesClasses(AContraintesClasses), FParties(AParties), FGroupes(AGroupes), FSalles(ASalles) {}

    // All 0 for a resource that does not exist.
    void ContraintesRessource(TypeGenreRessource AGenre, uint32_t ARessource, TypeContraintesRessource& AResultat);

    uint32_t MaxHeuresParJourRessource(TypeGenreRessource AGenre, uint32_t ARessource) {
        return Champ(AGenre, ARessource, &TypeContraintesRessource::MaxHeuresParJour);
    }
    uint32_t MaxHeuresMatinRessource(TypeGenreRessource AGenre, uint32_t ARessource) {
        return Champ(AGenre, ARessource, &TypeContraintesRessource::MaxHeuresMatin);
    }
    uint32_t MaxHeuresApresMidiRessource(TypeGenreRessource AGenre, uint32_t ARessource) {
        return Champ(AGenre, ARessource, &TypeContraintesRessource::MaxHeuresApresMidi);
    }
    uint32_t JoursLibresGarantisRessource(TypeGenreRessource AGenre, uint32_t ARessource) {
        return Champ(AGenre, ARessource, &TypeContraintesRessource::JoursLibresGarantis);
    }
    uint32_t DemiJoursLibresGarantisRessource(TypeGenreRessource AGenre, uint32_t ARessource) {
        return Champ(AGenre, ARessource, &TypeContraintesRessource::DemiJoursLibresGarantis);
    }
    uint32_t JoursEcourtesAuPlusTotRessource(TypeGenreRessource AGenre, uint32_t ARessource) {
        return Champ(AGenre, ARessource, &TypeContraintesRessource::JoursEcourtesAuPlusTotGarantis);
    }
    uint32_t HeuresEcourteesAuPlusTotRessource(TypeGenreRessource AGenre, uint32_t ARessource) {
        return Champ(AGenre, ARessource, &TypeContraintesRessource::NombreHeuresEcourteesAuPlusTot);
    }
    uint32_t JoursEcourtesAuPlusTardRessource(TypeGenreRessource AGenre, uint32_t ARessource) {
        return Champ(AGenre, ARessource, &TypeContraintesRessource::JoursEcourtesAuPlusTardGarantis);
    }
    uint32_t HeuresEcourteesAuPlusTardRessource(TypeGenreRessource AGenre, uint32_t ARessource) {
        return Champ(AGenre, ARessource, &TypeContraintesRessource::NombreHeuresEcourteesAuPlusTard);
    }
    uint32_t JoursDemiPensionRessource(TypeGenreRessource AGenre, uint32_t ARessource) {
        return Champ(AGenre, ARessource, &TypeContraintesRessource::JoursConcernesDemiPension);
    }

private:
    uint32_t Champ(TypeGenreRessource AGenre, uint32_t ARessource, uint32_t TypeContraintesRessource::*AChamp) {
        TypeContraintesRessource c;
        ContraintesRessource(AGenre, ARessource, c);
        return c.*AChamp;
    }

    TXiProfesseur* FProfesseurs;
    TXiContraintesProfesseur* FContraintesProfesseurs;
    TXiClasse* FClasses;
    TXiContraintesClasse* FContraintesClasses;
    TXiPartieDeClasse* FParties;
    TXiGroupe* FGroupes;
    TXiSalle* FSalles;
};
