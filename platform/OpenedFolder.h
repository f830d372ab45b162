#pragma once
// A folder opened once and then used through its descriptor: files are created, renamed,
// listed and removed relative to it, so that whatever happens to its name afterwards (the
// folder moved away and a link put in its place) nothing reaches another folder. The folder
// itself is opened without following a link in its last component; what it really is, once
// opened, is told by Stat and RealPath, for the caller to check before writing there.
//
//     OpenedFolder d;
//     if (!d.Open("/srv/copies", true, 0700) || !d.WritableByOthers() ...) ...;
//     d.Rename("copie.ecriture", "copie");   d.Sync();
//
// PathOf names a file inside the opened folder for code that takes a path only: a name under
// "/proc/self/fd/<descriptor>", which the kernel resolves through the descriptor, not the name
// (where /proc is not mounted, the name the folder was opened by, and RealPath what that name
// resolves to only while it is still the folder opened).

#include <cstdint>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace platform {

class OpenedFolder {
public:
    OpenedFolder() = default;
    OpenedFolder(const OpenedFolder&) = delete;
    OpenedFolder& operator=(const OpenedFolder&) = delete;
    ~OpenedFolder();

    // Opens the folder (created first, with its missing parents, as folders of mode when
    // create is true and it is missing). False (errno set) when it is no folder, or a link
    // (ENOTDIR, or ELOOP).
    bool Open(const std::string& path, bool create = false, unsigned mode = 0700);
    bool IsOpen() const { return fd_ >= 0; }
    int Fd() const { return fd_; }
    // The folder as opened; its canonical name now (empty when unknown).
    const struct stat& Stat() const { return stat_; }
    std::string RealPath() const;
    // Its owner is neither this process's account nor root, or its group or others may write
    // in it: another account may then replace or remove what it holds.
    bool WritableByOthers() const;

    // A name for the file of that name inside the folder, through its descriptor.
    std::string PathOf(const std::string& name) const;
    // Opens a file of the folder without following a link (O_NOFOLLOW added); -1, errno set.
    int OpenFile(const std::string& name, int flags, unsigned mode = 0600) const;
    bool StatFile(const std::string& name, struct stat& st) const; // the entry itself, not followed
    bool Rename(const std::string& from, const std::string& to) const;
    bool Remove(const std::string& name) const;
    // Removes the folder of that name below this one with all it holds, never following a link
    // (a link found is removed, not what it names). True when nothing of it is left.
    bool RemoveTree(const std::string& name) const;
    // The names of the entries, "." and ".." aside.
    std::vector<std::string> List() const;
    bool Sync() const;
    void Close();

private:
    int fd_ = -1;
    struct stat stat_ {};
    std::string path_; // the name it was opened by
};

} // namespace platform
