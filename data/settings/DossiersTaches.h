#pragma once
// The folders where the automatic tasks of a base may write their copies (backups, archives)
// and read what they import. A folder set from a client must lie under one of them, so that a
// user who may change the base's settings never makes the server write, list or serve files
// elsewhere:
//
//   - the server's data folder, and the default folders of the backups and the archives;
//   - for a base, the folder of its file, and the application's folders of backups and
//     archives (IRepertoiresParDefaut) when it has some;
//   - the folders an administrator allows on the server's machine, in the settings file:
//
//         <DossiersTaches>
//           <Dossier>/srv/sauvegardes</Dossier>
//           <Dossier>/mnt/archives</Dossier>
//         </DossiersTaches>
//
//     or by choosing one there (in the server's own window, whose calls come from no
//     connection): AutoriserLocalement adds it to that list.
//
// Folders the server keeps for something else (the external files of the bases) are never
// allowed, even under those. Every name is compared in its canonical form (".." and the links
// of the part that exists resolved), component by component. An empty folder stands for the
// task's default and is allowed.

#include "foundation/rtl/String.h"

#include <vector>

class TDossiersTaches {
public:
    static constexpr const char16_t* cSection = u"DossiersTaches";
    static constexpr const char16_t* cElement = u"Dossier";

    // Whether ADossier may hold the copies or the imports of the base of file AFichierBase
    // (empty: no base).
    static bool Autorise(const String& ADossier, const String& AFichierBase);
    // The roots above, canonical, the settings' last.
    static std::vector<String> Racines(const String& AFichierBase);
    // An absolute folder an administrator chose on the server's machine, allowed from now on:
    // added to the settings file's list (saved) when the settings are registered, else for the
    // life of the process.
    static void AutoriserLocalement(const String& ADossier);
    // Those allowed for the life of the process forgotten (a test).
    static void OublierLocaux();
    // A folder kept out, with all it holds (the server's, at its start).
    static void Exclure(const String& ADossier);
    static void OublierExclus();
};
