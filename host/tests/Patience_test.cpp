#include "foundation/objects/Progression.h"
#include "foundation/registry/Registre.h"
#include "foundation/rtl/Exceptions.h"
#include "host/Patience.h"
#include "host/PreferencesSession.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

namespace fs = std::filesystem;

// Without a window layer the wait window runs the procedure inline, lets what it raises
// through, and file dialogs choose nothing.
TEST(CrochetsSansFenetres, WaitRunsInlineAndDialogsRefuse) {
    int appels = 0;
    ExecuterAvecPatience(u"Chargement en cours ...", [&] { ++appels; });
    EXPECT_EQ(appels, 1);
    EXPECT_THROW(ExecuterAvecPatience(u"x", [] { throw EAbort(u"stop"); }), EAbort);

    ComPtr<IProgression> progression = CreerPatienceSkinnee(u"x");
    ASSERT_TRUE(progression);
    progression->Demarrer();
    progression->Avancer(3);
    progression->Arreter();

    String fichier = u"/tmp/avant";
    EXPECT_FALSE(DialogueOuvrirFichier(u"Ouvrir", u"*.tlx", fichier));
    EXPECT_TRUE(fichier.empty());
    EXPECT_FALSE(DialogueEnregistrerFichier(u"Enregistrer", u"*.tlx", fichier));

    static String s_message;
    InstallerProcedurePatience([](const String& AMessage, const TProcedureAvecPatience& AProcedure) {
        s_message = AMessage;
        AProcedure();
    });
    ExecuterAvecPatience(u"Chargement en cours ...", [&] { ++appels; });
    EXPECT_EQ(s_message, u"Chargement en cours ...");
    EXPECT_EQ(appels, 2);
    InstallerProcedurePatience(nullptr);

    // The window layer's progress windows, until it withdraws them.
    static int s_creees = 0;
    InstallerCreationPatience([](const String&) -> ComPtr<IProgression> {
        ++s_creees;
        return nullptr;
    });
    EXPECT_TRUE(CreerPatienceSkinnee(u"x"));
    EXPECT_EQ(s_creees, 1);
    InstallerCreationPatience(nullptr);
    EXPECT_TRUE(CreerPatienceSkinnee(u"x"));
    EXPECT_EQ(s_creees, 1);
}

TEST(CrochetsSansFenetres, PreferencesLiveUnderTheProgramsKeyInTheUsersFile) {
    const fs::path dossier = fs::temp_directory_path() / ("tlx-preferences-" + std::to_string(getpid()));
    fs::remove_all(dossier);
    DefinirDossierRegistre(FromUtf8(dossier.string()));
    EXPECT_FALSE(EcrirePreferenceSession(u"Version executable", u"22.0")); // no key yet
    DefinirClefPreferences(u"TLX Serveur", 22, 0);
    EXPECT_EQ(ClefPreferences(), u"Software\\Veltrane\\TLX Serveur\\22.0\\");
    EXPECT_EQ(LirePreferenceSession(u"Chemin Executable"), u"");
    EXPECT_TRUE(EcrirePreferenceSession(u"Chemin Executable", u"/opt/tlx/"));
    EXPECT_EQ(LirePreferenceSession(u"Chemin Executable"), u"/opt/tlx/");
    EXPECT_TRUE(fs::exists(dossier / "HKEY_CURRENT_USER.xml"));
    // The user's file is the user's alone, in a folder of the user's alone.
    EXPECT_EQ(fs::status(dossier / "HKEY_CURRENT_USER.xml").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(fs::status(dossier).permissions() & fs::perms::all, fs::perms::owner_all);
    DefinirDossierRegistre(String());
    fs::remove_all(dossier);
}
