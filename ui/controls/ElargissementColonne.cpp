#include "ui/controls/ElargissementColonne.h"

#include "ui/controls/TlxStringList.h"

#include <limits>

void TTableElargissementsColonnes::DefinirElargissement(const QString& ANomColonne, int32_t ACoefficient,
                                                        int32_t AMaximum) {
    if (ACoefficient == 0) return;
    TypeElargissementColonne entree{ANomColonne, ACoefficient, AMaximum,
                                    AMaximum == 0 ? std::numeric_limits<double>::infinity()
                                                  : double(AMaximum) / double(ACoefficient)};
    if (AMaximum == 0) {
        FEntrees.push_back(std::move(entree));
        return;
    }
    auto place = FEntrees.begin();
    while (place != FEntrees.end() && place->Priorite < entree.Priorite) ++place;
    FEntrees.insert(place, std::move(entree));
}

int32_t TTableElargissementsColonnes::Elargir(TTlxStringList& AListe, int32_t AEspaceDisponible) const {
    if (FEntrees.empty()) return 0;
    int64_t somme = 0;
    for (const auto& entree : FEntrees)
        if (AListe.GetColVisibleParNom(entree.Nom)) somme += entree.Coeff;
    if (somme == 0) return 0;
    int64_t reste = AEspaceDisponible;
    for (const auto& entree : FEntrees) {
        if (!AListe.GetColVisibleParNom(entree.Nom)) continue;
        int64_t part = somme != 0 ? reste * entree.Coeff / somme : reste;
        if (entree.Maximum != 0 && part > entree.Maximum) part = entree.Maximum;
        AListe.SetLargeurColParNom(entree.Nom, AListe.GetLargeurColParNom(entree.Nom) + int32_t(part));
        reste -= part;
        somme -= entree.Coeff;
    }
    return AEspaceDisponible - int32_t(reste);
}
