#include "transport/FluxZlib.h"

#include "foundation/rtl/Exceptions.h"
#include "foundation/rtl/Format.h"

#include <algorithm>
#include <zlib.h>

TLX_CLASS_IMPL(TZCompressionStream)
TLX_CLASS_IMPL(TZDecompressionStream)

namespace {

constexpr int32_t kTailleTamponZlib = 64 * 1024;

[[noreturn]] void OperationFluxZlibInvalide() {
    throw EStreamError(u"Opération de flux invalide");
}

// The stream stands where it is: no other move is possible.
int64_t PositionFluxZlib(int64_t AOffset, TSeekOrigin AOrigin, int64_t ATotal) {
    if ((AOrigin == soCurrent && AOffset == 0) || (AOrigin == soBeginning && AOffset == ATotal)) return ATotal;
    OperationFluxZlibInvalide();
}

} // namespace

// TZCompressionStream ---------------------------------------------------------------------------

struct TZCompressionStream::TEtat {
    z_stream Z{};
    uint8_t Sortie[kTailleTamponZlib];
};

TZCompressionStream::TZCompressionStream(TStream* ADestination)
    : FEtat(std::make_unique<TEtat>()), FDestination(ADestination) {
    if (deflateInit(&FEtat->Z, NiveauCompressionFlux) != Z_OK) throw EOutOfMemory(u"Mémoire insuffisante");
}

TZCompressionStream::~TZCompressionStream() {
    try {
        Terminer();
    } catch (const Exception&) {
        // Nothing to tell it to: a caller that needs the end calls Terminer.
    }
    deflateEnd(&FEtat->Z);
}

int32_t TZCompressionStream::Read(void*, int32_t) {
    OperationFluxZlibInvalide();
}

int32_t TZCompressionStream::Write(const void* ABuffer, int32_t ACount) {
    if (FTermine) OperationFluxZlibInvalide();
    if (ACount <= 0) return 0;
    FEtat->Z.next_in = static_cast<Bytef*>(const_cast<void*>(ABuffer));
    FEtat->Z.avail_in = uInt(ACount);
    Vider(Z_NO_FLUSH);
    FTotal += ACount;
    return ACount;
}

int64_t TZCompressionStream::Seek(int64_t AOffset, TSeekOrigin AOrigin) {
    return PositionFluxZlib(AOffset, AOrigin, FTotal);
}

void TZCompressionStream::Terminer() {
    if (FTermine) return;
    FTermine = true;
    FEtat->Z.next_in = nullptr;
    FEtat->Z.avail_in = 0;
    Vider(Z_FINISH);
}

// Deflates what waits in the input; with Z_FINISH, up to the stream's end.
void TZCompressionStream::Vider(int AMode) {
    z_stream& z = FEtat->Z;
    for (;;) {
        z.next_out = FEtat->Sortie;
        z.avail_out = sizeof FEtat->Sortie;
        const int r = deflate(&z, AMode);
        if (r == Z_STREAM_ERROR) throw EStreamError(Format(u"Erreur de compression zlib (%d)", r));
        const int32_t produit = int32_t(sizeof FEtat->Sortie - z.avail_out);
        if (produit > 0) FDestination->WriteBuffer(FEtat->Sortie, produit);
        if (AMode == Z_FINISH ? r == Z_STREAM_END : (z.avail_in == 0 && z.avail_out != 0)) return;
    }
}

// TZDecompressionStream -------------------------------------------------------------------------

struct TZDecompressionStream::TEtat {
    z_stream Z{};
    uint8_t Entree[kTailleTamponZlib];
};

TZDecompressionStream::TZDecompressionStream(TStream* ASource, int64_t ATailleMax)
    : FEtat(std::make_unique<TEtat>()), FSource(ASource), FTailleMax(ATailleMax) {
    if (inflateInit(&FEtat->Z) != Z_OK) throw EOutOfMemory(u"Mémoire insuffisante");
}

TZDecompressionStream::~TZDecompressionStream() {
    inflateEnd(&FEtat->Z);
}

int32_t TZDecompressionStream::Read(void* ABuffer, int32_t ACount) {
    if (FFin || ACount <= 0) return 0;
    z_stream& z = FEtat->Z;
    // One byte more than the bound may ask tells a stream that goes past it from one that ends
    // exactly there.
    const int64_t permis = FTailleMax - FTotal + 1;
    z.next_out = static_cast<Bytef*>(ABuffer);
    z.avail_out = uInt(std::min<int64_t>(ACount, permis));
    while (z.avail_out > 0) {
        if (z.avail_in == 0) {
            const int32_t lu = FSource->Read(FEtat->Entree, sizeof FEtat->Entree);
            if (lu <= 0) throw Exception(Format(u"Flux compressé invalide (%d)", Z_BUF_ERROR)); // truncated
            z.next_in = FEtat->Entree;
            z.avail_in = uInt(lu);
        }
        const int r = inflate(&z, Z_NO_FLUSH);
        if (r == Z_STREAM_END) {
            FFin = true;
            break;
        }
        if (r != Z_OK && r != Z_BUF_ERROR) throw Exception(Format(u"Flux compressé invalide (%d)", r));
    }
    const int32_t produit = int32_t(std::min<int64_t>(ACount, permis) - z.avail_out);
    FTotal += produit;
    if (FTotal > FTailleMax)
        throw Exception(Format(u"Flux décompressé trop volumineux (plus de %d octets)", FTailleMax));
    // What was read past the compressed stream's end is given back to the source.
    if (FFin && z.avail_in > 0) FSource->Seek(-int64_t(z.avail_in), soCurrent);
    return produit;
}

int32_t TZDecompressionStream::Write(const void*, int32_t) {
    OperationFluxZlibInvalide();
}

int64_t TZDecompressionStream::Seek(int64_t AOffset, TSeekOrigin AOrigin) {
    return PositionFluxZlib(AOffset, AOrigin, FTotal);
}
