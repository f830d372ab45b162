#pragma once
// Putting the open base in service and stopping the network server, without any window: the
// test that decides whether the open base may be served, the activation, the stop with its
// confirmation when clients are connected, and the start-up sequence. The administration
// window calls the same operations; here messages go through the simple-message service
// (the console's, or none), whose answer to a question without a handler is Yes.
//
// The base served is the open base of number 0 (IListeNetBases).

#include "foundation/rtl/String.h"
#include "transport/Serveur.h"
#include "transport/TypesProtocole.h"

struct IServeur;
class TNetBase;

namespace mise_en_service_messages {
inline constexpr const char16_t* SFichierInaccessible = u"Impossible d'accéder au fichier de la base ouverte";
inline constexpr const char16_t* SVersionAnterieure =
    u"La base est d'une version antérieure. Vous devez l'enregistrer pour pouvoir la mettre en service.";
inline constexpr const char16_t* SArchive = u"Impossible de mettre une archive en service. Faites un Enregistrer Sous";
inline constexpr const char16_t* SParametrerTaches =
    u"Pour mettre en service, vous devez paramétrer la sauvegarde et l'archivage automatique et choisir des "
    u"répertoires existants dans lesquels vous avez le droit de créer des fichiers.";
inline constexpr const char16_t* SActivationImpossible =
    u"Impossible d'activer TLX serveur. Vérifier vos paramètres de connexion.";
inline constexpr const char16_t* SMotDePasseObligatoire =
    u"Vous devez attribuer un mot de passe au SPR pour mettre la base en service.\r\nDe même, définissez, pour "
    u"les utilisateurs administratifs, un identifiant et un mot de passe indispensables pour se connecter à la "
    u"base.";
inline constexpr const char16_t* STitreMotDePasseObligatoire = u"Mot de passe obligatoire";
inline constexpr const char16_t* SConfirmerArret = u"Confirmez-vous l'arrêt du serveur ?";
inline constexpr const char16_t* SMotifSansMotDePasseSPR = u"le superviseur (SPR) n'a pas de mot de passe";
inline constexpr const char16_t* SMotifSansBaseDemarrage = u"aucune base de démarrage n'est choisie";
inline constexpr const char16_t* SMotifBaseNonLue =
    u"la base de démarrage %s n'a pas pu être lue (voir le journal des évènements)";
inline constexpr const char16_t* SMotifChargementDesactive =
    u"le chargement de la base de démarrage %s est désactivé (ChargementBase de la section ParametresBaseDemarrage "
    u"des paramètres)";
inline constexpr const char16_t* SMotifBaseRefusee = u"la base %s ne peut pas être mise en service : %s";
inline constexpr const char16_t* SMotifActivation = u"le serveur ne peut pas écouter : %s";
} // namespace mise_en_service_messages

// The file name that the archive naming rule gives: extension ".arch", or the base's name
// followed by "_ArchDu", eight digits of the date, "A" and four digits of the time.
bool EstNomArchive(const String& ANomFichier);

// Whether the open base may be put in service. AAvecMessages: failures are shown (error
// kind, OK). AEnregistrementAutorise: a base read from an older version or with unsaved
// changes is saved first; otherwise it may not be served. ANomBase is not used.
bool PeutMettreEnService(const String& ANomBase, bool AAvecMessages, bool AEnregistrementAutorise);

// Repairs the backup and archive settings of the base's automatic tasks (client-server use):
// an empty folder, or a missing folder of an inactive task, becomes the default one (created);
// a task whose folder exists is switched on (the archive daily).
void PreparerRepertoiresTachesAuto(TNetBase* ANetBase);

// The counts the stop's confirmation names, from the server's connection counters: users
// (the six counters of users, 4 to 9), web-publication servers (HTTP servers) and servers of
// the marks product (server peers).
struct TypeComptesArretServeur {
    uint32_t Utilisateurs = 0;
    uint32_t ServeursPublication = 0;
    uint32_t ServeursNotes = 0;
};
TypeComptesArretServeur ComptesArretServeur(const TypeCompteursConnexionsProfil& ACompteurs);
// The confirmation lines, then "Confirmez-vous l'arrêt du serveur ?"; empty when no count is
// above 0. The product names come from the application information.
String TexteConfirmationArret(const TypeComptesArretServeur& AComptes, const String& ANomPublication,
                              const String& ANomNotes);

// Stops the server (both listeners) telling the clients AMotif. With clients connected and
// ASansVerification False, asks for confirmation (Yes: stops all the same). False when a client
// holds exclusive mode (silently), when the stop was not confirmed, or when it failed (the
// message shown).
bool ArreterServeur(IServeur* AServeur, TypeModeDeconnexionApplicatif AMotif, bool ASansVerification);

// The activation: refused with "Mot de passe obligatoire" while the super user's password has
// fewer than 8 characters (unless the products' option autoriser_mdpSPR_vide is on); then stops
// the server when it is active; otherwise, when the start base may be served (with messages and
// saving allowed), activates it (UDP then TCP). A network failure shows its own text, any other
// failure to activate the default text.
void ActiverServeur(IServeur* AServeur);

// A super user with a password, or the option that allows an empty one.
bool MotDePasseSPRRequisPresent();

// The start-up sequence: opens the start base when its settings ask for it (through the
// procedure installed by the layer that loads bases), then puts it in service when the super
// user has a password, a base is open and may be served (saving allowed only as a service);
// otherwise makes sure the server is stopped. True when the server is active afterwards. As a
// service (without windows) nothing is shown: MotifHorsService is the start's line.
using TProcedureOuvrirBase = bool (*)(const String& ANomFichier);
void InstallerOuvertureBaseDemarrage(TProcedureOuvrirBase AProcedure);
bool DemarrerBaseAuLancement(IServeur* AServeur, bool AEnServiceNT);
// Why the last DemarrerBaseAuLancement left no base in service, one text per cause (no super
// user's password, no start base, a start base that could not be read, a base that may not be
// served and why, listeners that could not be activated and why); empty after a start that serves.
String MotifHorsService();
