#pragma once
// The texts this process reads from what a peer sent (an order, a service call's parameters):
//
//   - one text longer than TailleMaxTexteRecu bytes is refused with ETexteTropLong before memory
//     is taken for it, and the call it belongs to does not run;
//   - the texts of one call together may have TailleMaxTextesAppel bytes;
//   - the modifying calls of one user (the connected user of the call: account, and person of
//     the school base) may bring TailleMaxTextesParUtilisateurHeure bytes of texts an hour: a
//     budget of that size, given back at that rate, that each call that ran draws on.
//
// Past either of the last two the call is refused with ETexteTropLong whose Parametre names the
// bound's setting, before it runs: nothing is written. Those two bound a peer's calls (the
// connected user's, IGestionUtilisateurConnecte, on a connection), not what the process replays
// or calls itself. The server sets them from its connection
// limits (TypeLimitesConnexions); 0 switches one off (for the first, only the size of what was
// received bounds a text). Main thread only, as every reading of received orders.

#include <cstdint>

class TBinaryFormatter;

uint32_t TailleMaxTexteRecu();
void SetTailleMaxTexteRecu(uint32_t ATaille);
// Gives a formatter that reads what a peer sent the bound in force.
void BornerTextesRecus(TBinaryFormatter& AFormateur);

void SetBornesTextesAppels(uint32_t AParAppel, uint32_t AParUtilisateurHeure);
// Raises ETexteTropLong when a call whose texts have AOctets bytes passes the call's bound or,
// for a modifying call (AModifiant), what its user may still bring.
void VerifierTextesAppel(uint64_t AOctets, bool AModifiant);
// A modifying call that ran draws AOctets on its user's budget.
void CompterTextesAppel(uint64_t AOctets);
// Every user's budget full again (a test, or new bounds).
void OublierTextesAppels();
// The clock of the budgets, in milliseconds (tests move their own).
extern int64_t (*HorlogeTextesAppelsMs)();

namespace textes_recus_messages {
inline constexpr const char16_t* SBorneAppel = u"TailleMaxTextesAppel";
inline constexpr const char16_t* SBorneUtilisateur = u"TailleMaxTextesParUtilisateurHeure";
inline constexpr const char16_t* STextesAppel =
    u"Les textes de l'appel ont %d octets : %d au plus sont acceptés (TailleMaxTextesAppel).";
inline constexpr const char16_t* STextesUtilisateur =
    u"Les textes de l'appel ont %d octets : l'utilisateur peut encore en apporter %d, sur %d par heure "
    u"(TailleMaxTextesParUtilisateurHeure).";
} // namespace textes_recus_messages
