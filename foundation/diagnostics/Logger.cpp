#include "foundation/diagnostics/Logger.h"

#include "foundation/diagnostics/TextStorage.h"
#include "foundation/rtl/Streams.h"
#include "platform/Debogueur.h"

namespace {

// Closes the innermost block of its logger when its last reference goes.
class TIndentObject : public TObjetInterfacable, public virtual IIndentInterface {
    TLX_CLASS(TIndentObject, TObjetInterfacable)
    TLX_INTERFACES(IIndentInterface)
public:
    explicit TIndentObject(TDbgIndenter* ALogger) : TObjetInterfacable(true), fLogger(ALogger) {}
    ~TIndentObject() override { fLogger->FermerBloc(); }

private:
    TDbgIndenter* fLogger;
};

} // namespace

TLX_CLASS_IMPL(TIndentObject)

// ---------------------------------------------------------------------------------------
// TLogger

TLogger::TLogger(std::unique_ptr<TTextStorage> AStorage) : FStorage(std::move(AStorage)) {}

TLogger::~TLogger() = default;

void TLogger::EcrirePrefixes() {
    if (FPrefixWritten) return;
    for (const String& prefixe : FPrefixes) FStorage->ad(prefixe);
    FPrefixWritten = true;
}

TLogger& TLogger::ad(const String& AStr) {
    EcrirePrefixes();
    FStorage->ad(AStr);
    return *this;
}

TLogger& TLogger::ad(double AValeur) {
    return ad(FloatToStr(AValeur));
}

TLogger& TLogger::ad(uint16_t AValeur) {
    return ad(UIntToStr(AValeur));
}

TLogger& TLogger::ad(int32_t AValeur) {
    return ad(IntToStr(AValeur));
}

TLogger& TLogger::ad(uint32_t AValeur) {
    return ad(UIntToStr(AValeur));
}

TLogger& TLogger::ad(bool AValeur) {
    return ad(String(AValeur ? u"true" : u"false"));
}

TLogger& TLogger::ad_() {
    EcrirePrefixes();
    FStorage->ad_();
    return *this;
}

TLogger& TLogger::adln() {
    EcrirePrefixes();
    FStorage->adln();
    FPrefixWritten = false;
    return *this;
}

TLogger& TLogger::adfln(StringView AFormat, std::initializer_list<TVarRec> AArgs) {
    return adln(Format(AFormat, AArgs));
}

TLogger& TLogger::Clear() {
    FStorage->clear();
    FPrefixWritten = false;
    return *this;
}

TLogger& TLogger::PushPrefixe(const String& APrefixe) {
    FPrefixes.push_back(APrefixe);
    EcrirePrefixes();
    return *this;
}

TLogger& TLogger::PopPrefixe() {
    if (!FPrefixes.empty()) FPrefixes.pop_back();
    EcrirePrefixes();
    return *this;
}

// ---------------------------------------------------------------------------------------
// TNilLogger

TNilLogger::TNilLogger() : TLogger(std::make_unique<TNilStorage>()) {}

TNilLogger::~TNilLogger() = default;

TNilLogger& TNilLogger::Instance() {
    static TNilLogger instance;
    return instance;
}

// ---------------------------------------------------------------------------------------
// TBaseDbgLogger

// The logger owns the storage; FDbgStorage points to it.
TBaseDbgLogger::TBaseDbgLogger()
    : TLogger(std::make_unique<TDbgStorage>()), FDbgStorage(static_cast<TDbgStorage*>(&Storage())) {}

void TBaseDbgLogger::Dump(const String& aFileName) {
    try {
        FDbgStorage->MemStream().SaveToFile(aFileName);
    } catch (...) {
        platform::EcrireVersDebogueur("Debug Logger : save to file failed");
    }
}

void TBaseDbgLogger::Silent() {
    FDbgStorage->SetMirror(std::make_unique<TNilStorage>());
}

void TBaseDbgLogger::ToDebugString() {
    FDbgStorage->SetMirror(std::make_unique<TDebugStorage>());
}

void TBaseDbgLogger::ToDialog() {
    FDbgStorage->SetMirror(std::make_unique<TDialogStorage>());
}

void TBaseDbgLogger::ToMemo(TMemoSortie* aMemo) {
    FDbgStorage->SetMirror(std::make_unique<TMemoStorage>(aMemo));
}

// ---------------------------------------------------------------------------------------
// TDbgIndenter

ComPtr<IIndentInterface> TDbgIndenter::push(const String& aStr) {
    switch (FIndentStyle) {
    case indArrow:
        ad(FIndentStr + u"--> " + aStr);
        break;
    case indXML:
        ad(FIndentStr + u"<node name=\"" + aStr + u"\">");
        break;
    case indYAML:
        ad(FIndentStr + aStr);
        break;
    }
    adln();
    FIndentStr += u"  ";
    FBlockNames.push_back(aStr);
    return ComPtr<IIndentInterface>(new TIndentObject(this));
}

void TDbgIndenter::FermerBloc() {
    if (FBlockNames.empty()) return;
    FIndentStr.resize(FIndentStr.size() >= 2 ? FIndentStr.size() - 2 : 0);
    const String& nom = FBlockNames.back();
    switch (FIndentStyle) {
    case indArrow:
        ad(FIndentStr + u"<-- " + nom).adln();
        break;
    case indXML:
        ad(FIndentStr + u"</node> <!-- " + nom + u" -->").adln();
        break;
    case indYAML:
        break;
    }
    FBlockNames.pop_back();
}

TLogger& TDbgIndenter::log(const String& aStr) {
    switch (FIndentStyle) {
    case indArrow:
        return ad(FIndentStr + u"*** " + aStr);
    case indXML:
        ad(FIndentStr + u"<log val=\"" + aStr);
        FDbgStorage->SetLineEnd(u"\"/>");
        return *this;
    case indYAML:
        break;
    }
    return ad(FIndentStr + u"log : " + aStr);
}

// ---------------------------------------------------------------------------------------
// TDbgTagLogger

ComPtr<IIndentInterface> TDbgTagLogger::push(const void* AKey, const String& aStr) {
    return isTagged(AKey) ? push(aStr) : ComPtr<IIndentInterface>();
}

TLogger& TDbgTagLogger::log(const void* AKey, const String& aStr) {
    return isTagged(AKey) ? log(aStr) : TNilLogger::Instance();
}

TLogger& TDbgTagLogger::log_(const void* AKey, const String& aStr) {
    return isTagged(AKey) ? log_(aStr) : TNilLogger::Instance();
}

TLogger& TDbgTagLogger::logln(const void* AKey, const String& aStr) {
    return isTagged(AKey) ? logln(aStr) : TNilLogger::Instance();
}

TDebugLogger& DebugLogger() {
    static TDebugLogger logger;
    return logger;
}
