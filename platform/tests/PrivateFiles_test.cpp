#include "platform/KnownFolders.h"
#include "platform/PrivateFiles.h"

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

TEST_F(PrivateFiles, WritingReplacesTheFileWithAPrivateOneAndLeavesNothingBehind) {
    const fs::path f = dir / "settings.xcfg";
    { std::ofstream(f) << "old"; }
    fs::permissions(f, fs::perms(0644));
    ASSERT_TRUE(platform::WritePrivateFile(f.string(), "new content"));
    EXPECT_EQ(Content(f), "new content");
    EXPECT_EQ(Mode(f), 0600u);
    EXPECT_EQ(Entries(), 1u); // no temporary file left

    ASSERT_TRUE(platform::WritePrivateFile(f.string(), ""));
    EXPECT_EQ(Content(f), "");
    EXPECT_EQ(Mode(f), 0600u);
}

TEST_F(PrivateFiles, APlantedLinkIsReplacedNotFollowed) {
    const fs::path target = dir / "elsewhere";
    { std::ofstream(target) << "precious"; }
    const fs::path f = dir / "settings.xcfg";
    fs::create_symlink(target, f);
    ASSERT_TRUE(platform::WritePrivateFile(f.string(), "mine"));
    EXPECT_FALSE(fs::is_symlink(f));
    EXPECT_EQ(Content(f), "mine");
    EXPECT_EQ(Content(target), "precious");
}

TEST_F(PrivateFiles, AFailedWriteLeavesNoFile) {
    const fs::path f = dir / "absent" / "settings.xcfg";
    EXPECT_FALSE(platform::WritePrivateFile(f.string(), "x"));
    EXPECT_EQ(errno, ENOENT);
    EXPECT_EQ(Entries(), 0u);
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

TEST_F(PrivateFiles, FoldersAreCreatedPrivateAndExistingOnesKeepTheirMode) {
    fs::permissions(dir, fs::perms(0755));
    const fs::path deep = dir / "a" / "b" / "c";
    ASSERT_TRUE(platform::CreatePrivateFolders(deep.string() + "/"));
    EXPECT_EQ(Mode(dir), 0755u);
    EXPECT_EQ(Mode(dir / "a"), 0700u);
    EXPECT_EQ(Mode(deep), 0700u);
    EXPECT_TRUE(platform::CreatePrivateFolders(deep.string())); // already there
    EXPECT_TRUE(platform::IsOwnFolder(deep.string()));

    { std::ofstream(dir / "file") << "x"; }
    EXPECT_FALSE(platform::CreatePrivateFolders((dir / "file" / "sub").string()));
    EXPECT_EQ(errno, ENOTDIR);

    fs::create_directory_symlink(deep, dir / "link");
    EXPECT_FALSE(platform::IsOwnFolder((dir / "link").string()));
    EXPECT_FALSE(platform::IsOwnFolder((dir / "file").string()));
}

// Sets variables for the life of the object and puts the former values back.
class Environment {
public:
    void Set(const char* name, const char* value) {
        const char* former = std::getenv(name);
        saved.emplace_back(name, former ? std::optional<std::string>(former) : std::nullopt);
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~Environment() {
        for (auto i = saved.rbegin(); i != saved.rend(); ++i) {
            if (i->second)
                setenv(i->first.c_str(), i->second->c_str(), 1);
            else
                unsetenv(i->first.c_str());
        }
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved;
};

TEST(KnownFolders, ServiceFoldersComeFirstThenXdgThenHome) {
    struct Case {
        const char *state, *dataHome, *configuration, *configHome, *home;
        std::string data, config;
    };
    const Case cases[] = {
        {"/var/lib/tlx:/var/lib/other", "/x/data", "/etc/tlx", "/x/config", "/home/u", "/var/lib/tlx",
         "/etc/tlx"},
        {nullptr, "/x/data", nullptr, "/x/config", "/home/u", "/x/data", "/x/config"},
        {nullptr, nullptr, nullptr, nullptr, "/home/u", "/home/u/.local/share", "/home/u/.config"},
        {nullptr, "relative", nullptr, "relative", "/home/u", "/home/u/.local/share", "/home/u/.config"},
        {"", "", "", "", "", "", ""},
        {nullptr, nullptr, nullptr, nullptr, nullptr, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.data + " " + c.config);
        Environment env;
        env.Set("STATE_DIRECTORY", c.state);
        env.Set("XDG_DATA_HOME", c.dataHome);
        env.Set("CONFIGURATION_DIRECTORY", c.configuration);
        env.Set("XDG_CONFIG_HOME", c.configHome);
        env.Set("HOME", c.home);
        EXPECT_EQ(platform::DataFolder(), c.data);
        EXPECT_EQ(platform::ConfigurationFolder(), c.config);
    }
}

} // namespace
