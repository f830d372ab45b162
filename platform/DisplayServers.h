#pragma once
// Whether the display a program is told to draw on answers, asked before the window system's
// library starts: Qt ends the process (SIGABRT) when the platform it chose cannot reach its
// display, where the program would rather say so in one line.

#include <string>

namespace platform {

// An X server at the display name (DISPLAY's form: ":0", "host:1.0", "unix:2"): a connection
// made and its set-up accepted, authorisation included. Asked through the system's X client
// library, loaded for this question only, so that a program that never asks never maps it;
// false when that library is missing (no X platform could start either).
bool XDisplayAnswers(const std::string& AName);

// A Wayland compositor listening on the socket of the name (WAYLAND_DISPLAY's form): the name
// itself when it is absolute, else the name in ARuntimeFolder ($XDG_RUNTIME_DIR); false when
// neither gives a path.
bool WaylandDisplayAnswers(const std::string& AName, const std::string& ARuntimeFolder);

} // namespace platform
