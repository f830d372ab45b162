#pragma once
// Events that an attacker can repeat at will (bans, connections dropped or refused for load,
// datagrams refused) journalled as counted summaries, so that a flood cannot rotate the
// journal's history away. Per kind of event and per interval (a minute by default): the first
// occurrence is written at once with its own detail; the following ones are only counted, per
// subject (an address), and one summary entry per kind is written when the interval is over:
//
//     "<kind> (résumé)"  "<n> de plus en <s> s : 10.0.0.7 (812), 10.0.0.9 (3)... et <k> autres"
//
// Each entry goes to the registered event journals (none: it is dropped), or to the sink a
// test installs. Each component that journals such events owns one (the blacklist, each
// communication) and empties it when it stops. Main thread only; time is a clock in
// milliseconds, monotonic by default, injectable; a pending summary is written by a timer
// of the Qt loop when there is one, else at the next event or Vider.

#include "foundation/rtl/String.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

class TMinuterie;

class TJournalResume {
public:
    using THorloge = int64_t (*)();
    using TSortie = std::function<void(const String& ACategorie, const String& APriorite, const String& AInfos,
                                       const String& ADetail)>;

    // How many subjects a summary names, the most frequent first.
    static constexpr size_t NombreObjetsNommes = 10;

    explicit TJournalResume(uint32_t AIntervalleMs = 60000, THorloge AHorloge = nullptr);
    // Writes what is pending.
    ~TJournalResume();
    TJournalResume(const TJournalResume&) = delete;
    TJournalResume& operator=(const TJournalResume&) = delete;

    // One occurrence of the kind AGenre (the entry's short text) about AObjet (may be empty).
    void Signaler(const String& ACategorie, const String& APriorite, const String& AGenre, const String& AObjet,
                  const String& ADetail);
    // Writes the summaries of the intervals that are over (the timer calls it).
    void Actualiser();
    // Writes every pending summary now (the server's stop).
    void Vider();

    // Where entries go; unset: the registered event journals.
    TSortie Sortie;
    THorloge Horloge;

private:
    struct TGenre {
        String Categorie, Priorite;
        int64_t Debut = 0;    // when the interval began
        uint64_t Comptes = 0; // occurrences after the first
        std::map<String, uint64_t> ParObjet;
    };
    void Ecrire(const String& ACategorie, const String& APriorite, const String& AInfos, const String& ADetail);
    void EcrireResume(const String& AGenre, TGenre& AEtat, int64_t AMaintenant);
    void ArmerMinuterie();
    void SurMinuterie(TMinuterie*) { Actualiser(); }

    uint32_t FIntervalle;
    std::map<String, TGenre> FGenres;
    std::unique_ptr<TMinuterie> FMinuterie;
};

// A monotonic clock in milliseconds.
int64_t HorlogeMonotoneMs();
