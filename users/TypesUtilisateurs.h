#pragma once
// The rows of the server's user base and the enumerations they use: users, user groups,
// server profiles (one running server configuration each), assignments (user U has group G
// on profile P) and online accounts on the RazeVer platform; the statuses a log-in asks for
// and obtains, the log-in modes and the kinds of base a client asks for.
//
// Every row begins with its persistent Ident; a field Numero<Table> holds the article number
// of a row of that table (0 for none). Fields keep their declared order: the stored tables
// and the orders of the user base write them in it. The defaults below are those of a row
// built from the default record; the tables add the enciphered empty login and password of
// a user (TablesUtilisateurs.h).

#include "foundation/crypto/LoginChiffre.h"
#include "foundation/rtl/DateTime.h"
#include "foundation/rtl/TypeInfo.h"
#include "storage/GenreBaseDemandee.h"

#include <cstdint>

enum TypeGenreUtilisateur : uint8_t {
    GU_SuperUtilisateur, // the super user, login "SPR"
    GU_Invite,           // the guest, login "INV"
    GU_ENT,              // from the school's digital workspace
    GU_SSO,              // from single sign-on
    GU_Standard
};
TLX_ENUM(TypeGenreUtilisateur, GU_SuperUtilisateur, GU_Invite, GU_ENT, GU_SSO, GU_Standard)

// A group's authorisation level; GA_Admin makes a super group (administrators).
enum TypeGenreAutorisation : uint8_t { GA_Admin, GA_Modif, GA_ModifRestreinte, GA_Consult };
TLX_ENUM(TypeGenreAutorisation, GA_Admin, GA_Modif, GA_ModifRestreinte, GA_Consult)

enum TypeEtatRazeVer : uint8_t {
    ELE_DemandeCreation,
    ELE_EchecCreation,
    ELE_Normal,
    ELE_DemandeModification,
    ELE_EchecModification,
    ELE_Fantome,
    ELE_DemandeSuppression
};
TLX_ENUM(TypeEtatRazeVer, ELE_DemandeCreation, ELE_EchecCreation, ELE_Normal, ELE_DemandeModification,
         ELE_EchecModification, ELE_Fantome, ELE_DemandeSuppression)

// Both the request and the answer of a log-in: a client asks with a Demande... value and
// obtains an Autorise... value (0 to 2: logged in) or NonAutorise.
enum TypeStatutConnection : uint8_t {
    AutoriseModif,
    AutoriseModifRestreinte,
    AutoriseConsult,
    DemandeModif,
    DemandeModifRestreinte,
    DemandeConsult,
    NonAutorise,
    DemandeInvite,
    DemandeAdmin,
    DemandeAutomatique
};
TLX_ENUM(TypeStatutConnection, AutoriseModif, AutoriseModifRestreinte, AutoriseConsult, DemandeModif,
         DemandeModifRestreinte, DemandeConsult, NonAutorise, DemandeInvite, DemandeAdmin, DemandeAutomatique)

// A status below this one is a granted log-in.
inline constexpr uint8_t StatutsLogues = DemandeModif;
inline bool EstLogue(uint8_t AStatut) {
    return AStatut < StatutsLogues;
}

// Which table of the user base changed, and how.
enum TypeGenreTableBU : uint8_t { GT_ProfilServeur, GT_Utilisateur, GT_GroupeUtilisateurs, GT_AffectationUtilisateur };
TLX_ENUM(TypeGenreTableBU, GT_ProfilServeur, GT_Utilisateur, GT_GroupeUtilisateurs, GT_AffectationUtilisateur)
enum TypeGenreModifBU : uint8_t { GM_Creation, GM_Modification, GM_Suppression };
TLX_ENUM(TypeGenreModifBU, GM_Creation, GM_Modification, GM_Suppression)

enum TypeModeDeLogin : uint8_t { ML_ModeAdministratif, ML_ModeEnseignant, ML_VieScolaire };
TLX_ENUM(TypeModeDeLogin, ML_ModeAdministratif, ML_ModeEnseignant, ML_VieScolaire)


// An IPv4 socket address as the platform's sockaddr_in lays it out, 16 bytes: the family
// (2), the port in network order, the address in network order, 8 zero bytes.
struct TypeAdresseSocket {
    uint16_t Famille = 0;
    uint16_t Port = 0;
    uint32_t Adresse = 0;
    uint8_t Zero[8] = {};
};
TLX_RECORD(TypeAdresseSocket, Famille, Port, Adresse, Zero)
static_assert(sizeof(TypeAdresseSocket) == 16);

