#pragma once
// The identification of a person of the published school base: a teacher (log-in mode 1) or a
// staff member (mode 2) proves who they are with a block enciphered under the key of the
// persons account's login and their own login, as the server's log-in asks of its hook. Each
// person of the kind is tried in article order with the login of its main login row; exactly
// one must decipher the block. The person found gives the connection its extended credentials
// (login and password, still enciphered), its IdentEtendu and its identity text.
//
// No login or password is traced or kept in clear: only the derived keys, masked in the key
// cache, which a changed login no longer matches. Main thread only.

#include "foundation/product/TypesProduit.h"
#include "foundation/rtl/String.h"
#include "transport/ChiffreurClientServeur.h"
#include "transport/TypesProtocole.h"
#include "users/TypesUtilisateurs.h"

#include <cstdint>
#include <memory>

class TBaseXiBrv;
class TVqServeur;

class TIdentificationPersonnes {
public:
    TIdentificationPersonnes();
    ~TIdentificationPersonnes();
    TIdentificationPersonnes(const TIdentificationPersonnes&) = delete;
    TIdentificationPersonnes& operator=(const TIdentificationPersonnes&) = delete;

    // The school base whose persons log in; none makes every person identification fail.
    void DefinirBase(TBaseXiBrv* ABase);
    // Becomes the server's person identification hook, its two log-in decisions on persons and
    // its check of the persons logged in; Retirer takes them back.
    void Installer(TVqServeur& AServeur);
    static void Retirer(TVqServeur& AServeur);

    // The hook: the number of persons of the mode's kind whose key deciphers the block into the
    // mask (the search stops at the second). On the first, ALoginEtendu, AMotDePasse,
    // AIdentEtendu, AIdentite and AMasque are the person's; ALogin and AIdentUtilisateur (the
    // persons account's) are left as given. Other modes: 0.
    int32_t Identifier(const uint8_t* ABloc, uint32_t ATaille, String& AIdentite, uint32_t& AIdentEtendu,
                       TypeMotDePasseChiffre& AMotDePasse, TypeLoginChiffre& ALoginEtendu,
                       uint32_t& AIdentUtilisateur, uint8_t& AGenreUtilisateur, TypeLoginChiffre& ALogin,
                       TypeModeDeLogin AMode, TypeMasqueCryptage& AMasque);

    // The guest status asked from a client program for the person AIdentEtendu: for the marks
    // product, a teacher of that identifier whose login is ALoginEtendu and whose authorisation
    // profile lets the teacher mode enter marks; for this product, a teacher of that identifier;
    // for any other product, refused. ARaison: 0 granted, ConnexionRefusee refused.
    bool AutoriserInviteClient(TypeProduitVeltrane AProduit, uint32_t AIdentEtendu, uint8_t& ARaison,
                               const TypeLoginChiffre& ALoginEtendu);
    // The restricted modification asked for the person AIdentEtendu: only from the marks product,
    // for a staff member of that identifier whose login is ALoginEtendu. ARaison as above.
    bool AutoriserModifRestreinte(TypeProduitVeltrane AProduit, uint32_t AIdentEtendu, uint8_t& ARaison,
                                  const TypeLoginChiffre& ALoginEtendu);

    // Whether the person of the kind (1 a teacher, 2 a staff member) and identifier still
    // exists with a login row, so may still log in; without a base, every person is kept.
    bool PersonneConnue(uint8_t AGenreUtilisateur, uint32_t AIdentEtendu);

private:
    // Whether the login row ANumeroAuthentifiant holds ALogin.
    bool LoginDe(uint32_t ANumeroAuthentifiant, const TypeLoginChiffre& ALogin) const;

    template <class TTable>
    int32_t Chercher(TTable* APersonnes, TypeModeDeLogin AMode, const uint8_t* ABloc, uint32_t ATaille,
                     const TypeLoginChiffre& ALogin, String& AIdentite, uint32_t& AIdentEtendu,
                     TypeMotDePasseChiffre& AMotDePasse, TypeLoginChiffre& ALoginEtendu,
                     TypeMasqueCryptage& AMasque);

    TBaseXiBrv* FBase = nullptr;
    // The keys of (persons account's login, person's login), by mode and person number.
    TCacheClesClientServeur FCles;
    std::unique_ptr<TChiffreurClientServeur> FEssai;
};
