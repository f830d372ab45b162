#pragma once
// The logins that reading an older base makes for the persons whose older records had none of
// some kind (web-space logins of staff and inspectors, the logins of teachers of early bases)
// or kept theirs inside (pupils and guardians): each is computed by the base's login queries of
// that kind of person, so that it is unique and, when random, drawn from the system's generator.
// Logins and passwords stay enciphered in the rows made here and are never traced.

#include "tables/people/TableBrv_Authentifiant.h"

class TRequetesAuthentifiant;

// The new row of a login of that kind for the person: the queries' connection kind, the login
// computed from the names (CalculerLoginChiffre: from the names, random for the web space,
// empty for the single sign-on), the password a new login of that kind gets, the digest zero.
// Raises as the computation does (Exception when no unique login remains); nil queries or
// logins table raise too.
TypeAuthentifiant NouveauLoginDePersonne(TRequetesAuthentifiant* ARequetes, TXiAuthentifiant* ALogins,
                                         TypeGenreAuthentifiant AGenre, const String& ANom, const String& APrenom);

// NouveauLoginDePersonne created in the logins table; 0 when it cannot be computed or created.
uint32_t CreerLoginDePersonne(TRequetesAuthentifiant* ARequetes, TXiAuthentifiant* ALogins,
                              TypeGenreAuthentifiant AGenre, const String& ANom, const String& APrenom);

// The length of the passwords drawn for the own logins made while older person records are read
// (the configured minimum when it is longer). Never the configured minimum alone: with no
// minimum set, that would leave a login the product itself logs in with without a password.
inline constexpr int32_t cLongueurMotDePasseLoginLu = 12;

// A password of cLongueurMotDePasseLoginLu characters (or the configured minimum) from the
// system's generator; empty without queries.
TypeMotDePasseChiffre MotDePasseLoginLu(TRequetesAuthentifiant* ARequetes);

// The password of a new login of that kind made while an older record is read: a drawn one
// for the person's own login, none for the web-space and single sign-on logins, whose
// passwords are never checked by this product.
TypeMotDePasseChiffre MotDePasseNouveauLoginLu(TRequetesAuthentifiant* ARequetes, TypeGenreAuthentifiant AGenre);

// Whether a login another row of that kind already holds is computed again once (Recalculer)
// or leaves the person without that login (Refuser).
enum class TypeLoginLuPris { Recalculer, Refuser };

// The login row of a person read from an older record, of the queries' connection kind. An
// empty login is computed (with MotDePasseNouveauLoginLu) for the own and the web-space kinds;
// for the single sign-on it makes no row (0). A login another row of that kind holds is
// computed again once, or gives 0 as APris says; any other refusal gives 0, without an error.
uint32_t CreerLoginLu(TRequetesAuthentifiant* ARequetes, TXiAuthentifiant* ALogins, const String& ANom,
                      const String& APrenom, TypeGenreAuthentifiant AGenre, bool AMasquerMDP, TypeLoginChiffre ALogin,
                      TypeMotDePasseChiffre AMotDePasse, TypeLoginLuPris APris = TypeLoginLuPris::Recalculer);
