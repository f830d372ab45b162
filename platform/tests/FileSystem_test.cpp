#include "platform/FileSystem.h"

#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class FileSystem : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("tlx-filesystem-" + std::to_string(getpid()));
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

TEST_F(FileSystem, UniqueFilesAreNewAndEmpty) {
    const std::string a = platform::CreateUniqueFile(dir.string(), "pre");
    const std::string b = platform::CreateUniqueFile(dir.string() + "/", "pre");
    ASSERT_FALSE(a.empty());
    EXPECT_NE(a, b);
    EXPECT_EQ(fs::path(a).parent_path(), dir);
    EXPECT_EQ(fs::path(a).filename().string().rfind("pre", 0), 0u);
    EXPECT_EQ(fs::path(a).extension(), ".tmp");
    EXPECT_EQ(fs::file_size(a), 0u);
    EXPECT_EQ(platform::CreateUniqueFile((dir / "absent").string(), "pre"), "");
}

TEST_F(FileSystem, InfoOfFilesAndFolders) {
    const std::string f = (dir / "f").string();
    { std::ofstream(f) << "12345"; }
    platform::FileInfo info;
    ASSERT_TRUE(platform::GetFileInfo(f, info));
    EXPECT_FALSE(info.directory);
    EXPECT_EQ(info.size, 5);
    EXPECT_NEAR(double(info.lastWriteUtcMs), double(time(nullptr)) * 1000, 60000);
    EXPECT_LE(info.creationUtcMs, info.lastWriteUtcMs + 1000);
    ASSERT_TRUE(platform::GetFileInfo(dir.string(), info));
    EXPECT_TRUE(info.directory);
    EXPECT_FALSE(platform::GetFileInfo((dir / "absent").string(), info));
}

TEST_F(FileSystem, ASetCreationTimeIsReadBack) {
    const std::string f = (dir / "f").string();
    const int fd = open(f.c_str(), O_CREAT | O_WRONLY, 0644);
    ASSERT_GE(fd, 0);
    const bool set = platform::SetCreationTime(fd, -86400000LL * 365 + 123);
    close(fd);
    if (!set) GTEST_SKIP() << "the file system keeps no user extended attributes";
    platform::FileInfo info;
    ASSERT_TRUE(platform::GetFileInfo(f, info));
    EXPECT_EQ(info.creationUtcMs, -86400000LL * 365 + 123);
}

TEST(LocalTime, ConversionsFollowTheTimeZoneAndItsSummerTime) {
    const char* ancien = getenv("TZ");
    const std::string sauve = ancien ? ancien : "";
    setenv("TZ", "Europe/Paris", 1);
    tzset();
    const int64_t hiver = 1705320000000; // 2024-01-15 12:00 UTC
    const int64_t ete = 1721044800000;   // 2024-07-15 12:00 UTC
    const int64_t avant1970 = -1000;     // 1969-12-31 23:59:59 UTC
    EXPECT_EQ(platform::UtcToLocalMs(hiver), hiver + 3600000);
    EXPECT_EQ(platform::UtcToLocalMs(ete), ete + 7200000);
    EXPECT_EQ(platform::LocalToUtcMs(hiver + 3600000 + 5), hiver + 5);
    EXPECT_EQ(platform::LocalToUtcMs(ete + 7200000), ete);
    EXPECT_EQ(platform::LocalToUtcMs(platform::UtcToLocalMs(avant1970 - 250)), avant1970 - 250);
    if (ancien)
        setenv("TZ", sauve.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

} // namespace

// Only a folder of this user that no one else may write into is taken; missing folders are
// created for this user alone.
TEST_F(FileSystem, PrivateFoldersAreCreatedOrRefused) {
    const fs::path neuf = dir / "a" / "b";
    ASSERT_TRUE(platform::EnsurePrivateFolder(neuf.string()));
    EXPECT_EQ(fs::status(dir / "a").permissions(), fs::perms::owner_all);
    EXPECT_EQ(fs::status(neuf).permissions(), fs::perms::owner_all);
    EXPECT_TRUE(platform::EnsurePrivateFolder(neuf.string())); // again: as it is

    fs::create_directory(dir / "ouvert");
    fs::permissions(dir / "ouvert", fs::perms::all);
    fs::create_directory_symlink(neuf, dir / "lien");
    { std::ofstream(dir / "fichier") << "x"; }
    const struct {
        const char* name;
        int error;
    } refused[] = {{"ouvert", EPERM}, {"lien", ELOOP}, {"fichier", ENOTDIR}};
    for (const auto& r : refused) {
        SCOPED_TRACE(r.name);
        errno = 0;
        EXPECT_FALSE(platform::EnsurePrivateFolder((dir / r.name).string()));
        EXPECT_EQ(errno, r.error);
    }
}

// Missing folders come 0700 whatever the umask; an existing one keeps its mode; a file in the
// way is no folder.
TEST_F(FileSystem, MissingFoldersAreCreatedPrivate) {
    const mode_t masque = ::umask(0);
    fs::create_directory(dir / "partage");
    fs::permissions(dir / "partage", fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                         fs::perms::others_read | fs::perms::others_exec);
    const bool cree = platform::CreatePrivateFolders((dir / "partage" / "x" / "y").string());
    ::umask(masque);
    ASSERT_TRUE(cree);
    EXPECT_EQ(fs::status(dir / "partage" / "x").permissions(), fs::perms::owner_all);
    EXPECT_EQ(fs::status(dir / "partage" / "x" / "y").permissions(), fs::perms::owner_all);
    EXPECT_EQ(fs::status(dir / "partage").permissions() & fs::perms::others_read, fs::perms::others_read);
    { std::ofstream(dir / "fichier") << "x"; }
    errno = 0;
    EXPECT_FALSE(platform::CreatePrivateFolders((dir / "fichier").string()));
    EXPECT_EQ(errno, ENOTDIR);
}
