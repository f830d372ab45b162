#pragma once
// Class methods on paths: joining, existence, wildcard correspondence, environment
// variables and the temporary folder. Paths are POSIX paths (see NomsFichiers.h).

#include "foundation/objects/ObjetInterfacable.h"

class TPath : public TClasseNonInstanciable {
public:
    TPath() = delete;

    // AFichier alone when ARepertoire is empty or AFichier is absolute (it has a drive of its
    // own); otherwise ARepertoire, a "/" when it lacks one, and AFichier. AExpand makes the
    // result absolute against the current directory.
    static String Make(const String& ARepertoire, const String& AFichier, bool AExpand = false);
    // A file or a folder exists at the path (symbolic links followed).
    static bool Exists(const String& AChemin);
    // Wildcard correspondence, ignoring the case of A to Z: compares the absolute forms when
    // both paths have a folder part, else the file names alone. A "*" in either text ends the
    // comparison of the beginnings, after which the ends are compared backwards up to it; "?"
    // matches any character; a text that begins the other corresponds to it.
    static bool Correspondent(const String& AChemin1, const String& AChemin2);
    // Every %NAME% replaced by the value of the environment variable NAME (names are case-
    // sensitive, as the system's are); a name that is not set is left as it stands.
    static String SubstituerVariablesDEnvironnement(const String& AChemin);
    // The user's temporary folder (TMPDIR, else /tmp), with its trailing "/".
    static String CheminTemporaire();
};
