#include "foundation/files/DisqueInfos.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class DisqueInfos : public ::testing::Test {
protected:
    void SetUp() override {
        FDossier = fs::temp_directory_path() / ("tlx-disque-" + std::to_string(getpid()));
        fs::create_directories(FDossier);
    }
    void TearDown() override { fs::remove_all(FDossier); }

    String Dossier() const { return FromUtf8(FDossier.string()); }

    fs::path FDossier;
};

TEST_F(DisqueInfos, TheDrivePartOfAPath) {
    EXPECT_EQ(TDisqueInfos::PartieLecteur(u"base.tlx"), u"");
    EXPECT_EQ(TDisqueInfos::PartieLecteur(u"C:\\Data\\base.tlx"), u""); // no drive letters here
    EXPECT_EQ(TDisqueInfos::PartieLecteur(u"//serveur/partage/bases/a.tlx"), u"//serveur/partage");
    EXPECT_EQ(TDisqueInfos::PartieLecteur(u"\\\\serveur\\partage\\a.tlx"), u"\\\\serveur\\partage");
    EXPECT_EQ(TDisqueInfos::PartieLecteur(u"\\\\serveur"), u"\\\\serveur");
    EXPECT_EQ(TDisqueInfos::PartieLecteur(u"/"), u"/");
    EXPECT_EQ(TDisqueInfos::PartieLecteur(u"/proc/self/status"), u"/proc");

    // The mount point holding a folder begins it, and is its own drive.
    const String lecteur = TDisqueInfos::PartieLecteur(Dossier() + u"/base.tlx");
    ASSERT_FALSE(lecteur.empty());
    EXPECT_EQ(Dossier().rfind(lecteur, 0), 0u);
    EXPECT_EQ(TDisqueInfos::PartieLecteur(lecteur), lecteur);
    EXPECT_EQ(TDisqueInfos(Dossier() + u"/base.tlx").Lecteur(), lecteur);
}

TEST_F(DisqueInfos, AReadableDriveHasFilesAndNoMessage) {
    String message = u"inchangé";
    EXPECT_EQ(TDisqueInfos::GetStatutDisque(Dossier(), &message, true), DS_DiskHasFiles);
    EXPECT_EQ(message, u"inchangé");
    EXPECT_EQ(TDisqueInfos::GetStatutDisque(Dossier() + u"/absent/base.tlx"), DS_DiskHasFiles);
    EXPECT_TRUE(TDisqueInfos::LeDisqueEstPret(Dossier() + u"/base.tlx"));
    const TDisqueInfos disque(Dossier() + u"/base.tlx");
    EXPECT_EQ(disque.GetStatutDisque(&message), DS_DiskHasFiles);
    EXPECT_TRUE(disque.LeDisqueEstPret());
}

TEST_F(DisqueInfos, AMissingDriveIsNotReadyWithTheSystemsMessageAndTheDrive) {
    const String absent = Dossier() + u"/absent";
    String message;
    EXPECT_EQ(TDisqueInfos::GetStatutDisque(absent, &message, true), DS_PathNotFound);
    EXPECT_EQ(message, SysErrorMessage(ENOENT) + u" (" + absent + u"/)");
    message.clear();
    EXPECT_FALSE(TDisqueInfos::LeDisqueEstPret(u"//serveur/partage/base.tlx", &message));
    EXPECT_EQ(message, SysErrorMessage(ENOENT) + u" (//serveur/partage/)");
    EXPECT_FALSE(TDisqueInfos::LeDisqueEstPret(u"base.tlx")); // a relative path has no drive
}

TEST_F(DisqueInfos, AFileInPlaceOfTheDriveIsAMissingPath) {
    EXPECT_EQ(TDisqueInfos::GetStatutDisque(u"/proc/self/status", nullptr, true), DS_PathNotFound);
}

TEST_F(DisqueInfos, TheTypeOfADrive) {
    EXPECT_NE(TDisqueInfos::GetTypeDisque(u"/", true), platform::DRIVE_NO_ROOT_DIR);
    EXPECT_NE(TDisqueInfos::GetTypeDisque(Dossier() + u"/base.tlx"), platform::DRIVE_NO_ROOT_DIR);
    EXPECT_EQ(TDisqueInfos::GetTypeDisque(Dossier() + u"/sous", true), platform::DRIVE_NO_ROOT_DIR);
    EXPECT_EQ(TDisqueInfos::GetTypeDisque(u"base.tlx"), platform::DRIVE_NO_ROOT_DIR);
    EXPECT_EQ(TDisqueInfos::GetTypeDisque(u"//serveur/partage/a"), platform::DRIVE_NO_ROOT_DIR);
    EXPECT_EQ(TDisqueInfos(u"/proc/self").GetTypeDisque(), platform::DRIVE_FIXED);
}

} // namespace
