#pragma once
// The start of the server without windows: the list of open bases over the server's school
// bases, the start base opened (or, on the first run, created empty in the data folder and
// made the start base), and the one line that says where the server listens and where its
// data lives.

#include "foundation/rtl/String.h"
#include "host/Methode.h"

#include <string_view>

struct IServeur;
class TGestionnaireInvocateursMultiples;
class TListeProxiesServicesInvocables;
class TNetBase;
class TVqServeur;

inline constexpr const char16_t* cPortUdpParDefaut = u"55200";
inline constexpr const char16_t* cPortTcpParDefaut = u"49500";
// The file of the start base made on the first run, in the data folder.
inline constexpr const char16_t* cNomBaseInitiale = u"BaseServeur.tlx";

// The application's event registry; null without an application object.
TGestionnaireInvocateursMultiples* InvocateursApplication();

// The application-level services that a layer above the server serves on the user base's
// interlocutor (8): installed from a static initialiser, each ACreer runs at launch with that
// interlocutor's list, each ARetirer at stop before the list goes.
using TCreationServicesInterlocuteur = void (*)(TListeProxiesServicesInvocables* AListe);
void InstallerServicesInterlocuteurBaseUtilisateurs(TCreationServicesInterlocuteur ACreer, void (*ARetirer)());
// The server's own application-level services (interlocutor 1: file information, server
// information...), which its administration window calls in this process; null before the
// launch and after the stop.
TListeProxiesServicesInvocables* ListeServicesApplicatifsServeur();

// Registers the list of open bases over the server's school bases, unless one is registered;
// the engine's start-up comes first (and its finalisation after the list is freed).
void CreerListeNetBasesServeur();
void RetirerListeNetBasesServeur();

// The base in service (number 0, loaded) offered to the clients: its list of services, made by
// the server's instantiator, published on interlocutor 1 (clients ask the published-base service
// for its identifier) and made the base's own, and its committed commands sent to the logged-in
// clients that took the base. RetirerBaseEnService withdraws both before the base closes.
void PublierBaseEnService();
void RetirerBaseEnService();

// Reads the base file into base number 0 of the list; False (the failure journalled) when it
// cannot be read. Each warning and error the read reported is journalled. A base whose read kept
// the rows of tables cut short is saved whole at once, so that the file clients take holds
// what is served.
bool OuvrirBaseServeur(const String& ANomFichier);
// Creates an empty base in the file as base number 0 (AInitialiseur, when given, sets its
// settings first); False (the failure journalled, nothing left open) when it cannot be made.
// A file already at that name is first copied beside it as "<file>.<n>.remplace" (journalled),
// unless AGarderFichierExistant is false (its caller has backed it up); a copy that cannot be
// made refuses the creation.
bool CreerBaseServeur(const String& ANomFichier, TMethode<void(TNetBase*)> AInitialiseur,
                      bool AGarderFichierExistant = true);
// Withdraws base number 0 from the clients and closes it without saving (its journal holds
// what was committed).
void FermerBaseServeur();
// With no start base set, creates an empty base in the data folder (or takes the one a former
// first run left there) and makes it the start base, loaded at each start. False without a
// list of open bases or start-base settings, or when the base could not be created
// (MotifBaseDemarrage says which).
bool OuvrirBaseDemarrage();
String MotifBaseDemarrage();
// "tlxserveur : en service sur TCP <port> et UDP <port>, données dans <folder>", or
// "tlxserveur : aucune base en service : <AMotif>, données dans <folder>", on the standard
// output; when the read of the base reported anything (each report went to the event journal),
// SLigneBaseLueAvecProblemes follows.
void AnnoncerLancement(TVqServeur* AServeur, bool AEnService, const String& AFichierUtilisateurs,
                       const String& AMotif = {});

inline constexpr const char16_t* SLectureBaseAvecProblemes = u"Lecture de la base";
// The journal's title of the save that follows a read of tables cut short.
inline constexpr const char16_t* SBaseEnregistreeSectionsCoupees = u"Base enregistrée après la lecture de sections coupées";
// The journal's title of the save that follows the read of a file that cannot take the base's
// journal (older than the program, or its idents renumbered by the read).
inline constexpr const char16_t* SBaseEnregistreeEntiere = u"Base enregistrée entière après sa lecture";
// Why a creation over an existing file was refused: its copy could not be made.
inline constexpr const char16_t* SCopieAvantCreationImpossible =
    u"Le fichier %s ne peut pas être gardé avant la création de la base";
inline constexpr const char16_t* SLigneBaseLueAvecProblemes =
    u", base lue avec des problèmes (voir le journal des évènements)";

// The super user of a new user base has no password, and without one no base is put in
// service. When the environment names a file (TLX_FICHIER_MOT_DE_PASSE_SPR) private to its
// owner, or else the service manager passed the credential "mot-de-passe-spr"
// ($CREDENTIALS_DIRECTORY, cCredentialMotDePasseSPR), its first line becomes the super user's
// password, once, while he has none; the text is never journalled. True when the password was
// set.
inline constexpr const char* cVariableFichierMotDePasseSPR = "TLX_FICHIER_MOT_DE_PASSE_SPR";
bool AppliquerMotDePasseSPRInitial();
// The password that file's bytes give: its first line as the administrator's editor saved it,
// UTF-8 (with or without the byte order mark), UTF-16 of either byte order behind its mark, or
// else, bytes that are no UTF-8, the one-byte code page of Windows (Windows-1252); without the
// spaces at its end.
String MotDePasseDuFichierSPR(std::string_view AOctets);
// Why the super user has no password: the file given that was refused, or how to give one.
String MotifSansMotDePasseSPR();
