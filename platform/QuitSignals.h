#pragma once
// The requests to stop that reach a process from outside: SIGTERM (the service manager, kill)
// and SIGINT (Ctrl+C). They are turned into bytes on a pipe, so that the main loop learns of
// them as of any other event and stops on its own thread; the handler itself only writes the
// signal number, which is async-signal-safe.

namespace platform {

// Installs the handlers of SIGTERM and SIGINT, then unblocks both signals in the calling thread
// (a mask inherited from the parent would keep the process from ever stopping; a signal held
// pending by it arrives then). Returns the read end of the pipe (non-blocking, readable when a
// signal came), or -1 with errno set. Installing twice answers the same pipe.
int InstallQuitSignals();
bool QuitSignalsInstalled();
// The number of one signal received and not yet taken; 0 when none is pending.
int TakeQuitSignal();
// Puts back the dispositions found by InstallQuitSignals and closes the pipe.
void RemoveQuitSignals();

// SIGHUP (the terminal or the session going away) ignored, so that a server started from a
// terminal outlives the session; false puts back the disposition found before.
void IgnoreHangup(bool AIgnore);

} // namespace platform
