#include "data/valuetypes/BitSet.h"

#include "foundation/rtl/Format.h"

#include <bit>
#include <cstring>

namespace {

template <class F>
void ParMot(const uint32_t* A, uint32_t N, const uint32_t* B, uint32_t* R, F AOperation) {
    for (uint32_t i = 0; i < TMethodesBitSet::NombreMots(N); ++i) R[i] = AOperation(A[i], B[i]);
}

} // namespace

void TMethodesBitSet::Clear(uint32_t* ASet, uint32_t N) {
    std::fill(ASet, ASet + NombreMots(N), 0u);
}

bool TMethodesBitSet::IsEmpty(const uint32_t* ASet, uint32_t N) {
    for (uint32_t i = 0; i < NombreMots(N); ++i)
        if (ASet[i] != 0) return false;
    return true;
}

void TMethodesBitSet::Fill(uint32_t* ASet, uint32_t N, uint16_t AFirst, uint16_t ALast) {
    Clear(ASet, N);
    for (uint32_t bit = AFirst; bit <= ALast; ++bit) IncludeBit(ASet, uint16_t(bit));
}

void TMethodesBitSet::DoUnionWith(const uint32_t* A, uint32_t N, const uint32_t* B, uint32_t* R) {
    ParMot(A, N, B, R, [](uint32_t a, uint32_t b) { return a | b; });
}

void TMethodesBitSet::SubstractWith(const uint32_t* A, uint32_t N, const uint32_t* B, uint32_t* R) {
    ParMot(A, N, B, R, [](uint32_t a, uint32_t b) { return a & ~b; });
}

void TMethodesBitSet::DoIntersectionWith(const uint32_t* A, uint32_t N, const uint32_t* B, uint32_t* R) {
    ParMot(A, N, B, R, [](uint32_t a, uint32_t b) { return a & b; });
}

void TMethodesBitSet::DoXORWith(const uint32_t* A, uint32_t N, const uint32_t* B, uint32_t* R) {
    ParMot(A, N, B, R, [](uint32_t a, uint32_t b) { return a ^ b; });
}

bool TMethodesBitSet::IntersectWith(const uint32_t* A, uint32_t N, const uint32_t* B) {
    for (uint32_t i = 0; i < NombreMots(N); ++i)
        if (A[i] & B[i]) return true;
    return false;
}

bool TMethodesBitSet::IsEqualTo(const uint32_t* A, uint32_t N, const uint32_t* B) {
    return std::memcmp(A, B, NombreMots(N) * sizeof(uint32_t)) == 0;
}

bool TMethodesBitSet::IsSubsetOf(const uint32_t* A, uint32_t N, const uint32_t* B) {
    for (uint32_t i = 0; i < NombreMots(N); ++i)
        if (A[i] & ~B[i]) return false;
    return true;
}

uint32_t TMethodesBitSet::FirstBit(const uint32_t* ASet, uint32_t ADernierMot) {
    for (uint32_t i = 0; i <= ADernierMot; ++i)
        if (ASet[i]) return i * 32 + uint32_t(std::countr_zero(ASet[i]));
    return 0;
}

uint32_t TMethodesBitSet::LastBit(const uint32_t* ASet, uint32_t ADernierMot) {
    for (uint32_t i = ADernierMot + 1; i-- > 0;)
        if (ASet[i]) return i * 32 + 31 - uint32_t(std::countl_zero(ASet[i]));
    return 0;
}

uint32_t TMethodesBitSet::BitCount(const uint32_t* ASet, uint32_t N) {
    uint32_t n = 0;
    for (uint32_t i = 0; i < NombreMots(N); ++i) n += uint32_t(std::popcount(ASet[i]));
    return n;
}

String TMethodesBitSet::TraceDebug(const BitSet& ABitSet) {
    const uint32_t bits = BitSetEnCardinal(ABitSet);
    String texte = u"[";
    for (uint32_t debut = 0; debut < 32;) {
        if (!(bits >> debut & 1)) {
            ++debut;
            continue;
        }
        uint32_t fin = debut;
        while (fin + 1 < 32 && (bits >> (fin + 1) & 1)) ++fin;
        if (texte.size() > 1) texte += u",";
        texte += IntToStr(int32_t(debut));
        if (fin > debut) texte += u".." + IntToStr(int32_t(fin));
        debut = fin + 1;
    }
    return texte + u"]";
}

uint32_t TMethodesBitSet::BitSetEnCardinal(const BitSet& AValeur) {
    uint32_t valeur;
    std::memcpy(&valeur, AValeur.Data(), sizeof valeur);
    return valeur;
}

BitSet TMethodesBitSet::CardinalEnBitSet(uint32_t AValeur) {
    BitSet ensemble;
    std::memcpy(ensemble.Data(), &AValeur, sizeof AValeur);
    return ensemble;
}
