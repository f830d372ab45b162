#include "platform/OpenedFolder.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace platform {

namespace {

// Whether the descriptors can be named under /proc (a root without /proc mounted cannot).
bool ProcDescriptors() {
    static const bool available = ::access("/proc/self/fd", X_OK) == 0;
    return available;
}

// Creates the folder's missing parents and itself, each of mode; existing ones are kept.
bool CreateFolders(const std::string& path, unsigned mode) {
    for (size_t end = path.find('/', 1);; end = path.find('/', end + 1)) {
        const std::string part = path.substr(0, end);
        if (!part.empty() && ::mkdir(part.c_str(), mode) != 0 && errno != EEXIST) return false;
        if (end == std::string::npos) return true;
    }
}

bool RemoveTreeAt(int parent, const std::string& name) {
    const int fd = ::openat(parent, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return (errno == ENOTDIR || errno == ELOOP) ? ::unlinkat(parent, name.c_str(), 0) == 0 : errno == ENOENT;
    DIR* d = ::fdopendir(fd);
    if (!d) {
        ::close(fd);
        return false;
    }
    bool ok = true;
    std::vector<std::string> entries;
    while (const dirent* e = ::readdir(d)) {
        const std::string n = e->d_name;
        if (n != "." && n != "..") entries.push_back(n);
    }
    for (const std::string& n : entries) {
        struct stat st {};
        if (::fstatat(fd, n.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
        ok = (S_ISDIR(st.st_mode) ? RemoveTreeAt(fd, n) : ::unlinkat(fd, n.c_str(), 0) == 0) && ok;
    }
    ::closedir(d);
    return ok && ::unlinkat(parent, name.c_str(), AT_REMOVEDIR) == 0;
}

} // namespace

OpenedFolder::~OpenedFolder() {
    Close();
}

void OpenedFolder::Close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    stat_ = {};
    path_.clear();
}

bool OpenedFolder::Open(const std::string& path, bool create, unsigned mode) {
    Close();
    if (path.empty() || path.find('\0') != std::string::npos) {
        errno = EINVAL;
        return false;
    }
    // A name given with its separator names the folder, not a link's target.
    std::string name = path;
    while (name.size() > 1 && name.back() == '/') name.pop_back();
    int fd = ::open(name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0 && errno == ENOENT && create && CreateFolders(name, mode))
        fd = ::open(name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return false;
    if (::fstat(fd, &stat_) != 0) {
        const int e = errno;
        ::close(fd);
        errno = e;
        return false;
    }
    fd_ = fd;
    path_ = name;
    return true;
}

std::string OpenedFolder::RealPath() const {
    if (fd_ < 0) return {};
    if (!ProcDescriptors()) {
        // Only the name to go by: the folder it names now, if it is the one opened.
        char* real = ::realpath(path_.c_str(), nullptr);
        std::string result = real ? real : "";
        std::free(real);
        struct stat st {};
        if (result.empty() || ::stat(result.c_str(), &st) != 0 || st.st_dev != stat_.st_dev || st.st_ino != stat_.st_ino)
            return {};
        return result;
    }
    char buffer[PATH_MAX];
    const std::string link = "/proc/self/fd/" + std::to_string(fd_);
    const ssize_t n = ::readlink(link.c_str(), buffer, sizeof buffer);
    if (n <= 0 || size_t(n) >= sizeof buffer || buffer[0] != '/') return {};
    std::string real(buffer, size_t(n));
    // A folder removed since it was opened is no place to judge.
    if (real.ends_with(" (deleted)")) return {};
    return real;
}

bool OpenedFolder::WritableByOthers() const {
    if (fd_ < 0) return true;
    return (stat_.st_uid != ::geteuid() && stat_.st_uid != 0) || (stat_.st_mode & 022) != 0;
}

std::string OpenedFolder::PathOf(const std::string& name) const {
    if (!ProcDescriptors()) return path_ + "/" + name;
    return "/proc/self/fd/" + std::to_string(fd_) + "/" + name;
}

int OpenedFolder::OpenFile(const std::string& name, int flags, unsigned mode) const {
    return ::openat(fd_, name.c_str(), flags | O_NOFOLLOW | O_CLOEXEC, mode);
}

bool OpenedFolder::StatFile(const std::string& name, struct stat& st) const {
    return ::fstatat(fd_, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0;
}

bool OpenedFolder::Rename(const std::string& from, const std::string& to) const {
    return ::renameat(fd_, from.c_str(), fd_, to.c_str()) == 0;
}

bool OpenedFolder::Remove(const std::string& name) const {
    return ::unlinkat(fd_, name.c_str(), 0) == 0;
}

bool OpenedFolder::RemoveTree(const std::string& name) const {
    return fd_ >= 0 && RemoveTreeAt(fd_, name);
}

std::vector<std::string> OpenedFolder::List() const {
    std::vector<std::string> names;
    if (fd_ < 0) return names;
    // A descriptor of its own: closedir closes it, and the listing starts at the beginning.
    const int fd = ::openat(fd_, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return names;
    DIR* d = ::fdopendir(fd);
    if (!d) {
        ::close(fd);
        return names;
    }
    while (const dirent* e = ::readdir(d)) {
        const std::string n = e->d_name;
        if (n != "." && n != "..") names.push_back(n);
    }
    ::closedir(d);
    return names;
}

bool OpenedFolder::Sync() const {
    return fd_ >= 0 && ::fsync(fd_) == 0;
}

} // namespace platform
