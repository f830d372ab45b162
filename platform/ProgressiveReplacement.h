#pragma once
// ReplaceFileContent (FileSystem.h) for content that is made piece by piece: the new file of a
// unique name beside the file is made first, with the permissions and owner ReplaceFileContent
// would give it; pieces are written at their offsets as they are ready (a piece may be written
// again), each handed to the disk at once so that it is written while the rest is made; Commit
// syncs the new file, renames it over the file and syncs the folder (Finish, on another thread,
// may sync and close the new file ahead; Commit then only renames). Whatever happens the file
// is the old one or the whole new one; Discard, and the destructor, remove a new file not
// committed. Each step is false (errno set) on failure, the file as it was.

#include <cstddef>
#include <cstdint>
#include <string>

namespace platform {

// All the bytes at the offset of the descriptor, however many writes it takes (interrupted
// ones made again); false (errno set) when one fails or writes nothing.
bool WriteAllAt(int fd, const void* data, size_t size, int64_t offset);

class ProgressiveReplacement {
public:
    ProgressiveReplacement() = default;
    ~ProgressiveReplacement() { Discard(); }
    ProgressiveReplacement(const ProgressiveReplacement&) = delete;
    ProgressiveReplacement& operator=(const ProgressiveReplacement&) = delete;

    bool Open(const std::string& path, unsigned newMode, bool keepMode = true);
    bool Write(const void* data, size_t size, int64_t offset);
    // Syncs and closes the new file, which stays under its temporary name for Commit.
    bool Finish();
    bool Commit();
    void Discard();
    // The file the new one is to replace (as Open was given it).
    const std::string& Path() const { return path_; }
    // The new file's descriptor, open for reading and writing until Finish; -1 when none is.
    int Descriptor() const { return fd_; }

private:
    std::string path_;
    std::string temporary_; // empty when no new file is open
    int fd_ = -1;
};

} // namespace platform
