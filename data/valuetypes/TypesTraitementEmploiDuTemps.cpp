#include "data/valuetypes/TypesTraitementEmploiDuTemps.h"

#include <algorithm>
#include <array>

// The replies of the course services carry these sets as raw bytes.
static_assert(sizeof(TypeRefus) == 5);
static_assert(sizeof(TypeObstaclesSuperposition) == 2);

namespace {

// By code; the spellings are those the users have always been shown.
constexpr std::array<const char16_t*, 38> MessagesCodesRefus = {
    u"OK",
    u"cours inexistant",
    u"cours clotûré ou semaine complète fériée",
    u"cours vérouillé",
    u"cours fixe partiellement clotûré",
    u"opération non admise sur cours fils",
    u"opération non admise sur cours non père",
    u"opération non admise sur cours non placé",
    u"opération non admise sur cours placé",
    u"référence invalide",
    u"opération non admise sur cours complexe",
    u"suppression refusée car suppression référent refusée",
    u"résulterait en une superposition",
    u"il y a des conditions spécifiques à cette opération",
    u"le placement résultant serait impossible/interdit",
    u"opération impossible avec status coenseignement",
    u"résultat violerait une contrainte de multiplicité",
    u"domaine invalide",
    u"incompatibilité de calendriers",
    u"élève deux fois dans le cours",
    u"groupe sans composante",
    u"refus transaction",
    u"répercussion opération père sur fils refusée",
    u"opération interdite sur composante, à faire via groupe entier",
    u"opération incomplète due à pb sur une des sous-opérations",
    u"opération sur groupe refusée car désynchronisation groupes/composantes",
    u"status cours incompatible",
    u"fractionnement refusé",
    u"désancrage séances refusé",
    u"impossible de forcer la place pour le substitut",
    u"Incompatibilité avec l'accompagnement personnalisé",
    u"Le cours a déjà une salle",
    u"Le professeur n'a pas de salle préférentielle",
    u"Le cours n'a pas de professeur",
    u"Le cours n'a trop d'occurence de salle",
    u"problème réseau",
    u"problème logiciel",
    u"problème non précisé",
};
static_assert(MessagesCodesRefus.size() == size_t(CODE_REFUS_NON_IMPLEMENTE) + 1);

} // namespace

void TypeResultatPlacement::Clear() {
    CousinsGenants.clear();
    ConditionsBloquantes.Clear();
    Refus.Clear();
}

bool TypeResultatPlacement::EstUnRefus() const {
    return !Refus.Empty() || (!ConditionsBloquantes.Empty() && CousinsGenants.empty());
}

String MessageCodeRefus(TypeCodeRefus ACode) {
    return size_t(ACode) < MessagesCodesRefus.size() ? String(MessagesCodesRefus[ACode]) : String();
}

String CodesRefusEnChaine(const TypeRefus& ARefus) {
    String chaine = u"[ ";
    for (TypeCodeRefus code : ARefus) chaine += IntToStr(int32_t(code)) + u", ";
    return chaine + u"]";
}

String MessagesRefus(const TypeRefus& ARefus, const String& ASeparateur) {
    String messages;
    bool premier = true;
    for (TypeCodeRefus code : ARefus) {
        if (!premier) messages += ASeparateur;
        messages += MessageCodeRefus(code);
        premier = false;
    }
    return messages;
}

const TypeRefusMultiple& RefusMultipleVide() {
    static const TypeRefusMultiple vide;
    return vide;
}

TypeRefus EnsembleRefusDeRefusMultiple(const TypeRefusMultiple& ARefus) {
    TypeRefus ensemble;
    for (const TypeRefusCompte& compte : ARefus) ensemble.Include(compte.CodeRefus);
    return ensemble;
}

namespace {

void AjouterCompte(TypeRefusMultiple& ARefus, TypeCodeRefus ACode, int32_t ANombre) {
    auto it = std::find_if(ARefus.begin(), ARefus.end(),
                           [ACode](const TypeRefusCompte& ACompte) { return ACompte.CodeRefus == ACode; });
    if (it != ARefus.end())
        it->NombreRefus += ANombre;
    else
        ARefus.push_back({ACode, ANombre});
}

} // namespace

void AjouterRefus(TypeRefusMultiple& ARefus, TypeCodeRefus ACode) {
    AjouterCompte(ARefus, ACode, 1);
}

bool AjouterRefusEnsemble(TypeRefusMultiple& ARefus, const TypeRefus& ACodes) {
    for (TypeCodeRefus code : ACodes) AjouterRefus(ARefus, code);
    return !ACodes.Empty();
}

bool AjouterPremierRefus(TypeRefusMultiple& ARefus, const TypeRefus& ACodes) {
    if (ACodes.Empty()) return false;
    AjouterRefus(ARefus, *ACodes.begin());
    return true;
}

void FusionnerRefusMultiples(TypeRefusMultiple& ARefus, const TypeRefusMultiple& AAutres) {
    // The other counts may be these very ones: walk the records there were at the start.
    const size_t nombre = AAutres.size();
    for (size_t i = 0; i < nombre; ++i) AjouterCompte(ARefus, AAutres[i].CodeRefus, AAutres[i].NombreRefus);
}
