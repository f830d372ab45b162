// The plain program of a fuzz target: replays inputs through its entry point, or writes its seeds.
//
//     tlx_fuzz_<name> <folder or file>...     every file, in name order, once
//     tlx_fuzz_<name> --seeds <folder>        the target's seeds, as files of the folder
//
// A folder or file that cannot be read fails the replay (status 1).

#include "fuzz/CibleFuzz.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>

namespace fs = std::filesystem;

namespace {

bool Rejouer(const fs::path& AFichier) {
    std::ifstream flux(AFichier, std::ios::binary);
    if (!flux) return false;
    const std::vector<uint8_t> octets{std::istreambuf_iterator<char>(flux), std::istreambuf_iterator<char>()};
    LLVMFuzzerTestOneInput(octets.data(), octets.size());
    return true;
}

int EcrireGraines(const fs::path& ADossier) {
    std::vector<TGraine> graines;
    ProduireGraines(graines);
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
    if (argc == 3 && std::string(argv[1]) == "--seeds") return EcrireGraines(argv[2]);
    size_t rejoues = 0;
    for (int i = 1; i < argc; ++i) {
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
            if (!Rejouer(f)) {
                std::cerr << "cannot read " << f << '\n';
                return 1;
            }
            ++rejoues;
        }
    }
    std::cout << rejoues << " inputs replayed\n";
    return 0;
}
