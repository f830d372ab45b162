#include "transport/CompressionZlib.h"

#include "foundation/rtl/Exceptions.h"

#include <libdeflate.h>
#include <memory>

namespace {

struct TLibereCompresseur {
    void operator()(libdeflate_compressor* ACompresseur) const { libdeflate_free_compressor(ACompresseur); }
};
using TCompresseurDeflate = std::unique_ptr<libdeflate_compressor, TLibereCompresseur>;

// One compressor per level and thread, made on first use: making one costs more than a small
// frame's work.
libdeflate_compressor* CompresseurDeflate(int ANiveau) {
    thread_local TCompresseurDeflate compresseurs[13];
    TCompresseurDeflate& c = compresseurs[ANiveau];
    if (!c) {
        c.reset(libdeflate_alloc_compressor(ANiveau));
        if (!c) throw EOutOfMemory(u"Mémoire insuffisante");
    }
    return c.get();
}

// Below this, a block is stored: preparing the compressor's tables costs more (several
// microseconds) than deflating a few hundred bytes saves on the wire.
constexpr size_t kTailleMinDeflate = 1024;
constexpr size_t kTailleMinEchantillon = 64 * 1024;
constexpr size_t kTailleEchantillon = 16 * 1024;

} // namespace

bool OctetsIncompressibles(const uint8_t* AOctets, size_t ATaille) {
    if (ATaille < kTailleMinEchantillon) return false;
    // The end of the block: a packet's payload (the bytes that matter) is at its end, its
    // headers at its start.
    const uint8_t* echantillon = AOctets + ATaille - kTailleEchantillon;
    thread_local uint8_t sortie[kTailleEchantillon];
    // Whatever does not fit in 97 % of the sample does not compress enough to pay.
    const size_t limite = kTailleEchantillon - kTailleEchantillon * 3 / 100;
    return libdeflate_deflate_compress(CompresseurDeflate(1), echantillon, kTailleEchantillon, sortie, limite) == 0;
}

void CompresserZlibA(const uint8_t* AOctets, size_t ATaille, int ANiveau, TBytes& ASortie, size_t ADebut) {
    if (ANiveau < 0 || ANiveau > 12) ANiveau = NiveauCompressionTrames;
    if (ANiveau > 0 && (ATaille < kTailleMinDeflate || OctetsIncompressibles(AOctets, ATaille))) ANiveau = 0;
    libdeflate_compressor* c = CompresseurDeflate(ANiveau);
    ASortie.resize(ADebut + libdeflate_zlib_compress_bound(c, ATaille));
    const size_t n = libdeflate_zlib_compress(c, AOctets, ATaille, ASortie.data() + ADebut, ASortie.size() - ADebut);
    if (n == 0) throw EOutOfMemory(u"Mémoire insuffisante"); // the bound always fits
    ASortie.resize(ADebut + n);
}

namespace {
thread_local bool t_dejaCompresse = false;
} // namespace

void MarquerDejaCompresse() {
    t_dejaCompresse = true;
}

bool PrendreMarqueDejaCompresse() {
    const bool marque = t_dejaCompresse;
    t_dejaCompresse = false;
    return marque;
}

void OublierDejaCompresse() {
    t_dejaCompresse = false;
}
