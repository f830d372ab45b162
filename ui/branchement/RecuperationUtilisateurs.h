#pragma once
// The recovery of the users of another user-base file into the server's: the file read aside
// into a working user base, sent as one stream to the user base's import service (groups and
// users added, updated, or both, as asked), and the report of what came. Window-free.

#include "foundation/rtl/String.h"

#include <cstdint>

struct TypeRecuperationUtilisateurs {
    uint32_t GroupesAjoutes = 0;
    uint32_t GroupesModifies = 0;
    uint32_t UtilisateursAjoutes = 0;
    uint32_t UtilisateursModifies = 0;
    bool Reussie = false;
};

// Why the file and the options cannot be taken; empty when they can.
String RefusRecuperationUtilisateurs(const String& AFichier, bool AAjouter, bool AMettreAJour);
// The recovery through the service of the server's user base; a failure keeps the counts obtained.
TypeRecuperationUtilisateurs RecupererUtilisateursDepuis(const String& AFichier, bool AAjouter, bool AMettreAJour);
// The report: one line per count that is not zero, or the sentence for none or for a failure.
String TexteRecuperationUtilisateurs(const TypeRecuperationUtilisateurs& ARecuperation);

namespace textes_recuperation_utilisateurs {
inline constexpr const char16_t* SSansOption = u"Sélectionnez une des options pour la récupération des utilisateurs !";
inline constexpr const char16_t* SFichierUtilise = u"Ce fichier est en cours d'utilisation !";
inline constexpr const char16_t* SRienARecuperer = u"Il n'y a aucun nouveau groupe ou nouvel utilisateur à récupérer.";
inline constexpr const char16_t* SInterrompue = u"La récupération a été interrompue par une erreur.";
inline constexpr const char16_t* SRienRecupere = u"Rien n'a été récupéré en raison d'une erreur.";
} // namespace textes_recuperation_utilisateurs
