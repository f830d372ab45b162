#pragma once
// Files created below a root folder from names that come from outside (the entries of an
// archive): the root is canonicalised once, then every folder below it is opened relative to
// the one above without following a link, so that nothing is written outside the root,
// whatever links the root already holds. A file is always created new: an existing file (or
// a link in its place) is never opened, let alone emptied.
//
//     ConfinedFile f;
//     if (!CreateConfinedFile("/srv/bases", "Lycee/UTILISATEURS/a.util", 0600, 0700, f)) ...;
//     f.Write(data, size);  f.Commit();      // a file not committed is removed

#include <cstddef>
#include <string>

namespace platform {

// A new file below a root, open for writing. Its destructor removes it unless it was
// committed.
class ConfinedFile {
public:
    ConfinedFile() = default;
    ConfinedFile(const ConfinedFile&) = delete;
    ConfinedFile& operator=(const ConfinedFile&) = delete;
    ~ConfinedFile();

    bool IsOpen() const { return fd_ >= 0; }
    // Writes everything; false (errno set) on failure.
    bool Write(const void* data, size_t size);
    // Syncs the file and its folder and closes it; false (errno set) on failure, the file then
    // removed.
    bool Commit();
    // Closes and removes the file.
    void Abort();

private:
    friend bool CreateConfinedFile(const std::string&, const std::string&, unsigned, unsigned, ConfinedFile&);
    int fd_ = -1;
    int folderFd_ = -1;
    std::string name_;
};

// True when the relative name may name something below a root: not empty, not absolute, and
// made of names none of which is empty, "." or "..", nor holds a NUL.
bool IsConfinedName(const std::string& relative);

// Creates root/relative as a new file of fileMode, the missing folders on the way as folders
// of folderMode. False (errno set) when the root is no folder, the name is not confined
// (EINVAL), a folder on the way is a link (ELOOP) or no folder (ENOTDIR), or the file exists
// (EEXIST).
bool CreateConfinedFile(const std::string& root, const std::string& relative, unsigned fileMode,
                        unsigned folderMode, ConfinedFile& file);
// Creates root/relative and the folders on the way as folders of folderMode; an existing
// folder is kept. False (errno set) as above.
bool CreateConfinedFolder(const std::string& root, const std::string& relative, unsigned folderMode);
// Whether CreateConfinedFile could create the file now, without creating anything: the
// folders that exist on the way are folders (not links) the user may write into, and the file
// does not exist. False (errno set) otherwise.
bool CanCreateConfinedFile(const std::string& root, const std::string& relative);

} // namespace platform
