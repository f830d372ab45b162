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

bool TLimiteurIdentifications::Autoriser(uint32_t AAdresse, TDateTime AMaintenant) {
    if (FNbMax <= 0) return true;
    // Addresses silent for a minute are forgotten, so that the map stays small.
    for (auto it = FDemandes.begin(); it != FDemandes.end();) {
        auto& demandes = it->second;
        while (!demandes.empty() && AMaintenant - demandes.front() >= UneMinuteLimiteur) demandes.pop_front();
        it = demandes.empty() ? FDemandes.erase(it) : std::next(it);
    }
    auto& demandes = FDemandes[AAdresse];
    if (demandes.size() >= size_t(FNbMax)) return false;
    demandes.push_back(AMaintenant);
    return true;
}
