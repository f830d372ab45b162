#include "platform/KnownFolders.h"

#include "platform/SystemdUnits.h"

#include <cstdlib>

namespace platform {

namespace {

// Of the folders that systemd gives ("a:b" when the unit names several), the first.
std::string FirstOfList(const std::string& folder) {
    return !folder.empty() && folder[0] == '/' ? folder : std::string();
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
    return FirstSet(FirstOfList(systemd::StateDirectory()), Absolute("XDG_DATA_HOME"), ".local/share");
}

std::string ConfigurationFolder() {
    return FirstSet(FirstOfList(systemd::ConfigurationDirectory()), Absolute("XDG_CONFIG_HOME"), ".config");
}

} // namespace platform
