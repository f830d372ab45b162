#include "foundation/rtl/Streams.h"

#include "foundation/rtl/Exceptions.h"
#include "foundation/rtl/Format.h"
#include "platform/FileShare.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>
#include <memory>
#include <unistd.h>

TLX_CLASS_IMPL(TStream)
TLX_CLASS_IMPL(TCustomMemoryStream)
TLX_CLASS_IMPL(TMemoryStream)
TLX_CLASS_IMPL(TPointerStream)
TLX_CLASS_IMPL(THandleStream)
TLX_CLASS_IMPL(TFileStream)

namespace {

// CopyFrom's block (never more than the count asked): a file copied into another file costs two
// system calls per block, a few thousand for a base of 100 MB in blocks of 60 KiB.
constexpr int32_t kCopyBufferSize = 1 << 20;
constexpr int64_t kMemoryDelta = 0x2000;
constexpr const char16_t* SOutOfMemory = u"Mémoire insuffisante";

int32_t ChunkOf(int64_t ARemaining, int64_t AMax = std::numeric_limits<int32_t>::max()) {
    return int32_t(std::min(ARemaining, AMax));
}

// The first blocks of memory streams, kept per thread once their stream let them go: an order
// handled by the server writes its request, command, notification and reply each into a stream
// of its own, and a block of this size, past the allocator's caches of small blocks, costs
// several hundred instructions to take and as many to give back. A few are kept, what more comes
// goes back to the allocator; a block taken again holds what its last stream left, as any
// block from the allocator may, and every path that shows bytes past the size writes them first.
// The address sanitiser sees every block come and go instead, to catch a use after the end.
#if defined(__SANITIZE_ADDRESS__)
constexpr size_t kBlocsGardes = 0;
#else
constexpr size_t kBlocsGardes = 8;
#endif

class TBlocsGardes {
public:
    TBlocsGardes() = default;
    TBlocsGardes(const TBlocsGardes&) = delete;
    TBlocsGardes& operator=(const TBlocsGardes&) = delete;
    // A stream that outlives its thread's spares (one of static storage, on the main thread)
    // finds them closed and gives its block back to the allocator.
    ~TBlocsGardes() {
        for (size_t i = 0; i < FNombre; ++i) std::free(FBlocs[i]);
        FNombre = 0;
        FFermes = true;
    }
    void* Prendre() { return FNombre > 0 ? FBlocs[--FNombre] : nullptr; }
    // False when the block goes back to the allocator.
    bool Garder(void* ABloc) {
        if (FFermes || FNombre == kBlocsGardes) return false;
        FBlocs[FNombre++] = ABloc;
        return true;
    }

private:
    void* FBlocs[kBlocsGardes > 0 ? kBlocsGardes : 1] = {};
    size_t FNombre = 0;
    bool FFermes = false;
};

TBlocsGardes& BlocsGardes() {
    thread_local TBlocsGardes blocs;
    return blocs;
}

// A block of capacity ACapacity: the first size, given back to the thread's spares.
void LibererBloc(void* ABloc, int64_t ACapacity) {
    if (ABloc && (ACapacity != kMemoryDelta || !BlocsGardes().Garder(ABloc))) std::free(ABloc);
}

} // namespace

// --- TStream ---

int64_t TStream::Size() {
    const int64_t pos = Seek(0, soCurrent);
    const int64_t size = Seek(0, soEnd);
    Seek(pos, soBeginning);
    return size;
}

void TStream::SetSize(int64_t) {}

void TStream::ReadBuffer(void* ABuffer, int32_t ACount) {
    if (ACount != 0 && Read(ABuffer, ACount) != ACount) throw EReadError(rtl_messages::SReadError);
}

void TStream::WriteBuffer(const void* ABuffer, int32_t ACount) {
    if (ACount != 0 && Write(ABuffer, ACount) != ACount) throw EWriteError(rtl_messages::SWriteError);
}

int64_t TStream::CopyFrom(TStream& ASource, int64_t ACount) {
    if (ACount < 0) return 0;
    if (ACount == 0) {
        ASource.SetPosition(0);
        ACount = ASource.Size();
    }
    const auto buffer = std::make_unique<uint8_t[]>(size_t(ChunkOf(ACount, kCopyBufferSize)));
    for (int64_t remaining = ACount; remaining > 0;) {
        const int32_t n = ChunkOf(remaining, kCopyBufferSize);
        ASource.ReadBuffer(buffer.get(), n);
        WriteBuffer(buffer.get(), n);
        remaining -= n;
    }
    return ACount;
}

