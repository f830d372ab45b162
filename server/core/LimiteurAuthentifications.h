#pragma once
// Failed authentications slowed per account, wherever they come from: guesses spread over many
// addresses meet the same delay, since it belongs to the account.
//
// After the n-th consecutive failure of an account (failures since its last success), its next
// authentication is examined only once a delay has passed since that failure: none for the
// first few failures, then 1 second, doubling with each further failure, up to the maximum.
// An attempt that comes sooner is not examined: it neither fails nor succeeds and changes
// nothing but a count of refused attempts. The account is never locked: once the delay has
// passed, the next attempt is examined as any other, and one success clears its failures. An
// account quiet for a day is forgotten.
//
// The settings store's key "Software\Veltrane\Reseau" gives "NbEchecsAuthentificationSansDelai"
// (the failures that bring no delay, 3 when absent) and "DelaiMaxEchecsAuthentificationSecondes" (60 when absent; 0 or less: no
// delay at all). Time is given by the caller.

#include "foundation/rtl/DateTime.h"

#include <cstdint>
#include <map>

inline constexpr int32_t NbEchecsAuthentificationSansDelaiParDefaut = 3;
inline constexpr int32_t DelaiMaxEchecsAuthentificationParDefaut = 60;

class TLimiteurAuthentifications {
public:
    // The settings read from the store.
    TLimiteurAuthentifications();
    TLimiteurAuthentifications(int32_t ANbSansDelai, int32_t ADelaiMaxSecondes)
        : FNbSansDelai(ANbSansDelai), FDelaiMax(ADelaiMaxSecondes) {}

    // Whether an attempt on the account is examined at AMaintenant; when not, the seconds left
    // in ARestant (rounded up) and the attempt is counted as refused.
    bool Autoriser(uint64_t ACompte, TDateTime AMaintenant, int32_t& ARestant);

    struct TEchec {
        uint32_t Echecs;  // consecutive, this one included
        int32_t Delai;    // seconds before the next attempt is examined
        uint32_t Refuses; // attempts refused since the previous failure
    };
    TEchec Echouer(uint64_t ACompte, TDateTime AMaintenant);
    void Reussir(uint64_t ACompte) { FComptes.erase(ACompte); }

    // The delay after n consecutive failures, in seconds.
    int32_t Delai(uint32_t AEchecs) const;
    size_t NbComptes() const { return FComptes.size(); }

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

    int32_t FNbSansDelai;
    int32_t FDelaiMax;
    std::map<uint64_t, TEtat> FComptes;
};
