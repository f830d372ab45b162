#pragma once
// What the backup, archive and working-copy jobs share: writing a complete copy of an open
// base under another name, and the folders that receive such copies.
//
// A copy never leaves a half-written file under its name: the base is written to
// "<name>.ecriture" in the same folder, synced, made private (0600) and renamed over the
// name, then the folder is synced. A failure deletes the partial file and leaves the file
// that had the name, if any, as it was.

#include "foundation/serialisation/Erreur.h"

#include <memory>

class TNetBase;
namespace platform {
class OpenedFolder;
}

// A folder of copies opened once and checked as it was opened: the copy, its lock, the record
// and the purge of older copies all go through its descriptor, so that the folder moved away
// and replaced by a link once checked sends nothing elsewhere. Refused: a link in its place, a
// folder the server does not allow for the base (judged where the opened folder really lies,
// data/settings/DossiersTaches.h) and a folder another account may write in (whose owner is
// neither this account nor root, or open to its group or others): such an account could put
// its own file in a copy's place, or remove the record.
class TDossierCopies {
public:
    TDossierCopies();
    ~TDossierCopies();
    // Opens ADossier, created private (0700) when missing and ACreer; a refusal is journalled
    // under ACategorie (none when empty). With AVerifier false, only a link in its place is
    // refused (a folder whose name the caller checked).
    bool Ouvrir(const String& ADossier, const TNetBase* ANetBase, const String& ACategorie, bool ACreer,
                bool AVerifier = true);
    // ADossier when it opens so, else ADefaut in its place.
    bool OuvrirOuDefaut(const String& ADossier, const String& ADefaut, const TNetBase* ANetBase,
                        const String& ACategorie);
    bool EstOuvert() const;
    // The folder as named, and a file of it as named (what messages and records show).
    const String& Nom() const { return FNom; }
    String Chemin(const String& ANomFichier) const;
    const platform::OpenedFolder& Systeme() const { return *FDossier; }

private:
    std::unique_ptr<platform::OpenedFolder> FDossier;
    String FNom;
};

// While one lives (on the main thread), the backups and archives written are safety copies,
// made before the base in service is replaced: each takes a name that no entry of its folder
// has (NomCopieLibre), so that it never overwrites another copy, the only one perhaps of a base
// as it was. Outside, the copies keep their names: the backups' rotation writes over the oldest.
class TPorteeCopiesDeSurete {
public:
    TPorteeCopiesDeSurete();
    ~TPorteeCopiesDeSurete();
    TPorteeCopiesDeSurete(const TPorteeCopiesDeSurete&) = delete;
    TPorteeCopiesDeSurete& operator=(const TPorteeCopiesDeSurete&) = delete;
    static bool Active();
};
// ANomFichier when no entry of the folder has that name, else the first of "<name>-2<ext>",
// "<name>-3<ext>"... that none has (the extension is what follows the last dot).
String NomCopieLibre(const TDossierCopies& ADossier, const String& ANomFichier);
// The name a copy of that name takes now: a free one inside a scope of safety copies, else the
// name itself.
String NomCopie(const TDossierCopies& ADossier, const String& ANomFichier);

// The folder a copy meant for ADossier is written to now, as TDossierCopies::OuvrirOuDefaut
// chooses it: ADossier when it opens and passes the checks, or is still missing (the copy makes
// it), else ADefaut. What looks for the copies (masks, the copy made now) looks there. Nothing
// is made nor journalled.
String DossierEcritureCopies(const String& ADossier, const String& ADefaut, const TNetBase* ANetBase);

// Why the server would write no copy into the folder, when it exists: a link in its place, or a
// folder another account may write in (what TDossierCopies refuses and journals); empty when it
// may hold them, or does not exist yet (the first copy makes it private).
String RefusDossierCopies(const String& ADossier);

