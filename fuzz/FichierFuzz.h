#pragma once
// Files for the targets whose reader takes a file name: a folder of the process's own (on
// /dev/shm when this user may write there, so that nothing reaches a disk; else in the
// temporary folder), removed when the process ends.

#include "foundation/rtl/Streams.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

inline const std::filesystem::path& DossierFuzz() {
    static const struct TDossier {
        std::filesystem::path Chemin;
        TDossier() {
            std::error_code e;
            const bool memoire = std::filesystem::is_directory("/dev/shm", e) && access("/dev/shm", W_OK | X_OK) == 0;
            const std::filesystem::path racine =
                memoire ? std::filesystem::path("/dev/shm") : std::filesystem::temp_directory_path();
            Chemin = racine / ("tlx-fuzz-" + std::to_string(getpid()));
            std::filesystem::create_directories(Chemin);
        }
        ~TDossier() {
            std::error_code e;
            std::filesystem::remove_all(Chemin, e);
        }
    } dossier;
    return dossier.Chemin;
}

inline void EcrireFichier(const std::filesystem::path& AChemin, const uint8_t* AData, size_t ATaille) {
    std::ofstream flux(AChemin, std::ios::binary | std::ios::trunc);
    flux.write(reinterpret_cast<const char*>(AData), std::streamsize(ATaille));
    if (!flux) std::abort(); // the target would read something else than its input
}

inline TBytes LireFichier(const std::filesystem::path& AChemin) {
    std::ifstream flux(AChemin, std::ios::binary);
    return TBytes(std::istreambuf_iterator<char>(flux), std::istreambuf_iterator<char>());
}
