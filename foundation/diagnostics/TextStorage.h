#pragma once
// Text storages: where a logger's text goes. Each takes pieces of text, single spaces and
// line ends; the line end is "\r\n". Line-buffered storages (TStringBuffer) hand each
// finished line, without its end, to a sink: the debugger's output, a memo, a message box.
//
// Storages are owned on the heap (a logger owns its storage): a line-buffered storage
// flushes its pending line when it is deleted.

#include "foundation/rtl/Object.h"

#include <memory>

class TStream;
class TMemoryStream;

class TTextStorage : public TObject {
public:
    virtual void clear() = 0;
    virtual void ad(const String& aStr) = 0;
    virtual void ad_() = 0;
    virtual void adln() = 0;
};

// Drops everything.
class TNilStorage : public TTextStorage {
public:
    void clear() override {}
    void ad(const String&) override {}
    void ad_() override {}
    void adln() override {}
};

// Keeps everything in a string.
class TStringStorage : public TTextStorage {
public:
    void clear() override { fBuffer.clear(); }
    void ad(const String& aStr) override { fBuffer += aStr; }
    void ad_() override { fBuffer += u' '; }
    void adln() override { fBuffer += u"\r\n"; }
    const String& GetAsString() const { return fBuffer; }

protected:
    String fBuffer;
};

// Keeps the pending line only: a line end hands it to flush and empties it.
class TStringBuffer : public TStringStorage {
public:
    void adln() override;
    virtual void flush(const String& aStr) = 0;
    // A pending line that was never ended is flushed now.
    void BeforeDestruction() override;
};

// Lines to the debugger's output (platform/Debogueur).
class TDebugStorage : public TStringBuffer {
public:
    void flush(const String& aStr) override;
};

// What a line-buffered storage needs of a memo control; the window layer implements it.
class TMemoSortie {
public:
    virtual ~TMemoSortie() = default;
    virtual void AjouterLigne(const String& ALigne) = 0;
    virtual void DefilerEnBas() = 0;
};

// Lines added to a memo, which scrolls to its last line; the memo is not owned.
class TMemoStorage : public TStringBuffer {
public:
    explicit TMemoStorage(TMemoSortie* aMemo) : FMemo(aMemo) {}
    // clear empties the pending line only: the memo keeps its lines.
    void flush(const String& aStr) override;

private:
    TMemoSortie* FMemo;
};

// Each line in an information box titled "Debug log" (shown by the window layer; nothing
// without a display).
class TDialogStorage : public TStringBuffer {
public:
    void flush(const String& aStr) override;
};

// UTF-8 bytes written at the position of a stream that is not owned; clear empties it.
class TUTF8StreamStorage : public TTextStorage {
public:
    explicit TUTF8StreamStorage(TStream* aStream) : FStream(aStream) {}
    void clear() override;
    void ad(const String& aStr) override;
    void ad_() override;
    void adln() override;

private:
    TStream* FStream;
};

class TMemStreamStorage : public TUTF8StreamStorage {
public:
    explicit TMemStreamStorage(TMemoryStream* aStream);
};

// Every operation to FStorage1, then to FStorage2 (neither owned).
class TDualStorage : public TTextStorage {
public:
    TDualStorage(TTextStorage* aStorage1, TTextStorage* aStorage2)
        : FStorage1(aStorage1), FStorage2(aStorage2) {}
    void clear() override;
    void ad(const String& aStr) override;
    void ad_() override;
    void adln() override;

protected:
    TTextStorage* FStorage1;
    TTextStorage* FStorage2;
};

// The storage of debug loggers: everything in an owned memory stream (UTF-8), mirrored to
// a replaceable second storage (nothing at first). FLineEnd, when set, is written to both
// just before the next line end.
class TDbgStorage : public TDualStorage {
public:
    TDbgStorage();
    ~TDbgStorage() override;
    TDbgStorage(const TDbgStorage&) = delete;
    TDbgStorage& operator=(const TDbgStorage&) = delete;

    void adln() override;
    // Frees the current mirror and installs AMiroir.
    void SetMirror(std::unique_ptr<TTextStorage> AMiroir);
    TTextStorage* Mirror() const { return FMirror.get(); }
    void SetLineEnd(const String& ALineEnd) { FLineEnd = ALineEnd; }
    TMemoryStream& MemStream() const { return *FMemStream; }

private:
    std::unique_ptr<TMemoryStream> FMemStream;
    std::unique_ptr<TTextStorage> FMemStorage;
    std::unique_ptr<TTextStorage> FMirror;
    String FLineEnd;
};