// --- TCustomMemoryStream ---

int32_t TCustomMemoryStream::Read(void* ABuffer, int32_t ACount) {
    if (FPosition < 0 || ACount <= 0 || FPosition >= FSize) return 0;
    const int32_t n = ChunkOf(FSize - FPosition, ACount);
    std::memcpy(ABuffer, static_cast<const uint8_t*>(FMemory) + FPosition, size_t(n));
    FPosition += n;
    return n;
}

int64_t TCustomMemoryStream::Seek(int64_t AOffset, TSeekOrigin AOrigin) {
    switch (AOrigin) {
    case soBeginning:
        FPosition = AOffset;
        break;
    case soCurrent:
        FPosition += AOffset;
        break;
    case soEnd:
        FPosition = FSize + AOffset;
        break;
    }
    return FPosition;
}

void TCustomMemoryStream::SaveToStream(TStream& AStream) {
    const auto* p = static_cast<const uint8_t*>(FMemory);
    for (int64_t done = 0; done < FSize;) {
        const int32_t n = ChunkOf(FSize - done);
        AStream.WriteBuffer(p + done, n);
        done += n;
    }
}

void TCustomMemoryStream::SaveToFile(const String& AFileName) {
    TFileStream file(AFileName, fmCreate);
    SaveToStream(file);
}

void TCustomMemoryStream::SetPointer(void* APtr, int64_t ASize) {
    FMemory = APtr;
    FSize = ASize;
}

// --- TMemoryStream ---

TMemoryStream::~TMemoryStream() {
    LibererBloc(FMemory, FCapacity);
}

void TMemoryStream::SetCapacity(int64_t ACapacity) {
    if (ACapacity > std::numeric_limits<int64_t>::max() - kMemoryDelta) throw EOutOfMemory(SOutOfMemory);
    if (ACapacity > 0) ACapacity = (ACapacity + (kMemoryDelta - 1)) & ~(kMemoryDelta - 1);
    if (ACapacity == FCapacity) return;
    if (ACapacity == 0) {
        LibererBloc(FMemory, FCapacity);
        FMemory = nullptr;
    } else {
        if (uint64_t(ACapacity) > std::numeric_limits<size_t>::max()) throw EOutOfMemory(SOutOfMemory);
        void* garde = !FMemory && ACapacity == kMemoryDelta ? BlocsGardes().Prendre() : nullptr;
        void* p = garde ? garde : std::realloc(FMemory, size_t(ACapacity));
        if (!p) throw EOutOfMemory(SOutOfMemory);
        FMemory = p;
    }
    FCapacity = ACapacity;
}

int32_t TMemoryStream::Write(const void* ABuffer, int32_t ACount) {
    if (FPosition < 0 || ACount <= 0) return 0;
    if (FPosition > std::numeric_limits<int64_t>::max() - ACount) return 0;
    const int64_t end = FPosition + ACount;
    if (end > FSize) {
        // Growing by half at least keeps a long run of small writes linear; the exact size
        // would copy the whole stream again every few kilobytes.
        if (end > FCapacity) SetCapacity(std::max(end, FCapacity + FCapacity / 2));
        // A write past the end leaves zeros in the gap, never stale heap bytes.
        if (FPosition > FSize)
            std::memset(static_cast<uint8_t*>(FMemory) + FSize, 0, size_t(FPosition - FSize));
        FSize = end;
    }
    std::memcpy(static_cast<uint8_t*>(FMemory) + FPosition, ABuffer, size_t(ACount));
    FPosition = end;
    return ACount;
}

void TMemoryStream::SetSize(int64_t ASize) {
    if (ASize < 0) return;
    const int64_t oldSize = FSize;
    SetCapacity(ASize);
    if (ASize > oldSize) std::memset(static_cast<uint8_t*>(FMemory) + oldSize, 0, size_t(ASize - oldSize));
    FSize = ASize;
    if (FPosition > ASize) FPosition = ASize;
}

void TMemoryStream::Clear() {
    SetCapacity(0);
    FSize = 0;
    FPosition = 0;
}

