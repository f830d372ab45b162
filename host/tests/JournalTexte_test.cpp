// scripts/journal, the event journal read in a terminal: the file the server writes, read back
// as plain text.
#include "foundation/rtl/DateTime.h"
#include "host/JournalEvenementsHTML.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

TDateTime HorlogeJournalTexte() {
    return EncodeDateTime(2024, 3, 5, 14, 7, 9, 60);
}

// The script's output and exit status, on the files named.
std::pair<std::string, int> LireJournalTexte(const std::string& AFichiers) {
    const std::string commande = "python3 '" TLX_TEST_DATA "/../scripts/journal' " + AFichiers + " 2>&1";
    FILE* sortie = popen(commande.c_str(), "r");
    if (!sortie) return {"", -1};
    std::string texte;
    std::array<char, 4096> tampon;
    for (size_t n; (n = fread(tampon.data(), 1, tampon.size(), sortie)) > 0;) texte.append(tampon.data(), n);
    const int statut = pclose(sortie);
    return {texte, WIFEXITED(statut) ? WEXITSTATUS(statut) : -1};
}

// Each event is one line of its texts as they were given, whatever escapes the page's script
// strings gave them (quotes, backslashes, "</", line breaks, a separator of the script's
// arguments inside a text); the detail's lines follow, indented; the page itself gives no line.
TEST(JournalTexte, EachEventIsALineOfItsTextsAsGivenAndTheDetailFollowsIndented) {
    const fs::path dossier = fs::temp_directory_path() / ("tlx-journal-texte-" + std::to_string(getpid()));
    fs::remove_all(dossier);
    DefinirHorloge(HorlogeJournalTexte);
    {
        ComPtr<TJournalEvenementsHTML> journal(new TJournalEvenementsHTML(FromUtf8(dossier.string()), u"", u""));
        journal->AjouterCategorie(u"Application", u"Application", u"", 10, false, 1, 1);
        journal->Ecrire(u"Application", u"Informations", u"Lancement de l'application", u"", 1);
        journal->Ecrire(u"Application", u"Erreur", u"La base \"Lycée\" (c:\\d\\), \"a\", \"b\" : illisible",
                        u"ligne 1\r\nligne 2\n</SCRIPT> l'été", 1);
    }
    DefinirHorloge(nullptr);
    const fs::path fichier = dossier / "JournalEvenements" / "Journal.log";
    const auto [texte, statut] = LireJournalTexte("'" + fichier.string() + "'");
    EXPECT_EQ(statut, 0) << texte;
    EXPECT_EQ(texte, "05/03/2024 14:07:09  Application  Informations  Lancement de l'application\n"
                     "05/03/2024 14:07:09  Application  Erreur  La base \"Lycée\" (c:\\d\\), \"a\", \"b\" : illisible\n"
                     "    ligne 1\n"
                     "    ligne 2\n"
                     "    </SCRIPT> l'été\n");

    // A journal that is not there is said, with its name, and the status is 1.
    const auto [absent, statutAbsent] = LireJournalTexte("'" + (dossier / "absent.log").string() + "'");
    EXPECT_EQ(statutAbsent, 1);
    EXPECT_NE(absent.find("absent.log: No such file or directory"), std::string::npos) << absent;
    fs::remove_all(dossier);
}

} // namespace