// Nil when the copy is in place, else what went wrong. ANomFichier is a bare name in the
// folder.
ComPtr<IErreur> EnregistrerUneCopieSous(TNetBase* ANetBase, const TDossierCopies& ADossier, const String& ANomFichier);
// The same in the folder of ANom, opened as it is (the caller checked the name).
ComPtr<IErreur> EnregistrerUneCopieSous(TNetBase* ANetBase, const String& ANom);
// The folder exists (a link to a folder counts).
bool RepertoireCopiesExiste(const String& ARepertoire);
// Creates the folder with its missing parents, each private to the user (0700); an existing
// folder is left as it is. True when the folder exists afterwards.
bool CreerRepertoireCopies(const String& ARepertoire);
// Shows the message through the application, unless the program runs as a system service or
// has no application object.
void AfficherHorsService(const String& ATitre, const String& ATexte);
// ARepertoire without a trailing separator, then one, then ANom.
String CombinerChemin(const String& ARepertoire, const String& ANom);
// ADossier when the server allows it for the copies of the base (data/settings/DossiersTaches.h);
// otherwise ADefaut, and the event journalled under ACategorie.
String DossierCopiesAutorise(const String& ADossier, const String& ADefaut, const TNetBase* ANetBase,
                             const String& ACategorie);

// The backups and archives this server wrote, as it wrote them: a folder that holds some keeps
// them in its record ".CopiesServeur" (the server's file, 0600, replaced whole), so that a file
// asked for by name is served as a copy only when it is the very file the server put there.
// One copy a line, UTF-8, its fields apart by a tab:
//
//     <name> TAB <device> TAB <inode> TAB <size> TAB <SHA-256 of its bytes, 64 hex digits> LF
//
// (the numbers in decimal). A name holding a control character (a line break would forge a
// line) is never noted. A line of a name alone was written by an older server: its file is
// trusted only when it is this account's, writable by nobody else, with one link. Noting a copy
// also forgets the names whose files are gone.
void NoterCopieServeur(const TDossierCopies& ADossier, const String& ANomFichier);
// The same in the folder of AChemin, opened as it is.
void NoterCopieServeur(const String& AChemin);
// AChemin, not a link, is a regular file that the record of its folder (a record of this
// process's account, that nobody else may write, in a folder nobody else may write) names with
// that file's device, inode, size and digest. A file that is not the one noted, or a folder
// others may write, is refused and journalled.
bool EstCopieServeur(const String& AChemin);

namespace copie_base_messages {
inline constexpr const char16_t* SSuffixeEcriture = u".ecriture";
inline constexpr const char16_t* SCopieImpossible = u"Impossible d'écrire la copie de la base '%s' : %s";
inline constexpr const char16_t* SDossierRefuse = u"Dossier non autorisé par le serveur";
inline constexpr const char16_t* SDossierRemplace = u"Le dossier '%s' n'est pas autorisé par le serveur : '%s' le remplace.";
inline constexpr const char* SRegistreCopies = ".CopiesServeur";
inline constexpr const char16_t* SRegistreImpossible = u"Impossible d'écrire le registre des copies du serveur";
inline constexpr const char16_t* SDossierOuvert = u"Dossier de copies refusé";
inline constexpr const char16_t* SDossierLien = u"Le dossier '%s' est un lien ou ne peut être ouvert : aucune copie n'y est écrite.";
inline constexpr const char16_t* SDossierAutresComptes =
    u"D'autres comptes peuvent écrire dans le dossier '%s' : le serveur n'y écrit ni n'y sert aucune copie.";
inline constexpr const char16_t* SDossierDeplace =
    u"Le dossier '%s' se trouve en '%s', que le serveur n'autorise pas : aucune copie n'y est écrite.";
inline constexpr const char16_t* SCopieNonReconnue = u"Copie non reconnue";
inline constexpr const char16_t* SCopieAutre =
    u"Le fichier '%s' n'est pas la copie que le serveur y a écrite : il n'est pas servi.";
inline constexpr const char16_t* SNomCopieRefuse = u"Nom de copie refusé";
inline constexpr const char16_t* SNomControle = u"Le nom '%s' contient un caractère de contrôle : la copie n'est pas notée.";
} // namespace copie_base_messages
