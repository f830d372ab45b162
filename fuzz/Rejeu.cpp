// The replay program of the normal build: every fuzz target in one program, picked by name.
// Replays inputs through the target's entry point, or writes its seeds.
//
//     tlx_fuzz_rejeu <name> <folder or file>...     every file, in name order, once
//     tlx_fuzz_rejeu <name> --seeds <folder>        the target's seeds, as files of the folder
//
// An unknown target, or a folder or file that cannot be read, fails the replay (status 1).

#include "fuzz/CibleFuzz.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string_view>

// CiblesRejeu.inc, written by CMake: TLX_CIBLE_REJEU(<name>) for each <name>_fuzz.cpp.
#define TLX_CIBLE_REJEU(nom)                                                                                 \
    extern "C" int TLX_FUZZ_ENTREE(nom)(const uint8_t* AData, size_t ATaille);                               \
    void TLX_FUZZ_GRAINES(nom)(std::vector<TGraine> & AGraines);
#include "CiblesRejeu.inc"
#undef TLX_CIBLE_REJEU

namespace {

namespace fs = std::filesystem;

struct TCibleRejeu {
    std::string_view Nom;
    int (*Entree)(const uint8_t*, size_t);
    void (*Graines)(std::vector<TGraine>&);
};

constexpr TCibleRejeu kCiblesRejeu[] = {
#define TLX_CIBLE_REJEU(nom) {#nom, TLX_FUZZ_ENTREE(nom), TLX_FUZZ_GRAINES(nom)},
#include "CiblesRejeu.inc"
#undef TLX_CIBLE_REJEU
};

bool Rejouer(const TCibleRejeu& ACible, const fs::path& AFichier) {
    std::ifstream flux(AFichier, std::ios::binary);
    if (!flux) return false;
    const std::vector<uint8_t> octets{std::istreambuf_iterator<char>(flux), std::istreambuf_iterator<char>()};
    ACible.Entree(octets.data(), octets.size());
    return true;
}

int EcrireGraines(const TCibleRejeu& ACible, const fs::path& ADossier) {
    std::vector<TGraine> graines;
    ACible.Graines(graines);
    fs::create_directories(ADossier);
    for (const TGraine& g : graines) {
        std::ofstream flux(ADossier / g.Nom, std::ios::binary | std::ios::trunc);
        flux.write(reinterpret_cast<const char*>(g.Octets.data()), std::streamsize(g.Octets.size()));
        if (!flux) {
            std::cerr << "cannot write " << (ADossier / g.Nom) << '\n';
            return 1;
        }
    }
    std::cout << graines.size() << " seeds written to " << ADossier << '\n';
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: " << argv[0] << " <target> <folder or file>... | <target> --seeds <folder>\n";
        return 1;
    }
    const auto cible = std::find_if(std::begin(kCiblesRejeu), std::end(kCiblesRejeu),
                                    [&](const TCibleRejeu& c) { return c.Nom == argv[1]; });
    if (cible == std::end(kCiblesRejeu)) {
        std::cerr << "no fuzz target " << argv[1] << '\n';
        return 1;
    }
    if (argc == 4 && std::string(argv[2]) == "--seeds") return EcrireGraines(*cible, argv[3]);
    size_t rejoues = 0;
    for (int i = 2; i < argc; ++i) {
        std::error_code erreur;
        std::vector<fs::path> fichiers;
        if (fs::is_directory(argv[i], erreur)) {
            for (const fs::directory_entry& e : fs::directory_iterator(argv[i], erreur))
                if (e.is_regular_file()) fichiers.push_back(e.path());
            std::sort(fichiers.begin(), fichiers.end());
        } else {
            fichiers.push_back(argv[i]);
        }
        if (erreur) {
            std::cerr << "cannot read " << argv[i] << ": " << erreur.message() << '\n';
            return 1;
        }
        for (const fs::path& f : fichiers) {
            if (!Rejouer(*cible, f)) {
                std::cerr << "cannot read " << f << '\n';
                return 1;
            }
            ++rejoues;
        }
    }
    std::cout << rejoues << " inputs replayed\n";
    return 0;
}
