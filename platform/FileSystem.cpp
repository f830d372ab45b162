#include "platform/FileSystem.h"

#include "platform/ReplacementTemporary.h"

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr const char* kCreationAttribute = "user.tlx.creation";

int64_t MsOf(const struct statx_timestamp& t) {
    return int64_t(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

// The creation time set by SetCreationTime, when there is one.
bool StoredCreationTime(const std::string& path, int64_t& utcMs) {
    char text[32];
    const ssize_t n = getxattr(path.c_str(), kCreationAttribute, text, sizeof text);
    if (n <= 0) return false;
    const auto r = std::from_chars(text, text + n, utcMs);
    return r.ec == std::errc() && r.ptr == text + n;
}

// Floor division, so that times before 1970 split into seconds and milliseconds correctly.
int64_t FloorDiv(int64_t a, int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

} // namespace

bool GetFileInfo(const std::string& path, FileInfo& info) {
    struct statx sx {};
    if (statx(AT_FDCWD, path.c_str(), 0, STATX_TYPE | STATX_SIZE | STATX_MTIME | STATX_BTIME, &sx) != 0)
        return false;
    info.directory = S_ISDIR(sx.stx_mode);
    info.size = int64_t(sx.stx_size);
    info.lastWriteUtcMs = MsOf(sx.stx_mtime);
    if (!StoredCreationTime(path, info.creationUtcMs))
        info.creationUtcMs = (sx.stx_mask & STATX_BTIME) ? MsOf(sx.stx_btime) : info.lastWriteUtcMs;
    return true;
}

bool SetCreationTime(int fd, int64_t utcMs) {
    const std::string text = std::to_string(utcMs);
    return fsetxattr(fd, kCreationAttribute, text.data(), text.size(), 0) == 0;
}

std::string CreateUniqueFile(const std::string& folder, const std::string& prefix, const std::string& suffix) {
    std::string path = folder;
    if (!path.empty() && path.back() != '/') path += '/';
    path += prefix + "XXXXXX" + suffix;
    const int fd = mkostemps(path.data(), int(suffix.size()), O_CLOEXEC);
    if (fd < 0) return {};
    close(fd);
    return path;
}

int64_t UtcToLocalMs(int64_t utcMs) {
    const time_t secs = time_t(FloorDiv(utcMs, 1000));
    struct tm local {};
    localtime_r(&secs, &local);
    return utcMs + int64_t(local.tm_gmtoff) * 1000;
}

int64_t LocalToUtcMs(int64_t localMs) {
    const int64_t secs = FloorDiv(localMs, 1000);
    const time_t wall = time_t(secs);
    struct tm fields {};
    gmtime_r(&wall, &fields); // the wall-clock fields of the local time
    fields.tm_isdst = -1;
    const time_t utc = mktime(&fields);
    return int64_t(utc) * 1000 + (localMs - secs * 1000);
}

bool SyncFolder(const std::string& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    const int erreur = errno;
    ::close(fd);
    errno = erreur;
    return ok;
}

bool FileHandleValid(int fd) {
    struct stat st;
    return fd >= 0 && ::fstat(fd, &st) == 0;
}

bool ReplaceFileContent(const std::string& path, const void* data, size_t size, unsigned newMode,
                        bool keepMode) {
    PreparedReplacement replacement;
    return replacement.Prepare(path, data, size, newMode, keepMode) && replacement.Commit();
}

int OpenReplacementTemporary(const std::string& path, unsigned newMode, bool keepMode, std::string& temporary) {
    const size_t slash = path.find_last_of('/');
    temporary = (slash == std::string::npos ? std::string() : path.substr(0, slash + 1)) + "." +
                path.substr(slash == std::string::npos ? 0 : slash + 1) + ".XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) return -1;
    struct stat target;
    const bool exists = ::lstat(path.c_str(), &target) == 0 && S_ISREG(target.st_mode);
    if (::fchmod(fd, exists && keepMode ? target.st_mode & 07777 : newMode) != 0) {
        const int error = errno;
        ::close(fd);
        ::unlink(temporary.c_str());
        errno = error;
        return -1;
    }
    if (exists && (target.st_uid != ::geteuid() || target.st_gid != ::getegid()))
        (void)!::fchown(fd, target.st_uid, target.st_gid);
    return fd;
}

std::string FolderOfPath(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

bool PreparedReplacement::Prepare(const std::string& path, const void* data, size_t size, unsigned newMode,
                                  bool keepMode) {
    Discard();
    std::string temporary;
    const int fd = OpenReplacementTemporary(path, newMode, keepMode, temporary);
    if (fd < 0) return false;
    bool ok = true;
    const char* bytes = static_cast<const char*>(data);
    for (size_t done = 0; ok && done < size;) {
        const ssize_t n = ::write(fd, bytes + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        ok = n > 0;
        if (ok) done += size_t(n);
    }
    ok = ok && ::fsync(fd) == 0;
    int error = ok ? 0 : errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        ::unlink(temporary.c_str());
        errno = error;
        return false;
    }
    path_ = path;
    temporary_ = std::move(temporary);
    return true;
}

bool PreparedReplacement::Commit() {
    if (temporary_.empty()) {
        errno = EINVAL;
        return false;
    }
    if (::rename(temporary_.c_str(), path_.c_str()) != 0) {
        Discard();
        return false;
    }
    temporary_.clear();
    return SyncFolder(FolderOfPath(path_));
}

void PreparedReplacement::Discard() {
    if (temporary_.empty()) return;
    const int error = errno;
    ::unlink(temporary_.c_str());
    temporary_.clear();
    errno = error;
}

int RemoveStaleReplacements(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    const std::string folder = FolderOfPath(path);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (name.empty()) return 0;
    const std::string prefix = "." + name + ".";
    const int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd < 0) return 0;
    DIR* dir = ::fdopendir(dirFd);
    if (!dir) {
        ::close(dirFd);
        return 0;
    }
    int removed = 0;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view candidate(entry->d_name);
        // mkostemp's six characters: letters and digits.
        if (candidate.size() != prefix.size() + 6 || !candidate.starts_with(prefix)) continue;
        bool pattern = true;
        for (char c : candidate.substr(prefix.size()))
            pattern = pattern && ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'));
        struct stat st;
        if (!pattern || ::fstatat(dirFd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode) ||
            st.st_uid != ::geteuid())
            continue;
        if (::unlinkat(dirFd, entry->d_name, 0) == 0) ++removed;
    }
    if (removed > 0) (void)::fsync(dirFd);
    ::closedir(dir);
    return removed;
}

bool CreatePrivateFolders(const std::string& path) {
    if (path.empty()) {
        errno = ENOENT;
        return false;
    }
    // Each missing folder from the top down, so that none is ever open to others.
    for (size_t end = path.find('/', 1);; end = path.find('/', end + 1)) {
        const std::string part = path.substr(0, end);
        if (!part.empty() && ::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return false;
        if (end == std::string::npos) break;
    }
    struct stat st;
    if (::stat(path.c_str(), &st) != 0) return false;
    if (!S_ISDIR(st.st_mode)) {
        errno = ENOTDIR;
        return false;
    }
    return true;
}

bool EnsurePrivateFolder(const std::string& path) {
    if (!CreatePrivateFolders(path)) return false;
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0) return false;
    if (S_ISLNK(st.st_mode)) {
        errno = ELOOP;
        return false;
    }
    if (!S_ISDIR(st.st_mode)) {
        errno = ENOTDIR;
        return false;
    }
    if (st.st_uid != ::geteuid() || (st.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
        errno = EPERM;
        return false;
    }
    return true;
}

bool ReadFileNoFollow(const std::string& path, std::string& bytes, size_t maxSize) {
    // Non-blocking: a FIFO planted in the file's place must not hang the open.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0;
    int error = errno;
    if (ok && !S_ISREG(st.st_mode)) {
        ok = false;
        error = EINVAL;
    } else if (ok && size_t(st.st_size) > maxSize) {
        ok = false;
        error = EFBIG;
    }
    if (ok) {
        bytes.clear();
        char buffer[65536];
        for (;;) {
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                ok = n == 0;
                error = errno;
                break;
            }
            if (bytes.size() + size_t(n) > maxSize) {
                ok = false;
                error = EFBIG;
                break;
            }
            bytes.append(buffer, size_t(n));
        }
    }
    ::close(fd);
    errno = error;
    return ok;
}

} // namespace platform
