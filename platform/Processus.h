#pragma once
// The running process: its identity and its threads.

#include <string>

namespace platform {

// Whether the calling thread is the process's main thread (the one that ran main).
bool EstThreadPrincipal();
int IdentifiantProcessus();
// The full path of the executable file; empty when the system cannot tell.
std::string NomExecutable();
// Tunes the C heap for the server, which handles blocks of a few MiB at a time (transfer
// pieces, frames): blocks under 16 MiB come from the heap and up to 64 MiB of freed heap is kept
// for the next ones, instead of being given back to the system and faulted in again page by
// page; larger blocks (a base's image) are mapped apart and go back to the system when freed.
void ReglerTasServeur();

} // namespace platform
