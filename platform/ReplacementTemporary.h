#pragma once
// What the two ways of replacing a file's content share (FileSystem.h's PreparedReplacement and
// ProgressiveReplacement).

#include <string>

namespace platform {

// The new file of a replacement, made beside the file under the name RemoveStaleReplacements
// knows ("." + the file's name + "." + six characters), with the permissions the file keeps (or
// newMode) and its owner when the process may give it (root); otherwise the new file is the
// writer's, as any rewrite would make it. Its descriptor, its name in `temporary`; -1 with errno
// set and nothing left behind on failure.
int OpenReplacementTemporary(const std::string& path, unsigned newMode, bool keepMode, std::string& temporary);

// The folder of a path, whose entry a rename changes: "." for a bare name, "/" for the root's.
std::string FolderOfPath(const std::string& path);

} // namespace platform
