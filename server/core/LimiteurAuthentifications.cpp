#include "server/core/LimiteurAuthentifications.h"

#include "foundation/registry/Registre.h"
#include "transport/CommunicationTcp.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

inline constexpr double SecondesParJourLimiteur = 86400.0;

} // namespace

TLimiteurAuthentifications::TLimiteurAuthentifications() {
    TRegistre registre;
    registre.Racine = CleRegistreReseau;
    FNbSansDelai = registre.LireEntier(u"NbEchecsAuthentificationSansDelai", NbEchecsAuthentificationSansDelaiParDefaut);
    FDelaiMax = registre.LireEntier(u"DelaiMaxEchecsAuthentificationSecondes", DelaiMaxEchecsAuthentificationParDefaut);
    FNbParMinute = registre.LireEntier(u"NbMaxEchecsAuthentificationCompteParMinute",
                                       NbMaxEchecsAuthentificationCompteParMinuteParDefaut);
}

int32_t TLimiteurAuthentifications::Delai(uint32_t AEchecs) const {
    const int64_t sansDelai = std::max(FNbSansDelai, 0);
    if (FDelaiMax <= 0 || int64_t(AEchecs) <= sansDelai) return 0;
    const int64_t rang = int64_t(AEchecs) - sansDelai - 1;
    return rang >= 30 ? FDelaiMax : int32_t(std::min<int64_t>(int64_t(1) << rang, FDelaiMax));
}

TLimiteurAuthentifications::TSeau* TLimiteurAuthentifications::Seau(uint64_t ACompte, TDateTime AMaintenant) {
    const auto it = FSeaux.find(ACompte);
    if (it == FSeaux.end()) return nullptr;
    TSeau& seau = it->second;
    const double ecoule = std::max(0.0, (AMaintenant - seau.Derniere) * SecondesParJourLimiteur);
    seau.Jetons = std::min(double(FNbParMinute), seau.Jetons + ecoule * FNbParMinute / 60.0);
    seau.Derniere = AMaintenant;
    if (seau.Jetons < double(FNbParMinute)) return &seau;
    FSeaux.erase(it);
    return nullptr;
}

bool TLimiteurAuthentifications::Autoriser(uint64_t ACompte, uint32_t AAdresse, TDateTime AMaintenant,
                                           int32_t& ARestant) {
    ARestant = 0;
    const auto it = FPaires.find({ACompte, AAdresse});
    // An address that has not failed on the account: its owner, as far as can be told.
    if (it == FPaires.end()) return true;
    const double ecoule = (AMaintenant - it->second.DernierEchec) * SecondesParJourLimiteur;
    double restant = double(Delai(it->second.Echecs)) - ecoule;
    if (restant <= 0 && FNbParMinute > 0)
        if (const TSeau* seau = Seau(ACompte, AMaintenant); seau && seau->Jetons < 1.0)
            restant = (1.0 - seau->Jetons) * 60.0 / FNbParMinute;
    if (restant <= 0) return true;
    ARestant = int32_t(std::ceil(restant));
    ++it->second.Refuses;
    return false;
}

TLimiteurAuthentifications::TEchec TLimiteurAuthentifications::Echouer(uint64_t ACompte, uint32_t AAdresse,
                                                                         TDateTime AMaintenant) {
    if (++FEchecsDepuisOubli >= 1024 || FPaires.size() >= NbMaxPaires) Oublier(AMaintenant);
    if (FNbParMinute > 0) {
        TSeau* seau = Seau(ACompte, AMaintenant);
        if (!seau) seau = &(FSeaux[ACompte] = TSeau{double(FNbParMinute), AMaintenant});
        seau->Jetons = std::max(0.0, seau->Jetons - 1.0);
    }
    TEtat& etat = FPaires[{ACompte, AAdresse}];
    if (etat.Echecs > 0 && (AMaintenant - etat.DernierEchec) >= 1.0) etat = TEtat();
    if (etat.Echecs < UINT32_MAX) ++etat.Echecs;
    etat.DernierEchec = AMaintenant;
    const TEchec echec{etat.Echecs, Delai(etat.Echecs), etat.Refuses};
    etat.Refuses = 0;
    return echec;
}

void TLimiteurAuthentifications::Oublier(TDateTime AMaintenant) {
    FEchecsDepuisOubli = 0;
    std::erase_if(FPaires, [&](const auto& APaire) { return (AMaintenant - APaire.second.DernierEchec) >= 1.0; });
    std::erase_if(FSeaux, [&](const auto& ASeau) {
        return FNbParMinute <= 0 || (AMaintenant - ASeau.second.Derniere) * SecondesParJourLimiteur >= 60.0;
    });
    if (FPaires.size() < NbMaxPaires) return;
    // Past the bound, the older half goes: forgetting an address's failures gives it no more
    // than a new address would have.
    std::vector<TDateTime> dates;
    dates.reserve(FPaires.size());
    for (const auto& [cle, etat] : FPaires) dates.push_back(etat.DernierEchec);
    auto milieu = dates.begin() + ptrdiff_t(dates.size() / 2);
    std::nth_element(dates.begin(), milieu, dates.end());
    const TDateTime seuil = *milieu;
    std::erase_if(FPaires, [&](const auto& APaire) { return APaire.second.DernierEchec <= seuil; });
}
