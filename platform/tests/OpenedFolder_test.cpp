#include "platform/OpenedFolder.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class OpenedFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("tlx-opened-" + std::to_string(getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir / "copies");
        fs::create_directories(dir / "elsewhere");
        fs::permissions(dir / "copies", fs::perms::owner_all);
    }
    void TearDown() override { fs::remove_all(dir); }
    static void Touch(const fs::path& p) { std::ofstream(p) << "x"; }

    fs::path dir;
};

// Opened once, the folder keeps receiving what is written through it when its name is moved
// away and a link put in its place; the link itself is never opened as the folder.
TEST_F(OpenedFolderTest, WritesGoToTheFolderOpenedWhateverItsNameBecomes) {
    platform::OpenedFolder folder;
    ASSERT_TRUE(folder.Open((dir / "copies").string()));
    EXPECT_EQ(folder.RealPath(), fs::canonical(dir / "copies").string());
    EXPECT_FALSE(folder.WritableByOthers());
    fs::rename(dir / "copies", dir / "moved");
    fs::create_directory_symlink(dir / "elsewhere", dir / "copies");
    std::ofstream(folder.PathOf("a.tmp")) << "copy";
    const int fd = folder.OpenFile("b.tmp", O_WRONLY | O_CREAT, 0600);
    ASSERT_GE(fd, 0);
    ::close(fd);
    EXPECT_TRUE(folder.Rename("a.tmp", "c.tmp"));
    EXPECT_TRUE(fs::exists(dir / "moved" / "c.tmp"));
    EXPECT_TRUE(fs::exists(dir / "moved" / "b.tmp"));
    EXPECT_TRUE(fs::is_empty(dir / "elsewhere"));
    EXPECT_EQ(folder.RealPath(), fs::canonical(dir / "moved").string());

    platform::OpenedFolder link;
    EXPECT_FALSE(link.Open((dir / "copies").string()));
    EXPECT_TRUE(errno == ENOTDIR || errno == ELOOP) << errno;
}

// A tree removed below the folder takes a link it holds away, never what the link names.
TEST_F(OpenedFolderTest, ATreeIsRemovedWithoutFollowingItsLinks) {
    Touch(dir / "elsewhere" / "kept");
    fs::create_directories(dir / "copies" / "tree" / "sub");
    Touch(dir / "copies" / "tree" / "sub" / "file");
    fs::create_directory_symlink(dir / "elsewhere", dir / "copies" / "tree" / "link");
    platform::OpenedFolder folder;
    ASSERT_TRUE(folder.Open((dir / "copies").string()));
    EXPECT_TRUE(folder.RemoveTree("tree"));
    EXPECT_FALSE(fs::exists(dir / "copies" / "tree"));
    EXPECT_TRUE(fs::exists(dir / "elsewhere" / "kept"));
    EXPECT_EQ(folder.List(), std::vector<std::string>{});
}

// Group or others may write: another account could replace what it holds.
TEST_F(OpenedFolderTest, AFolderOpenToOthersIsTold) {
    for (const fs::perms mode : {fs::perms::group_write, fs::perms::others_write}) {
        fs::permissions(dir / "elsewhere", fs::perms::owner_all | mode);
        platform::OpenedFolder folder;
        ASSERT_TRUE(folder.Open((dir / "elsewhere").string()));
        EXPECT_TRUE(folder.WritableByOthers());
    }
    platform::OpenedFolder created;
    ASSERT_TRUE(created.Open((dir / "new" / "deeper").string(), true, 0700));
    EXPECT_FALSE(created.WritableByOthers());
}

} // namespace
