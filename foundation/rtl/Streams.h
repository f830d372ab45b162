#pragma once
// The stream family: TStream with its Position/Size/Seek/Read/Write semantics,
// TMemoryStream, THandleStream and TFileStream (with open and share modes). Read and Write
// move what they can and return the count; ReadBuffer and WriteBuffer raise EReadError /
// EWriteError when the whole count does not go through.

#include "foundation/rtl/Object.h"

#include <cstdint>
#include <cstring>

enum TSeekOrigin : uint8_t { soBeginning, soCurrent, soEnd };

class TStream : public TObject {
    TLX_CLASS(TStream, TObject)
public:
    virtual int32_t Read(void* ABuffer, int32_t ACount) = 0;
    virtual int32_t Write(const void* ABuffer, int32_t ACount) = 0;
    virtual int64_t Seek(int64_t AOffset, TSeekOrigin AOrigin) = 0;

    int64_t Position() { return Seek(0, soCurrent); }
    void SetPosition(int64_t APos) { Seek(APos, soBeginning); }
    virtual int64_t Size();
    virtual void SetSize(int64_t ASize);

    void ReadBuffer(void* ABuffer, int32_t ACount);
    void WriteBuffer(const void* ABuffer, int32_t ACount);
    // Copies ACount bytes from ASource's position; ACount 0 copies the whole of ASource
    // from its start. Raises EReadError when ASource runs short.
    int64_t CopyFrom(TStream& ASource, int64_t ACount);
};

class TCustomMemoryStream : public TStream {
    TLX_CLASS(TCustomMemoryStream, TStream)
public:
    int32_t Read(void* ABuffer, int32_t ACount) override;
    int64_t Seek(int64_t AOffset, TSeekOrigin AOrigin) override;
    int64_t Size() override { return FSize; }
    void* Memory() const { return FMemory; }
    // The fast path of a reader that knows the stream's class: the ACount bytes at the
    // position, which moves past them; null when fewer remain (Read then moves what it can).
    const uint8_t* LireEnPlace(size_t ACount) {
        // A negative position compares above any size.
        if (uint64_t(FPosition) > uint64_t(FSize) || uint64_t(FSize - FPosition) < ACount) return nullptr;
        const uint8_t* p = static_cast<const uint8_t*>(FMemory) + FPosition;
        FPosition += int64_t(ACount);
        return p;
    }
    // The same, copied to ADestination; false (nothing moved) when fewer remain.
    bool LireEnPlace(void* ADestination, size_t ACount) {
        const int64_t position = FPosition;
        if (uint64_t(position) > uint64_t(FSize) || uint64_t(FSize - position) < ACount) return false;
        FPosition = position + int64_t(ACount);
        std::memcpy(ADestination, static_cast<const uint8_t*>(FMemory) + position, ACount);
        return true;
    }
    void SaveToStream(TStream& AStream);
    void SaveToFile(const String& AFileName);

protected:
    void SetPointer(void* APtr, int64_t ASize);

private:
    void* FMemory = nullptr;
    int64_t FSize = 0;
    int64_t FPosition = 0;

    friend class TMemoryStream;
};

class TMemoryStream : public TCustomMemoryStream {
    TLX_CLASS(TMemoryStream, TCustomMemoryStream)
public:
    TMemoryStream() = default;
    ~TMemoryStream() override;
    TMemoryStream(const TMemoryStream&) = delete;
    TMemoryStream& operator=(const TMemoryStream&) = delete;

