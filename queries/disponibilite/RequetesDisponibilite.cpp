#include "queries/disponibilite/RequetesDisponibilite.h"

#include "tables/timetable/TableBrv_PartieDeClasse.h"
#include "tables/timetable/TableBrv_RelationSalles.h"

TLX_CLASS_IMPL(TRequetesDisponibilite)

uint32_t TRequetesDisponibilite::RessourceDeDisponibilite(TypeGenreRessource AGenre, uint32_t ARessource) {
    if (AGenre == PartieDivision) return FParties->Existe(ARessource) ? FParties->GetNumeroClasse(ARessource) : 0;
    if (AGenre == Salle) {
        const uint32_t racine = FRelationsSalles->GroupeRacineDeLaSalle(ARessource);
        return racine != 0 ? racine : ARessource;
    }
    return ARessource;
}
