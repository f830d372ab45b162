#pragma once
// Who asked for the change being made, for the journal: the account, connection and address of
// the order being handled, or the server itself (its own work, its own window) when no
// connection's order is.

#include "foundation/rtl/String.h"

namespace auteur_requete_messages {
inline constexpr const char16_t* SAuteurServeur = u"Le serveur";
inline constexpr const char16_t* SAuteurConnexion = u"%s (connexion #%d, adresse %s)";
} // namespace auteur_requete_messages

// "<identity> (connexion #<n>, adresse <a.b.c.d>)", or "Le serveur".
String AuteurRequete();
// The connection whose order is being handled; 0 for the server's own work.
int32_t ConnexionRequete();
