#include "platform/InstanceLock.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace platform {

namespace {

// The descriptors that hold the places; closing one would give its place up.
std::vector<int>& Held() {
    static std::vector<int> descriptors;
    return descriptors;
}

// Opens the file, creating it when missing. An existing file is never opened with O_CREAT:
// in a sticky folder the kernel refuses that for a file of another user
// (fs.protected_regular), although reading it is allowed and enough for flock.
int OpenLockFile(const std::string& APath) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        int fd = open(APath.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (fd >= 0 || errno != ENOENT) return fd;
        fd = open(APath.c_str(), O_RDONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd >= 0) {
            // Readable by every user whatever the umask: their instances must see ours.
            fchmod(fd, 0644);
            return fd;
        }
        if (errno != EEXIST) return fd;
    }
    return -1;
}

} // namespace

std::string InstanceLockDirectory() {
    const char* dir = std::getenv("TLX_LOCK_DIR");
    return dir && *dir ? dir : "/run/lock";
}

std::string InstanceLockPath(const std::string& AName) {
    std::string file = "Veltrane-";
    for (char c : AName) {
        if (c == '%')
            file += "%25";
        else if (c == '/')
            file += "%2F";
        else
            file += c;
    }
    return InstanceLockDirectory() + "/" + file + ".lock";
}

InstanceLock HoldInstance(const std::string& AName) {
    int fd = OpenLockFile(InstanceLockPath(AName));
    if (fd < 0)
        // A file this user may not open, or a link put in its place, belongs to someone else.
        return errno == EACCES || errno == EPERM || errno == ELOOP ? InstanceLock::Taken
                                                                   : InstanceLock::Unavailable;
    // Locks of two descriptors conflict even inside one process: each open is one holder.
    int rc;
    do rc = flock(fd, LOCK_EX | LOCK_NB);
    while (rc != 0 && errno == EINTR);
    if (rc == 0) {
        Held().push_back(fd);
        return InstanceLock::Held;
    }
    int error = errno;
    close(fd);
    return error == EWOULDBLOCK ? InstanceLock::Taken : InstanceLock::Unavailable;
}

void ReleaseInstances() {
    for (int fd : Held()) close(fd);
    Held().clear();
}

} // namespace platform
