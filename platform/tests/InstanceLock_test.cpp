#include "platform/InstanceLock.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <grp.h>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using platform::InstanceLock;

namespace {

// Variables of the environment put back as they were when it goes.
class EnvironmentKept {
public:
    explicit EnvironmentKept(std::vector<std::string> ANames) : names(std::move(ANames)) {
        for (const std::string& n : names) {
            const char* v = std::getenv(n.c_str());
            values.push_back(v ? std::optional<std::string>(v) : std::nullopt);
        }
    }
    ~EnvironmentKept() {
        for (size_t i = 0; i < names.size(); ++i) {
            if (values[i])
                setenv(names[i].c_str(), values[i]->c_str(), 1);
            else
                unsetenv(names[i].c_str());
        }
    }

private:
    std::vector<std::string> names;
    std::vector<std::optional<std::string>> values;
};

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
}

// Without the tests' folder: the unit's runtime folder, else root's own, else the account's;
// never the machine's shared lock folder.
TEST_F(InstanceLockTest, TheFolderIsTheUnitsOrTheAccountsOwn) {
    const EnvironmentKept kept({"TLX_LOCK_DIR", "RUNTIME_DIRECTORY", "XDG_RUNTIME_DIR"});
    unsetenv("TLX_LOCK_DIR");
    setenv("XDG_RUNTIME_DIR", "/run/user/4242", 1);
    setenv("RUNTIME_DIRECTORY", (dir.string() + ":/run/autre").c_str(), 1);
    EXPECT_EQ(platform::InstanceLockDirectory(), dir.string());
    unsetenv("RUNTIME_DIRECTORY");
    EXPECT_EQ(platform::InstanceLockDirectory(), geteuid() == 0 ? "/run/veltrane" : "/run/user/4242");
    setenv("TLX_LOCK_DIR", "", 1);
    unsetenv("XDG_RUNTIME_DIR");
    if (geteuid() != 0) {
        EXPECT_EQ(platform::InstanceLockDirectory(), "");
        EXPECT_EQ(platform::HoldInstance("Serveur"), InstanceLock::Unavailable);
    }
}

// Only a folder that no other account may write in holds the places: elsewhere another account
// could put a file there that this one may not open, or hold a lock on one it made. Such a
// folder leaves the place unavailable (the guard then lets the program run); the files made
// are this account's alone.
TEST_F(InstanceLockTest, AFolderOthersMayWriteInHoldsNoPlace) {
    const EnvironmentKept kept({"TLX_LOCK_DIR", "RUNTIME_DIRECTORY"});
    unsetenv("TLX_LOCK_DIR");
    struct Case {
        const char* name;
        fs::perms mode;
        bool otherOwner;
        InstanceLock expected;
    } cases[] = {
        {"private", fs::perms::owner_all, false, InstanceLock::Held},
        {"readable", fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec | fs::perms::others_read |
                         fs::perms::others_exec,
         false, InstanceLock::Held},
        {"group writes", fs::perms::owner_all | fs::perms::group_all, false, InstanceLock::Unavailable},
        {"shared like /run/lock", fs::perms::all | fs::perms::sticky_bit, false, InstanceLock::Unavailable},
        {"another owner", fs::perms::owner_all, true, InstanceLock::Unavailable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.otherOwner && geteuid() != 0) continue; // only root gives a folder away
        const fs::path folder = dir / c.name;
        fs::create_directories(folder);
        fs::permissions(folder, c.mode, fs::perm_options::replace);
        if (c.otherOwner) {
            ASSERT_EQ(chown(folder.c_str(), 65534, 65534), 0);
        }
        setenv("RUNTIME_DIRECTORY", folder.c_str(), 1);
        EXPECT_EQ(platform::PrivateLockFolder(folder.string()), c.expected == InstanceLock::Held);
        EXPECT_EQ(platform::HoldInstance("Serveur"), c.expected);
        if (c.expected == InstanceLock::Held) {
            // Two servers share the folder's two places; a third finds them taken.
            EXPECT_EQ(platform::HoldInstance("Serveur2"), InstanceLock::Held);
            EXPECT_EQ(platform::HoldInstance("Serveur"), InstanceLock::Taken);
            struct stat st {};
            ASSERT_EQ(stat(platform::InstanceLockPath("Serveur").c_str(), &st), 0);
            EXPECT_EQ(st.st_mode & 07777, 0600u);
        } else {
            EXPECT_FALSE(fs::exists(platform::InstanceLockPath("Serveur")));
        }
        platform::ReleaseInstances();
    }
    setenv("RUNTIME_DIRECTORY", (dir / "absent").c_str(), 1);
    EXPECT_EQ(platform::HoldInstance("Serveur"), InstanceLock::Unavailable);
}

// Run as root: another account cannot put a file into the folder the places are taken in,
// whatever its mode, nor open one there.
TEST_F(InstanceLockTest, AnotherAccountReachesNothingOfTheFolder) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root to act as another account";
    const EnvironmentKept kept({"TLX_LOCK_DIR", "RUNTIME_DIRECTORY"});
    unsetenv("TLX_LOCK_DIR");
    const fs::path folder = dir / "run";
    fs::create_directories(folder);
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace);
    setenv("RUNTIME_DIRECTORY", folder.c_str(), 1);
    ASSERT_EQ(platform::HoldInstance("Serveur"), InstanceLock::Held);
    fs::permissions(dir, fs::perms::owner_all | fs::perms::others_exec, fs::perm_options::replace);
    const pid_t other = fork();
    ASSERT_GE(other, 0);
    if (other == 0) {
        // Another account: it may neither make the second place's file nor open the first's.
        if (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0) _exit(3);
        const int made = open(platform::InstanceLockPath("Serveur2").c_str(), O_RDONLY | O_CREAT, 0);
        const int opened = open(platform::InstanceLockPath("Serveur").c_str(), O_RDONLY);
        _exit(made < 0 && errno == EACCES && opened < 0 ? 0 : 1);
    }
    int status = 0;
    waitpid(other, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(platform::HoldInstance("Serveur2"), InstanceLock::Held);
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
