#pragma once
// Shared objects loaded by an absolute path, never through the library search, and only when
// neither the file nor its folder may be changed by anyone but their owner.

#include <string>
#include <vector>

namespace platform {

// The regular files (not links, not folders) of the folder whose name starts with prefix and
// ends with suffix, in name order.
std::vector<std::string> ListFiles(const std::string& folder, const std::string& prefix,
                                   const std::string& suffix);

// The canonical path of the file when it is a regular file directly inside the folder
// (canonical too), and neither of them is writable by group or others; empty (errno set)
// otherwise: ENOENT, EXDEV when the file lies elsewhere, EPERM when either may be written by
// others than its owner.
std::string TrustedLibraryPath(const std::string& folder, const std::string& file);

// Loads the library at the absolute path with its symbols bound at once; null when it does
// not load (the reason in LastLibraryError).
void* LoadLibrary(const std::string& absolutePath);
void* LibrarySymbol(void* library, const char* name);
void UnloadLibrary(void* library);
std::string LastLibraryError();

} // namespace platform
