#include "platform/ProgressiveReplacement.h"

#include "platform/FileSystem.h"
#include "platform/ReplacementTemporary.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

bool ProgressiveReplacement::Open(const std::string& path, unsigned newMode, bool keepMode) {
    Discard();
    std::string temporary;
    const int fd = OpenReplacementTemporary(path, newMode, keepMode, temporary);
    if (fd < 0) return false;
    path_ = path;
    temporary_ = std::move(temporary);
    fd_ = fd;
    return true;
}

bool WriteAllAt(int fd, const void* data, size_t size, int64_t offset) {
    const char* bytes = static_cast<const char*>(data);
    for (size_t done = 0; done < size;) {
        const ssize_t n = ::pwrite(fd, bytes + done, size - done, off_t(offset + int64_t(done)));
        if (n < 0 && errno == EINTR) continue;
        if (n == 0) errno = EIO;
        if (n <= 0) return false;
        done += size_t(n);
    }
    return true;
}

bool ProgressiveReplacement::Write(const void* data, size_t size, int64_t offset) {
    if (fd_ < 0) {
        errno = EBADF;
        return false;
    }
    if (!WriteAllAt(fd_, data, size, offset)) return false;
    // Only a start: Commit's sync alone answers for the bytes being on disk.
    if (size > 0) (void)::sync_file_range(fd_, off64_t(offset), off64_t(size), SYNC_FILE_RANGE_WRITE);
    return true;
}

bool ProgressiveReplacement::Finish() {
    if (fd_ < 0) {
        errno = EBADF;
        return false;
    }
    bool ok = ::fsync(fd_) == 0;
    int error = ok ? 0 : errno;
    if (::close(fd_) != 0 && ok) {
        ok = false;
        error = errno;
    }
    fd_ = -1;
    if (!ok) {
        Discard();
        errno = error;
    }
    return ok;
}

bool ProgressiveReplacement::Commit() {
    if (fd_ >= 0 && !Finish()) return false;
    if (temporary_.empty()) {
        errno = EBADF;
        return false;
    }
    if (::rename(temporary_.c_str(), path_.c_str()) != 0) {
        const int error = errno;
        Discard();
        errno = error;
        return false;
    }
    temporary_.clear();
    return SyncFolder(FolderOfPath(path_));
}

void ProgressiveReplacement::Discard() {
    const int error = errno;
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!temporary_.empty()) ::unlink(temporary_.c_str());
    temporary_.clear();
    errno = error;
}

} // namespace platform
