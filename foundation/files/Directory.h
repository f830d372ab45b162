#pragma once
// Class methods on folders: creation, copy, emptying, deletion, listing and counting,
// the special folders, name cleaning and read-only flags. Paths are POSIX paths (see
// NomsFichiers.h); masks hold the wildcards of TPath::Correspondent ("*.*" matches every
// name). Failures come back as results, never as exceptions. Names beginning with "." are
// hidden entries: they are neither listed nor copied as folders.

#include "foundation/objects/ObjetInterfacable.h"

#include <vector>

struct IProgression;

class TDirectory : public TClasseNonInstanciable {
public:
    TDirectory() = delete;

    // The folder and its missing parents; False for an empty path or when it does not exist
    // afterwards.
    static bool CreateDirectory(const String& APath);
    // Every file of APath into APathDest, every folder into the same name, recursively. An
    // existing destination file is kept as it is. The progression advances once a file.
    static void CopyDirectory(const String& APath, const String& APathDest, bool AAvecRecopieDesRepertoireVide,
                              IProgression* AProgression = nullptr);
    // Every entry matching the mask (folders with their content); False at the first failure.
    static bool DeleteContent(const String& APath, const String& AFiltre);
    static bool Delete(const String& APath, bool ARecursive);
    // A folder exists at the path, links followed.
    static bool Exists(const String& APath);
    static std::vector<String> GetDirectories(const String& APath);
    // The files matching the mask and, unless AUniquementLesFichiers, the folders too.
    static std::vector<String> GetFiles(const String& APath, const String& AMasque, bool AUniquementLesFichiers);
    static uint32_t FilesCount(const String& APath);
    static uint32_t AllFilesCount(const String& APath, const String& AFiltre, bool AAvecSousRepertoire);
    // The folder standing for the shell's special folder of that number; empty for a number
    // that has none here.
    static String SpecialFolder(int32_t ACSIDL_Folder);
    // Each of \ / : * ? " < > | replaced by "_".
    static String DeleteDirectoryUnauthorizedChar(const String& ADirectoryName);
    // Write permission taken away from (or given back to the owner of) every matching file,
    // recursively through matching folders; a link acts on its target. False at the first
    // failure.
    static bool SetReadOnly(const String& APath, bool AReadOnly, const String& AFiltre);
};

// The special-folder numbers that have a counterpart here.
inline constexpr int32_t CSIDL_DESKTOP = 0x0000;
inline constexpr int32_t CSIDL_PERSONAL = 0x0005;
inline constexpr int32_t CSIDL_APPDATA = 0x001A;
inline constexpr int32_t CSIDL_LOCAL_APPDATA = 0x001C;
inline constexpr int32_t CSIDL_COMMON_APPDATA = 0x0023;
inline constexpr int32_t CSIDL_PROFILE = 0x0028;
