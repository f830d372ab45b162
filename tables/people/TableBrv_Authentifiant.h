#pragma once
// The logins of the people who connect to the base (pupils, guardians, staff and teachers,
// internship supervisors, inspectors): the people's rows point at them. A login and its
// password are held only enciphered; the password's digest and the rules of its changes go
// with them.
//
// A login text exists once per (authentication kind, person kind), without regard to case
// and accents: the login index compares the clear texts ignoring both, whatever the logins'
// own comparison modes.

#include "foundation/crypto/Empreintes.h"
#include "foundation/crypto/LoginChiffre.h"
#include "foundation/rtl/DateTime.h"
#include "tables/pattern/TablePattern.h"

// Who authenticates the login: this family's own login, a digital workspace, a CAS server,
// the teacher-side product.
enum TypeGenreAuthentifiant : uint8_t { GAut_Brivel, GAut_ENT, GAut_CAS, GAut_Kelvora };
TLX_ENUM(TypeGenreAuthentifiant, GAut_Brivel, GAut_ENT, GAut_CAS, GAut_Kelvora)

// The kind of person the login is for.
enum TypeGenreConnexion : uint8_t { GConnex_PersonnelProfs, GConnex_Resp, GConnex_Eleves, GConnex_MaitresStages,
                                    GConnex_Academie };
TLX_ENUM(TypeGenreConnexion, GConnex_PersonnelProfs, GConnex_Resp, GConnex_Eleves, GConnex_MaitresStages,
         GConnex_Academie)

// How the password was last set: initialised, taken over from this product, chosen by the user.
enum TypeModificationMotDePasse : uint8_t { TMMDP_Initialisation, TMMDP_RecuperationTlx, TMMDP_Utilisateur };
TLX_ENUM(TypeModificationMotDePasse, TMMDP_Initialisation, TMMDP_RecuperationTlx, TMMDP_Utilisateur)

// How a login is built from a person: the surname, three letters of the surname and two of the
// first name, or at random.
enum TypeModeCalculLogin : uint8_t { MCL_Nom, MCL_3LettresNomEt2LettresPrenom, MCL_Aleatoire };
TLX_ENUM(TypeModeCalculLogin, MCL_Nom, MCL_3LettresNomEt2LettresPrenom, MCL_Aleatoire)

struct TypeAuthentifiant {
    uint32_t Ident;
    TypeGenreAuthentifiant GenreAuthentifiant;
    TypeGenreConnexion GenreConnexion;
    TypeLoginChiffre Login;
    TypeMotDePasseChiffre MotDePasse;
    TypeEmpreinteMD5 MD5MotDePasse;
    bool MasquerMDP; // the password is not to be shown
    TypeModificationMotDePasse GenreModifMDP;
    TDateTime DateModifMDP;
};
TLX_RECORD(TypeAuthentifiant, Ident, GenreAuthentifiant, GenreConnexion, Login, MotDePasse, MD5MotDePasse, MasquerMDP,
           GenreModifMDP, DateModifMDP)

class TXiAuthentifiant_Base : public TXiClientServeur<TypeAuthentifiant> {
    TLX_CLASS(TXiAuthentifiant_Base, TXiClientServeur<TypeAuthentifiant>)
public:
    TXiAuthentifiant_Base();

    // Login (clear texts ignoring case and accents), authentication kind, person kind: unique.
    TIndexComparaison<TypeAuthentifiant>* IndexLogin;
    TIndexComparaison<TypeAuthentifiant>* IndexGenres;
};

class TXiAuthentifiant : public TXiAuthentifiant_Base {
    TLX_CLASS(TXiAuthentifiant, TXiAuthentifiant_Base)
public:
    // Cleared, then an empty login and password, shown, initialised now.
    void RemplirArticleDefaut(TypeAuthentifiant& ARecord) override;

    // The article holding the login for the two kinds, the login compared as the index does;
    // 0 when none.
    uint32_t ChercherParLogin(const TypeLoginChiffre& ALogin, TypeGenreAuthentifiant AGenreAuthentifiant,
                              TypeGenreConnexion AGenreConnexion);
    // The same; then, unless the given login ignores both case and accents (mode 3), the found
    // login must also equal it under the union of both logins' modes, else 0.
    uint32_t ChercherParLoginVerifie(const TypeLoginChiffre& ALogin, TypeGenreAuthentifiant AGenreAuthentifiant,
                                     TypeGenreConnexion AGenreConnexion);
    // A new record with the default values and the two kinds.
    TypeAuthentifiant InitialiserAuthentifiant(TypeGenreConnexion AGenreConnexion,
                                               TypeGenreAuthentifiant AGenreAuthentifiant);
    // The same, but the login and password left unset (no bytes): for a caller that sets both
    // at once, without enciphering empty texts first.
    TypeAuthentifiant InitialiserAuthentifiantSansValeurs(TypeGenreConnexion AGenreConnexion,
                                                          TypeGenreAuthentifiant AGenreAuthentifiant);
    TypeAuthentifiant InitialiserAuthentifiantENT(TypeGenreConnexion AGenreConnexion) {
        return InitialiserAuthentifiant(AGenreConnexion, GAut_ENT);
    }

private:
    // The defaults but the login and password.
    void RemplirSansValeurs(TypeAuthentifiant& ARecord);
};
