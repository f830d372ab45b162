#include "platform/FileSystem.h"
#include "platform/ProgressiveReplacement.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

class PrivateFiles : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("tlx-private-" + std::to_string(getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    static unsigned Mode(const fs::path& p) {
        struct stat st {};
        lstat(p.c_str(), &st);
        return st.st_mode & 07777;
    }
    static std::string Content(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    size_t Entries() const { return size_t(std::distance(fs::directory_iterator(dir), {})); }

    fs::path dir;
};

TEST_F(PrivateFiles, ReplacingKeepsTheModeOfAnExistingFileAndLeavesNothingBehind) {
    const fs::path f = dir / "settings.xcfg";
    ASSERT_TRUE(platform::ReplaceFileContent(f.string(), "new", 3, 0600));
    EXPECT_EQ(Mode(f), 0600u);
    fs::permissions(f, fs::perms(0640));
    ASSERT_TRUE(platform::ReplaceFileContent(f.string(), "content", 7, 0600));
    EXPECT_EQ(Content(f), "content");
    EXPECT_EQ(Mode(f), 0640u);
    EXPECT_EQ(Entries(), 1u); // no temporary file left
}

TEST_F(PrivateFiles, APlantedLinkIsReplacedNotFollowed) {
    const fs::path target = dir / "elsewhere";
    { std::ofstream(target) << "precious"; }
    const fs::path f = dir / "settings.xcfg";
    fs::create_symlink(target, f);
    ASSERT_TRUE(platform::ReplaceFileContent(f.string(), "mine", 4, 0600));
    EXPECT_FALSE(fs::is_symlink(f));
    EXPECT_EQ(Content(f), "mine");
    EXPECT_EQ(Mode(f), 0600u);
    EXPECT_EQ(Content(target), "precious");
}

TEST_F(PrivateFiles, AFailedWriteLeavesNoFile) {
    const fs::path f = dir / "absent" / "settings.xcfg";
    EXPECT_FALSE(platform::ReplaceFileContent(f.string(), "x", 1, 0600));
    EXPECT_EQ(errno, ENOENT);
    EXPECT_EQ(Entries(), 0u);
}

TEST_F(PrivateFiles, APreparedReplacementChangesTheFileOnlyWhenCommitted) {
    const fs::path f = dir / "base.tlx";
    { std::ofstream(f) << "old"; }
    {
        platform::PreparedReplacement dropped;
        ASSERT_TRUE(dropped.Prepare(f.string(), "unwanted", 8, 0600));
        EXPECT_EQ(Entries(), 2u); // written ahead beside the file
        EXPECT_EQ(Content(f), "old");
    }
    EXPECT_EQ(Content(f), "old");
    EXPECT_EQ(Entries(), 1u);

    platform::PreparedReplacement kept;
    ASSERT_TRUE(kept.Prepare(f.string(), "new", 3, 0600));
    ASSERT_TRUE(kept.Commit());
    EXPECT_EQ(Content(f), "new");
    EXPECT_EQ(Entries(), 1u);
    EXPECT_FALSE(kept.Commit()); // nothing prepared any more
    EXPECT_EQ(Content(f), "new");
}

// Pieces written as they come, one of them again: the file changes only at the commit, with
// the mode it had, and nothing is left beside it either way.
TEST_F(PrivateFiles, AProgressiveReplacementTakesPiecesAtTheirOffsetsAndChangesTheFileOnlyWhenCommitted) {
    const fs::path f = dir / "base.tlx";
    { std::ofstream(f) << "old"; }
    chmod(f.c_str(), 0640);
    {
        platform::ProgressiveReplacement dropped;
        ASSERT_TRUE(dropped.Open(f.string(), 0600));
        ASSERT_TRUE(dropped.Write("unwanted", 8, 0));
        EXPECT_EQ(Entries(), 2u);
    }
    EXPECT_EQ(Content(f), "old");
    EXPECT_EQ(Entries(), 1u);

    platform::ProgressiveReplacement kept;
    ASSERT_TRUE(kept.Open(f.string(), 0600));
    ASSERT_TRUE(kept.Write("0000body", 8, 0));
    ASSERT_TRUE(kept.Write("tail", 4, 8));
    ASSERT_TRUE(kept.Write("size", 4, 0)); // a size known once the rest was written
    EXPECT_EQ(Content(f), "old");
    ASSERT_TRUE(kept.Commit());
    EXPECT_EQ(Content(f), "sizebodytail");
    EXPECT_EQ(Mode(f), 0640u);
    EXPECT_EQ(Entries(), 1u);
    EXPECT_FALSE(kept.Commit()); // nothing open any more
    EXPECT_FALSE(kept.Write("x", 1, 0));

    // Synced and closed ahead (on another thread): the commit then only renames; a finished
    // file dropped goes as well.
    for (const bool commit : {false, true}) {
        platform::ProgressiveReplacement finished;
        ASSERT_TRUE(finished.Open(f.string(), 0600));
        ASSERT_TRUE(finished.Write("ahead", 5, 0));
        ASSERT_TRUE(finished.Finish());
        EXPECT_FALSE(finished.Write("x", 1, 0));
        EXPECT_EQ(Content(f), "sizebodytail");
        EXPECT_EQ(Entries(), 2u);
        if (commit) {
            ASSERT_TRUE(finished.Commit());
        }
    }
    EXPECT_EQ(Content(f), "ahead");
    EXPECT_EQ(Entries(), 1u);

    platform::ProgressiveReplacement absent;
    EXPECT_FALSE(absent.Open((dir / "absent" / "base.tlx").string(), 0600));
    EXPECT_EQ(errno, ENOENT);
}

TEST_F(PrivateFiles, ReadingRefusesLinksSpecialFilesAndOversizedFiles) {
    const fs::path f = dir / "f";
    { std::ofstream(f) << "12345"; }
    std::string bytes;
    ASSERT_TRUE(platform::ReadFileNoFollow(f.string(), bytes, 5));
    EXPECT_EQ(bytes, "12345");

    EXPECT_FALSE(platform::ReadFileNoFollow(f.string(), bytes, 4));
    EXPECT_EQ(errno, EFBIG);

    fs::create_symlink(f, dir / "link");
    EXPECT_FALSE(platform::ReadFileNoFollow((dir / "link").string(), bytes, 100));
    EXPECT_EQ(errno, ELOOP);

    ASSERT_EQ(mkfifo((dir / "fifo").c_str(), 0600), 0);
    EXPECT_FALSE(platform::ReadFileNoFollow((dir / "fifo").string(), bytes, 100)); // and does not hang
    EXPECT_EQ(errno, EINVAL);

    EXPECT_FALSE(platform::ReadFileNoFollow((dir / "absent").string(), bytes, 100));
    EXPECT_EQ(errno, ENOENT);
}

} // namespace
