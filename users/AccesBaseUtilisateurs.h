#pragma once
// How the rest of the system reaches the user base: through the user-base manager registered
// in the service locator (IGestionBaseUtilisateurs), whose first operation gives the current
// user base in memory. The table accessors answer nil when no manager is registered, no user
// base is open or anything fails; the convenience functions change a user through the user
// service of the current base's list of service proxies and answer False instead of raising.
//
// The order of IServiceUtilisateur's operations travels in service calls.

#include "foundation/crypto/LoginChiffre.h"
#include "foundation/objects/DeclarationService.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "users/TypesUtilisateurs.h"

#include <memory>
#include <span>
#include <vector>

class TBaseXiUtilisateurs;
class TBinaryFormatterWithSize;
class TNetBaseUtilisateurs;
class TStream;
class TXiAffectationUtilisateur;
class TXiGroupeUtilisateurs;
class TXiProfilServeur;
class TXiRazeVer;
class TXiUtilisateur;
struct IListeServicesInvocables;

// The user-base manager: it owns the user base of the running program and its file.
struct IGestionBaseUtilisateurs : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{56456DC1-F35D-45B6-9B82-E6DA9D29EDFE}");
    // Nil while no base is built.
    virtual TBaseXiUtilisateurs* GetBaseXi() = 0;
    virtual TNetBaseUtilisateurs* GetNetBase() = 0;
    virtual String GetNomFichier() = 0;
    virtual void SetNomFichier(const String& ANom) = 0;
    // Builds the user base and its stored base (no file yet).
    virtual void CreerBase() = 0;
    // Closes the file, frees the stored base, then the user base.
    virtual void LibererBase() = 0;
    // A second, detached pair; the caller owns both and frees the stored base first, once it
    // has left the user base (SetBaseXi(nullptr): it is the user base's transaction manager).
    virtual void CreerBaseDeTravail(std::unique_ptr<TBaseXiUtilisateurs>& ABaseXi,
                                    std::unique_ptr<TNetBaseUtilisateurs>& ANetBase) = 0;
    // Opens or creates the file; False (the message shown) when it cannot. With ASauvegarder
    // the base is then saved.
    virtual bool Ouvrir(bool ASauvegarder) = 0;
    // The user base for a connected program, then the state of the server profiles.
    virtual void EcrireBaseDansFlux(TStream* AFlux, bool AProfilsSeulement) = 0;
    virtual void LireBaseDepuisFlux(TStream* AFlux, bool AProfilsSeulement) = 0;
    // Replaces the file by another; raises when the other cannot be read or the result reopened.
    virtual bool Remplacer(const String& ANomFichier) = 0;
    // True without writing for a file open read-only; False when the save failed.
    virtual bool Sauvegarder() = 0;
    // The contents of the user base replaced by a user base read from the formatter.
    virtual void RechargerDepuisFormatter(TBinaryFormatterWithSize* AFormateur) = 0;
    // The open file's stream; nil when none.
    virtual TStream* GetFluxFichier() = 0;
};

// The same table of operations, under the stored base's name.
struct IGestionNetBaseUtilisateurs : virtual IGestionBaseUtilisateurs {
    static constexpr TGUID IID = TGUID::Parse("{783C5CAB-2AAC-4BDD-9289-F35B5E566B7A}");
};

// The connected-user context of the server: who sent the order being executed. The server
// sets it before each order it runs and restores it after; services read it. The server runtime
// implements it.
struct IGestionUtilisateurConnecte : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{67DCD5DF-C569-45F7-A1B5-102C96758BC6}");
    virtual int32_t GetIdentConnexion() = 0;
    virtual int32_t GetIdentConnexionServeur() = 0;
    virtual int32_t GetIdentConnexionFinale() = 0;
    virtual uint8_t GetGenreUtilisateur() = 0;
    virtual void GetLogin(TypeLoginChiffre& ALogin) = 0;
    virtual uint32_t GetIdentUtilisateur() = 0;
    // The article number of IdentUtilisateur in the users table (0 when unknown).
    virtual uint32_t GetNumeroUtilisateur() = 0;
    virtual uint32_t GetIdentEtendu() = 0;
    // IdentUtilisateur for a user-base account (GenreUtilisateur 0), else 0.
    virtual uint32_t GetIdentUtilisateurCompte() = 0;
    virtual TypeStatutConnection GetStatut() = 0;
    virtual void Sauver(int32_t& AIdentConnexion, int32_t& AIdentConnexionServeur, int32_t& AIdentConnexionFinale,
                        TypeStatutConnection& AStatut, uint8_t& AGenreUtilisateur, uint32_t& AIdentUtilisateur,
                        uint32_t& AIdentEtendu) = 0;
    // The seven values, then the login of the account IdentUtilisateur (empty when unknown).
    virtual void Definir(int32_t AIdentConnexion, int32_t AIdentConnexionServeur, int32_t AIdentConnexionFinale,
                         TypeStatutConnection AStatut, uint8_t AGenreUtilisateur, uint32_t AIdentUtilisateur,
                         uint32_t AIdentEtendu) = 0;
    // The server's own work: the super user, modification, no connection.
    virtual void DefinirSuperUtilisateurLocal() = 0;
    // Nobody: every number 0, NonAutorise, no login.
    virtual void Reinitialiser() = 0;
    virtual bool EstSuperUtilisateur() = 0;
    virtual bool EstServeur() = 0;
    // Reason 0 and True when the password is the account's; 4 (unknown login) or 3 (wrong
    // password) and False otherwise.
    virtual bool VerifierLoginMotDePasse(const TypeLoginChiffre& ALogin, const TypeMotDePasseChiffre& AMotDePasse,
                                         uint8_t& ARaison, uint32_t& AArticle) = 0;
};

