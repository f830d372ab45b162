#pragma once
// Failed authentications slowed per account and source address, under a wider rate per
// account, so that guessing is slow wherever it comes from while the account's owner, logging
// in from an address that has not failed on it, is examined at once.
//
// After the n-th consecutive failure of an account from one address (failures since that
// address's last success on it), the next authentication of the account from that address is
// examined only once a delay has passed since that failure: none for the first few failures,
// then 1 second, doubling with each further failure, up to the maximum. Beside it, the
// failures of the account from all addresses draw on a bucket of NbEchecsParMinute that
// refills at that rate a minute: an address that has failed on the account is examined only
// while the bucket holds one, so that many addresses together go no faster than that. An
// address that has never failed on the account (or succeeded since) is never refused by
// either. An attempt that is refused is not examined: it neither fails nor succeeds and
// changes nothing but a count of refused attempts. The account is never locked. A pair quiet
// for a day is forgotten, and at most NbMaxPaires are kept (the oldest go first).
//
// The settings store's key "Software\Veltrane\Reseau" gives "NbEchecsAuthentificationSansDelai"
// (the failures that bring no delay, 3 when absent), "DelaiMaxEchecsAuthentificationSecondes"
// (60 when absent; 0 or less: no delay at all) and "NbMaxEchecsAuthentificationCompteParMinute"
// (10 when absent; 0 or less: no rate per account). Time is given by the caller.

#include "foundation/rtl/DateTime.h"

#include <cstdint>
#include <map>
#include <unordered_map>
#include <utility>

inline constexpr int32_t NbEchecsAuthentificationSansDelaiParDefaut = 3;
inline constexpr int32_t DelaiMaxEchecsAuthentificationParDefaut = 60;
inline constexpr int32_t NbMaxEchecsAuthentificationCompteParMinuteParDefaut = 10;

class TLimiteurAuthentifications {
public:
    static constexpr size_t NbMaxPaires = 65536;

    // The settings read from the store.
    TLimiteurAuthentifications();
    TLimiteurAuthentifications(int32_t ANbSansDelai, int32_t ADelaiMaxSecondes,
                               int32_t ANbEchecsParMinute = NbMaxEchecsAuthentificationCompteParMinuteParDefaut)
        : FNbSansDelai(ANbSansDelai), FDelaiMax(ADelaiMaxSecondes), FNbParMinute(ANbEchecsParMinute) {}

    // Whether an attempt on the account from the address (network order) is examined at
    // AMaintenant; when not, the seconds left in ARestant (rounded up) and the attempt is
    // counted as refused.
    bool Autoriser(uint64_t ACompte, uint32_t AAdresse, TDateTime AMaintenant, int32_t& ARestant);

    struct TEchec {
        uint32_t Echecs;  // consecutive from that address, this one included
        int32_t Delai;    // seconds before the next attempt from that address is examined
        uint32_t Refuses; // attempts from that address refused since its previous failure
    };
    TEchec Echouer(uint64_t ACompte, uint32_t AAdresse, TDateTime AMaintenant);
    void Reussir(uint64_t ACompte, uint32_t AAdresse) { FPaires.erase({ACompte, AAdresse}); }

    // The delay after n consecutive failures, in seconds.
    int32_t Delai(uint32_t AEchecs) const;
    size_t NbPaires() const { return FPaires.size(); }

    // The key of an account: the kind of the person (0 for a user-base account) and its
    // identifier (the account's, or the person's for a person of the school base).
    static uint64_t Cle(uint8_t AGenreUtilisateur, uint32_t AIdentUtilisateur, uint32_t AIdentEtendu) {
        return (uint64_t(AGenreUtilisateur) << 32) | (AGenreUtilisateur == 0 ? AIdentUtilisateur : AIdentEtendu);
    }

private:
    struct TEtat {
        uint32_t Echecs = 0;
        TDateTime DernierEchec = 0;
        uint32_t Refuses = 0;
    };
    struct TSeau {
        double Jetons = 0;
        TDateTime Derniere = 0;
    };
    // The account's bucket refilled up to AMaintenant; null when it is full (none is kept).
    TSeau* Seau(uint64_t ACompte, TDateTime AMaintenant);
    // Forgets the pairs quiet for a day and the buckets full again; the oldest pairs past the bound.
    void Oublier(TDateTime AMaintenant);

    int32_t FNbSansDelai;
    int32_t FDelaiMax;
    int32_t FNbParMinute;
    std::map<std::pair<uint64_t, uint32_t>, TEtat> FPaires;
    std::unordered_map<uint64_t, TSeau> FSeaux;
    uint32_t FEchecsDepuisOubli = 0;
};
