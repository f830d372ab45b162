#pragma once
// Streams over zlib (the zlib format: header, deflate data, Adler-32), for contents that
// travel compressed in pieces:
//  - TZCompressionStream takes what is written and writes it compressed (NiveauCompressionFlux)
//    to its destination; the stream's end is written by Terminer, or when it is freed;
//  - TZDecompressionStream reads one compressed stream from its source and gives the inflated
//    bytes, never more than a bound: past it, and on damaged or truncated data, it raises.
// Neither moves: Seek to where the stream stands answers the bytes taken or given so far, any
// other seek raises EStreamError.
//
//     {
//         TZCompressionStream z(&destination);
//         z.WriteBuffer(octets, n);
//         z.Terminer();
//     }
//     TZDecompressionStream d(&source, 64 * 1024 * 1024);
//     while (int32_t n = d.Read(tampon, sizeof tampon)) resultat.WriteBuffer(tampon, n);

#include "foundation/rtl/Streams.h"

#include <memory>

// The level of whole compressed streams (zlib's, written as they come), chosen by measurement
// (bench/compression_bench.cpp): level 1 deflates a base three times as fast as the default
// level for a fifth more bytes, and a download's stream is made for each client that asks.
inline constexpr int NiveauCompressionFlux = 1;

class TZCompressionStream : public TStream {
    TLX_CLASS(TZCompressionStream, TStream)
public:
    // ADestination is not owned; it receives the bytes at its position.
    explicit TZCompressionStream(TStream* ADestination);
    // Writes the end when Terminer was not called (a failure then is lost).
    ~TZCompressionStream() override;

    // Raises EStreamError: the stream is written only.
    int32_t Read(void* ABuffer, int32_t ACount) override;
    int32_t Write(const void* ABuffer, int32_t ACount) override;
    int64_t Seek(int64_t AOffset, TSeekOrigin AOrigin) override;
    // The bytes taken so far.
    int64_t Size() override { return FTotal; }

    // Writes the end of the compressed stream; nothing more may be written. Once only.
    void Terminer();

private:
    void Vider(int AMode);

    struct TEtat;
    std::unique_ptr<TEtat> FEtat;
    TStream* FDestination;
    int64_t FTotal = 0;
    bool FTermine = false;
};

class TZDecompressionStream : public TStream {
    TLX_CLASS(TZDecompressionStream, TStream)
public:
    // ASource is not owned; it is read from its position. Reading beyond ATailleMax inflated
    // bytes raises Exception "Flux décompressé trop volumineux (plus de %d octets)".
    TZDecompressionStream(TStream* ASource, int64_t ATailleMax);
    ~TZDecompressionStream() override;

    // Up to ACount inflated bytes; 0 once the compressed stream has ended. Damaged or
    // truncated data raises Exception "Flux compressé invalide (%d)".
    int32_t Read(void* ABuffer, int32_t ACount) override;
    // Raises EStreamError: the stream is read only.
    int32_t Write(const void* ABuffer, int32_t ACount) override;
    int64_t Seek(int64_t AOffset, TSeekOrigin AOrigin) override;
    // The bytes given so far (the whole size is known only at the end).
    int64_t Size() override { return FTotal; }

private:
    struct TEtat;
    std::unique_ptr<TEtat> FEtat;
    TStream* FSource;
    int64_t FTailleMax;
    int64_t FTotal = 0;
    bool FFin = false;
};
