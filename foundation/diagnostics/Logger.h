#pragma once
// Loggers: text pieces, numbers and line ends written into a text storage, each line
// starting with the prefixes in force. Every operation returns the logger, so calls chain:
//
//     logger.PushPrefixe(u"> ").ad(u"n = ").adln(5);        // "> n = 5\r\n"
//
// Debug loggers keep everything in memory (Dump saves it), can mirror it to the debugger's
// output, a memo or message boxes, indent nested blocks in one of three styles and restrict
// their output to tagged objects. None of this is the event journal nor the tracers.
// A logger is meant for one thread at a time: nothing here is synchronised.

#include "foundation/objects/ObjetInterfacable.h"
#include "foundation/rtl/Format.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <set>
#include <vector>

class TTextStorage;
class TDbgStorage;
class TMemoSortie;

class TLogger : public TObject {
public:
    // The logger owns the storage.
    explicit TLogger(std::unique_ptr<TTextStorage> AStorage);
    ~TLogger() override;
    TLogger(const TLogger&) = delete;
    TLogger& operator=(const TLogger&) = delete;

    // The prefixes of a line are written before its first piece.
    TLogger& ad(const String& AStr);
    TLogger& ad(const char16_t* AStr) { return ad(String(AStr)); }
    TLogger& ad(double AValeur); // with the process's format settings
    TLogger& ad(uint16_t AValeur);
    TLogger& ad(int32_t AValeur);
    TLogger& ad(uint32_t AValeur);
    TLogger& ad(bool AValeur); // "true" / "false"
    // One space; ad_(x) is ad(x) then a space.
    TLogger& ad_();
    template <class T>
    TLogger& ad_(const T& AValeur) {
        return ad(AValeur).ad_();
    }
    // The line end; adln(x) is ad(x) then the line end.
    TLogger& adln();
    template <class T>
    TLogger& adln(const T& AValeur) {
        return ad(AValeur).adln();
    }
    // Format's placeholders, then the line end.
    TLogger& adfln(StringView AFormat, std::initializer_list<TVarRec> AArgs);

    // Empties the storage; the next piece starts a line.
    virtual TLogger& Clear();

    // A prefix change shows on the current line only when nothing of it was written yet:
    // then the prefixes in force are written at once.
    TLogger& PushPrefixe(const String& APrefixe);
    TLogger& PopPrefixe();

    TTextStorage& Storage() const { return *FStorage; }

private:
    void EcrirePrefixes();

    bool FPrefixWritten = false;
    std::unique_ptr<TTextStorage> FStorage;
    std::vector<String> FPrefixes;
};

// The logger that writes nothing: one shared instance for the process.
class TNilLogger : public TLogger {
public:
    static TNilLogger& Instance();

private:
    TNilLogger();
    ~TNilLogger() override;
};

// A debug logger: everything in memory, mirrored to a replaceable storage (nothing at first).
class TBaseDbgLogger : public TLogger {
public:
    TBaseDbgLogger();

    // Saves all text so far (UTF-8) to the file; a failure is reported to the debugger's
    // output only.
    void Dump(const String& aFileName);
    // The mirror: nothing, the debugger's output, message boxes, a memo (not owned).
    void Silent();
    void ToDebugString();
    void ToDialog();
    void ToMemo(TMemoSortie* aMemo);

protected:
    TDbgStorage* FDbgStorage;
};

struct IIndentInterface : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{6B0E3A52-94C1-4F7D-B2E8-1D5A7C3F9E04}");
};

enum TypeIndentStyle : uint8_t { indArrow, indXML, indYAML };
TLX_ENUM(TypeIndentStyle, indArrow, indXML, indYAML)

// Nested blocks, each indented two spaces deeper than its parent:
//
//     style     opening          closing                       log text
//     indArrow  "--> name"       "<-- name"                    "*** text"
//     indXML    <node name="n">  </node> <!-- n -->            <log val="text"/>
//     indYAML   "name"           (none)                        "log : text"
//
// push opens a block and answers an interface whose release closes the innermost block.
class TDbgIndenter : public TBaseDbgLogger {
public:
    void IndentArrow() { FIndentStyle = indArrow; }
    void IndentXML() { FIndentStyle = indXML; }
    void IndentYAML() { FIndentStyle = indYAML; }
    TypeIndentStyle IndentStyle() const { return FIndentStyle; }

    ComPtr<IIndentInterface> push(const String& aStr);
    // No line end; in the XML style the next line end closes the element.
    TLogger& log(const String& aStr);
    TLogger& log_(const String& aStr) { return log(aStr).ad_(); }
    TLogger& logln(const String& aStr) { return log(aStr).adln(); }

    // Closes the innermost block; nothing when none is open.
    void FermerBloc();

private:
    String FIndentStr;
    std::vector<String> FBlockNames;
    TypeIndentStyle FIndentStyle = indArrow;
};

// Output that names an object (a key) goes through only when that object is tagged; else
// push answers nil and the log operations answer the nil logger, which drops what is
// chained after them too.
class TDbgTagLogger : public TDbgIndenter {
public:
    void Tag(const void* AKey) { FTaggedObjects.insert(AKey); }
    void Untag(const void* AKey) { FTaggedObjects.erase(AKey); }
    void ClearTags() { FTaggedObjects.clear(); }
    bool isTagged(const void* AKey) const { return FTaggedObjects.count(AKey) != 0; }
    bool isNotTagged(const void* AKey) const { return !isTagged(AKey); }

    using TDbgIndenter::log;
    using TDbgIndenter::log_;
    using TDbgIndenter::logln;
    using TDbgIndenter::push;
    ComPtr<IIndentInterface> push(const void* AKey, const String& aStr);
    TLogger& log(const void* AKey, const String& aStr);
    TLogger& log_(const void* AKey, const String& aStr);
    TLogger& logln(const void* AKey, const String& aStr);

private:
    std::set<const void*> FTaggedObjects;
};

class TDebugLogger : public TDbgTagLogger {
public:
    TDebugLogger() { IndentYAML(); }
};

// The process's debug logger: YAML style, silent mirror; made on first use.
TDebugLogger& DebugLogger();
