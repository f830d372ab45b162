#include "platform/InstanceLock.h"

#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using platform::InstanceLock;

namespace {

// Every test works in a lock folder of its own and gives up its places at the end.
class InstanceLockTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("tlx-locks-" + std::to_string(getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        setenv("TLX_LOCK_DIR", dir.c_str(), 1);
    }
    void TearDown() override {
        platform::ReleaseInstances();
        unsetenv("TLX_LOCK_DIR");
        fs::remove_all(dir);
    }

    // Another process that takes the lock file and keeps it until Release (or dies with it
    // when AExitAtOnce). The child only makes system calls: nothing it inherited is used.
    void StartHolder(const std::string& APath, bool AExitAtOnce) {
        ASSERT_EQ(pipe(ready), 0);
        ASSERT_EQ(pipe(release), 0);
        child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            int fd = open(APath.c_str(), O_RDONLY | O_CREAT, 0644);
            char ok = fd >= 0 && flock(fd, LOCK_EX | LOCK_NB) == 0 ? '1' : '0';
            if (write(ready[1], &ok, 1) != 1 || AExitAtOnce) _exit(0);
            char c;
            while (read(release[0], &c, 1) < 0 && errno == EINTR) {
            }
            _exit(0);
        }
        char ok = 0;
        ASSERT_EQ(read(ready[0], &ok, 1), 1);
        ASSERT_EQ(ok, '1');
    }
    void StopHolder() {
        if (child <= 0) return;
        char c = 'x';
        EXPECT_EQ(write(release[1], &c, 1), 1);
        int status = 0;
        waitpid(child, &status, 0);
        child = 0;
        for (int fd : {ready[0], ready[1], release[0], release[1]}) close(fd);
    }

    fs::path dir;
    pid_t child = 0;
    int ready[2] = {-1, -1};
    int release[2] = {-1, -1};
};

TEST_F(InstanceLockTest, FileIsNamedAfterTheInstanceAndStaysInItsFolder) {
    EXPECT_EQ(platform::InstanceLockPath("ServeurTlx2"), dir.string() + "/Veltrane-ServeurTlx2.lock");
    EXPECT_EQ(platform::InstanceLockPath("../a/b%"), dir.string() + "/Veltrane-..%2Fa%2Fb%25.lock");
    unsetenv("TLX_LOCK_DIR");
    EXPECT_EQ(platform::InstanceLockDirectory(), "/run/lock");
}

TEST_F(InstanceLockTest, SecondHolderOfANameIsRefusedUntilTheFirstEnds) {
    EXPECT_EQ(platform::HoldInstance("Serveur"), InstanceLock::Held);
    // A second attempt opens the file again: a holder of its own, as another program is.
    EXPECT_EQ(platform::HoldInstance("Serveur"), InstanceLock::Taken);
    EXPECT_EQ(platform::HoldInstance("Serveur2"), InstanceLock::Held);
    platform::ReleaseInstances();
    EXPECT_EQ(platform::HoldInstance("Serveur"), InstanceLock::Held);
}

TEST_F(InstanceLockTest, AnotherRunningProcessHoldsThePlace) {
    StartHolder(platform::InstanceLockPath("Serveur"), false);
    EXPECT_EQ(platform::HoldInstance("Serveur"), InstanceLock::Taken);
    StopHolder();
    EXPECT_EQ(platform::HoldInstance("Serveur"), InstanceLock::Held);
}

TEST_F(InstanceLockTest, FileLeftByADeadProcessDoesNotBlock) {
    StartHolder(platform::InstanceLockPath("Serveur"), true);
    int status = 0;
    waitpid(child, &status, 0);
    child = 0;
    ASSERT_TRUE(fs::exists(platform::InstanceLockPath("Serveur")));
    EXPECT_EQ(platform::HoldInstance("Serveur"), InstanceLock::Held);
}

TEST_F(InstanceLockTest, LinkInPlaceOfTheFileCountsAsTaken) {
    fs::create_symlink(dir / "ailleurs", platform::InstanceLockPath("Serveur"));
    EXPECT_EQ(platform::HoldInstance("Serveur"), InstanceLock::Taken);
    EXPECT_FALSE(fs::exists(dir / "ailleurs"));
}

TEST_F(InstanceLockTest, MissingFolderLeavesTheLockUntried) {
    setenv("TLX_LOCK_DIR", (dir / "absent").c_str(), 1);
    EXPECT_EQ(platform::HoldInstance("Serveur"), InstanceLock::Unavailable);
}

} // namespace
