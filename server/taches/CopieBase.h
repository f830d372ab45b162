#pragma once
// What the backup, archive and working-copy jobs share: writing a complete copy of an open
// base under another name, and the folders that receive such copies.
//
// A copy never leaves a half-written file under its name: the base is written to
// "<name>.ecriture" in the same folder, synced, made private (0600) and renamed over the
// name, then the folder is synced. A failure deletes the partial file and leaves the file
// that had the name, if any, as it was.

#include "foundation/serialisation/Erreur.h"

class TNetBase;

// Nil when the copy is in place, else what went wrong.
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
// their names in its record ".CopiesServeur" (one name a line, UTF-8; the server's file, 0600,
// replaced whole), so that a file asked for by name is served as a copy only when the server
// put it there itself. Noting a copy also forgets the names whose files are gone.
void NoterCopieServeur(const String& AChemin);
// AChemin, not a link, is a regular file that the record of its folder (a record of this
// process's account, that nobody else may write) names.
bool EstCopieServeur(const String& AChemin);

namespace copie_base_messages {
inline constexpr const char16_t* SSuffixeEcriture = u".ecriture";
inline constexpr const char16_t* SCopieImpossible = u"Impossible d'écrire la copie de la base '%s' : %s";
inline constexpr const char16_t* SDossierRefuse = u"Dossier non autorisé par le serveur";
inline constexpr const char16_t* SDossierRemplace = u"Le dossier '%s' n'est pas autorisé par le serveur : '%s' le remplace.";
inline constexpr const char* SRegistreCopies = ".CopiesServeur";
inline constexpr const char16_t* SRegistreImpossible = u"Impossible d'écrire le registre des copies du serveur";
} // namespace copie_base_messages
