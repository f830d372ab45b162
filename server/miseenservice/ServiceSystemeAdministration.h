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
    u"Exécution comme service système impossible ! Vous devez cocher l'option \"Charger automatiquement la dernière base lue\" accessible à partir des paramètres de connexion.";
inline constexpr const char16_t* SBaseDemarrageAbsente =
    u"Exécution comme service système impossible ! Vous devez ouvrir la base que vous souhaitez servir et cocher l'option \"Ouvrir et mettre en service automatiquement la dernière base lue\" accessible à partir des paramètres de connexion.";
inline constexpr const char16_t* SBaseDistante =
    u"Exécution comme service système impossible ! Vous ne pouvez pas utiliser le service système si la base à servir est sur un système de fichiers réseau. La base à servir doit être sur le disque local.";
inline constexpr const char16_t* SRepertoiresDistants =
    u"Exécution comme service système impossible ! Vous ne pouvez pas utiliser le service système si les répertoires de sauvegarde et/ou archivage sont sur un disque inaccessible au service.";
inline constexpr const char16_t* SMotDePasseObligatoire =
    u"Vous devez attribuer un mot de passe au SPR pour mettre la base en service.\r\nDe même, définissez, pour les utilisateurs administratifs, un identifiant et un mot de passe indispensables pour se connecter à la base.";
inline constexpr const char16_t* STitreMotDePasse = u"Mot de passe obligatoire";
inline constexpr const char16_t* SSauvegardeInexistant = u"Répertoire de sauvegarde inexistant";
inline constexpr const char16_t* SArchivageInexistant = u"Répertoire d'archivage inexistant";
inline constexpr const char16_t* SSauvegardeEtArchivageInexistants = u"Répertoire de sauvegarde et d'archivage inexistants";
inline constexpr const char16_t* STitreRepertoiresInexistants =
    u"La mise en service du serveur au démarrage du service système ne pourra pas être effectuée";
inline constexpr const char16_t* SLanceEnService =
    u"Cette commande nécessite que %0:s ne soit pas démarré en tant que service système. Lancez %0:s depuis votre session de bureau et réactivez la commande.";
inline constexpr const char16_t* SNomProduit = u"TLX Serveur";
// The removed service's state (0 to 7, as the service layer reports it), with its title.
inline constexpr const char16_t* SEtats[] = {
    u"Le service %s a été supprimé, il n'est plus enregistré comme service système.",
    u"Le service %s est arrêté, vous devez recommencer l'opération une fois que le gestionnaire des services (systemd) l'aura oublié, ou redémarrer la machine.",
    u"Le service %s est en cours de démarrage ...",
    u"Le service %s est en cours d'arrêt ...",
    u"Le service %s est lancé ...",
    u"Le service %s est en cours de redémarrage ...",
    u"Le service %s va être suspendu ...",
    u"Le service %s est suspendu ...",
};
} // namespace service_systeme_messages
