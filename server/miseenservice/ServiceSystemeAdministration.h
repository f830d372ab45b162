#pragma once
// The administration window's commands over the system service that opens and serves the
// start base at boot: the checks before the service is installed (the start base loaded at
// start, named and local, the automatic tasks' folders reachable by the service account, the
// super user's password), the installation and removals through the host's service layer
// (systemd units), and what to tell the administrator. Window-free: the window shows the
// messages and opens the dialogs they point to.

#include "foundation/objects/GestionMessageSimple.h"
#include "foundation/rtl/String.h"
#include "platform/Volumes.h"

#include <functional>

struct TResultatCommandeService {
    // The service layer was asked and did it.
    bool Fait = false;
    // What to show (empty: nothing), of that kind and title.
    String Message;
    String Titre;
    TypeGenreMessageSimple Genre = GMS_Information;
    // The super user's password dialog is to open after the message.
    bool DemanderMotDePasse = false;
    // A backup or archive folder chosen by the administrator is missing: the warning (shown
    // before the installation goes on) and the backup parameters dialog to open.
    String Avertissement;
    String TitreAvertissement;
};

namespace service_systeme {

// The kind of the volume holding a path; the host's by default (tests give their own).
using TTypeVolume = std::function<platform::DriveType(const String& AChemin)>;

// The checks, then the program's service installed; a refusal changes nothing.
TResultatCommandeService Installer(const TTypeVolume& ATypeVolume = {});
// The program's service removed, with what its state then is.
TResultatCommandeService Supprimer();
// Every service of the maker's products of this program removed.
TResultatCommandeService SupprimerTous();

} // namespace service_systeme

namespace service_systeme_messages {
inline constexpr const char16_t* SChargerDerniereBase =
    u"Exécution comme service systemd impossible ! Vous devez cocher l'option \"Charger automatiquement la dernière base lue\" accessible à partir des paramètres de connexion.";
inline constexpr const char16_t* SBaseDemarrageAbsente =
    u"Exécution comme service systemd impossible ! Vous devez ouvrir la base que vous souhaitez servir et cocher l'option \"Ouvrir et mettre en service automatiquement la dernière base lue\" accessible à partir des paramètres de connexion.";
inline constexpr const char16_t* SBaseDistante =
    u"Exécution comme service systemd impossible ! Le service ne peut pas servir une base qui est sur un partage réseau. La base à servir doit être sur un disque local.";
inline constexpr const char16_t* SRepertoiresDistants =
    u"Exécution comme service systemd impossible ! Le service ne peut pas utiliser des répertoires de sauvegarde et/ou d'archivage qui sont sur un partage réseau.";
inline constexpr const char16_t* SMotDePasseObligatoire =
    u"Vous devez attribuer un mot de passe au SPR pour mettre la base en service.\r\nDe même, définissez, pour les utilisateurs administratifs, un identifiant et un mot de passe indispensables pour se connecter à la base.";
inline constexpr const char16_t* STitreMotDePasse = u"Mot de passe obligatoire";
inline constexpr const char16_t* SSauvegardeInexistant = u"Répertoire de sauvegarde inexistant";
inline constexpr const char16_t* SArchivageInexistant = u"Répertoire d'archivage inexistant";
inline constexpr const char16_t* SSauvegardeEtArchivageInexistants = u"Répertoire de sauvegarde et d'archivage inexistants";
inline constexpr const char16_t* STitreRepertoiresInexistants =
    u"La mise en service du serveur au démarrage du service systemd ne pourra pas être effectuée";
inline constexpr const char16_t* SLanceEnService =
    u"Cette commande nécessite que %0:s ne soit pas démarré comme service systemd. Lancez %0:s depuis une session graphique et réactivez la commande.";
inline constexpr const char16_t* SNomProduit = u"TLX Serveur";
// What the installed service serves beside what this window serves: its own base and settings
// under its state folder, on the ports its settings start from.
inline constexpr const char16_t* SServiceAutresPorts =
    u"Cette fenêtre sert %s sur TCP %s et UDP %s ; le service, lui, servira sa propre base, dans %s, sur TCP %s "
    u"et UDP %s.";
inline constexpr const char16_t* SServiceMemesPorts =
    u"Cette fenêtre sert %s sur TCP %s et UDP %s ; le service, lui, servira sa propre base, dans %s, sur ces mêmes "
    u"ports : il ne pourra les prendre qu'une fois ce serveur arrêté.";
// The removed service's state is told in the host's words (TexteEtatServiceNT).
} // namespace service_systeme_messages
