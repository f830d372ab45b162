#include "platform/UnchangedFile.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class UnchangedFile : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("tlx-unchanged-" + std::to_string(getpid()));
        fs::create_directories(dir);
        file = (dir / "settings.xml").string();
        { std::ofstream(file) << "<a>1</a>"; }
        chmod(file.c_str(), 0600);
    }
    void TearDown() override { fs::remove_all(dir); }
    ino_t Inode() const {
        struct stat st {};
        lstat(file.c_str(), &st);
        return st.st_ino;
    }
    fs::path dir;
    std::string file;
};

TEST_F(UnchangedFile, OnlyTheSameBytesWithTheWantedModeCount) {
    const std::string same = "<a>1</a>";
    EXPECT_TRUE(platform::FileAlreadyHolds(file, same.data(), same.size(), 0600, false));
    EXPECT_TRUE(platform::FileAlreadyHolds(file, same.data(), same.size(), 0644, true));
    struct Cas {
        std::string octets;
        unsigned mode;
    };
    for (const Cas& c : {Cas{"<a>2</a>", 0600}, Cas{"<a>1</a", 0600}, Cas{"<a>1</a>\n", 0600}, Cas{"", 0600},
                         Cas{same, 0644}})
        EXPECT_FALSE(platform::FileAlreadyHolds(file, c.octets.data(), c.octets.size(), c.mode, false))
            << c.octets << " " << c.mode;
    EXPECT_FALSE(platform::FileAlreadyHolds((dir / "absent").string(), "", 0, 0600));
    // A link is replaced, not followed: never the same file.
    fs::create_symlink(file, dir / "link");
    EXPECT_FALSE(platform::FileAlreadyHolds((dir / "link").string(), same.data(), same.size(), 0600));
    ASSERT_EQ(mkfifo((dir / "fifo").c_str(), 0600), 0);
    EXPECT_FALSE(platform::FileAlreadyHolds((dir / "fifo").string(), "", 0, 0600));
}

TEST_F(UnchangedFile, OnlyAChangeReplacesTheFile) {
    const ino_t avant = Inode();
    const std::string same = "<a>1</a>", other = "<a>22</a>";
    ASSERT_TRUE(platform::ReplaceFileContentIfChanged(file, same.data(), same.size(), 0600, false));
    EXPECT_EQ(Inode(), avant);
    // The same bytes under other permissions are replaced, so that the file gets the wanted ones.
    chmod(file.c_str(), 0644);
    ASSERT_TRUE(platform::ReplaceFileContentIfChanged(file, same.data(), same.size(), 0600, false));
    EXPECT_NE(Inode(), avant);
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_TRUE(platform::ReplaceFileContentIfChanged(file, other.data(), other.size(), 0600, false));
    std::ifstream f(file);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(f), {}), other);
}

} // namespace
