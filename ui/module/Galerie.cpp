// The gallery program: loads the window module as the server loads it (a trusted file beside
// the program, else the one this build made) and asks it to render a gallery.
//
//   tlx_galerie <gallery> <folder> [font family]

#include "platform/SharedLibraries.h"
#include "ui/module/ModuleFenetres.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

std::string CheminModule() {
    std::error_code erreur;
    const std::filesystem::path soi = std::filesystem::read_symlink("/proc/self/exe", erreur);
    const std::filesystem::path construit(TLX_FENETRES_CONSTRUIT);
    for (const std::filesystem::path& dossier : {soi.parent_path(), construit.parent_path()}) {
        const std::string chemin =
            platform::TrustedLibraryPath(dossier.string(), (dossier / construit.filename()).string());
        if (!chemin.empty()) return chemin;
    }
    return {};
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <galerie> <dossier> [police]\n", argv[0]);
        return 2;
    }
    const std::string chemin = CheminModule();
    void* module = chemin.empty() ? nullptr : platform::LoadLibrary(chemin);
    auto fonction = module ? reinterpret_cast<TlxFonctionModuleFenetres>(
                                 platform::LibrarySymbol(module, TlxSymboleModuleFenetres))
                           : nullptr;
    const TlxModuleFenetres* table = fonction ? fonction() : nullptr;
    if (!table || table->Version != TlxVersionModuleFenetres) {
        std::fprintf(stderr, "module des fenêtres introuvable ou d'une autre version : %s\n",
                     chemin.empty() ? TLX_FENETRES_CONSTRUIT : platform::LastLibraryError().c_str());
        return 1;
    }
    return table->RendreGalerie(argv[1], argv[2], argc > 3 ? argv[3] : nullptr);
}
