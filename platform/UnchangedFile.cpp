#include "platform/UnchangedFile.h"

#include "platform/FileSystem.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace platform {

namespace {

constexpr size_t kTailleMaxComparee = size_t(1) << 20;

} // namespace

bool FileAlreadyHolds(const std::string& path, const void* data, size_t size, unsigned newMode, bool keepMode) {
    if (size > kTailleMaxComparee) return false;
    const int erreur = errno;
    // Non-blocking: a FIFO in the file's place must not hang the open.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        errno = erreur;
        return false;
    }
    struct stat st {};
    bool pareil = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && uint64_t(st.st_size) == size &&
                  (keepMode || (st.st_mode & 07777) == newMode);
    if (pareil) {
        // One byte more than expected is asked, so that a file grown meanwhile differs.
        std::vector<char> lus(size + 1);
        size_t fait = 0;
        for (;;) {
            const ssize_t n = ::read(fd, lus.data() + fait, lus.size() - fait);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                pareil = n == 0;
                break;
            }
            fait += size_t(n);
            if (fait == lus.size()) break;
        }
        pareil = pareil && fait == size && (size == 0 || std::memcmp(lus.data(), data, size) == 0);
    }
    ::close(fd);
    errno = erreur;
    return pareil;
}

bool ReplaceFileContentIfChanged(const std::string& path, const void* data, size_t size, unsigned newMode,
                                 bool keepMode) {
    return FileAlreadyHolds(path, data, size, newMode, keepMode) ||
           ReplaceFileContent(path, data, size, newMode, keepMode);
}

} // namespace platform
