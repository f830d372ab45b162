#include "tables/marks/Type_Evolution.h"

namespace Type_Evolution {

TypeEvolution EvolutionDeTexte(StringView ATexte) {
    if (ATexte == u"=") return sTable;
    if (ATexte == u"+") return Hausse;
    if (ATexte == u"-") return Baisse;
    return Vide;
}

} // namespace Type_Evolution
