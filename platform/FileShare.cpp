#include "platform/FileShare.h"

#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Share modes as open-file-description locks on bytes far beyond any real file size:
//
//     kBase + 0   guard: exclusive (or shared, see below) while an opener checks and takes
//     kBase + 1   shared lock by each description that holds read access
//     kBase + 2   shared lock by each description that holds write access
//     kBase + 3   shared lock by each description whose share mode denies reading
//     kBase + 4   shared lock by each description whose share mode denies writing
//
// An opener first announces itself (takes its shared locks), then tests with F_OFD_GETLK
// whether another description holds a byte that conflicts with it, and backs off if so.
// Announcing before checking means two conflicting openers can never both succeed. The
// guard serialises openers so that a conflict is seen by only one of them; a description
// opened read-only cannot take an exclusive lock, so it takes the guard shared: it still
// waits for exclusive holders, and among read-only openers the announce-then-check order
// keeps the modes sound (at worst both of two racing conflicting openers are refused).
//
// A shared lock needs a readable description, so write access is opened read/write.

namespace platform {

namespace {

constexpr off_t kBase = INT64_MAX - 0xFF;
constexpr off_t kGuard = kBase;
constexpr off_t kHoldsRead = kBase + 1;
constexpr off_t kHoldsWrite = kBase + 2;
constexpr off_t kDeniesRead = kBase + 3;
constexpr off_t kDeniesWrite = kBase + 4;

struct flock ByteLock(short type, off_t offset) {
    struct flock l {};
    l.l_type = type;
    l.l_whence = SEEK_SET;
    l.l_start = offset;
    l.l_len = 1;
    return l;
}

bool Lock(int fd, short type, off_t offset, bool wait) {
    struct flock l = ByteLock(type, offset);
    int r;
    do r = fcntl(fd, wait ? F_OFD_SETLKW : F_OFD_SETLK, &l);
    while (r < 0 && errno == EINTR);
    return r == 0;
}

// Whether another description holds any lock on the byte. On failure of the test itself,
// answers true so that the open is refused rather than the mode ignored.
bool HeldByOther(int fd, off_t offset) {
    struct flock l = ByteLock(F_WRLCK, offset);
    if (fcntl(fd, F_OFD_GETLK, &l) < 0) return true;
    return l.l_type != F_UNLCK;
}

struct Mode {
    bool read, write, denyRead, denyWrite;
};

Mode ModeOf(Access access, Share share) {
    return {access != Access::Write, access != Access::Read,
            share == Share::DenyRead || share == Share::Exclusive,
            share == Share::DenyWrite || share == Share::Exclusive};
}

bool Announce(int fd, const Mode& m) {
    const struct {
        bool on;
        off_t offset;
    } bytes[] = {
        {m.read, kHoldsRead}, {m.write, kHoldsWrite}, {m.denyRead, kDeniesRead}, {m.denyWrite, kDeniesWrite}};
    for (const auto& b : bytes)
        if (b.on && !Lock(fd, F_RDLCK, b.offset, false)) return false;
    return true;
}

bool Conflicts(int fd, const Mode& m) {
    return (m.read && HeldByOther(fd, kDeniesRead)) || (m.write && HeldByOther(fd, kDeniesWrite)) ||
           (m.denyRead && HeldByOther(fd, kHoldsRead)) || (m.denyWrite && HeldByOther(fd, kHoldsWrite));
}

int CloseKeepingErrno(int fd, int error) {
    close(fd);
    errno = error;
    return -1;
}

} // namespace

int OpenShared(const std::string& path, Access access, Share share, Disposition disposition,
               const OpenOptions& options) {
    int flags =
        (access == Access::Read ? O_RDONLY : O_RDWR) | O_CLOEXEC | (options.noFollow ? O_NOFOLLOW : 0);
    // Never O_TRUNC: the content of a file that another opener protects must survive a
    // refused create, so truncation waits until the modes are granted.
    if (disposition == Disposition::CreateAlways) flags |= O_CREAT;
    int fd;
    do fd = open(path.c_str(), flags, options.createMode);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) return -1;
    // A folder opens read-only on Linux; as a file it is refused, like elsewhere.
    struct stat st;
    if (fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) return CloseKeepingErrno(fd, EISDIR);

    const bool writable = access != Access::Read;
    if (!Lock(fd, writable ? F_WRLCK : F_RDLCK, kGuard, true)) return CloseKeepingErrno(fd, errno);
    const Mode mode = ModeOf(access, share);
    if (!Announce(fd, mode)) return CloseKeepingErrno(fd, errno);
    if (Conflicts(fd, mode)) return CloseKeepingErrno(fd, EBUSY);
    Lock(fd, F_UNLCK, kGuard, false);

    if (disposition == Disposition::CreateAlways && ftruncate(fd, 0) < 0) return CloseKeepingErrno(fd, errno);
    return fd;
}

void CloseShared(int fd) {
    if (fd >= 0) close(fd);
}

} // namespace platform
