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

bool TLimiteurAuthentifications::Proprietaire(uint64_t ACompte, uint32_t AAdresse,
                                              TDateTime AMaintenant) const {
    const auto it = FProprietaires.find({ACompte, AAdresse});
    return it != FProprietaires.end() && AMaintenant - it->second < DureeProprietaire;
}

bool TLimiteurAuthentifications::Devine(uint32_t AAdresse, TDateTime AMaintenant) const {
    const auto it = FAdresses.find(AAdresse);
    return it != FAdresses.end() && AMaintenant - it->second.Dernier < 1.0 &&
           (it->second.Plusieurs || int64_t(it->second.Echecs) > std::max(FNbSansDelai, 0));
}

bool TLimiteurAuthentifications::Autoriser(uint64_t ACompte, uint32_t AAdresse, TDateTime AMaintenant,
                                           int32_t& ARestant, TypeRefus& ARefus) {
    ARestant = 0;
    ARefus = RA_Aucun;
    const auto it = FPaires.find({ACompte, AAdresse});
    double restant = 0;
    if (it != FPaires.end())
        restant = double(Delai(it->second.Echecs)) -
                  (AMaintenant - it->second.DernierEchec) * SecondesParJourLimiteur;
    if (restant > 0) {
        ARefus = RA_DelaiAdresse;
    } else if (FNbParMinute > 0 && !Proprietaire(ACompte, AAdresse, AMaintenant)) {
        // Examined, it spends one of the account's budget; none left (or, for a guesser, only
        // the part kept for the others), it waits for the next.
        TSeau* seau = Seau(ACompte, AMaintenant);
        if (!seau) seau = &(FSeaux[ACompte] = TSeau{double(FNbParMinute), AMaintenant});
        const double requis = 1.0 + (Devine(AAdresse, AMaintenant) ? ReserveNeuves() : 0);
        if (seau->Jetons >= requis) {
            seau->Jetons -= 1.0;
        } else {
            restant = (requis - seau->Jetons) * 60.0 / FNbParMinute;
            ARefus = RA_BudgetCompte;
            // A guess refused for want of budget is a guess all the same: uncounted, an address
            // refused every time would never be seen guessing and would keep taking the part
            // kept for the others whenever tokens came back.
            NoterEchecAdresse(ACompte, AAdresse, AMaintenant);
        }
    }
    if (restant <= 0) return true;
    ARestant = int32_t(std::ceil(restant));
    if (it != FPaires.end()) ++it->second.Refuses;
    return false;
}

void TLimiteurAuthentifications::NoterEchecAdresse(uint64_t ACompte, uint32_t AAdresse, TDateTime AMaintenant) {
    if (++FEchecsDepuisOubli >= 1024 || FPaires.size() >= NbMaxPaires || FAdresses.size() >= NbMaxPaires)
        Oublier(AMaintenant);
    TAdresse& adresse = FAdresses[AAdresse];
    if (adresse.Echecs > 0 && (AMaintenant - adresse.Dernier) >= 1.0) adresse = TAdresse();
    if (adresse.Echecs == 0) adresse.Compte = ACompte;
    adresse.Plusieurs = adresse.Plusieurs || adresse.Compte != ACompte;
    if (adresse.Echecs < UINT32_MAX) ++adresse.Echecs;
    adresse.Dernier = AMaintenant;
}

TLimiteurAuthentifications::TEchec TLimiteurAuthentifications::Echouer(uint64_t ACompte, uint32_t AAdresse,
                                                                         TDateTime AMaintenant) {
    NoterEchecAdresse(ACompte, AAdresse, AMaintenant);
    TEtat& etat = FPaires[{ACompte, AAdresse}];
    if (etat.Echecs > 0 && (AMaintenant - etat.DernierEchec) >= 1.0) etat = TEtat();
    if (etat.Echecs < UINT32_MAX) ++etat.Echecs;
    etat.DernierEchec = AMaintenant;
    const TEchec echec{etat.Echecs, Delai(etat.Echecs), etat.Refuses};
    etat.Refuses = 0;
    return echec;
}

void TLimiteurAuthentifications::Reussir(uint64_t ACompte, uint32_t AAdresse, TDateTime AMaintenant) {
    FPaires.erase({ACompte, AAdresse});
    FProprietaires[{ACompte, AAdresse}] = AMaintenant;
    if (FProprietaires.size() <= NbMaxProprietaires) return;
    std::erase_if(FProprietaires,
                  [&](const auto& AEntree) { return AMaintenant - AEntree.second >= DureeProprietaire; });
    if (FProprietaires.size() <= NbMaxProprietaires) return;
    // Past the bound, the older half goes: such an address draws on its account's budget again,
    // as a new one would, until its owner's next log-in.
    std::vector<TDateTime> dates;
    dates.reserve(FProprietaires.size());
    for (const auto& [cle, date] : FProprietaires) dates.push_back(date);
    auto milieu = dates.begin() + ptrdiff_t(dates.size() / 2);
    std::nth_element(dates.begin(), milieu, dates.end());
    const TDateTime seuil = *milieu;
    std::erase_if(FProprietaires, [&](const auto& AEntree) { return AEntree.second <= seuil; });
}

void TLimiteurAuthentifications::Oublier(TDateTime AMaintenant) {
    FEchecsDepuisOubli = 0;
    std::erase_if(FPaires, [&](const auto& APaire) { return (AMaintenant - APaire.second.DernierEchec) >= 1.0; });
    std::erase_if(FSeaux, [&](const auto& ASeau) {
        return FNbParMinute <= 0 || (AMaintenant - ASeau.second.Derniere) * SecondesParJourLimiteur >= 60.0;
    });
    std::erase_if(FAdresses, [&](const auto& AAdresse) { return (AMaintenant - AAdresse.second.Dernier) >= 1.0; });
    if (FAdresses.size() >= NbMaxPaires) {
        // Past the bound, the older half goes: such an address takes what a new one would.
        std::vector<TDateTime> dates;
        dates.reserve(FAdresses.size());
        for (const auto& [adresse, etat] : FAdresses) dates.push_back(etat.Dernier);
        auto milieu = dates.begin() + ptrdiff_t(dates.size() / 2);
        std::nth_element(dates.begin(), milieu, dates.end());
        const TDateTime seuil = *milieu;
        std::erase_if(FAdresses, [&](const auto& AAdresse) { return AAdresse.second.Dernier <= seuil; });
    }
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