struct TypeUtilisateur {
    uint32_t Ident = 0;
    TypeGenreUtilisateur GenreUtilisateur = GU_Standard;
    String Civilite;
    String Nom;
    String Prenom;
    TypeLoginChiffre LoginUtilisateur; // unique, compared ignoring case and accents
    TypeMotDePasseChiffre MotDePasse;
    bool MDPModifiable = false;  // the user may change his own password
    bool AdminPotentiel = true;  // the user may be made an administrator
    String Email;
    String NumTelephoneFixe;
    String NumTelephonePortable;
    String IdentifiantLDAP;
    String IdentifiantCAS;
    uint32_t NumeroRazeVer = 0;  // the online account
    bool Synchronise = true;     // working mark of the synchronisation of two user bases
};
TLX_RECORD(TypeUtilisateur, Ident, GenreUtilisateur, Civilite, Nom, Prenom, LoginUtilisateur, MotDePasse,
           MDPModifiable, AdminPotentiel, Email, NumTelephoneFixe, NumTelephonePortable, IdentifiantLDAP,
           IdentifiantCAS, NumeroRazeVer, Synchronise)

struct TypeGroupeUtilisateurs {
    uint32_t Ident = 0;
    String Nom; // unique
    TypeGenreAutorisation Autorisations = GA_Modif;
    TBytes Droits;                  // the marks product's rights: a 256-bit set, 32 bytes
    bool DeconnexionAuto = false;   // members are disconnected after DelaiDeconnexion idle seconds
    uint32_t DelaiDeconnexion = 900;
    bool Synchronise = true;
    uint32_t NumeroRazeVer = 0;
    TBytes DroitsTlx;               // this product's functional rights, 80 bytes
};
TLX_RECORD(TypeGroupeUtilisateurs, Ident, Nom, Autorisations, Droits, DeconnexionAuto, DelaiDeconnexion,
           Synchronise, NumeroRazeVer, DroitsTlx)

struct TypeProfilServeur {
    uint32_t Ident = 0;
    String Nom;           // unique
    String PortTcpEcoute; // the listening port as decimal text ("49500"); unique
    String BaseAssociee;
    String PosteHote;
    TypeAdresseSocket AdresseHote;
    bool Charge = false;
    bool EnService = false;
    bool Iconifier = false;
    bool DemarrerEnService = false;
    TDateTime HeureActivation = 0; // last put in service; not stored in the user-base file
    bool Synchronise = true;
};
TLX_RECORD(TypeProfilServeur, Ident, Nom, PortTcpEcoute, BaseAssociee, PosteHote, AdresseHote, Charge, EnService,
           Iconifier, DemarrerEnService, HeureActivation, Synchronise)

struct TypeAffectationUtilisateur {
    uint32_t Ident = 0;
    uint32_t NumeroProfilServeur = 0;      // required
    uint32_t NumeroGroupeUtilisateurs = 0; // required
    uint32_t NumeroUtilisateur = 0;        // required
    bool Synchronise = true;
};
TLX_RECORD(TypeAffectationUtilisateur, Ident, NumeroProfilServeur, NumeroGroupeUtilisateurs, NumeroUtilisateur,
           Synchronise)

struct TypeRazeVer {
    uint32_t Ident = 0;
    String Email;
    TypeMotDePasseChiffre MotDePasse;
    String Guid;
    TypeEtatRazeVer Etat = ELE_DemandeCreation;
    String Details; // of the last exchange with the platform
    bool Synchronise = true;
};
TLX_RECORD(TypeRazeVer, Ident, Email, MotDePasse, Guid, Etat, Details, Synchronise)

// "Connecté en modification" (AutoriseModif, AutoriseModifRestreinte), "Connecté en
// consultation" (AutoriseConsult), "Connexion en cours" for every other value, requests
// included. Only the low 7 bits of the value are read.
String TexteStatutConnection(uint8_t AStatut);
// "RazeVer non activé", "Erreur d'activation de RazeVer", "RazeVer actif"; empty for the
// four other states.
String TexteEtatRazeVer(TypeEtatRazeVer AEtat);
