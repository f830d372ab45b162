#include "exchange/nationalimport/ZipSconet.h"

#include "foundation/files/NomsFichiers.h"
#include "foundation/math/VqFactoryGUID.h"
#include "foundation/rtl/Format.h"
#include "platform/ConfinedFiles.h"
#include "platform/KnownFolders.h"
#include "storage/LecteurZipBorne.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

using namespace zip_sconet_messages;

namespace zip_sconet {

// An archive of the national exports holds one file: more entries than this are not read.
constexpr int32_t kEntreesMaximum = 64;

String Erreur() {
    return FromUtf8(std::strerror(errno));
}

} // namespace zip_sconet

String DossierPriveSconet(String& AMessage) {
    AMessage.clear();
    std::string dossier;
    if (!TLimitesZipSconet::DossierPrive.empty()) {
        dossier = CheminSysteme(TLimitesZipSconet::DossierPrive);
        if (::mkdir(dossier.c_str(), 0700) != 0 && errno != EEXIST) {
            AMessage = Format(u"%s : %s", TLimitesZipSconet::DossierPrive, zip_sconet::Erreur());
            return String();
        }
    } else {
        const std::string donnees = platform::DataFolder();
        if (donnees.empty()) {
            AMessage = u"Aucun dossier de données de l'utilisateur";
            return String();
        }
        // No link on the way below the user's data folder.
        if (!platform::CreateConfinedFolder(donnees, "Veltrane/ImportSconet", 0700)) {
            AMessage = Format(u"%s : %s", FromUtf8(donnees), zip_sconet::Erreur());
            return String();
        }
        dossier = donnees + "/Veltrane/ImportSconet";
    }
    struct stat st {};
    if (::lstat(dossier.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()) {
        AMessage = Format(u"%s : dossier refusé", FromUtf8(dossier));
        return String();
    }
    // Kept to its owner alone.
    if ((st.st_mode & 077) != 0 && ::chmod(dossier.c_str(), 0700) != 0) {
        AMessage = Format(u"%s : %s", FromUtf8(dossier), zip_sconet::Erreur());
        return String();
    }
    return CheminDeSysteme(dossier);
}

TypeDecompressionSconet ExtraireZipSconet(const String& AZip, String& AFichier, String& ADossier, String& AMessage) {
    AFichier.clear();
    ADossier.clear();
    AMessage.clear();
    TypeLimitesZip limites;
    limites.TailleMaxEntree = TLimitesZipSconet::TailleMaximale;
    limites.TailleMaxArchive = TLimitesZipSconet::TailleMaximale;
    limites.NombreMaxEntrees = zip_sconet::kEntreesMaximum;
    limites.TauxMaxCompression = TLimitesZipSconet::TauxMaximal;
    std::unique_ptr<TLecteurZipBorne> lecteur;
    try {
        lecteur = std::make_unique<TLecteurZipBorne>(AZip, limites);
    } catch (const Exception& e) {
        AMessage = e.Message();
        return DZ_Corrompu;
    }
    // The folders an archiving program lists for the path of the file (an export zipped with
    // its folder) hold nothing, and what a Mac's archiver adds under "__MACOSX" (each file's
    // resource fork, named like it) is no file of the export: the one file is what the archive
    // holds besides.
    int32_t fichier = -1;
    for (int32_t i = 0; i < lecteur->NombreEntrees(); ++i) {
        const TypeEntreeZip& entree = lecteur->Entree(i);
        if (entree.EstDossier || entree.Nom == u"__MACOSX" || entree.Nom.starts_with(u"__MACOSX/")) continue;
        if (fichier >= 0) return DZ_Ignore;
        fichier = i;
    }
    if (fichier < 0 || !SameText(ExtractFileExt(lecteur->Entree(fichier).Nom), u".xml")) return DZ_Ignore;

    const String prive = DossierPriveSconet(AMessage);
    if (prive.empty()) return DZ_Corrompu;
    const String dossier = IncludeTrailingPathDelimiter(prive) + TVqFactoryGUID::CreateGUID();
    // A new folder: one already there is not written into.
    if (::mkdir(CheminSysteme(dossier).c_str(), 0700) != 0) {
        AMessage = Format(u"%s : %s", dossier, zip_sconet::Erreur());
        return DZ_Corrompu;
    }
    try {
        lecteur->Extraire(fichier, dossier, SNomFichierExtraitSconet);
    } catch (const Exception& e) {
        AMessage = e.Message();
        std::error_code ec;
        std::filesystem::remove_all(std::filesystem::path(CheminSysteme(dossier)), ec);
        return DZ_Corrompu;
    }
    ADossier = dossier;
    AFichier = IncludeTrailingPathDelimiter(dossier) + SNomFichierExtraitSconet;
    return DZ_Extrait;
}

bool CopierFichierSconet(const String& AFichierChoisi, String& AFichier, String& ADossier, String& AMessage) {
    AFichier.clear();
    ADossier.clear();
    AMessage.clear();
    const std::string source = CheminSysteme(AFichierChoisi);
    const int entree = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat st {};
    if (entree < 0 || ::fstat(entree, &st) != 0 || !S_ISREG(st.st_mode)) {
        AMessage = Format(u"%s : %s", AFichierChoisi, entree < 0 ? zip_sconet::Erreur() : String(u"fichier refusé"));
        if (entree >= 0) ::close(entree);
        return false;
    }
    const String prive = DossierPriveSconet(AMessage);
    const String dossier = prive.empty() ? String() : IncludeTrailingPathDelimiter(prive) + TVqFactoryGUID::CreateGUID();
    if (prive.empty() || ::mkdir(CheminSysteme(dossier).c_str(), 0700) != 0) {
        if (AMessage.empty()) AMessage = Format(u"%s : %s", dossier, zip_sconet::Erreur());
        ::close(entree);
        return false;
    }
    const String copie = IncludeTrailingPathDelimiter(dossier) + ExtractFileName(AFichierChoisi);
    const int sortie = ::open(CheminSysteme(copie).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    bool copiee = sortie >= 0;
    char tampon[1 << 16];
    for (ssize_t lus; copiee && (lus = ::read(entree, tampon, sizeof tampon)) != 0;) {
        if (lus < 0) {
            if (errno == EINTR) continue;
            copiee = false;
            break;
        }
        for (ssize_t ecrits = 0; copiee && ecrits < lus;) {
            const ssize_t n = ::write(sortie, tampon + ecrits, size_t(lus - ecrits));
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) copiee = false;
            else ecrits += n;
        }
    }
    if (!copiee) AMessage = Format(u"%s : %s", AFichierChoisi, zip_sconet::Erreur());
    if (sortie >= 0 && ::close(sortie) != 0 && copiee) {
        AMessage = Format(u"%s : %s", copie, zip_sconet::Erreur());
        copiee = false;
    }
    ::close(entree);
    if (!copiee) {
        std::error_code ec;
        std::filesystem::remove_all(std::filesystem::path(CheminSysteme(dossier)), ec);
        return false;
    }
    ADossier = dossier;
    AFichier = copie;
    return true;
}
