#include "foundation/files/File.h"

#include "foundation/files/MasqueFichier.h"
#include "foundation/files/NomsFichiers.h"
#include "foundation/files/Path.h"
#include "foundation/math/VqFactoryGUID.h"
#include "foundation/rtl/Streams.h"
#include "platform/FileSystem.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <optional>
#include <vector>

namespace {

bool AvecJokers(StringView ANom) {
    return ANom.find_first_of(u"*?") != StringView::npos;
}

// The names of the folder's entries ("." and ".." excepted), in name order.
std::vector<String> EntreesDuDossier(const String& ADossier) {
    std::vector<String> noms;
    std::error_code erreur;
    const std::string dossier = CheminSysteme(ADossier.empty() ? String(u".") : ADossier);
    for (std::filesystem::directory_iterator it(dossier, erreur), fin; !erreur && it != fin;
         it.increment(erreur))
        noms.push_back(CheminDeSysteme(it->path().filename().string()));
    std::sort(noms.begin(), noms.end());
    return noms;
}

// The first entry matching the path, which may hold wildcards in its last component.
std::optional<platform::FileInfo> PremiereEntree(const String& AChemin) {
    String chemin = AChemin;
    const String nom = ExtractFileName(AChemin);
    if (AvecJokers(nom)) {
        const String dossier = ExtractFilePath(AChemin);
        const auto noms = EntreesDuDossier(dossier);
        const auto it = std::find_if(noms.begin(), noms.end(),
                                     [&nom](const String& ANom) { return CorrespondMasqueFichier(ANom, nom); });
        if (it == noms.end()) return std::nullopt;
        chemin = dossier + *it;
    }
    platform::FileInfo infos;
    if (chemin.empty() || !platform::GetFileInfo(CheminSysteme(chemin), infos)) return std::nullopt;
    return infos;
}

TDateTime EnDateLocale(int64_t AUtcMs) {
    return UnixMsToDateTime(platform::UtcToLocalMs(AUtcMs));
}

} // namespace

bool TFile::Delete(const String& AChemin) {
    namespace fs = std::filesystem;
    std::error_code erreur;
    const fs::path chemin = CheminSysteme(AChemin);
    if (AChemin.empty() || fs::is_directory(fs::symlink_status(chemin, erreur))) return false;
    return fs::remove(chemin, erreur);
}

bool TFile::Exists(const String& AChemin) {
    std::error_code erreur;
    const auto etat = std::filesystem::status(CheminSysteme(AChemin), erreur);
    return !AChemin.empty() && std::filesystem::exists(etat) && !std::filesystem::is_directory(etat);
}

bool TFile::SameFile(const String& AChemin1, const String& AChemin2) {
    TFileStream f1(AChemin1, fmOpenRead | fmShareDenyNone);
    TFileStream f2(AChemin2, fmOpenRead | fmShareDenyNone);
    int64_t reste = f1.Size();
    if (reste != f2.Size()) return false;
    constexpr int32_t Morceau = 65536;
    std::vector<uint8_t> t1(Morceau), t2(Morceau);
    while (reste > 0) {
        const int32_t n = int32_t(std::min<int64_t>(reste, Morceau));
        f1.ReadBuffer(t1.data(), n);
        f2.ReadBuffer(t2.data(), n);
        if (std::memcmp(t1.data(), t2.data(), size_t(n)) != 0) return false;
        reste -= n;
    }
    return true;
}

TDateTime TFile::CreationTime(const String& AChemin) {
    const auto infos = PremiereEntree(AChemin);
    return infos ? EnDateLocale(infos->creationUtcMs) : TDateTime(0);
}

TDateTime TFile::LastWriteTime(const String& AChemin) {
    const auto infos = PremiereEntree(AChemin);
    return infos ? EnDateLocale(infos->lastWriteUtcMs) : TDateTime(0);
}

int64_t TFile::GetSize(const String& AChemin) {
    const auto infos = PremiereEntree(AChemin);
    return infos && !infos->directory ? infos->size : 0;
}

String TFile::ReplaceIllegalChars(const String& AChemin, char16_t ARemplacement,
                                  const String& ACaracteresEnPlus) {
    const String interdits = u"\\/:*?\"<>|" + ACaracteresEnPlus;
    String r = AChemin;
    for (auto& c : r)
        if (interdits.find(c) != String::npos) c = ARemplacement;
    return r;
}

String TFile::ExactFileCase(const String& AChemin) {
    const String nom = ExtractFileName(AChemin);
    if (nom.empty()) return {};
    const String chemin = ExtractFilePath(AChemin);
    const String dossier =
        IncludeTrailingPathDelimiter(chemin.empty() ? GetCurrentDir() : ExpandFileName(chemin));
    const auto noms = EntreesDuDossier(dossier);
    if (std::find(noms.begin(), noms.end(), nom) != noms.end()) return dossier + nom;
    const auto it = std::find_if(noms.begin(), noms.end(),
                                 [&nom](const String& ANom) { return AnsiSameText(ANom, nom); });
    return it == noms.end() ? String() : dossier + *it;
}

String TFile::ExpandName(const String& AChemin) {
    return ExtractFilePath(AChemin).empty() ? ExpandFileName(AChemin) : AChemin;
}

void TFile::ModifierDateDeCreationDuFichier(const String& AFichier, TDateTime ADate) {
    try {
        TFileStream fichier(AFichier, fmOpenWrite | fmShareDenyWrite);
        platform::SetCreationTime(fichier.Handle(), platform::LocalToUtcMs(DateTimeToUnixMs(ADate)));
    } catch (const EFileStreamError&) {
        // A file that cannot be opened keeps its time.
    }
}

bool TFile::DroitReelDEcrireDansRepertoire(const String& ARepertoire) {
    try {
        const String essai = TPath::Make(ARepertoire, TVqFactoryGUID::CreateGUID());
        { TFileStream fichier(essai, fmCreate); }
        return Delete(essai);
    } catch (...) {
        return false;
    }
}

bool TFile::EstCheminUNC(const String& AChemin) {
    return AChemin.size() >= 2 &&
           ((AChemin[0] == u'/' && AChemin[1] == u'/') || (AChemin[0] == u'\\' && AChemin[1] == u'\\'));
}

String TFile::NomFichierTemporaire(const String& ARepertoire, const String& APrefixe,
                                   const String& AExtension) {
    // A prefix holding a separator would place the file in another folder.
    if (APrefixe.find(PathDelim) != String::npos) return {};
    const String dossier = ARepertoire.empty() ? TPath::CheminTemporaire() : ARepertoire;
    const String nom =
        CheminDeSysteme(platform::CreateUniqueFile(CheminSysteme(dossier), CheminSysteme(APrefixe)));
    if (nom.empty() || AExtension.empty()) return nom;
    Delete(nom);
    return ChangeFileExt(nom, AExtension);
}
