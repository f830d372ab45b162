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
        fd = open(APath.c_str(), O_RDONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0) {
            // The account's alone whatever the umask: whoever may open a lock file may hold it.
            fchmod(fd, 0600);
            return fd;
        }
        if (errno != EEXIST) return fd;
    }
    return -1;
}

constexpr const char* kRootLockFolder = "/run/veltrane";

std::string Variable(const char* AName) {
    const char* value = std::getenv(AName);
    return value ? value : "";
}

} // namespace

std::string InstanceLockDirectory() {
    if (std::string tests = Variable("TLX_LOCK_DIR"); !tests.empty()) return tests;
    // The manager separates several runtime folders of a unit with ":"; the first is the unit's.
    if (std::string unit = Variable("RUNTIME_DIRECTORY"); !unit.empty()) return unit.substr(0, unit.find(':'));
    if (geteuid() == 0) return kRootLockFolder;
    return Variable("XDG_RUNTIME_DIR");
}

bool PrivateLockFolder(const std::string& APath) {
    struct stat st {};
    if (APath.empty() || stat(APath.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
    return (st.st_uid == 0 || st.st_uid == geteuid()) && (st.st_mode & (S_IWGRP | S_IWOTH)) == 0;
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
    const std::string folder = InstanceLockDirectory();
    if (folder.empty()) return InstanceLock::Unavailable;
    // The tests' folder is theirs to choose; any other must be the account's or root's alone.
    if (Variable("TLX_LOCK_DIR").empty()) {
        if (folder == kRootLockFolder) mkdir(kRootLockFolder, 0700);
        if (!PrivateLockFolder(folder)) return InstanceLock::Unavailable;
    }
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
