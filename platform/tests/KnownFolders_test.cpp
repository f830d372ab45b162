#include "platform/KnownFolders.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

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
