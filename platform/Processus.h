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
// The C library's settings (its GLIBC_TUNABLES text, null when unset) with the heap on huge
// pages added; empty when they already say something of huge pages (a setting of the operator,
// kept as it is).
std::string ReglagesTasGrandesPages(const char* AReglages);
// Starts the executable again in this process, with its arguments, when its heap is not yet on
// huge pages: the C library reads that setting only at start. A base of a million rows faults in
// some 400 MB of heap page by page otherwise, which costs a loaded server about as much as
// reading the rows (half of a start-up's CPU). Returns when nothing is to be done or the new
// start failed (the process goes on as it is).
void RelancerAvecTasGrandesPages(char** AArguments);

} // namespace platform
