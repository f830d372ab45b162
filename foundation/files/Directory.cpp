#include "foundation/files/Directory.h"

#include "foundation/files/File.h"
#include "foundation/files/NomsFichiers.h"
#include "foundation/files/Path.h"
#include "foundation/objects/Progression.h"
#include "platform/KnownFolders.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

bool Cache(const String& ANom) { return !ANom.empty() && ANom[0] == u'.'; }

bool Correspond(const String& ANom, const String& AMasque) {
    return TPath::Correspondent(ANom, AMasque.empty() ? String(u"*") : AMasque);
}

// The entries of the folder, in name order so that results do not depend on the file system.
std::vector<fs::directory_entry> Entrees(const String& APath) {
    std::vector<fs::directory_entry> entrees;
    std::error_code erreur;
    for (fs::directory_iterator it(CheminSysteme(APath), erreur), fin; !erreur && it != fin; it.increment(erreur))
        entrees.push_back(*it);
    std::sort(entrees.begin(), entrees.end(),
              [](const fs::directory_entry& a, const fs::directory_entry& b) { return a.path() < b.path(); });
    return entrees;
}

String Nom(const fs::directory_entry& AEntree) { return FromUtf8(AEntree.path().filename().string()); }

// Links followed, as the listings of the shell do.
bool EstDossier(const fs::directory_entry& AEntree) {
    std::error_code erreur;
    return AEntree.is_directory(erreur);
}

String Environnement(const char* ANom) {
    const char* v = std::getenv(ANom);
    return v && *v == '/' ? FromUtf8(v) : String();
}

} // namespace

bool TDirectory::CreateDirectory(const String& APath) {
    if (APath.empty()) return false;
    std::error_code erreur;
    fs::create_directories(CheminSysteme(APath), erreur);
    return Exists(APath);
}

void TDirectory::CopyDirectory(const String& APath, const String& APathDest, bool AAvecRecopieDesRepertoireVide,
                               IProgression* AProgression) {
    if (AAvecRecopieDesRepertoireVide) CreateDirectory(APathDest);
    for (const fs::directory_entry& e : Entrees(APath)) {
        const String nom = Nom(e);
        if (EstDossier(e)) {
            if (!Cache(nom))
                CopyDirectory(TPath::Make(APath, nom), TPath::Make(APathDest, nom), AAvecRecopieDesRepertoireVide,
                              AProgression);
            continue;
        }
        CreateDirectory(APathDest);
        std::error_code erreur;
        fs::copy_file(e.path(), CheminSysteme(TPath::Make(APathDest, nom)), fs::copy_options::skip_existing, erreur);
        if (AProgression) AProgression->Avancer(1);
    }
}

bool TDirectory::DeleteContent(const String& APath, const String& AFiltre) {
    for (const fs::directory_entry& e : Entrees(APath)) {
        const String nom = Nom(e);
        if (!Correspond(nom, AFiltre)) continue;
        std::error_code erreur;
        // A link to a folder is removed as a link, never through to the folder's content.
        const bool dossier = e.is_directory(erreur) && !e.is_symlink(erreur);
        const bool ok = dossier ? Delete(TPath::Make(APath, nom), true) : TFile::Delete(TPath::Make(APath, nom));
        if (!ok) return false;
    }
    return true;
}

bool TDirectory::Delete(const String& APath, bool ARecursive) {
    const bool contenu = !ARecursive || DeleteContent(APath, u"*.*");
    std::error_code erreur;
    if (!fs::remove(CheminSysteme(APath), erreur) || erreur) return false;
    return contenu;
}

bool TDirectory::Exists(const String& APath) {
    std::error_code erreur;
    return !APath.empty() && fs::is_directory(CheminSysteme(APath), erreur);
}

std::vector<String> TDirectory::GetDirectories(const String& APath) {
    std::vector<String> noms;
    for (const fs::directory_entry& e : Entrees(APath))
        if (EstDossier(e) && !Cache(Nom(e))) noms.push_back(Nom(e));
    return noms;
}

std::vector<String> TDirectory::GetFiles(const String& APath, const String& AMasque, bool AUniquementLesFichiers) {
    std::vector<String> noms;
    for (const fs::directory_entry& e : Entrees(APath)) {
        const String nom = Nom(e);
        if (!Correspond(nom, AMasque)) continue;
        if (!EstDossier(e) || (!AUniquementLesFichiers && !Cache(nom))) noms.push_back(nom);
    }
    return noms;
}

uint32_t TDirectory::FilesCount(const String& APath) { return uint32_t(GetFiles(APath, u"*.*", true).size()); }

uint32_t TDirectory::AllFilesCount(const String& APath, const String& AFiltre, bool AAvecSousRepertoire) {
    uint32_t n = uint32_t(GetFiles(APath, AFiltre, true).size());
    if (AAvecSousRepertoire)
        for (const String& dossier : GetDirectories(APath))
            if (Correspond(dossier, AFiltre)) n += AllFilesCount(TPath::Make(APath, dossier), AFiltre, true);
    return n;
}

String TDirectory::SpecialFolder(int32_t ACSIDL_Folder) {
    const String maison = Environnement("HOME");
    switch (ACSIDL_Folder) {
    case CSIDL_DESKTOP: return maison.empty() ? String() : TPath::Make(maison, u"Desktop");
    case CSIDL_PERSONAL:
    case CSIDL_PROFILE: return maison;
    case CSIDL_APPDATA: return FromUtf8(platform::ConfigurationFolder());
    case CSIDL_LOCAL_APPDATA: return FromUtf8(platform::DataFolder());
    case CSIDL_COMMON_APPDATA: return u"/var/lib";
    default: return String();
    }
}

String TDirectory::DeleteDirectoryUnauthorizedChar(const String& ADirectoryName) {
    String r = ADirectoryName;
    for (char16_t& c : r)
        if (String(u"\\/:*?\"<>|").find(c) != String::npos) c = u'_';
    return r;
}

bool TDirectory::SetReadOnly(const String& APath, bool AReadOnly, const String& AFiltre) {
    for (const fs::directory_entry& e : Entrees(APath)) {
        const String nom = Nom(e);
        if (!Correspond(nom, AFiltre)) continue;
        if (EstDossier(e)) {
            if (!SetReadOnly(TPath::Make(APath, nom), AReadOnly, u"*.*")) return false;
            continue;
        }
        std::error_code erreur;
        if (AReadOnly)
            fs::permissions(e.path(), fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                            fs::perm_options::remove, erreur);
        else
            fs::permissions(e.path(), fs::perms::owner_write, fs::perm_options::add, erreur);
        if (erreur) return false;
    }
    return true;
}
