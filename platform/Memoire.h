#pragma once
// The process's memory and open files, as the system counts them.

#include <cstdint>

namespace platform {

// Gives the allocator's free memory back to the system (after a large buffer was freed, so
// that the process's resident size falls again).
void RendreMemoireLibre();
// The process's resident memory in bytes, from /proc; 0 when the system cannot tell.
uint64_t MemoireResidente();
// Raises the process's limit of open files towards ASouhaite (never above what the system
// allows it, never lowered); the limit in force afterwards.
uint64_t AjusterLimiteFichiersOuverts(uint64_t ASouhaite);

} // namespace platform
