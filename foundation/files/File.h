#pragma once
// Class methods on files: deletion, existence, comparison of contents, times and sizes,
// names, temporary files and a real test of the right to write into a folder. Paths are
// POSIX paths (see NomsFichiers.h). Missing entries give empty or 0 answers; only SameFile
// raises, when a file cannot be opened.
//
// The times, sizes and names of "the first entry matching the path" accept the wildcards
// "*" and "?" in the path's last component; entries are then taken in name order.

#include "foundation/objects/ObjetInterfacable.h"
#include "foundation/rtl/DateTime.h"

class TFile : public TClasseNonInstanciable {
public:
    TFile() = delete;

    // Deletes the file; a symbolic link is removed as such, also one to a folder. A folder
    // itself is not deleted (False).
    static bool Delete(const String& AChemin);
    // A file (not a folder) exists at the path, symbolic links followed.
    static bool Exists(const String& AChemin);
    // Both files opened for reading, sharing everything: True when their sizes and all their
    // bytes are equal. Raises EFOpenError when either cannot be opened.
    static bool SameFile(const String& AChemin1, const String& AChemin2);
    // Local date-times; 0 when no entry matches.
    static TDateTime CreationTime(const String& AChemin);
    static TDateTime LastWriteTime(const String& AChemin);
    // 0 when no entry matches, and for a folder.
    static int64_t GetSize(const String& AChemin);
    // Every \ / : * ? " < > | and every character of ACaracteresEnPlus replaced by
    // ARemplacement, so that the name is valid on any system the product meets.
    static String ReplaceIllegalChars(const String& AChemin, char16_t ARemplacement,
                                      const String& ACaracteresEnPlus = String());
    // The absolute folder of the path followed by the name of the entry of that folder whose
    // name equals the path's ignoring case (the entry of that exact name when there is one);
    // empty when the path has no file name or nothing matches.
    static String ExactFileCase(const String& AChemin);
    // Unchanged when the path has a folder part, else made absolute against the current
    // directory.
    static String ExpandName(const String& AChemin);
    // Sets the file's creation time (a local date-time). Does nothing when the file cannot be
    // opened for writing, other writers denied, or the file system cannot keep the time.
    static void ModifierDateDeCreationDuFichier(const String& AFichier, TDateTime ADate);
    // Creates, closes and deletes a file named by a new GUID in the folder: True when all of
    // it succeeds. Never raises.
    static bool DroitReelDEcrireDansRepertoire(const String& ARepertoire);
    // The path is a network name: it starts with two separators, "//" or "\\" (the form in
    // which clients name a share "\\server\share").
    static bool EstCheminUNC(const String& AChemin);
    // A new empty file, unique in the folder (the temporary folder when ARepertoire is empty),
    // whose name starts with APrefixe and ends with ".tmp". With an extension, that file is
    // deleted and the answer carries AExtension in place of ".tmp" (no file of that name is
    // created). Empty when the file cannot be created, and when APrefixe holds a "/" (the
    // file would not be in the folder).
    static String NomFichierTemporaire(const String& ARepertoire, const String& APrefixe,
                                       const String& AExtension = String());
};
