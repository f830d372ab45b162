#pragma once
// A replacement that would change nothing: settings and preferences are saved whole on every
// change and at every start, most often with the bytes the file already holds; each full
// replacement costs two syncs of the disk and a rename.

#include <cstddef>
#include <string>

namespace platform {

// Whether the file at `path` is a regular file (a link is not followed) of at most 1 MiB that
// already holds exactly `size` bytes equal to `data`, with the permissions ReplaceFileContent
// would leave it (newMode when keepMode is false, any otherwise): replacing it would give the
// same file. False on any doubt or failure.
bool FileAlreadyHolds(const std::string& path, const void* data, size_t size, unsigned newMode, bool keepMode = true);

// ReplaceFileContent (FileSystem.h) unless FileAlreadyHolds: the file is then left as it is.
bool ReplaceFileContentIfChanged(const std::string& path, const void* data, size_t size, unsigned newMode,
                                 bool keepMode = true);

} // namespace platform
