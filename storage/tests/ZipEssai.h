#pragma once
// Zip archives made byte by byte for the tests of the readers: any name (a NUL, "..", a
// drive), any Unix mode (a link), sizes announced as the test likes, and entries of many
// zeros made without deflating them (one deflated block of zeros repeated: each copy only
// refers back to zeros).

#include <cstdint>
#include <string>
#include <vector>
#include <zlib.h>

namespace zip_essai {

struct TEntree {
    std::string Nom;
    std::vector<uint8_t> Donnees; // deflated, unless Stockee
    uint64_t Taille = 0;          // announced
    uint32_t Crc = 0;
    bool Stockee = false;
    uint32_t Mode = 0100644; // Unix mode in the external attributes
};

inline void Mot16(std::vector<uint8_t>& B, uint32_t V) {
    B.push_back(uint8_t(V));
    B.push_back(uint8_t(V >> 8));
}
inline void Mot32(std::vector<uint8_t>& B, uint32_t V) {
    Mot16(B, V & 0xFFFF);
    Mot16(B, V >> 16);
}

inline std::vector<uint8_t> Deflater(const std::string& ATexte) {
    z_stream z{};
    deflateInit2(&z, 6, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY);
    std::vector<uint8_t> sortie(deflateBound(&z, uLong(ATexte.size())) + 16);
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(ATexte.data()));
    z.avail_in = uInt(ATexte.size());
    z.next_out = sortie.data();
    z.avail_out = uInt(sortie.size());
    deflate(&z, Z_FINISH);
    sortie.resize(z.total_out);
    deflateEnd(&z);
    return sortie;
}

// An entry holding the text, deflated, announced with its true size.
inline TEntree Fichier(const std::string& ANom, const std::string& ATexte, uint32_t AMode = 0100644) {
    TEntree e;
    e.Nom = ANom;
    e.Donnees = Deflater(ATexte);
    e.Taille = ATexte.size();
    e.Crc = uint32_t(crc32(0, reinterpret_cast<const Bytef*>(ATexte.data()), uInt(ATexte.size())));
    e.Mode = AMode;
    return e;
}

// An entry of AMio MiB of zeros, deflated (about a thousand to one), announced with its true
// size unless ATailleAnnoncee says otherwise.
inline TEntree Zeros(const std::string& ANom, uint32_t AMio, uint64_t ATailleAnnoncee = UINT64_MAX) {
    const std::vector<uint8_t> zeros(1024 * 1024, 0);
    z_stream z{};
    deflateInit2(&z, 9, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY);
    std::vector<uint8_t> bloc(deflateBound(&z, uLong(zeros.size())) + 64);
    z.next_in = const_cast<Bytef*>(zeros.data());
    z.avail_in = uInt(zeros.size());
    z.next_out = bloc.data();
    z.avail_out = uInt(bloc.size());
    deflate(&z, Z_SYNC_FLUSH); // ends on a byte, no block marked last
    bloc.resize(z.total_out);
    deflateEnd(&z);
    TEntree e;
    e.Nom = ANom;
    e.Donnees.reserve(bloc.size() * AMio + 2);
    const uLong crcMio = crc32(0, zeros.data(), uInt(zeros.size()));
    uLong crc = 0;
    for (uint32_t i = 0; i < AMio; ++i) {
        e.Donnees.insert(e.Donnees.end(), bloc.begin(), bloc.end());
        crc = i == 0 ? crcMio : crc32_combine(crc, crcMio, z_off_t(zeros.size()));
    }
    e.Donnees.push_back(0x03); // an empty fixed block, the last one
    e.Donnees.push_back(0x00);
    e.Taille = ATailleAnnoncee == UINT64_MAX ? uint64_t(AMio) * 1024 * 1024 : ATailleAnnoncee;
    e.Crc = uint32_t(crc);
    return e;
}

// The archive: local headers and data, central directory, end record.
inline std::vector<uint8_t> Archive(const std::vector<TEntree>& AEntrees) {
    std::vector<uint8_t> b, repertoire;
    for (const TEntree& e : AEntrees) {
        const uint32_t position = uint32_t(b.size());
        const uint16_t methode = e.Stockee ? 0 : 8;
        const uint32_t taille = uint32_t(e.Taille);
        Mot32(b, 0x04034b50);
        Mot16(b, 20);
        Mot16(b, 0x0800); // UTF-8 names
        Mot16(b, methode);
        Mot32(b, 0);
        Mot32(b, e.Crc);
        Mot32(b, uint32_t(e.Donnees.size()));
        Mot32(b, taille);
        Mot16(b, uint32_t(e.Nom.size()));
        Mot16(b, 0);
        b.insert(b.end(), e.Nom.begin(), e.Nom.end());
        b.insert(b.end(), e.Donnees.begin(), e.Donnees.end());

        Mot32(repertoire, 0x02014b50);
        Mot16(repertoire, 3 << 8 | 20); // made on Unix
        Mot16(repertoire, 20);
        Mot16(repertoire, 0x0800);
        Mot16(repertoire, methode);
        Mot32(repertoire, 0);
        Mot32(repertoire, e.Crc);
        Mot32(repertoire, uint32_t(e.Donnees.size()));
        Mot32(repertoire, taille);
        Mot16(repertoire, uint32_t(e.Nom.size()));
        Mot16(repertoire, 0);
        Mot16(repertoire, 0);
        Mot16(repertoire, 0);
        Mot16(repertoire, 0);
        Mot32(repertoire, e.Mode << 16);
        Mot32(repertoire, position);
        repertoire.insert(repertoire.end(), e.Nom.begin(), e.Nom.end());
    }
    const uint32_t debut = uint32_t(b.size());
    b.insert(b.end(), repertoire.begin(), repertoire.end());
    Mot32(b, 0x06054b50);
    Mot16(b, 0);
    Mot16(b, 0);
    Mot16(b, uint32_t(AEntrees.size()));
    Mot16(b, uint32_t(AEntrees.size()));
    Mot32(b, uint32_t(repertoire.size()));
    Mot32(b, debut);
    Mot16(b, 0);
    return b;
}

} // namespace zip_essai
