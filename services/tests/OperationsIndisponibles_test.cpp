// No production source raises "… n'est pas disponible sur ce serveur" any more: every operation a
// service declares is served, each owner it hands rows to is called. The sources of the
// executables and libraries are read (tests, benchmarks and fuzz targets aside).

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <set>
#include <string>

namespace fs = std::filesystem;

TEST(OperationsIndisponibles, NoProductionSourceRefusesForWantOfAService) {
    const fs::path racine = fs::path(TLX_TEST_DATA).parent_path();
    const std::set<std::string> horsProduction = {"tests", "bench", "fuzz", ".git"};
    std::string trouves;
    size_t lus = 0;
    for (auto it = fs::recursive_directory_iterator(racine); it != fs::recursive_directory_iterator(); ++it) {
        const std::string nom = it->path().filename().string();
        if (it->is_directory()) {
            if (horsProduction.count(nom) || nom.starts_with("build")) it.disable_recursion_pending();
            continue;
        }
        const std::string extension = it->path().extension().string();
        if (extension != ".cpp" && extension != ".h") continue;
        std::ifstream f(it->path(), std::ios::binary);
        const std::string texte{std::istreambuf_iterator<char>(f), {}};
        ++lus;
        if (texte.find("n'est pas disponible sur ce serveur") != std::string::npos)
            trouves += fs::relative(it->path(), racine).string() + "\n";
    }
    EXPECT_GT(lus, 1000u) << "the sources were found under " << racine;
    EXPECT_EQ(trouves, "");
}
