#include "storage/EspaceJournal.h"

#include "foundation/rtl/Streams.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

namespace espace_journal {

namespace {

constexpr size_t MotsParSecteur = size_t(TailleSecteur) / 8;

// The pattern's word at word AIndice of the file (its place counted from 1): splitmix64 of it,
// every byte's high bit set.
uint64_t MotDeRang(uint64_t AIndice) {
    uint64_t x = AIndice * 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return (x ^ (x >> 31)) | 0x8080808080808080ull;
}

// Word AMot of the pattern of the sector that begins at ASecteur.
uint64_t MotMotif(int64_t ASecteur, size_t AMot) {
    return MotDeRang(uint64_t(ASecteur / TailleSecteur) * MotsParSecteur + AMot + 1);
}

// The words of the pattern for the ANombre words of the file from APosition (a word's start)
// on, each XOR AMasque, least significant byte first. A commit writes its sector's tail this
// way and a file open for appends draws a mebibyte of space: one word after the other, without
// the sector's arithmetic for each.
void EcrireMots(uint8_t* AOctets, int64_t APosition, size_t ANombre, uint64_t AMasque) {
    uint64_t rang = uint64_t(APosition / 8) + 1;
    for (size_t i = 0; i < ANombre; ++i, ++rang) {
        const uint64_t mot = MotDeRang(rang) ^ AMasque;
        if constexpr (std::endian::native == std::endian::little) {
            std::memcpy(AOctets + 8 * i, &mot, 8);
        } else {
            for (size_t octet = 0; octet < 8; ++octet) AOctets[8 * i + octet] = uint8_t(mot >> (8 * octet));
        }
    }
}

uint8_t OctetMotif(int64_t APosition) {
    const int64_t dans = APosition % TailleSecteur;
    return uint8_t(MotMotif(APosition - dans, size_t(dans) / 8) >> (8 * (dans % 8)));
}

// The sector of AFlux at ASecteur, when it lies whole in the stream.
bool LireSecteur(TStream* AFlux, int64_t ASecteur, std::array<uint8_t, TailleSecteur>& ASortie) {
    AFlux->SetPosition(ASecteur);
    return AFlux->Read(ASortie.data(), int32_t(TailleSecteur)) == int32_t(TailleSecteur);
}

bool SecteurEspace(const std::array<uint8_t, TailleSecteur>& AOctets, int64_t ASecteur) {
    for (size_t i = 0; i < MotsParSecteur; ++i) {
        uint64_t mot;
        std::memcpy(&mot, AOctets.data() + 8 * i, 8);
        if (mot != MotMotif(ASecteur, i)) return false;
    }
    return true;
}

// The sector of AFlux at ASecteur holds its pattern whole; its first word is read alone first,
// which for a sector of the journal is as far as it goes.
bool SecteurEspaceDans(TStream* AFlux, int64_t ASecteur) {
    uint64_t premier = 0;
    AFlux->SetPosition(ASecteur);
    if (AFlux->Read(&premier, 8) != 8 || premier != MotMotif(ASecteur, 0)) return false;
    std::array<uint8_t, TailleSecteur> secteur;
    return LireSecteur(AFlux, ASecteur, secteur) && SecteurEspace(secteur, ASecteur);
}

struct TPositionGardee {
    TStream* Flux;
    int64_t Position;
    explicit TPositionGardee(TStream* AFlux) : Flux(AFlux), Position(AFlux->Position()) {}
    ~TPositionGardee() { Flux->SetPosition(Position); }
};

} // namespace

void RemplirEspace(uint8_t* AOctets, int64_t APosition, size_t ATaille) {
    size_t i = 0;
    for (; i < ATaille && (APosition + int64_t(i)) % 8 != 0; ++i) AOctets[i] = OctetMotif(APosition + int64_t(i));
    const size_t mots = (ATaille - i) / 8;
    EcrireMots(AOctets + i, APosition + int64_t(i), mots, 0);
    i += 8 * mots;
    for (; i < ATaille; ++i) AOctets[i] = OctetMotif(APosition + int64_t(i));
}

size_t TailleFinSecteur(int64_t APosition) {
    return size_t((TailleSecteur - APosition % TailleSecteur) % TailleSecteur);
}

size_t RemplirFinSecteur(uint8_t* AOctets, int64_t APosition) {
    const size_t taille = TailleFinSecteur(APosition);
    // Every commit writes this: up to the first word's end byte by byte, then (a sector's end
    // being a word's) each word of the pattern drawn once.
    size_t i = 0;
    for (; i < taille && (APosition + int64_t(i)) % 8 != 0; ++i)
        AOctets[i] = uint8_t(OctetMotif(APosition + int64_t(i)) ^ 0x7F);
    const size_t mots = (taille - i) / 8;
    EcrireMots(AOctets + i, APosition + int64_t(i), mots, 0x7F7F7F7F7F7F7F7Full);
    i += 8 * mots;
    for (; i < taille; ++i) AOctets[i] = uint8_t(OctetMotif(APosition + int64_t(i)) ^ 0x7F);
    return taille;
}

bool ContientSecteurEspace(TStream* AFlux, int64_t ADebut, int64_t AFin) {
    const TPositionGardee garde(AFlux);
    const int64_t taille = AFlux->Size();
    for (int64_t secteur = ADebut - ADebut % TailleSecteur; secteur < AFin && secteur + TailleSecteur <= taille;
         secteur += TailleSecteur)
        if (SecteurEspaceDans(AFlux, secteur)) return true;
    return false;
}

bool FinSecteurEcriteApres(TStream* AFlux, int64_t APosition) {
    const size_t taille = TailleFinSecteur(APosition);
    if (taille == 0) return false;
    const TPositionGardee garde(AFlux);
    std::array<uint8_t, TailleSecteur> attendu, lu;
    RemplirFinSecteur(attendu.data(), APosition);
    AFlux->SetPosition(APosition);
    return AFlux->Read(lu.data(), int32_t(taille)) == int32_t(taille) &&
           std::memcmp(attendu.data(), lu.data(), taille) == 0;
}

int64_t DebutEspaceFinal(TStream* AFlux, int64_t ADebut) {
    const TPositionGardee garde(AFlux);
    const int64_t taille = AFlux->Size();
    // The space always ends on a sector's end.
    if (taille % TailleSecteur != 0) return taille;
    int64_t debut = taille;
    std::array<uint8_t, TailleSecteur> secteur;
    while (debut - TailleSecteur >= ADebut && LireSecteur(AFlux, debut - TailleSecteur, secteur) &&
           SecteurEspace(secteur, debut - TailleSecteur))
        debut -= TailleSecteur;
    // Before whole patterns (or the file's end), the complement an append wrote after its end.
    const int64_t debutSecteur = std::max(debut - TailleSecteur, ADebut);
    if (debut > debutSecteur) {
        const auto taillePartie = int32_t(debut - debutSecteur);
        AFlux->SetPosition(debutSecteur);
        if (AFlux->Read(secteur.data(), taillePartie) == taillePartie)
            while (debut > debutSecteur &&
                   secteur[size_t(debut - 1 - debutSecteur)] == uint8_t(OctetMotif(debut - 1) ^ 0x7F))
                --debut;
    }
    return debut;
}

} // namespace espace_journal
