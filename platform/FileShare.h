#pragma once
// Opening files with access and share modes. A file opened with a share mode that denies
// reading or writing refuses other openers, in this process or another, that ask for that
// access; and an opener whose share mode denies an access that an earlier opener holds is
// refused. The modes are kept as open-file-description locks, so they vanish when the
// descriptor is closed.

#include <string>

namespace platform {

enum class Access { Read, Write, ReadWrite };
enum class Share { DenyNone, DenyRead, DenyWrite, Exclusive };
enum class Disposition { OpenExisting, CreateAlways };

struct OpenOptions {
    unsigned createMode = 0666; // the permissions of a file created (before the umask)
    bool noFollow = false;      // a symbolic link in the file's place is refused (ELOOP)
};

// Returns the descriptor, or -1 with errno set (EACCES/EBUSY-like conflicts give EBUSY).
int OpenShared(const std::string& path, Access access, Share share, Disposition disposition,
               const OpenOptions& options = {});
void CloseShared(int fd);

} // namespace platform
