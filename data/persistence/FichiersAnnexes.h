#pragma once
// The companion files of a base file P: its companion folder (P's name without extension,
// beside P) with the per-user files in its "UTILISATEURS" subfolder, and the files named like
// P with another extension (backups, archives, locks...). They are listed, copied to the
// companions of another name, and zipped together with the base.
//
//     /bases/Lycee.tlx                      the base file P
//     /bases/Lycee.bak, /bases/Lycee.sav    files named like P
//     /bases/Lycee/UTILISATEURS/01_0000002A_03.util
//     /bases/Lycee/ICAL/ExportAutoIcal.xml  (from P without extension)

#include "foundation/serialisation/Resultat.h"

#include <cstdint>
#include <span>
#include <vector>

class TCompresseurZip;
struct IFichierNetBase;

namespace fichiers_annexes {
inline constexpr const char16_t* SRepertoireUtilisateurs = u"UTILISATEURS";
inline constexpr const char16_t* SRepertoireICal = u"ICAL";
inline constexpr const char16_t* SExtensionParametresUtilisateur = u"util";
inline constexpr const char16_t* SExtensionImport = u"imp";
inline constexpr const char16_t* SErreurCopie = u"Erreur de copie du fichier %s en %s";
} // namespace fichiers_annexes

// P's file name without extension, trimmed of spaces and control characters at both ends.
String NomRepertoireAnnexe(const String& AFichier);
// P's folder followed by that name.
String RepertoireAnnexe(const String& AFichier);
// The mask of the per-user files: "<companion folder>/UTILISATEURS/*.*".
String MasqueFichiersUtilisateurs(const String& AFichier);
// "<companion folder>/UTILISATEURS/<AA>_<BBBBBBBB>_<CC>.<AExtension>", the numbers in upper-
// case hexadecimal on 2, 8 and 2 digits.
String NomFichierUtilisateur(const String& AFichier, uint8_t A, uint32_t B, uint8_t C,
                             const String& AExtension);
// "<P without extension>/ICAL/ExportAutoIcal.xml"; the folder is created when asked.
String NomFichierParametresExportICal(const String& AFichier, bool ACreerRepertoire);

// ".sem", ".bak", ".tmp", ".zip", ".sav", ".ivb", ".arch", ".cfg", ".sauv".
std::span<const String> ExtensionsFichiersAnnexes();

// The full names of P's companion files: with ASaufListees, every file named like P whose
// extension is not listed; without it, those whose extension is listed (none when the list is
// empty). Extensions compare without case; neither P nor the base file is ever taken. With
// AAvecFichiersUtilisateurs, every file of the companion folder's "UTILISATEURS" as well.
std::vector<String> ListerFichiersAnnexes(const String& AFichier, std::span<const String> AExtensions,
                                          IFichierNetBase* AFichierBase, bool AAvecFichiersUtilisateurs,
                                          bool ASaufListees);

// Copies the file into a temporary file of the target's folder, forced to the disk, then renamed
// over the target: the target is either the old file or the whole copy. False when the copy
// cannot be made (the target then as it was).
bool CopierFichierEntier(const String& ASource, const String& ACible);

// Copies the base file (when given) and its journal to ACible, then each companion file that
// exists to the same place among ACible's companions (folders created, targets replaced
// atomically). Any failure is returned as an error carrying its message; a failed base-file
// copy stops there.
void CopierFichiersBase(const String& ASource, const String& ACible, ComPtr<IResultat>& AResultat,
                        bool AFlagJournal, std::span<const String> AFichiersAnnexes,
                        IFichierNetBase* AFichierBase);

// True when the base file (when given) and every companion file were added; any exception
// becomes EExceptionNet carrying its message.
bool ZipperFichiersBase(TCompresseurZip* ACompresseur, std::span<const String> AFichiersAnnexes,
                        IFichierNetBase* AFichierBase);
