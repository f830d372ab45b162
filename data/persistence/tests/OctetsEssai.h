#pragma once
// Test helpers shared by the tests of the base file and of stored blocks: the bytes of a
// memory stream, bytes built from pieces, and a result tree as text.

#include "foundation/rtl/Streams.h"
#include "foundation/serialisation/Resultat.h"

#include <bit>
#include <string_view>

namespace net_essai {

inline TBytes Contenu(TMemoryStream& AFlux) {
    auto* p = static_cast<const uint8_t*>(AFlux.Memory());
    return p ? TBytes(p, p + AFlux.Size()) : TBytes();
}

// Bytes from pieces: text as its bytes, numbers little-endian.
struct Octets {
    TBytes B;
    Octets& Texte(std::string_view ATexte) {
        B.insert(B.end(), ATexte.begin(), ATexte.end());
        return *this;
    }
    Octets& U8(uint8_t AValeur) {
        B.push_back(AValeur);
        return *this;
    }
    Octets& U32(uint32_t AValeur) {
        for (int i = 0; i < 4; ++i) B.push_back(uint8_t(AValeur >> (8 * i)));
        return *this;
    }
    Octets& I32(int32_t AValeur) { return U32(uint32_t(AValeur)); }
    Octets& U16(uint16_t AValeur) { return U8(uint8_t(AValeur)).U8(uint8_t(AValeur >> 8)); }
    Octets& U64(uint64_t AValeur) { return U32(uint32_t(AValeur)).U32(uint32_t(AValeur >> 32)); }
    Octets& F64(double AValeur) { return U64(std::bit_cast<uint64_t>(AValeur)); }
    Octets& Zeros(size_t N) {
        B.insert(B.end(), N, 0);
        return *this;
    }
    // A string of the binary formatter: its byte count, then its bytes (UTF-8).
    Octets& Chaine(std::string_view ATexte) { return I32(int32_t(ATexte.size())).Texte(ATexte); }
    Octets& Bloc(const TBytes& AOctets) {
        B.insert(B.end(), AOctets.begin(), AOctets.end());
        return *this;
    }
    operator TBytes() const { return B; }
};

// A result tree as text: "label{child, child{...}}".
inline String Arbre(IResultat* AResultat) {
    if (!AResultat) return u"nil";
    String s;
    AResultat->GetLibelle(s);
    IResultats enfants;
    AResultat->GetResultats(enfants);
    if (enfants.empty()) return s;
    s += u"{";
    for (size_t i = 0; i < enfants.size(); ++i) s += (i ? u", " : u"") + Arbre(enfants[i].get());
    return s + u"}";
}

inline String ArbreException(const EResultat& AException) {
    return Arbre(AException.Resultat().get());
}

} // namespace net_essai
