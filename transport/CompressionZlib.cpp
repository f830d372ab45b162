#include "transport/CompressionZlib.h"

#include "foundation/rtl/Exceptions.h"

#include <algorithm>
#include <cstring>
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

// Below TailleMinDeflate, a block is stored: preparing the compressor's tables costs more
// (several microseconds) than deflating a few hundred bytes saves on the wire.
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
    if (ANiveau > 0 && (ATaille < TailleMinDeflate || OctetsIncompressibles(AOctets, ATaille))) ANiveau = 0;
    libdeflate_compressor* c = CompresseurDeflate(ANiveau);
    ASortie.resize(ADebut + libdeflate_zlib_compress_bound(c, ATaille));
    const size_t n = libdeflate_zlib_compress(c, AOctets, ATaille, ASortie.data() + ADebut, ASortie.size() - ADebut);
    if (n == 0) throw EOutOfMemory(u"Mémoire insuffisante"); // the bound always fits
    ASortie.resize(ADebut + n);
}

void CompresserZlibStocke(std::initializer_list<TPieceZlib> APieces, TBytes& ASortie, size_t ADebut) {
    CompresserZlibStocke(APieces.begin(), APieces.size(), ASortie, ADebut);
}

void CompresserZlibStocke(const TPieceZlib* APieces, size_t ANombre, TBytes& ASortie, size_t ADebut) {
    constexpr size_t kBlocStocke = 65535;
    size_t total = 0;
    for (size_t i = 0; i < ANombre; ++i) total += APieces[i].Taille;
    const size_t blocs = total == 0 ? 1 : (total + kBlocStocke - 1) / kBlocStocke;
    ASortie.resize(ADebut + 2 + 5 * blocs + total + 4);
    uint8_t* p = ASortie.data() + ADebut;
    // The header libdeflate writes for its fastest levels: deflate, 32 KiB window, level hint 0.
    *p++ = 0x78;
    *p++ = 0x01;
    uint32_t adler = 1;
    size_t piece = 0, dansPiece = 0, reste = total;
    do {
        const size_t n = std::min(reste, kBlocStocke);
        reste -= n;
        *p++ = reste == 0 ? 1 : 0; // BFINAL, stored block
        p[0] = uint8_t(n);
        p[1] = uint8_t(n >> 8);
        p[2] = uint8_t(~n);
        p[3] = uint8_t(~n >> 8);
        p += 4;
        // The block's bytes joined first, then digested once where they now lie (still in the
        // cache): one checksum call per block, not per piece.
        uint8_t* bloc = p;
        for (size_t fait = 0; fait < n;) {
            while (dansPiece == APieces[piece].Taille) {
                ++piece;
                dansPiece = 0;
            }
            const size_t m = std::min(n - fait, APieces[piece].Taille - dansPiece);
            std::memcpy(p, APieces[piece].Octets + dansPiece, m);
            p += m;
            fait += m;
            dansPiece += m;
        }
        if (n > 0) adler = libdeflate_adler32(adler, bloc, n);
    } while (reste > 0);
    p[0] = uint8_t(adler >> 24);
    p[1] = uint8_t(adler >> 16);
    p[2] = uint8_t(adler >> 8);
    p[3] = uint8_t(adler);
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
