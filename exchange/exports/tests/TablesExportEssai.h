#pragma once
// What the tests of exported tables share: a flow's bytes, byte strings written as text, a
// scratch folder, and the output of a command run on a file written there.

#include "exchange/exports/FluxImportExport.h"
#include "foundation/rtl/Streams.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace essai_tables_export {

inline std::string Octets(IFluxImportExport* AFlux) {
    auto* flux = dynamic_cast<TCustomMemoryStream*>(AFlux->GetFlux());
    if (!flux) return {};
    return std::string(static_cast<const char*>(flux->Memory()), static_cast<size_t>(flux->Size()));
}

// n zero bytes.
inline std::string Zeros(size_t n) { return std::string(n, '\0'); }

// A folder of its own, removed at the end.
class TDossierEssai {
public:
    explicit TDossierEssai(const std::string& APrefixe)
        : FChemin(std::filesystem::temp_directory_path() / (APrefixe + std::to_string(getpid()))) {
        std::filesystem::create_directories(FChemin);
    }
    ~TDossierEssai() {
        std::error_code e;
        std::filesystem::remove_all(FChemin, e);
    }
    std::string Ecrire(const std::string& ANom, const std::string& AOctets) const {
        const std::string chemin = (FChemin / ANom).string();
        std::ofstream(chemin, std::ios::binary) << AOctets;
        return chemin;
    }
    const std::filesystem::path& Chemin() const { return FChemin; }

private:
    std::filesystem::path FChemin;
};

// The standard output of a command made of fixed texts and paths of the test's own, and its
// exit status.
inline std::string Sortie(const std::string& ACommande, int& AStatut) {
    std::string sortie;
    FILE* p = popen(ACommande.c_str(), "r");
    if (!p) {
        AStatut = -1;
        return sortie;
    }
    char tampon[4096];
    size_t n;
    while ((n = fread(tampon, 1, sizeof tampon, p)) > 0) sortie.append(tampon, n);
    const int etat = pclose(p);
    AStatut = WIFEXITED(etat) ? WEXITSTATUS(etat) : -1;
    return sortie;
}

} // namespace essai_tables_export
