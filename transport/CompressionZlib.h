#pragma once
// zlib streams (RFC 1950: header, deflate data, Adler-32) written with libdeflate, read with
// libdeflate or zlib: any reader takes them whatever the level and the library that wrote them.
//
// Levels, chosen by measurement on the base's bytes (bench/compression_bench.cpp): frames at
// level 1, about four times zlib's default level for the same size within 10 %; whole streams
// (a compressed download) are zlib's, as they come, at the level of TZCompressionStream. Bytes that do not
// compress (already deflated, enciphered, pictures) go in stored blocks: deflating them again
// costs far more than it saves. Blocks under 1 KiB (most messages) are stored too: preparing
// the compressor costs more than the few hundred bytes it would save.

#include "foundation/rtl/String.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>

inline constexpr int NiveauCompressionTrames = 1;
// Below this many bytes a block is stored whatever the level asked.
inline constexpr size_t TailleMinDeflate = 1024;

// Whether a sample of the bytes shows that they do not compress (deflate would save less than
// 3 %). Only a block of 64 KiB or more is sampled; a smaller one answers false.
bool OctetsIncompressibles(const uint8_t* AOctets, size_t ATaille);

// One complete zlib stream of the bytes at ANiveau (0: stored), written into ASortie from
// ADebut on; ASortie ends with the stream. Stored blocks when OctetsIncompressibles.
void CompresserZlibA(const uint8_t* AOctets, size_t ATaille, int ANiveau, TBytes& ASortie, size_t ADebut = 0);

// The same stream as CompresserZlibA at level 0 (stored blocks, byte for byte) over the pieces
// taken one after the other, written from where they lie: a transfer's piece of a MiB is not
// joined to its headers first.
struct TPieceZlib {
    const uint8_t* Octets;
    size_t Taille;
};
void CompresserZlibStocke(std::initializer_list<TPieceZlib> APieces, TBytes& ASortie, size_t ADebut = 0);
void CompresserZlibStocke(const TPieceZlib* APieces, size_t ANombre, TBytes& ASortie, size_t ADebut = 0);

// The next packet this thread sends carries bytes that are already deflated (a piece of a
// compressed download, read for the reply being built): it is stored whatever a sample says.
// Taken by that packet; OublierDejaCompresse drops a mark that no packet took.
void MarquerDejaCompresse();
bool PrendreMarqueDejaCompresse();
void OublierDejaCompresse();
