#include "server/core/LimiteurIdentifications.h"

#include "foundation/registry/Registre.h"
#include "transport/CommunicationTcp.h"

namespace {

inline constexpr TDateTime UneMinuteLimiteur = 1.0 / 1440.0;

} // namespace

TLimiteurIdentifications::TLimiteurIdentifications() {
    TRegistre registre;
    registre.Racine = CleRegistreReseau;
    FNbMax = registre.LireEntier(u"NbMaxIdentificationsParMinute", NbMaxIdentificationsParMinuteParDefaut);
}

void TLimiteurIdentifications::Oublier(TDateTime AMaintenant) {
    // Addresses with nothing counted for a minute are forgotten, so that the map stays small.
    for (auto it = FDemandes.begin(); it != FDemandes.end();) {
        auto& comptes = it->second;
        while (!comptes.empty() && AMaintenant - comptes.front() >= UneMinuteLimiteur) comptes.pop_front();
        it = comptes.empty() ? FDemandes.erase(it) : std::next(it);
    }
}

bool TLimiteurIdentifications::Autoriser(uint32_t AAdresse, TDateTime AMaintenant) {
    if (FNbMax <= 0) return true;
    Oublier(AMaintenant);
    const auto it = FDemandes.find(AAdresse);
    return it == FDemandes.end() || it->second.size() < size_t(FNbMax);
}

void TLimiteurIdentifications::Compter(uint32_t AAdresse, TDateTime AMaintenant) {
    if (FNbMax <= 0) return;
    Oublier(AMaintenant);
    FDemandes[AAdresse].push_back(AMaintenant);
}
