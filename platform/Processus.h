#pragma once
// The running process: its identity and its threads.

#include <string>

namespace platform {

// Whether the calling thread is the process's main thread (the one that ran main).
bool EstThreadPrincipal();
int IdentifiantProcessus();
// The full path of the executable file; empty when the system cannot tell.
std::string NomExecutable();
// The processors this process may run on (its affinity: a process pinned to three processors of a
// larger machine has three); at least 1.
unsigned ProcesseursUtilisables();
// The calling thread runs from now on below the threads that serve clients: its nice value
// EcartPrioriteArrierePlan above the main thread's (never past the system's lowest priority;
// a thread there already stays), so that a thread serving a request gets a processor at once
// from it. Threads it starts afterwards inherit that value. For bulk work a client waits for
// as a whole (a stream deflated, frames enciphered ahead), never for the loop's thread.
inline constexpr int EcartPrioriteArrierePlan = 10;
void PasserEnArrierePlan();
// The calling thread's nice value.
int PrioriteThread();
// Tunes the C heap for the server, which handles blocks of a few MiB at a time (transfer
// pieces, frames): blocks under 16 MiB come from the heap and up to 64 MiB of freed heap is kept
// for the next ones, instead of being given back to the system and faulted in again page by
// page; larger blocks (a base's image) are mapped apart and go back to the system when freed.
void ReglerTasServeur();

} // namespace platform
