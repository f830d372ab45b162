#pragma once
// One zlib stream (header, deflate data, Adler-32) deflated in pieces on several threads, for a
// large stream that a client downloads compressed. Each piece (TailleMorceauCompression bytes of
// the source, the last one shorter) is deflated apart and ends with a full flush: an empty
// stored block, so that its deflate data ends on a byte boundary and refers to no byte of the
// pieces before it. The pieces' deflate data then follow one another as they are, an empty last
// block ends the stream, and the Adler-32 of the whole is combined from the pieces':
//
//   78 01 | piece 0 | piece 1 | ... | piece n-1 | 03 00 | Adler-32 of the source (big-endian)
//
// Any inflater reads it as the one zlib stream it is. The pieces are deflated by ISA-L at its
// level 1, several times as fast as zlib's level 1 for about as many bytes
// (bench/compression_bench.cpp).

#include "foundation/rtl/Streams.h"

#include <atomic>
#include <cstdint>
#include <functional>

inline constexpr int64_t TailleMorceauCompression = int64_t(1) << 20;

// Reads ATaille bytes of the source at APosition into ACible. Called from several threads at
// once; may raise.
using TLectureSourceCompression = std::function<void(int64_t APosition, uint8_t* ACible, int32_t ATaille)>;

// Writes to ADestination, from its position, the zlib stream of the ATaille bytes that ALire
// gives, deflated by AFils threads (the caller's among them; at least one). The threads it starts
// run below the threads that serve (platform::PasserEnArrierePlan). Raises what ALire or
// ADestination raised, or EAbort once AAnnule is set (checked between pieces), after every
// thread stopped; ADestination then holds part of a stream.
void CompresserParMorceaux(int64_t ATaille, const TLectureSourceCompression& ALire, TStream* ADestination,
                           unsigned AFils, const std::atomic<bool>* AAnnule = nullptr);

// The threads a compression takes on the processors this process may run on: four at most,
// never all of them (the loop's thread keeps one for the other clients), at least one.
unsigned FilsCompressionParMorceaux();
unsigned FilsCompressionPour(unsigned AProcesseurs);
