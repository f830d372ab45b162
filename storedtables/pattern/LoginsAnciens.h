#pragma once
// The logins that the readers of older bases make for the persons whose records kept their
// logins inside (pupils and guardians of this product before 20, of the marks product before
// 20): one row of the logins table per login, made while the base is read.
//
// A login to compute is made from the person's name (surname in capitals, "-", "_", "," and "'"
// removed, accents dropped, completed from the first name and digits to 5 characters, a number
// appended until no login of that kind holds it), or drawn at random for the ENT (16 distinct
// capitals and digits). Every password made here is drawn from the system's generator
// (ChaineAleatoire) with cLongueurMotDePasseLoginAncien characters, and stays enciphered: it is
// never written to a journal or a trace.

#include "foundation/crypto/LoginChiffre.h"
#include "tables/people/TableBrv_Authentifiant.h"

// The length of the passwords made for logins of older bases.
inline constexpr int32_t cLongueurMotDePasseLoginAncien = 12;

// The login a new login of that kind gets: from the name for GAut_Brivel (unique among the
// logins of that kind), random for GAut_ENT, empty for GAut_CAS.
TypeLoginChiffre CalculerLoginAncien(TXiAuthentifiant& ALogins, const String& ANom, const String& APrenom,
                                     TypeGenreAuthentifiant AGenre);
// A random password of cLongueurMotDePasseLoginAncien characters.
TypeMotDePasseChiffre MotDePasseLoginAncien();

// One login row of the person for that kind and connection kind. An empty login is computed
// (with a new password) for GAut_Brivel and GAut_ENT; for GAut_CAS it makes no row (0). A login
// already taken is computed again once; any other refusal gives 0, without an error.
uint32_t CreerLoginAncien(TXiAuthentifiant* ALogins, const String& ANom, const String& APrenom,
                          TypeGenreAuthentifiant AGenre, TypeGenreConnexion AConnexion, bool AMasquerMDP,
                          TypeLoginChiffre ALogin, TypeMotDePasseChiffre AMotDePasse);