// The user service; aNumeroUtilisateur is always a user's article number. Declared with the
// service form: its operations' order travels in service calls.
TLX_SERVICE(IServiceUtilisateur, "{962FC43B-DBEB-4C81-901F-C9CC16B65FCD}",
    (void, Creer, (Const, String, aCivilite), (Const, String, aNom), (Const, String, aPrenom),
        (Const, TypeLoginChiffre, aLogin), (Entree, TypeGenreUtilisateur, aGenre), (Sortie, uint32_t, aNumeroCree)),
    (void, ModifierCivilite, (Entree, uint32_t, aNumeroUtilisateur), (Const, String, aCivilite)),
    (void, ModifierNom, (Entree, uint32_t, aNumeroUtilisateur), (Const, String, aNom)),
    (void, ModifierPrenom, (Entree, uint32_t, aNumeroUtilisateur), (Const, String, aPrenom)),
    (void, ModifierLogin, (Entree, uint32_t, aNumeroUtilisateur), (Const, TypeLoginChiffre, aLogin)),
    (void, ModifierMotDePasse, (Entree, uint32_t, aNumeroUtilisateur), (Const, TypeMotDePasseChiffre, aMotDePasse)),
    (void, ModifierAdminPotentiel, (Entree, uint32_t, aNumeroUtilisateur), (Entree, bool, aAdminPotentiel)),
    (void, ModifierMDPModifiable, (Entree, uint32_t, aNumeroUtilisateur), (Entree, bool, aMDPModifiable)),
    (void, ModifierEmail, (Entree, uint32_t, aNumeroUtilisateur), (Const, String, AEmail)),
    (void, ModifierTelephonePortable, (Entree, uint32_t, aNumeroUtilisateur), (Const, String, aTelPortable)),
    (void, ModifierTelephoneFixe, (Entree, uint32_t, aNumeroUtilisateur), (Const, String, aTelFixe)),
    (void, ModifierIdentifiantLDAP, (Entree, uint32_t, aNumeroUtilisateur), (Const, String, AIdentifiantLDAP)),
    (void, ModifierIdentifiantCAS, (Entree, uint32_t, aNumeroUtilisateur), (Const, String, aIdentifiantCAS)),
    (void, EffacerIdentifiantCASTableau, (Const, std::span<const uint32_t>, aTableau)),
    (void, Supprimer, (Entree, uint32_t, aNumeroUtilisateur)),
    (void, CreerRazeVerUtilisateur, (Entree, uint32_t, aNumeroUtilisateur), (Const, String, aEmail),
        (Const, String, aMotDePasse)))

// Nil when no manager is registered.
ComPtr<IGestionBaseUtilisateurs> GetGestionBaseUtilisateurs();
// The tables of the current user base; nil when there is none (never raises).
TXiRazeVer* GetXiRazeVer();
TXiUtilisateur* GetXiUtilisateur();
TXiGroupeUtilisateurs* GetXiGroupeUtilisateurs();
TXiProfilServeur* GetXiProfilServeur();
TXiAffectationUtilisateur* GetXiAffectationUtilisateur();

// The user service of a list of service proxies; nil when it has none.
ComPtr<IServiceUtilisateur> GetServiceUtilisateur(IListeServicesInvocables* AListe);

// Through the current base's user service: True, or False when anything raised.
bool ModifierLoginUtilisateur(uint32_t ANumero, const TypeLoginChiffre& ALogin);
bool ModifierNomUtilisateur(uint32_t ANumero, const String& ANom);
bool ModifierMDPModifiableUtilisateur(uint32_t ANumero, bool AValeur);
bool ModifierAdminPotentielUtilisateur(uint32_t ANumero, bool AValeur);
// Calls the service only when the user exists and either AForcer or his MDPModifiable is set.
bool ModifierMotDePasseUtilisateurVerifie(uint32_t ANumero, const TypeMotDePasseChiffre& AMotDePasse, bool AForcer);
// A user's own change of password: refused when the user does not exist, his password is
// locked (MDPModifiable off) or AActuel is not his current password; else through the service.
bool ChangerMotDePasseUtilisateurVerifie(uint32_t ANumero, const TypeMotDePasseChiffre& AActuel,
                                         const TypeMotDePasseChiffre& ANouveau);
bool SupprimerUtilisateur(uint32_t ANumero);

// The connected-user manager: TryGet clears its argument and tells whether one is registered.
bool TryGetGestionUtilisateurConnecte(ComPtr<IGestionUtilisateurConnecte>& AGestion);
ComPtr<IGestionUtilisateurConnecte> GetExtensionGestionUtilisateurConnecte();
