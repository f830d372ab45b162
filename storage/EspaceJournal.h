#pragma once
// The space a base file holds written ahead of its journal's end while it is open for appends.
// An append that lands in space the file already holds is synced without a change of the
// file's size, which the filesystem would otherwise commit to its own journal at each sync
// (on ext4, close to half of a commit's sync). The space is cut off whenever anything but an
// append uses the file, and when the file closes: a file at rest is its journal alone.
//
// A crash leaves the space in the file, and an append that was not synced may have reached
// the disk in part, sector by sector. So the space is written in bytes that tell themselves
// apart: each 512-byte sector of it holds its own pattern, drawn from its position, every byte
// with its high bit set (no command begins with such a byte: its marker's first is 3); an
// append writes the rest of the sector it ends in with the pattern's complement. Then, after a
// crash:
//   - the journal's tail is the space alone when it is the complement up to a sector's end,
//     then whole patterns: cut off without a word, nothing was lost;
//   - a command read whole that a sector holding its pattern whole still overlaps did not reach
//     the disk whole (a sector its append wrote holds the command's bytes, and the complement
//     after its end): it and what follows is a torn end.

#include <cstddef>
#include <cstdint>

class TStream;

namespace espace_journal {

inline constexpr int64_t TailleSecteur = 512;

// The space's bytes for the positions [APosition, APosition + ATaille) of the file.
void RemplirEspace(uint8_t* AOctets, int64_t APosition, size_t ATaille);
// What an append writes after its last byte at APosition, up to the end of that sector: the
// complement of the space's bytes there; its size (0 at a sector's start).
size_t RemplirFinSecteur(uint8_t* AOctets, int64_t APosition);
size_t TailleFinSecteur(int64_t APosition);

// Whether a sector of AFlux that overlaps [ADebut, AFin), whole within the stream, holds its
// pattern whole. The stream's position is left where it was.
bool ContientSecteurEspace(TStream* AFlux, int64_t ADebut, int64_t AFin);
// Whether the bytes of AFlux from APosition to the end of its sector are those an append that
// ended at APosition wrote after itself (RemplirFinSecteur): no later append wrote over them. False
// at a sector's start. The stream's position is left where it was.
bool FinSecteurEcriteApres(TStream* AFlux, int64_t APosition);
// Where the space that ends AFlux begins, at ADebut at the earliest: AFlux->Size() when it
// does not end with space. The stream's position is left where it was.
int64_t DebutEspaceFinal(TStream* AFlux, int64_t ADebut);

} // namespace espace_journal
