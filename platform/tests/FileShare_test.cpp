#include "platform/FileShare.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using platform::Access;
using platform::Disposition;
using platform::Share;

namespace {

class FileShare : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("tlx-fileshare-" + std::to_string(getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
        path = (dir / "f.bin").string();
        std::ofstream(path) << "contenu";
    }
    void TearDown() override { fs::remove_all(dir); }

    int Open(Access a, Share s, Disposition d = Disposition::OpenExisting) {
        return platform::OpenShared(path, a, s, d);
    }
    std::string Content() {
        std::ifstream in(path);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    fs::path dir;
    std::string path;
};

TEST_F(FileShare, SecondOpenerAgainstFirst) {
    struct Cas {
        Access a1;
        Share s1;
        Access a2;
        Share s2;
        bool granted;
    } cas[] = {
        {Access::Read, Share::DenyNone, Access::Read, Share::DenyNone, true},
        {Access::Read, Share::DenyWrite, Access::Read, Share::DenyWrite, true},
        {Access::Read, Share::DenyNone, Access::Read, Share::DenyWrite, true},
        {Access::Write, Share::DenyRead, Access::Write, Share::DenyRead, true},
        {Access::ReadWrite, Share::DenyNone, Access::ReadWrite, Share::DenyNone, true},
        {Access::Read, Share::DenyWrite, Access::Write, Share::DenyNone, false}, // write denied
        {Access::Write, Share::DenyNone, Access::Read, Share::DenyWrite, false}, // denies held write
        {Access::Write, Share::DenyRead, Access::Read, Share::DenyNone, false},  // read denied
        {Access::Read, Share::DenyNone, Access::Write, Share::DenyRead, false},  // denies held read
        {Access::ReadWrite, Share::Exclusive, Access::Read, Share::DenyNone, false},
        {Access::Read, Share::DenyNone, Access::ReadWrite, Share::Exclusive, false},
        {Access::Read, Share::Exclusive, Access::Read, Share::Exclusive, false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(&c - cas);
        int first = Open(c.a1, c.s1);
        ASSERT_GE(first, 0);
        int second = Open(c.a2, c.s2);
        const int error = errno;
        EXPECT_EQ(second >= 0, c.granted);
        if (!c.granted) {
            EXPECT_EQ(error, EBUSY);
        }
        platform::CloseShared(second);
        platform::CloseShared(first);
    }
}

TEST_F(FileShare, CloseAndRefusalLeaveNoLock) {
    int reader = Open(Access::Read, Share::DenyWrite);
    ASSERT_GE(reader, 0);
    EXPECT_LT(Open(Access::Write, Share::DenyNone), 0); // refused: its own locks must go too
    platform::CloseShared(reader);
    int exclusive = Open(Access::ReadWrite, Share::Exclusive);
    EXPECT_GE(exclusive, 0);
    platform::CloseShared(exclusive);
}

TEST_F(FileShare, RefusedCreateKeepsTheContent) {
    int reader = Open(Access::Read, Share::DenyNone);
    ASSERT_GE(reader, 0);
    EXPECT_LT(Open(Access::ReadWrite, Share::Exclusive, Disposition::CreateAlways), 0);
    EXPECT_EQ(Content(), "contenu");
    platform::CloseShared(reader);

    int creator = Open(Access::ReadWrite, Share::Exclusive, Disposition::CreateAlways);
    ASSERT_GE(creator, 0);
    EXPECT_EQ(Content(), "");
    platform::CloseShared(creator);
}

TEST_F(FileShare, OpenErrorsKeepTheOsCode) {
    path = (dir / "absent").string();
    EXPECT_LT(Open(Access::Read, Share::DenyNone), 0);
    EXPECT_EQ(errno, ENOENT);
    path = dir.string();
    EXPECT_LT(Open(Access::Read, Share::DenyNone), 0);
    EXPECT_EQ(errno, EISDIR);
}

// The child holds the file until the parent has tried it; its exit releases the modes.
TEST_F(FileShare, ModesHoldAcrossProcesses) {
    int ready[2], done[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(done), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        int fd = Open(Access::Read, Share::DenyWrite);
        char c = fd >= 0 ? 'y' : 'n';
        if (write(ready[1], &c, 1) != 1) _exit(2);
        if (read(done[0], &c, 1) != 1) _exit(3);
        _exit(fd >= 0 ? 0 : 1);
    }
    char c = 0;
    ASSERT_EQ(read(ready[0], &c, 1), 1);
    EXPECT_EQ(c, 'y');

    errno = 0;
    EXPECT_LT(Open(Access::Write, Share::DenyNone), 0);
    EXPECT_EQ(errno, EBUSY);
    int reader = Open(Access::Read, Share::DenyNone);
    EXPECT_GE(reader, 0);
    platform::CloseShared(reader);

    ASSERT_EQ(write(done[1], "x", 1), 1);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    for (int fd : {ready[0], ready[1], done[0], done[1]}) close(fd);

    int writer = Open(Access::Write, Share::DenyNone);
    EXPECT_GE(writer, 0);
    platform::CloseShared(writer);
}

} // namespace
