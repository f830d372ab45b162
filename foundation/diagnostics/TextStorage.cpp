#include "foundation/diagnostics/TextStorage.h"

#include "foundation/product/DialogueAssertion.h"
#include "foundation/rtl/Streams.h"
#include "platform/Debogueur.h"

#include <algorithm>
#include <cstdint>
#include <string>

void TStringBuffer::adln() {
    const String ligne = std::move(fBuffer);
    fBuffer.clear();
    flush(ligne);
}

void TStringBuffer::BeforeDestruction() {
    if (!fBuffer.empty()) adln();
    TStringStorage::BeforeDestruction();
}

void TDebugStorage::flush(const String& aStr) {
    platform::EcrireVersDebogueur(ToUtf8(aStr));
}

void TMemoStorage::flush(const String& aStr) {
    if (FMemo == nullptr) return;
    FMemo->AjouterLigne(aStr);
    FMemo->DefilerEnBas();
}

void TDialogStorage::flush(const String& aStr) {
    MessageBoxStandard(u"Debug log", aStr, MB_OK | MB_ICONINFORMATION);
}

namespace {

void EcrireUtf8(TStream& AFlux, const std::string& AOctets) {
    // A text longer than one write can take goes in several.
    for (size_t fait = 0; fait < AOctets.size();) {
        const size_t n = std::min<size_t>(AOctets.size() - fait, size_t(INT32_MAX));
        AFlux.WriteBuffer(AOctets.data() + fait, int32_t(n));
        fait += n;
    }
}

} // namespace

void TUTF8StreamStorage::clear() {
    FStream->SetSize(0);
}

void TUTF8StreamStorage::ad(const String& aStr) {
    if (!aStr.empty()) EcrireUtf8(*FStream, ToUtf8(aStr));
}

void TUTF8StreamStorage::ad_() {
    EcrireUtf8(*FStream, " ");
}

void TUTF8StreamStorage::adln() {
    EcrireUtf8(*FStream, "\r\n");
}

TMemStreamStorage::TMemStreamStorage(TMemoryStream* aStream) : TUTF8StreamStorage(aStream) {}

void TDualStorage::clear() {
    FStorage1->clear();
    FStorage2->clear();
}

void TDualStorage::ad(const String& aStr) {
    FStorage1->ad(aStr);
    FStorage2->ad(aStr);
}

void TDualStorage::ad_() {
    FStorage1->ad_();
    FStorage2->ad_();
}

void TDualStorage::adln() {
    FStorage1->adln();
    FStorage2->adln();
}

TDbgStorage::TDbgStorage()
    : TDualStorage(nullptr, nullptr), FMemStream(std::make_unique<TMemoryStream>()),
      FMemStorage(std::make_unique<TMemStreamStorage>(FMemStream.get())),
      FMirror(std::make_unique<TNilStorage>()) {
    FStorage1 = FMemStorage.get();
    FStorage2 = FMirror.get();
}

TDbgStorage::~TDbgStorage() = default;

void TDbgStorage::adln() {
    if (!FLineEnd.empty()) {
        const String fin = std::move(FLineEnd);
        FLineEnd.clear();
        TDualStorage::ad(fin);
    }
    TDualStorage::adln();
}

void TDbgStorage::SetMirror(std::unique_ptr<TTextStorage> AMiroir) {
    if (!AMiroir) AMiroir = std::make_unique<TNilStorage>();
    FMirror = std::move(AMiroir);
    FStorage2 = FMirror.get();
}
