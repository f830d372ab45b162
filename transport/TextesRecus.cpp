#include "transport/TextesRecus.h"

#include "foundation/objects/DictionnaireExtensions.h"
#include "foundation/rtl/Format.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/TexteTropLong.h"
#include "transport/LimitesConnexions.h"
#include "users/AccesBaseUtilisateurs.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <tuple>

namespace {

uint32_t g_tailleMaxTexteRecu = TypeLimitesConnexions{}.TailleMaxTexteRecu;
uint32_t g_tailleMaxTextesAppel = TypeLimitesConnexions{}.TailleMaxTextesAppel;
uint32_t g_tailleMaxTextesHeure = TypeLimitesConnexions{}.TailleMaxTextesParUtilisateurHeure;

constexpr int64_t MsParHeureTextes = 3600 * 1000;

int64_t HorlogeMonotoneTextesMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Who brings the texts: the account, and the person of the school base for the persons account.
using TAuteurTextes = std::tuple<uint8_t, uint32_t, uint32_t>;

// The bytes each user may still bring, as they were at a time: the budget comes back at its
// full size an hour.
struct TBudgetTextes {
    double Reste = 0;
    int64_t Depuis = 0;
};
std::map<TAuteurTextes, TBudgetTextes>& BudgetsTextes() {
    static std::map<TAuteurTextes, TBudgetTextes> budgets;
    return budgets;
}

// The user of the call a peer made; none outside such a call.
std::optional<TAuteurTextes> AuteurTextes() {
    ComPtr<IGestionUtilisateurConnecte> contexte = ExtensionDe<IGestionUtilisateurConnecte>();
    if (!contexte || contexte->GetIdentConnexion() == 0) return std::nullopt;
    return TAuteurTextes{contexte->GetGenreUtilisateur(), contexte->GetIdentUtilisateur(), contexte->GetIdentEtendu()};
}

// The user's budget now.
double ResteTextes(const TAuteurTextes& AAuteur) {
    const double plein = double(g_tailleMaxTextesHeure);
    const auto it = BudgetsTextes().find(AAuteur);
    if (it == BudgetsTextes().end()) return plein;
    const int64_t ecoule = std::max<int64_t>(HorlogeTextesAppelsMs() - it->second.Depuis, 0);
    return std::min(plein, it->second.Reste + plein * double(ecoule) / double(MsParHeureTextes));
}

} // namespace

int64_t (*HorlogeTextesAppelsMs)() = &HorlogeMonotoneTextesMs;

uint32_t TailleMaxTexteRecu() {
    return g_tailleMaxTexteRecu;
}

void SetTailleMaxTexteRecu(uint32_t ATaille) {
    g_tailleMaxTexteRecu = ATaille;
}

void BornerTextesRecus(TBinaryFormatter& AFormateur) {
    AFormateur.SetTailleMaxTexte(int32_t(std::min<uint32_t>(g_tailleMaxTexteRecu, INT32_MAX)));
}

void SetBornesTextesAppels(uint32_t AParAppel, uint32_t AParUtilisateurHeure) {
    g_tailleMaxTextesAppel = AParAppel;
    if (AParUtilisateurHeure != g_tailleMaxTextesHeure) BudgetsTextes().clear();
    g_tailleMaxTextesHeure = AParUtilisateurHeure;
}

void VerifierTextesAppel(uint64_t AOctets, bool AModifiant) {
    using namespace textes_recus_messages;
    // What the process replays or calls itself (a journal's notices) is not a peer's.
    const std::optional<TAuteurTextes> auteur = AuteurTextes();
    if (!auteur) return;
    if (g_tailleMaxTextesAppel != 0 && AOctets > g_tailleMaxTextesAppel)
        throw ETexteTropLong::ParBorne(Format(STextesAppel, {int64_t(AOctets), int64_t(g_tailleMaxTextesAppel)}),
                                       SBorneAppel, int64_t(AOctets), g_tailleMaxTextesAppel);
    if (!AModifiant || g_tailleMaxTextesHeure == 0 || AOctets == 0) return;
    const auto reste = int64_t(ResteTextes(*auteur));
    if (int64_t(AOctets) > reste)
        throw ETexteTropLong::ParBorne(
            Format(STextesUtilisateur, {int64_t(AOctets), reste, int64_t(g_tailleMaxTextesHeure)}), SBorneUtilisateur,
            int64_t(AOctets), reste);
}

void CompterTextesAppel(uint64_t AOctets) {
    if (g_tailleMaxTextesHeure == 0 || AOctets == 0) return;
    const std::optional<TAuteurTextes> auteur = AuteurTextes();
    if (!auteur) return;
    auto& budgets = BudgetsTextes();
    // The users whose budget is full again take no room.
    if (budgets.size() >= 4096)
        std::erase_if(budgets, [](const auto& AEntree) { return ResteTextes(AEntree.first) >= double(g_tailleMaxTextesHeure); });
    const double reste = ResteTextes(*auteur);
    budgets[*auteur] = {std::max(reste - double(AOctets), 0.0), HorlogeTextesAppelsMs()};
}

void OublierTextesAppels() {
    BudgetsTextes().clear();
}
