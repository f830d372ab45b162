// The name a file chooser proposes, from the most recent base.

#include "host/NomFichierParDefaut.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <unistd.h>

namespace nom_fichier_defaut_essai {

namespace fs = std::filesystem;

TEST(NomFichierParDefaut, FromTheMostRecentBase) {
    const fs::path racine = fs::temp_directory_path() / ("tlx-nom-defaut-" + std::to_string(getpid()));
    fs::remove_all(racine);
    fs::create_directories(racine / "app" / "Bases");
    std::ofstream(racine / "ancienne.xml") << "x";
    const String dossier = FromUtf8(racine.string()) + u"/";
    const String application = dossier + u"app/";
    const String vide;
    const String recente = dossier + u"college.tlx";        // does not exist: same extension
    const String autreExistante = dossier + u"ancienne.xml"; // exists: another extension
    const String autreDisparue = dossier + u"partie.xml";    // gone: another extension
    const String ailleurs = u"/nulle/part/college.tlx";
    struct {
        const String* Base;
        bool Seulement;
        String Attendu;
    } cas[] = {
        {&vide, false, u"*.tlx"},
        {&recente, false, recente},
        {&autreExistante, false, autreExistante},
        {&autreDisparue, false, dossier + u"*.tlx"},
        {&autreDisparue, true, u""},
        {&ailleurs, false, u"*.tlx"},
        {nullptr, false, application + u"Bases/*.tlx"},
        {nullptr, true, u""},
        {&recente, true, recente},
    };
    for (const auto& c : cas)
        EXPECT_EQ(NomFichierParDefaut(c.Base, u".tlx", u"Bases/", c.Seulement, application), c.Attendu)
            << (c.Base ? ToUtf8(*c.Base) : std::string("(no list)"));
    EXPECT_EQ(NomFichierParDefaut(nullptr, u".tlx", u"Absent/", false, application), u"*.tlx");
    fs::remove_all(racine);
}

} // namespace nom_fichier_defaut_essai
