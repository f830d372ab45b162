#pragma once
// Authentications examined per account under a budget that guesses from many addresses share,
// while the addresses the account's owner logged in from keep a budget of their own: guessing
// is slow wherever it comes from, and an attack never locks the owner out.
//
// After the n-th consecutive failure of an account from one address (failures since that
// address's last success on it), the next authentication of the account from that address is
// examined only once a delay has passed since that failure: none for the first few failures,
// then 1 second, doubling with each further failure, up to the maximum. Beside it, every
// examination of the account from an address that has not logged in on it draws on the
// account's bucket of NbEchecsParMinute, which refills at that rate a minute: a fresh address
// gets no free guess, and many addresses together go no faster than that. An address that
// logged in on the account (its owner's, as far as can be told) never draws on the bucket: only
// its own delays bound it. Part of the bucket (a quarter of NbEchecsParMinute, ReserveNeuves) is
// kept for addresses that do not guess: an address that failed on two accounts, or more times
// than the failures that bring no delay, takes a token only while more than that part is left.
// A guesser spreading its guesses over many accounts from addresses it reuses thus leaves that
// part to a user who logs in from a new address (a laptop on another network), while together
// they still go no faster than the bucket. An attempt that is refused is not examined: it
// neither succeeds nor delays its address further; one refused for the account's budget still
// counts as a failure of its address towards telling a guesser (two accounts, or more than the
// failures without delay), so that an address refused every time cannot stay fresh. The
// account is never locked.
// A pair or an address quiet for a day is forgotten, and at most NbMaxPaires of each are kept
// (the oldest go first);
// an owner's address is remembered for DureeProprietaire after its last success, at most
// NbMaxProprietaires of them (the oldest go first). Both are kept in memory: after a restart,
// owners are known again from their next log-in.
//
// The settings store's key "Software\Veltrane\Reseau" gives "NbEchecsAuthentificationSansDelai"
// (the failures that bring no delay, 3 when absent), "DelaiMaxEchecsAuthentificationSecondes"
// (60 when absent; 0 or less: no delay at all) and "NbMaxEchecsAuthentificationCompteParMinute"
// (10 when absent; 0 or less: no budget per account). Time is given by the caller.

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
    static constexpr size_t NbMaxProprietaires = 65536;
    static constexpr double DureeProprietaire = 90.0; // days

    // The settings read from the store.
    TLimiteurAuthentifications();
    TLimiteurAuthentifications(int32_t ANbSansDelai, int32_t ADelaiMaxSecondes,
                               int32_t ANbEchecsParMinute = NbMaxEchecsAuthentificationCompteParMinuteParDefaut)
        : FNbSansDelai(ANbSansDelai), FDelaiMax(ADelaiMaxSecondes), FNbParMinute(ANbEchecsParMinute) {}

    // Why an attempt is not examined.
    enum TypeRefus : uint8_t { RA_Aucun, RA_DelaiAdresse, RA_BudgetCompte };
    // Whether an attempt on the account from the address (network order) is examined at
    // AMaintenant (an examination from an address that has not logged in on the account spends
    // one of the account's budget); when not, the seconds left in ARestant (rounded up), why in
    // ARefus, and the attempt is counted as refused.
    bool Autoriser(uint64_t ACompte, uint32_t AAdresse, TDateTime AMaintenant, int32_t& ARestant,
                   TypeRefus& ARefus);
    bool Autoriser(uint64_t ACompte, uint32_t AAdresse, TDateTime AMaintenant, int32_t& ARestant) {
        TypeRefus refus;
        return Autoriser(ACompte, AAdresse, AMaintenant, ARestant, refus);
    }

    struct TEchec {
        uint32_t Echecs;  // consecutive from that address, this one included
        int32_t Delai;    // seconds before the next attempt from that address is examined
        uint32_t Refuses; // attempts from that address refused since its previous failure
    };
    TEchec Echouer(uint64_t ACompte, uint32_t AAdresse, TDateTime AMaintenant);
    // A log-in on the account from the address: its failures are forgotten and the address keeps
    // a budget of its own from now on.
    void Reussir(uint64_t ACompte, uint32_t AAdresse, TDateTime AMaintenant);

    // The delay after n consecutive failures, in seconds.
    int32_t Delai(uint32_t AEchecs) const;
    size_t NbPaires() const { return FPaires.size(); }
    size_t NbProprietaires() const { return FProprietaires.size(); }
    int32_t NbParMinute() const { return FNbParMinute; }
    // The tokens of an account's bucket that only addresses that do not guess may take.
    int32_t ReserveNeuves() const { return FNbParMinute > 0 ? FNbParMinute / 4 : 0; }
    // Whether the address failed on two accounts, or more often than without delay, within a day.
    bool Devine(uint32_t AAdresse, TDateTime AMaintenant) const;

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
    // The failures of an address on every account.
    struct TAdresse {
        uint64_t Compte = 0;    // the account of its first failure
        uint32_t Echecs = 0;
        bool Plusieurs = false; // it failed on another account too
        TDateTime Dernier = 0;
    };
    // The account's bucket refilled up to AMaintenant; null when it is full (none is kept).
    TSeau* Seau(uint64_t ACompte, TDateTime AMaintenant);
    bool Proprietaire(uint64_t ACompte, uint32_t AAdresse, TDateTime AMaintenant) const;
    // A failure of the address on the account, in what Devine reads (the pair's delay aside).
    void NoterEchecAdresse(uint64_t ACompte, uint32_t AAdresse, TDateTime AMaintenant);
    // Forgets the pairs quiet for a day and the buckets full again; the oldest pairs past the bound.
    void Oublier(TDateTime AMaintenant);

    int32_t FNbSansDelai;
    int32_t FDelaiMax;
    int32_t FNbParMinute;
    std::map<std::pair<uint64_t, uint32_t>, TEtat> FPaires;
    std::unordered_map<uint64_t, TSeau> FSeaux;
    // The addresses that logged in on each account, with the time of their last success.
    std::map<std::pair<uint64_t, uint32_t>, TDateTime> FProprietaires;
    std::unordered_map<uint32_t, TAdresse> FAdresses;
    uint32_t FEchecsDepuisOubli = 0;
};
