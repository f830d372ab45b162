#pragma once
// The folders where the program keeps its files, in place of the Windows known folders.
// Started by systemd, a service is given its own (StateDirectory= and
// ConfigurationDirectory= of its unit, in $STATE_DIRECTORY and $CONFIGURATION_DIRECTORY);
// otherwise they are the user's XDG base directories. Relative XDG values are ignored, as the
// XDG specification asks; of a list of folders given by systemd the first is taken.

#include <string>

namespace platform {

// $STATE_DIRECTORY, else $XDG_DATA_HOME, else $HOME/.local/share; empty when none is set.
std::string DataFolder();
// $CONFIGURATION_DIRECTORY, else $XDG_CONFIG_HOME, else $HOME/.config; empty when none is set.
std::string ConfigurationFolder();

} // namespace platform
