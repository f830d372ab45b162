#pragma once
// The running process: its identity and its threads.

#include <string>

namespace platform {

// Whether the calling thread is the process's main thread (the one that ran main).
bool EstThreadPrincipal();
int IdentifiantProcessus();
// The full path of the executable file; empty when the system cannot tell.
std::string NomExecutable();

} // namespace platform
