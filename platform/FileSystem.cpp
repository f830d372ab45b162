#include "platform/FileSystem.h"

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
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

std::string CreateUniqueFile(const std::string& folder, const std::string& prefix) {
    std::string path = folder;
    if (!path.empty() && path.back() != '/') path += '/';
    path += prefix + "XXXXXX.tmp";
    const int fd = mkostemps(path.data(), 4, O_CLOEXEC);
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

} // namespace platform
