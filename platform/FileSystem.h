#pragma once
// What the file helpers need of the file system beyond the standard library: the times and
// size of an entry, a creation time that can be set, unique new files, and the conversion
// between UTC and local wall-clock time.
//
// Linux keeps a birth time (statx) but offers no way to set it. A creation time that the
// program sets is kept in the extended attribute "user.tlx.creation" (UTC milliseconds since
// the Unix epoch, in decimal) and takes precedence over the birth time when read back. Where
// the file system keeps no birth time either, the last write time stands in for it.

#include <cstddef>
#include <cstdint>
#include <string>

namespace platform {

struct FileInfo {
    bool directory = false;
    int64_t size = 0;
    int64_t creationUtcMs = 0; // see above
    int64_t lastWriteUtcMs = 0;
};

// Symbolic links are followed. False (errno set) when the entry cannot be reached.
bool GetFileInfo(const std::string& path, FileInfo& info);

// Records the creation time of the open file. False (errno set) when the file system keeps
// no user extended attributes.
bool SetCreationTime(int fd, int64_t utcMs);

// Creates a new empty file named folder/<prefix><6 random characters><suffix>, readable and
// writable by its owner only, with no other opener able to have created it first. Returns its
// path, or an empty string (errno set).
std::string CreateUniqueFile(const std::string& folder, const std::string& prefix,
                             const std::string& suffix = ".tmp");

// Wall-clock milliseconds since the Unix epoch in the local time zone <-> UTC milliseconds.
int64_t UtcToLocalMs(int64_t utcMs);
int64_t LocalToUtcMs(int64_t localMs);

// Forces the folder's entries (names created, renamed or removed) to the disk, so that a
// rename survives a crash. False (errno set) when the folder cannot be opened or synced.
bool SyncFolder(const std::string& folder);
// The open descriptor still answers a query of its times.
bool FileHandleValid(int fd);

// Replaces the file's content so that the file is either the old one or the whole new one:
// the bytes go to a new file of a unique name in the same folder, which is synced and renamed
// over the file, then the folder is synced. The file keeps its permissions and, where the
// process may give it, its owner; a new file (or a link in the file's place, which is
// replaced, not followed) gets newMode, and so does every file when keepMode is false (files
// that must stay private whatever an older version left). False (errno set) on failure, the
// file as it was.
bool ReplaceFileContent(const std::string& path, const void* data, size_t size, unsigned newMode,
                        bool keepMode = true);
// ReplaceFileContent in two steps, so that the new content can be written and synced ahead
// (on another thread) and put in place only once it is known to be wanted. Prepare writes,
// syncs and closes the new file under its temporary name; Commit renames it over the file and
// syncs the folder; Discard, and the destructor, remove a prepared file not committed. Each
// is false (errno set) on failure, the file as it was.
class PreparedReplacement {
public:
    PreparedReplacement() = default;
    ~PreparedReplacement() { Discard(); }
    PreparedReplacement(const PreparedReplacement&) = delete;
    PreparedReplacement& operator=(const PreparedReplacement&) = delete;

    bool Prepare(const std::string& path, const void* data, size_t size, unsigned newMode, bool keepMode = true);
    bool Commit();
    void Discard();

private:
    std::string path_;
    std::string temporary_; // empty when nothing is prepared
};

// Removes what ReplaceFileContent left of the file when the process died between creating its
// temporary file and renaming it: the regular files of the file's folder named "." + the file's
// name + "." + six letters or digits, owned by the effective user; nothing else, and no link is
// followed. The caller holds the file so that nobody replaces it meanwhile. The number removed.
int RemoveStaleReplacements(const std::string& path);

// Makes sure the folder exists for this user alone: missing folders, parents included, are
// created 0700; the folder itself must be a folder (not a link to one), owned by the effective
// user and writable by no one else. False (errno set) otherwise: ENOTDIR, ELOOP for a link,
// EPERM for a folder of another user or one that others may write into.
bool EnsurePrivateFolder(const std::string& path);

// Creates the folder and its missing parents, each new one 0700 (whatever the umask would have
// given); folders that exist are left as they are. False (errno set) when a part cannot be made
// or the path is no folder (ENOTDIR).
bool CreatePrivateFolders(const std::string& path);

// Reads the whole regular file. False (errno set) when it cannot be opened, when the path is
// a symbolic link (ELOOP) or no regular file (EINVAL), or when it is larger than maxSize
// (EFBIG).
bool ReadFileNoFollow(const std::string& path, std::string& bytes, size_t maxSize);

} // namespace platform
