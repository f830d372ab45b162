#pragma once
// Whether the display a program is told to draw on answers, asked before the window system's
// library starts: Qt ends the process (SIGABRT) when the platform it chose cannot reach its
// display, where the program would rather say so in one line.

#include <string>

namespace platform {

// An X server at the display name (DISPLAY's form: ":0", "host:1.0", "unix:2"): a connection
// made and its set-up accepted (the reply's status 1), with the authority file's cookie for
// the display when it has one (MIT-MAGIC-COOKIE-1, XAUTHORITY or ~/.Xauthority). The probe's
// own short handshake, no X client library: the connection, the 12-byte set-up request and
// the reply's 8-byte header, within ADelaiMs in all; a server that accepts and never answers,
// answers in part, or answers with any other status does not answer. Nothing past the header
// is read, whatever length it announces.
bool XDisplayAnswers(const std::string& AName, int ADelaiMs = 1500);

// A Wayland compositor listening on the socket of the name (WAYLAND_DISPLAY's form): the name
// itself when it is absolute, else the name in ARuntimeFolder ($XDG_RUNTIME_DIR); false when
// neither gives a path.
bool WaylandDisplayAnswers(const std::string& AName, const std::string& ARuntimeFolder);

} // namespace platform