void TMemoryStream::LoadFromStream(TStream& AStream) {
    AStream.SetPosition(0);
    const int64_t count = AStream.Size();
    SetSize(count);
    auto* p = static_cast<uint8_t*>(FMemory);
    for (int64_t done = 0; done < count;) {
        const int32_t n = ChunkOf(count - done);
        AStream.ReadBuffer(p + done, n);
        done += n;
    }
    FPosition = 0;
}

void TMemoryStream::LoadFromFile(const String& AFileName) {
    TFileStream file(AFileName, fmOpenRead | fmShareDenyWrite);
    LoadFromStream(file);
}

// --- THandleStream ---

int32_t THandleStream::Read(void* ABuffer, int32_t ACount) {
    auto* p = static_cast<uint8_t*>(ABuffer);
    int32_t done = 0;
    while (done < ACount) {
        const ssize_t n = ::read(FHandle, p + done, size_t(ACount - done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += int32_t(n);
    }
    return done;
}

int32_t THandleStream::Write(const void* ABuffer, int32_t ACount) {
    const auto* p = static_cast<const uint8_t*>(ABuffer);
    int32_t done = 0;
    while (done < ACount) {
        const ssize_t n = ::write(FHandle, p + done, size_t(ACount - done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += int32_t(n);
    }
    return done;
}

int64_t THandleStream::Seek(int64_t AOffset, TSeekOrigin AOrigin) {
    static constexpr int whence[] = {SEEK_SET, SEEK_CUR, SEEK_END};
    return ::lseek(FHandle, AOffset, whence[AOrigin]);
}

void THandleStream::SetSize(int64_t ASize) {
    int r;
    do r = ::ftruncate(FHandle, ASize);
    while (r < 0 && errno == EINTR);
    if (r < 0) throw EStreamError(SysErrorMessage(errno));
    // The position moves to the new end, whether the file grew or shrank.
    Seek(ASize, soBeginning);
}

// --- TFileStream ---

namespace {

// The name as the user reads it in a message: absolute, without "." or "..".
String ExpandFileName(const String& AFileName) {
    std::error_code ec;
    const auto full = std::filesystem::absolute(std::filesystem::path(ToUtf8(AFileName)), ec);
    return ec ? AFileName : FromUtf8(full.lexically_normal().string());
}

platform::Share ShareOf(uint16_t AMode) {
    switch (AMode & 0x00F0) {
    case fmShareDenyWrite:
        return platform::Share::DenyWrite;
    case fmShareDenyRead:
        return platform::Share::DenyRead;
    case fmShareDenyNone:
        return platform::Share::DenyNone;
    default:
        return platform::Share::Exclusive; // fmShareCompat, fmShareExclusive
    }
}

// fmCreate always opens read/write, whatever access bits come with it.
bool ValidMode(uint16_t AMode, bool ACreate) {
    if ((AMode & 0x00F0) > fmShareDenyNone) return false;
    return ACreate || (AMode & 0xFF0F) <= fmOpenReadWrite;
}

} // namespace

TFileStream::TFileStream(const String& AFileName, uint16_t AMode, const TDroitsFichier& ADroits)
    : FFileName(AFileName) {
    const bool create = (AMode & fmCreate) == fmCreate;
    if (ValidMode(AMode, create)) {
        static constexpr platform::Access access[] = {platform::Access::Read, platform::Access::Write,
                                                      platform::Access::ReadWrite};
        FHandle = platform::OpenShared(
            ToUtf8(AFileName), create ? platform::Access::ReadWrite : access[AMode & 0x000F], ShareOf(AMode),
            create ? platform::Disposition::CreateAlways : platform::Disposition::OpenExisting,
            platform::OpenOptions{ADroits.Permissions, !ADroits.SuivreLiens});
    } else {
        errno = EINVAL;
    }
    if (FHandle < 0) {
        const String reason = SysErrorMessage(errno);
        if (create)
            throw EFCreateError(Format(rtl_messages::SFCreateErrorEx, ExpandFileName(AFileName), reason));
        throw EFOpenError(Format(rtl_messages::SFOpenErrorEx, ExpandFileName(AFileName), reason));
    }
}

TFileStream::~TFileStream() {
    platform::CloseShared(FHandle);
}

void TFileStream::Flush() {
    if (::fsync(FHandle) < 0) throw EStreamError(SysErrorMessage(errno));
}