    int32_t Write(const void* ABuffer, int32_t ACount) override;
    void SetSize(int64_t ASize) override;
    void Clear();
    // Empty, the room kept for the next content (Clear gives it back): for a stream written and
    // emptied over and over.
    void Vider() {
        FSize = 0;
        FPosition = 0;
    }
    void LoadFromStream(TStream& AStream);
    void LoadFromFile(const String& AFileName);
    int64_t Capacity() const { return FCapacity; }
    // Room for ACapacity bytes at least, so that a writer who knows about how much comes does not
    // grow the block (and copy it) step by step; never shrinks, the content stays.
    void Reserver(int64_t ACapacity) {
        if (ACapacity > FCapacity) SetCapacity(ACapacity);
    }
    // The fast path of a writer that knows the stream's class: room for ACount bytes at the
    // position, which moves past them (the size follows); null when the stream must grow or
    // the position lies past the end (Write does both).
    uint8_t* EcrireEnPlace(size_t ACount) {
        if (uint64_t(FPosition) > uint64_t(FSize) || uint64_t(FCapacity - FPosition) < ACount) return nullptr;
        uint8_t* p = static_cast<uint8_t*>(FMemory) + FPosition;
        FPosition += int64_t(ACount);
        if (FPosition > FSize) FSize = FPosition;
        return p;
    }
    // The same, copied from ASource; false (nothing moved) when the stream must grow.
    bool EcrireEnPlace(const void* ASource, size_t ACount) {
        const int64_t position = FPosition, taille = FSize;
        if (uint64_t(position) > uint64_t(taille) || uint64_t(FCapacity - position) < ACount) return false;
        const int64_t fin = position + int64_t(ACount);
        FPosition = fin;
        if (fin > taille) FSize = fin;
        std::memcpy(static_cast<uint8_t*>(FMemory) + position, ASource, ACount);
        return true;
    }

private:
    void SetCapacity(int64_t ACapacity);
    int64_t FCapacity = 0;
};

// A read-only view of bytes owned elsewhere.
class TPointerStream : public TCustomMemoryStream {
    TLX_CLASS(TPointerStream, TCustomMemoryStream)
public:
    TPointerStream() = default;
    TPointerStream(const void* AData, int64_t ASize) { SetPointer(const_cast<void*>(AData), ASize); }
    int32_t Write(const void*, int32_t) override { return 0; }
};

// A stream over an open file descriptor, which it does not close.
class THandleStream : public TStream {
    TLX_CLASS(THandleStream, TStream)
public:
    THandleStream() = default;
    explicit THandleStream(int AHandle) : FHandle(AHandle) {}
    int32_t Read(void* ABuffer, int32_t ACount) override;
    int32_t Write(const void* ABuffer, int32_t ACount) override;
    int64_t Seek(int64_t AOffset, TSeekOrigin AOrigin) override;
    void SetSize(int64_t ASize) override;
    int Handle() const { return FHandle; }

protected:
    int FHandle = -1;
};

// Open modes: one access mode or'ed with one share mode, or fmCreate.
constexpr uint16_t fmCreate = 0xFF00;
constexpr uint16_t fmOpenRead = 0x0000;
constexpr uint16_t fmOpenWrite = 0x0001;
constexpr uint16_t fmOpenReadWrite = 0x0002;
constexpr uint16_t fmShareCompat = 0x0000;
constexpr uint16_t fmShareExclusive = 0x0010;
constexpr uint16_t fmShareDenyWrite = 0x0020;
constexpr uint16_t fmShareDenyRead = 0x0030;
constexpr uint16_t fmShareDenyNone = 0x0040;

// The permissions of a file that a TFileStream creates, and whether a symbolic link in the
// file's place is followed.
struct TDroitsFichier {
    uint32_t Permissions = 0666; // before the umask
    bool SuivreLiens = true;
};
// A file that the program keeps for itself (settings, data, journals): created 0600, and a
// link planted in its place refused rather than followed.
inline constexpr TDroitsFichier DroitsFichierPrive{0600, false};

// A file opened with share modes, which other openers of the same file, in this process or
// another, must respect. Raises EFOpenError / EFCreateError.
class TFileStream : public THandleStream {
    TLX_CLASS(TFileStream, THandleStream)
public:
    TFileStream(const String& AFileName, uint16_t AMode, const TDroitsFichier& ADroits = {});
    ~TFileStream() override;
    TFileStream(const TFileStream&) = delete;
    TFileStream& operator=(const TFileStream&) = delete;
    const String& FileName() const { return FFileName; }
    // Forces the written bytes to the disk.
    void Flush();

private:
    String FFileName;
};
