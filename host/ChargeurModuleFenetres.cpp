#include "host/ChargeurModuleFenetres.h"

#include "platform/SharedLibraries.h"

#include <filesystem>

std::string DossierProgramme() {
    std::error_code erreur;
    return std::filesystem::read_symlink("/proc/self/exe", erreur).parent_path().string();
}

const TlxModuleFenetres* ChargerModuleFenetres(const std::string& ADossier, std::string& AErreur) {
    const std::string attendu = (std::filesystem::path(ADossier) / cFichierModuleFenetres).string();
    const std::string chemin = platform::TrustedLibraryPath(ADossier, attendu);
    void* module = chemin.empty() ? nullptr : platform::LoadLibrary(chemin);
    auto fonction =
        module ? reinterpret_cast<TlxFonctionModuleFenetres>(platform::LibrarySymbol(module, TlxSymboleModuleFenetres))
               : nullptr;
    const TlxModuleFenetres* table = fonction ? fonction() : nullptr;
    if (!table || table->Version != TlxVersionModuleFenetres) {
        AErreur = "module des fenêtres introuvable ou d'une autre version : " +
                  (chemin.empty() ? attendu : platform::LastLibraryError());
        return nullptr;
    }
    return table;
}
