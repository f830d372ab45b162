#include "transport/FluxZlib.h"

#include "foundation/rtl/Exceptions.h"
#include "foundation/rtl/Format.h"
#include "transport/CompressionZlib.h"

#include <algorithm>
#include <new>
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

// The bytes taken, compressed in one block at the end: libdeflate deflates whole blocks only, and
// does it several times faster than zlib's stream.
struct TZCompressionStream::TEtat {
    TBytes Entree;
};

TZCompressionStream::TZCompressionStream(TStream* ADestination)
    : FEtat(std::make_unique<TEtat>()), FDestination(ADestination) {}

TZCompressionStream::~TZCompressionStream() {
    try {
        Terminer();
    } catch (const Exception&) {
        // Nothing to tell it to: a caller that needs the end calls Terminer.
    } catch (const std::bad_alloc&) {
    }
}

int32_t TZCompressionStream::Read(void*, int32_t) {
    OperationFluxZlibInvalide();
}

int32_t TZCompressionStream::Write(const void* ABuffer, int32_t ACount) {
    if (FTermine) OperationFluxZlibInvalide();
    if (ACount <= 0) return 0;
    const auto* octets = static_cast<const uint8_t*>(ABuffer);
    FEtat->Entree.insert(FEtat->Entree.end(), octets, octets + ACount);
    FTotal += ACount;
    return ACount;
}

int64_t TZCompressionStream::Seek(int64_t AOffset, TSeekOrigin AOrigin) {
    return PositionFluxZlib(AOffset, AOrigin, FTotal);
}

void TZCompressionStream::Terminer() {
    if (FTermine) return;
    FTermine = true;
    TBytes entree;
    entree.swap(FEtat->Entree);
    TBytes sortie;
    CompresserZlibA(entree.data(), entree.size(), NiveauCompressionFlux, sortie);
    TBytes().swap(entree);
    for (size_t fait = 0; fait < sortie.size();) {
        const int32_t n = int32_t(std::min<size_t>(sortie.size() - fait, 1 << 30));
        FDestination->WriteBuffer(sortie.data() + fait, n);
        fait += size_t(n);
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
