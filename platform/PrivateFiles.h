#pragma once
// Files that only the program's own account may read: settings, and anything that holds
// school data or secrets. They are created 0600 in folders of 0700, replaced atomically
// (a new file with a unique name in the same folder, synced, renamed over the old one, then
// the folder synced), and read without following a link planted in their place.

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// Creates the folder and every missing parent, each new one with mode 0700; folders that
// exist keep their mode. False (errno set) when one cannot be created or is not a folder.
bool CreatePrivateFolders(const std::string& folder);

// The folder exists, is no symbolic link, and belongs to the process's effective user.
bool IsOwnFolder(const std::string& folder);

// Replaces the file with the bytes, as described above; a link at the path is replaced, not
// followed. False (errno set) on failure: the former file, if any, is then left as it was
// and no temporary file remains.
bool WritePrivateFile(const std::string& path, std::string_view bytes);

// Reads the whole regular file. False (errno set) when it cannot be opened, when the path is
// a symbolic link (ELOOP) or no regular file (EINVAL), or when it is larger than maxSize
// (EFBIG).
bool ReadFileNoFollow(const std::string& path, std::string& bytes, size_t maxSize);

} // namespace platform
