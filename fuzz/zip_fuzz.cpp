// The bounded zip reader: the input as an archive held in memory, every entry inflated into a
// sink that only counts, under small limits. Whatever the archive says, no entry hands over
// more than it announced and no read passes the limits.

#include "data/persistence/CompresseurZip.h"
#include "foundation/files/NomsFichiers.h"
#include "fuzz/CibleFuzz.h"
#include "storage/LecteurZipBorne.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace {

TypeLimitesZip LimitesFuzz() {
    TypeLimitesZip limites;
    limites.TailleMaxEntree = 16 * 1024 * 1024;
    limites.TailleMaxArchive = 32 * 1024 * 1024;
    limites.NombreMaxEntrees = 1000;
    limites.TauxMaxCompression = 200;
    return limites;
}

} // namespace

extern "C" int TLX_FUZZ_ENTREE(zip)(const uint8_t* AData, size_t ATaille) {
    try {
        const TypeLimitesZip limites = LimitesFuzz();
        TLecteurZipBorne lecteur(std::vector<uint8_t>(AData, AData + ATaille), limites);
        for (int32_t i = 0; i < lecteur.NombreEntrees(); ++i) {
            const TypeEntreeZip& entree = lecteur.Entree(i);
            int64_t recus = 0;
            try {
                lecteur.Lire(i, [&](const uint8_t*, size_t ANombre) {
                    recus += int64_t(ANombre);
                    if (recus > entree.Taille || ANombre > 64 * 1024) std::abort();
                });
            } catch (const Exception&) {
            }
            if (lecteur.OctetsLus() > limites.TailleMaxArchive + 64 * 1024) std::abort();
        }
    } catch (const Exception&) {
    }
    return 0;
}

// Archives of the project's writer: a base with a companion and a per-user file, an empty one.
void TLX_FUZZ_GRAINES(zip)(std::vector<TGraine>& AGraines) {
    std::string modele = (std::filesystem::temp_directory_path() / "tlx-zipfuzz-XXXXXX").string();
    const std::string dossier = ::mkdtemp(modele.data());
    auto fichier = [&](const std::string& ANom, const std::string& AContenu) {
        std::filesystem::create_directories(std::filesystem::path(dossier + "/" + ANom).parent_path());
        std::ofstream(dossier + "/" + ANom, std::ios::binary) << AContenu;
        return FromUtf8(dossier + "/" + ANom);
    };
    auto archive = [&](const char* ANom, const std::vector<std::pair<String, bool>>& AFichiers) {
        const String zip = FromUtf8(dossier + "/" + ANom);
        {
            TCompresseurZipStandard compresseur(zip, false);
            for (const auto& [nom, avecRepertoire] : AFichiers)
                compresseur.AjouterFichier(nom, avecRepertoire);
        }
        std::ifstream f(ToUtf8(zip), std::ios::binary);
        AGraines.push_back({ANom, TBytes(std::istreambuf_iterator<char>(f), {})});
    };
    archive("base.zip", {{fichier("Lycee.tlx", std::string(5000, 'x') + "fin"), false},
                         {fichier("Lycee.imp", "import"), false},
                         {fichier("Lycee/UTILISATEURS/01_0000002A_03.util", "reglages"), true}});
    archive("vide.zip", {});
    std::filesystem::remove_all(dossier);
}
