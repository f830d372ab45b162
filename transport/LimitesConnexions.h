#pragma once
// The limits that keep peers, authenticated or not, from taking what the others need: how
// long a connection that has not logged in may take to send its first frame, to complete a
// frame and to log in, how many such connections may exist at once and what share of them one
// address may hold, how much output may wait
// for a connection before its input is no longer read (smaller before log-in) and how long
// that may last, how large a packet one connection may inflate, how much memory the
// receptions of the whole server may hold at once, what share of it one connection may hold
// and how slowly a frame that holds it may come, which frames of a logged-in connection never
// wait for it, how long a text read from a peer may be, how many addresses that are not banned
// the blacklist follows beside its bans, how many datagrams one source, and all of them, may
// have answered per second, how much output may wait for all connections together, and how
// many bytes of texts one call, and one user's calls in an hour, may bring. The server keeps them with its listening settings (the settings
// file's section "ParametresConnexionServeur"); a value of 0 switches that limit off.

#include <cstdint>

struct TypeLimitesConnexions {
    // Seconds an unauthenticated connection may take to complete a frame once it began.
    uint32_t DelaiTrameNonAuthentifiee = 30;
    // Seconds an accepted connection may take to complete its first frame: a client sends its
    // host record as soon as it is connected, so a silent connection only holds a place.
    uint32_t DelaiPremiereTrame = 10;
    // Seconds an unauthenticated connection may stay without logging in: the time a person
    // takes to type a password, with room to spare.
    uint32_t DelaiLogin = 120;
    // Connections accepted and not logged in, at most. At the ceiling a new connection takes
    // the place of the one that has gone least far towards a log-in (no frame, frames, its host
    // record, identified, authenticated), the oldest of those first (TAdmissionNonAuthentifiees).
    uint32_t NbMaxConnexionsNonAuthentifiees = 4096;
    // Seconds a new connection is spared by that choice, unless every place is that young:
    // clients that arrive together (behind one address) do not take each other's places
    // before they could send anything.
    uint32_t DelaiAvantRemplacement = 2;
    // The percentage of those places one address may hold: past it, a new connection from that
    // address takes the place of the least advanced of its own, whatever room is left. With the
    // default ceiling, 1,024 places: a school's clients behind one address log in together, and
    // one source never displaces the others' connections.
    uint32_t PartConnexionsNonAuthentifieesParAdresse = 25;
    // Bytes of output waiting for a connection past which its input is no longer read, before
    // and after log-in.
    uint32_t TailleMaxEmissionAvantLogin = 64 * 1024;
    uint32_t TailleMaxEmissionApresLogin = 8 * 1024 * 1024;
    // Seconds a connection may stay past that bound without its output moving.
    uint32_t DelaiEmissionBloquee = 60;
    // The largest packet one connection may inflate, in bytes (at most the protocol's frame).
    uint32_t TailleMaxReceptionConnexion = 0xC800000;
    // Bytes that the receptions of the whole server may hold at once: frames on their way
    // (beyond a first 64 KiB each) and the packet being inflated.
    uint64_t BudgetReceptionServeur = uint64_t(1) << 30;
    // The percentage of that budget one connection may hold: a frame that would need more is
    // refused (with the default budget, the protocol's largest frame fits in it).
    uint32_t PartBudgetReceptionConnexion = 25;
    // A frame that holds some of the budget must go on coming: the connection is dropped when
    // none of its bytes came for DelaiTrameReservee seconds, or when, DelaiTrameReservee seconds
    // after it took its reservation, less has come than DebitMinTrameReservee bytes a second
    // since then (a logged-in connection's frame within TailleMaxTramePrioritaireApresLogin has
    // no least rate: a slow link is no attack).
    uint32_t DelaiTrameReservee = 30;
    uint32_t DebitMinTrameReservee = 16 * 1024;
    // A frame of a logged-in connection up to this size takes its share of the budget at once,
    // beyond the ceiling if need be: what others announced and have not sent never holds back
    // a logged-in user's order (it still must go on coming, as any frame holding budget, but at
    // whatever rate its link has).
    uint32_t TailleMaxTramePrioritaireApresLogin = 1024 * 1024;
    // The longest text value read from a peer's order or call, in bytes of its encoded form
    // (TextesRecus.h): past it the call is refused with ETexteTropLong before anything is read
    // into memory or written. The stored forms of texts (a 32-bit count) allow more.
    uint32_t TailleMaxTexteRecu = 1024 * 1024;
    // Addresses that are not banned which the blacklist keeps following beside its bans in
    // force, whatever its own bound: a table full of bans still takes and counts newcomers.
    uint32_t NbAdressesSuiviesHorsBans = 1024;
    // Datagrams of one source address answered per second over UDP (twice that at once).
    uint32_t NbMaxDatagrammesUdpParSource = 10;
    // Datagrams of all sources taken per second before the presence limiter's saturation
    // period begins, at least (a security level that allows more keeps its own figure).
    // Answering one costs the server about 3 us from a source it knows and 16 us from a new
    // one (bench/presence_bench.cpp): this many a second, all from new sources, cost it a
    // twentieth of one processor.
    uint32_t NbMinDatagrammesUdpServeur = 3000;
    // Bytes of output waiting for all the connections at once (what each holds is bounded
    // apart, see CommunicationTcp.h): past it, the connections with the most waiting are dropped,
    // the largest first, until the output is back under it. Clients that never read cannot then
    // take the server's memory together, however many they are.
    uint64_t TailleMaxEmissionServeur = uint64_t(1) << 30;
    // Bytes of all the texts of one call a peer makes (TextesRecus.h), and the bytes of texts
    // one user's modifying calls may bring in an hour: past either the call is refused with
    // ETexteTropLong naming the bound, before it runs. No school's users come near them.
    uint32_t TailleMaxTextesAppel = 4 * 1024 * 1024;
    uint32_t TailleMaxTextesParUtilisateurHeure = 64 * 1024 * 1024;

    bool operator==(const TypeLimitesConnexions&) const = default;
};

// The memory that the receptions of a whole server hold: parts are reserved and given back;
// a reservation that would pass the ceiling is refused. A ceiling of 0 refuses nothing.
class TBudgetReception {
public:
    explicit TBudgetReception(uint64_t APlafond = 0) : FPlafond(APlafond) {}

    bool Reserver(uint64_t ATaille) {
        if (FPlafond != 0 && ATaille > Disponible()) return false;
        FUtilise += ATaille;
        return true;
    }
    // Reserves whatever the ceiling (a logged-in user's small frame).
    void Forcer(uint64_t ATaille) { FUtilise += ATaille; }
    void Liberer(uint64_t ATaille) { FUtilise -= ATaille < FUtilise ? ATaille : FUtilise; }
    uint64_t Disponible() const {
        if (FPlafond == 0) return UINT64_MAX;
        return FUtilise < FPlafond ? FPlafond - FUtilise : 0;
    }
    uint64_t Utilise() const { return FUtilise; }
    uint64_t Plafond() const { return FPlafond; }
    void SetPlafond(uint64_t APlafond) { FPlafond = APlafond; }

private:
    uint64_t FPlafond;
    uint64_t FUtilise = 0;
};
