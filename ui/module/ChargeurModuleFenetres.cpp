#include "ui/module/ChargeurModuleFenetres.h"

#include "platform/SharedLibraries.h"

#include <filesystem>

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

const TlxModuleFenetres* ChargerModuleFenetres(std::string& AErreur) {
    const std::string chemin = CheminModule();
    void* module = chemin.empty() ? nullptr : platform::LoadLibrary(chemin);
    auto fonction =
        module ? reinterpret_cast<TlxFonctionModuleFenetres>(platform::LibrarySymbol(module, TlxSymboleModuleFenetres))
               : nullptr;
    const TlxModuleFenetres* table = fonction ? fonction() : nullptr;
    if (!table || table->Version != TlxVersionModuleFenetres) {
        AErreur = "module des fenêtres introuvable ou d'une autre version : " +
                  (chemin.empty() ? std::string(TLX_FENETRES_CONSTRUIT) : platform::LastLibraryError());
        return nullptr;
    }
    return table;
}
