#include "platform/ConfinedFiles.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace platform {

namespace {

std::vector<std::string> Components(const std::string& relative) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        const size_t end = relative.find('/', start);
        parts.push_back(relative.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return parts;
}

// An open descriptor, closed when it goes.
struct Fd {
    int value = -1;
    explicit Fd(int v = -1) : value(v) {}
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    ~Fd() { Reset(); }
    void Reset(int v = -1) {
        if (value >= 0) {
            const int saved = errno;
            ::close(value);
            errno = saved;
        }
        value = v;
    }
    int Release() {
        const int v = value;
        value = -1;
        return v;
    }
};

int OpenRoot(const std::string& root) {
    char resolved[PATH_MAX];
    if (!::realpath(root.c_str(), resolved)) return -1;
    return ::open(resolved, O_DIRECTORY | O_RDONLY | O_CLOEXEC);
}

// The folder of the last component, the folders on the way created when create is set.
// On success the descriptor of that folder; -1 (errno set) otherwise.
int OpenParent(const std::string& root, const std::vector<std::string>& parts, bool create,
               unsigned folderMode) {
    Fd folder(OpenRoot(root));
    if (folder.value < 0) return -1;
    for (size_t i = 0; i + 1 < parts.size(); ++i) {
        if (create && ::mkdirat(folder.value, parts[i].c_str(), folderMode) != 0 && errno != EEXIST)
            return -1;
        const int next =
            ::openat(folder.value, parts[i].c_str(), O_DIRECTORY | O_NOFOLLOW | O_RDONLY | O_CLOEXEC);
        if (next < 0) {
            // A link in a folder's place: O_NOFOLLOW reports ELOOP, or ENOTDIR on some systems.
            struct stat st;
            if (::fstatat(folder.value, parts[i].c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
                S_ISLNK(st.st_mode))
                errno = ELOOP;
            return -1;
        }
        folder.Reset(next);
    }
    return folder.Release();
}

} // namespace

ConfinedFile::~ConfinedFile() {
    Abort();
}

bool ConfinedFile::Write(const void* data, size_t size) {
    const char* p = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t n = ::write(fd_, p, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        p += n;
        size -= size_t(n);
    }
    return true;
}

bool ConfinedFile::Commit() {
    if (fd_ < 0) {
        errno = EBADF;
        return false;
    }
    if (::fsync(fd_) != 0 || ::close(std::exchange(fd_, -1)) != 0) {
        const int error = errno;
        Abort();
        errno = error;
        return false;
    }
    ::fsync(folderFd_);
    ::close(std::exchange(folderFd_, -1));
    name_.clear();
    return true;
}

void ConfinedFile::Abort() {
    const int saved = errno;
    if (fd_ >= 0) ::close(std::exchange(fd_, -1));
    if (folderFd_ >= 0) {
        if (!name_.empty()) ::unlinkat(folderFd_, name_.c_str(), 0);
        ::close(std::exchange(folderFd_, -1));
    }
    name_.clear();
    errno = saved;
}

bool IsConfinedName(const std::string& relative) {
    if (relative.empty() || relative.front() == '/' || relative.find('\0') != std::string::npos) return false;
    for (const std::string& part : Components(relative))
        if (part.empty() || part == "." || part == "..") return false;
    return true;
}

bool CreateConfinedFile(const std::string& root, const std::string& relative, unsigned fileMode,
                        unsigned folderMode, ConfinedFile& file) {
    file.Abort();
    if (!IsConfinedName(relative)) {
        errno = EINVAL;
        return false;
    }
    const std::vector<std::string> parts = Components(relative);
    Fd folder(OpenParent(root, parts, true, folderMode));
    if (folder.value < 0) return false;
    const int fd = ::openat(folder.value, parts.back().c_str(),
                            O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, fileMode);
    if (fd < 0) return false;
    // The mode asked for, whatever the process's mask took away.
    ::fchmod(fd, fileMode);
    file.fd_ = fd;
    file.folderFd_ = folder.Release();
    file.name_ = parts.back();
    return true;
}

bool CreateConfinedFolder(const std::string& root, const std::string& relative, unsigned folderMode) {
    if (!IsConfinedName(relative)) {
        errno = EINVAL;
        return false;
    }
    std::vector<std::string> parts = Components(relative);
    parts.emplace_back("."); // the last name is a folder too
    Fd folder(OpenParent(root, parts, true, folderMode));
    return folder.value >= 0;
}

bool CanCreateConfinedFile(const std::string& root, const std::string& relative) {
    if (!IsConfinedName(relative)) {
        errno = EINVAL;
        return false;
    }
    const std::vector<std::string> parts = Components(relative);
    Fd folder(OpenRoot(root));
    if (folder.value < 0) return false;
    for (size_t i = 0; i + 1 < parts.size(); ++i) {
        const int next =
            ::openat(folder.value, parts[i].c_str(), O_DIRECTORY | O_NOFOLLOW | O_RDONLY | O_CLOEXEC);
        if (next < 0) {
            if (errno != ENOENT) return false;
            // The rest would be created here.
            return ::faccessat(folder.value, ".", W_OK | X_OK, 0) == 0;
        }
        folder.Reset(next);
    }
    struct stat st;
    if (::fstatat(folder.value, parts.back().c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
        errno = EEXIST;
        return false;
    }
    if (errno != ENOENT) return false;
    return ::faccessat(folder.value, ".", W_OK | X_OK, 0) == 0;
}

} // namespace platform
