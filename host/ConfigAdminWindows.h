#pragma once
// The configuration mode's parameters ("CONFIG_ADMIN_WINDOWS" followed by their text form) and
// what this system applies of them: the configuration folder's rights. The folder is made when
// missing and left to the account the server runs under alone (mode 0700): its rights are only
// ever narrowed, never widened, and a folder owned by another account or reached through a link
// is refused. The HTTP server driver's URL reservations and certificate bindings and the default
// proxy have no counterpart here (the server serves no HTTP); their requests change nothing.

#include "foundation/rtl/String.h"

#include <cstdint>

enum TypeAffichageConfigAdminWindows : uint8_t { cawServeurHttp, cawProxyWinhttp, cawServices };
using TypeAffichagesConfigAdminWindows = uint8_t; // the set's bits

struct TypeParamCreationServiceWindows {
    String NomCourt, NomLong, Description, LigneDeCommande, Groupe;
    friend bool operator==(const TypeParamCreationServiceWindows&, const TypeParamCreationServiceWindows&) = default;
};

struct TypeParamConfigAdminWindows {
    TypeAffichagesConfigAdminWindows Affichages = 0; // none: the automatic actions, then close
    String Titre;
    String DossierConfig; // empty: none
    String UrlAReserver;  // empty: none
    TypeParamCreationServiceWindows ServiceACreer;
    friend bool operator==(const TypeParamConfigAdminWindows&, const TypeParamConfigAdminWindows&) = default;
};

// "CAW1;" then the shown tabs in two upper-case hexadecimal digits and the eight strings, each
// followed by ";" (";" and "\" escaped by "\").
String EncoderParamConfigAdminWindows(const TypeParamConfigAdminWindows& AParametres);
// Raises Exception "Paramètre incorrect" for another count of fields, another tag or tabs above
// 7 (the platform's conversion error for tabs that are not hexadecimal).
TypeParamConfigAdminWindows DecoderParamConfigAdminWindows(StringView ATexte);

// The configuration folder made (with its parents) or narrowed to 0700 for the running account;
// the text says what was done, or why not. False when the folder is not the account's alone.
bool AppliquerDroitsDossierConfig(const String& ADossier, String& ACompteRendu);

// Why the HTTP server driver's and the proxy's requests change nothing here.
inline constexpr const char16_t* SReservationSansObjet =
    u"Les réservations de préfixes d'URL et les liaisons avec les certificats n'existent pas sur ce système : le "
    u"serveur ne publie aucun service HTTP. Rien n'a été modifié.";
inline constexpr const char16_t* SProxySansObjet =
    u"La configuration par défaut des proxies WinHttp n'existe pas sur ce système. Rien n'a été modifié.";
