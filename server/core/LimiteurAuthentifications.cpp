#include "server/core/LimiteurAuthentifications.h"

#include "foundation/registry/Registre.h"
#include "transport/CommunicationTcp.h"

#include <algorithm>
#include <cmath>

namespace {

inline constexpr double SecondesParJourLimiteur = 86400.0;

} // namespace

TLimiteurAuthentifications::TLimiteurAuthentifications() {
    TRegistre registre;
    registre.Racine = CleRegistreReseau;
    FNbSansDelai = registre.LireEntier(u"NbEchecsAuthentificationSansDelai", NbEchecsAuthentificationSansDelaiParDefaut);
    FDelaiMax = registre.LireEntier(u"DelaiMaxEchecsAuthentificationSecondes", DelaiMaxEchecsAuthentificationParDefaut);
}

int32_t TLimiteurAuthentifications::Delai(uint32_t AEchecs) const {
    const int64_t sansDelai = std::max(FNbSansDelai, 0);
    if (FDelaiMax <= 0 || int64_t(AEchecs) <= sansDelai) return 0;
    const int64_t rang = int64_t(AEchecs) - sansDelai - 1;
    return rang >= 30 ? FDelaiMax : int32_t(std::min<int64_t>(int64_t(1) << rang, FDelaiMax));
}

bool TLimiteurAuthentifications::Autoriser(uint64_t ACompte, TDateTime AMaintenant, int32_t& ARestant) {
    ARestant = 0;
    const auto it = FComptes.find(ACompte);
    if (it == FComptes.end()) return true;
    const double ecoule = (AMaintenant - it->second.DernierEchec) * SecondesParJourLimiteur;
    const double restant = double(Delai(it->second.Echecs)) - ecoule;
    if (restant <= 0) return true;
    ARestant = int32_t(std::ceil(restant));
    ++it->second.Refuses;
    return false;
}

TLimiteurAuthentifications::TEchec TLimiteurAuthentifications::Echouer(uint64_t ACompte, TDateTime AMaintenant) {
    // Accounts quiet for a day are forgotten, so that the map stays small.
    std::erase_if(FComptes, [&](const auto& AEntree) {
        return AEntree.first != ACompte && (AMaintenant - AEntree.second.DernierEchec) >= 1.0;
    });
    TEtat& etat = FComptes[ACompte];
    if (etat.Echecs > 0 && (AMaintenant - etat.DernierEchec) >= 1.0) etat = TEtat();
    if (etat.Echecs < UINT32_MAX) ++etat.Echecs;
    etat.DernierEchec = AMaintenant;
    const TEchec echec{etat.Echecs, Delai(etat.Echecs), etat.Refuses};
    etat.Refuses = 0;
    return echec;
}
