#pragma once
// What stands in for the status reports of a Windows service: the service manager's
// notification protocol (sd_notify). The manager names a datagram socket in NOTIFY_SOCKET; a
// report is one datagram of newline-separated assignments ("READY=1", "STOPPING=1",
// "STATUS=...").

#include <string>

namespace platform {

// Sends the assignments to the socket of NOTIFY_SOCKET (a path, or "@name" for the abstract
// namespace). Answers 1 when sent, 0 when there is no socket to tell (the process was not
// started by a manager that listens), -1 on failure with errno set.
int SdNotify(const std::string& AState);

} // namespace platform
