#include "platform/KnownFolders.h"

#include <cstdlib>

namespace platform {

namespace {

// The first folder of a variable that systemd sets ("a:b" when the unit names several).
std::string FirstOfList(const char* name) {
    const char* value = std::getenv(name);
    if (!value || *value != '/') return {};
    std::string first(value);
    return first.substr(0, first.find(':'));
}

std::string Absolute(const char* name) {
    const char* value = std::getenv(name);
    return value && *value == '/' ? std::string(value) : std::string();
}

std::string UnderHome(const char* relative) {
    const std::string home = Absolute("HOME");
    return home.empty() ? std::string() : home + "/" + relative;
}

std::string FirstSet(std::string a, std::string b, const char* home) {
    if (!a.empty()) return a;
    if (!b.empty()) return b;
    return UnderHome(home);
}

} // namespace

std::string DataFolder() {
    return FirstSet(FirstOfList("STATE_DIRECTORY"), Absolute("XDG_DATA_HOME"), ".local/share");
}

std::string ConfigurationFolder() {
    return FirstSet(FirstOfList("CONFIGURATION_DIRECTORY"), Absolute("XDG_CONFIG_HOME"), ".config");
}

} // namespace platform
