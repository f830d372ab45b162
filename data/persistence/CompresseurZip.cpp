#include "data/persistence/CompresseurZip.h"

#include "foundation/files/NomsFichiers.h"
#include "foundation/rtl/Exceptions.h"
#include "foundation/rtl/Format.h"
#include "foundation/rtl/Streams.h"
#include "platform/FileSystem.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <zip.h>

TLX_CLASS_IMPL(TCompresseurZip)
TLX_CLASS_IMPL(TCompresseurZipStandard)

namespace {

constexpr const char16_t* SExtensionZip = u".zip";

// The entry's name: the file's name, after the name of its folder when asked. The name is
// normalised first: the folder of "a/b/../c" is "a", and no entry names a folder above the
// archive's root (an unzip would write it outside its target folder). Empty when the name is
// no file's.
String NomEntree(const String& ANomFichier, bool AAvecRepertoire, const String& ARepertoireBase) {
    const String chemin =
        CheminDeSysteme(std::filesystem::path(CheminSysteme(ANomFichier)).lexically_normal().string());
    String nom = ExtractFileName(chemin);
    if (nom == u"." || nom == u"..") return {};
    if (!AAvecRepertoire) return nom;
    if (!ARepertoireBase.empty()) {
        const std::filesystem::path base =
            std::filesystem::path(CheminSysteme(ExpandFileName(ARepertoireBase))).lexically_normal();
        const std::filesystem::path relatif = std::filesystem::path(CheminSysteme(ExpandFileName(chemin)))
                                                  .lexically_normal()
                                                  .lexically_relative(base);
        const std::string texte = relatif.generic_string();
        if (!relatif.empty() && !relatif.is_absolute() && texte != "." && texte.rfind("..", 0) != 0)
            return CheminDeSysteme(texte);
        return nom;
    }
    String repertoire = ExtractFilePath(chemin);
    if (!repertoire.empty() && repertoire.back() == PathDelim) repertoire.pop_back();
    repertoire = ExtractFileName(repertoire);
    return repertoire.empty() || repertoire == u".." ? nom : repertoire + u"/" + nom;
}

} // namespace

bool EstFichierZip(const String& ANomFichier) {
    return SameText(ExtractFileExt(ANomFichier), SExtensionZip);
}

TCompresseurZip::TCompresseurZip(const String& ANomFichierZip, bool AForcerExtensionZip)
    : FNomFichierZip(ANomFichierZip) {
    if (AForcerExtensionZip && !FNomFichierZip.empty() && !EstFichierZip(FNomFichierZip))
        FNomFichierZip = ChangeFileExt(FNomFichierZip, SExtensionZip);
}

TCompresseurZip::~TCompresseurZip() = default;

bool TCompresseurZip::AjouterFichierDepuisStream(const String&, TStream*, bool) {
    return false;
}

// TCompresseurZipStandard -----------------------------------------------------------------------

struct TCompresseurZipStandard::TArchive {
    zip_t* Zip = nullptr;
    ~TArchive() {
        if (Zip) zip_discard(Zip);
    }
};

TCompresseurZipStandard::TCompresseurZipStandard(const String& ANomFichierZip, bool AForcerExtensionZip)
    : TCompresseurZip(ANomFichierZip, AForcerExtensionZip), FArchive(std::make_unique<TArchive>()) {
    if (NomFichierZip().empty()) return;
    int erreur = 0;
    FArchive->Zip = zip_open(CheminSysteme(NomFichierZip()).c_str(), ZIP_CREATE | ZIP_TRUNCATE, &erreur);
    if (!FArchive->Zip) {
        zip_error_t z;
        zip_error_init_with_code(&z, erreur);
        const String raison = FromUtf8(zip_error_strerror(&z));
        zip_error_fini(&z);
        throw EFCreateError(Format(rtl_messages::SFCreateErrorEx, NomFichierZip(), raison));
    }
}

TCompresseurZipStandard::~TCompresseurZipStandard() {
    Fermer();
}

bool TCompresseurZipStandard::AjouterFichier(const String& ANomFichier, bool AAvecRepertoire) {
    if (!FArchive->Zip) return false;
    // The library reads the file only when the archive is written, and a file missing then
    // would lose the whole archive: it is checked now.
    const std::string chemin = CheminSysteme(ANomFichier);
    std::error_code erreur;
    if (!std::filesystem::is_regular_file(chemin, erreur)) return false;
    if (FILE* f = std::fopen(chemin.c_str(), "rb"))
        std::fclose(f);
    else
        return false;
    const String nomEntree = NomEntree(ANomFichier, AAvecRepertoire, RepertoireBase());
    if (nomEntree.empty()) return false;
    zip_source_t* source = zip_source_file(FArchive->Zip, chemin.c_str(), 0, -1);
    if (!source) return false;
    const std::string entree = ToUtf8(nomEntree);
    if (zip_file_add(FArchive->Zip, entree.c_str(), source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) < 0) {
        zip_source_free(source);
        return false;
    }
    return true;
}

bool TCompresseurZipStandard::AjouterFichierDepuisStream(const String& ANom, TStream* AFlux,
                                                         bool AAvecRepertoire) {
    if (!FArchive->Zip || !AFlux) return false;
    const String nomEntree = NomEntree(ANom, AAvecRepertoire, RepertoireBase());
    if (nomEntree.empty()) return false;
    const int64_t taille = AFlux->Size();
    // The library frees the copy once the archive is written.
    void* copie = std::malloc(taille > 0 ? size_t(taille) : 1);
    if (!copie) return false;
    AFlux->SetPosition(0);
    int64_t lus = 0;
    while (lus < taille) {
        const int32_t n =
            AFlux->Read(static_cast<char*>(copie) + lus, int32_t(std::min<int64_t>(taille - lus, 1 << 30)));
        if (n <= 0) break;
        lus += n;
    }
    if (lus != taille) {
        std::free(copie);
        return false;
    }
    zip_source_t* source = zip_source_buffer(FArchive->Zip, copie, zip_uint64_t(taille), 1);
    if (!source) {
        std::free(copie);
        return false;
    }
    const std::string entree = ToUtf8(nomEntree);
    if (zip_file_add(FArchive->Zip, entree.c_str(), source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) < 0) {
        zip_source_free(source);
        return false;
    }
    return true;
}

bool TCompresseurZipStandard::Fermer() {
    if (!FArchive->Zip) return true;
    std::error_code erreurDroits;
    // The library writes a temporary file beside the archive and renames it at the end.
    if (zip_close(FArchive->Zip) == 0) {
        FArchive->Zip = nullptr;
        // An archive of a base holds the school's data.
        std::filesystem::permissions(CheminSysteme(NomFichierZip()),
                                     std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::replace, erreurDroits);
        platform::SyncFolder(CheminSysteme(ExtractFilePath(ExpandFileName(NomFichierZip()))));
        return true;
    }
    zip_discard(FArchive->Zip);
    FArchive->Zip = nullptr;
    return false;
}
