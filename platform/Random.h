#pragma once
// Bytes from the system's cryptographically secure generator.

#include <cstddef>

namespace platform {

// Fills the buffer; returns false when the generator failed (errno set).
bool RandomBytes(void* buffer, size_t size);

} // namespace platform
