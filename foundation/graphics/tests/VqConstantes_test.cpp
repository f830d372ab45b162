#include "foundation/graphics/VqConstantes.h"
#include "foundation/text/ChainesRessources.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A language module translates a set's name by the symbolic name of its resource string:
// each set's name is a definition of the program's listing under that name, with the text
// it has in the built-in language.
TEST(VqConstantes, EachSetsNameIsTheResourceStringALanguageModuleTranslates) {
    const char* const jeux[NombreJeuxCouleurs][2] = {
        {"Gris", "Souris"},         {"Ardoise", "Ardoise"},     {"Tomette", "Tomette"},
        {"Olive", "Olive"},         {"Caramel", "Caramel"},     {"Iris", "Iris"},
        {"Menthe", "Menthe"},       {"Givre", "Givr\\x00e9"},   {"Violette", "Violette"},
        {"Chocolat", "Chocolat"},   {"Noisette", "Noisette"},   {"Amande", "Amande"},
        {"Bonbon", "Bonbon"},       {"Mauve", "Mauve"},         {"Bleuet", "Bleuet"},
        {"Mandarine", "Mandarine"}, {"Prairie", "Prairie"},     {"Fraise", "Fraise"},
        {"Chamois", "Chamois"},     {"Banquise", "Banquise"},   {"Azur", "Azur"},
    };
    const std::string listing = ListingDrcProgramme();
    for (const auto& [jeu, texte] : jeux) {
        const std::string nom = std::string("VqConstantes_RS_VqConstantesCouleur") + jeu;
        EXPECT_NE(listing.find("#define " + nom + " "), std::string::npos) << nom;
        EXPECT_NE(listing.find("\t" + nom + ",\t\"" + texte + "\"\r\n"), std::string::npos) << nom;
    }
    EXPECT_EQ(JeuxCouleursPredefinis()[JeuCouleursGris].Nom, u"Souris");
}

} // namespace
