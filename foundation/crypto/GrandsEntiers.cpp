#include "foundation/crypto/GrandsEntiers.h"

#include "foundation/rtl/Exceptions.h"

#include <algorithm>
#include <vector>

using TMots = std::vector<uint32_t>;

namespace {

// D[S .. S + K] -= P[0 .. K], the borrow running on through D's higher words. Answers the
// final borrow.
uint32_t SoustraireA(TMots& D, const TMots& P, size_t S, size_t K) {
    uint32_t emprunt = 0;
    for (size_t i = 0; i <= K; ++i) D[S + i] = SoustraireMot(D[S + i], P[i], emprunt);
    for (size_t i = S + K + 1; emprunt && i < D.size(); ++i) D[i] = SoustraireMot(D[i], 0, emprunt);
    return emprunt;
}

void AjouterA(TMots& D, const TMots& P, size_t S, size_t K) {
    uint32_t retenue = 0;
    for (size_t i = 0; i <= K; ++i) D[S + i] = AdditionnerMot(D[S + i], P[i], retenue);
    for (size_t i = S + K + 1; retenue && i < D.size(); ++i) D[i] = AdditionnerMot(D[i], 0, retenue);
}

} // namespace

uint32_t AdditionnerMot(uint32_t A, uint32_t B, uint32_t& ARetenue) {
    const uint64_t s = uint64_t(A) + B + ARetenue;
    ARetenue = uint32_t(s >> 32);
    return uint32_t(s);
}

uint32_t SoustraireMot(uint32_t A, uint32_t B, uint32_t& AEmprunt) {
    const uint64_t d = uint64_t(A) - B - AEmprunt;
    AEmprunt = (d >> 32) != 0 ? 1 : 0;
    return uint32_t(d);
}

uint32_t MultiplierAjouterMot(uint32_t A, uint32_t B, uint32_t& ARetenue) {
    const uint64_t p = uint64_t(A) * B + ARetenue;
    ARetenue = uint32_t(p >> 32);
    return uint32_t(p);
}

void CopierMots(const uint32_t* ASource, uint32_t* ADestination, size_t N) {
    std::copy_n(ASource, N, ADestination);
}

void EffacerMots(uint32_t* X, size_t N) {
    std::fill_n(X, N, 0u);
}

size_t LongueurSignificative(const uint32_t* X, size_t N, ptrdiff_t& APlusHaut) {
    while (N > 0 && X[N - 1] == 0) --N;
    APlusHaut = ptrdiff_t(N) - 1;
    return N;
}

size_t LongueurSignificative(const uint32_t* X, size_t N) {
    ptrdiff_t plusHaut;
    return LongueurSignificative(X, N, plusHaut);
}

void InverserOctets(uint32_t* X, size_t N) {
    auto* octets = reinterpret_cast<uint8_t*>(X);
    std::reverse(octets, octets + 4 * N);
}

void AdditionnerVecteurs(const uint32_t* X, const uint32_t* Y, uint32_t* AResultat, uint32_t& ARetenue,
                         size_t N) {
    for (size_t i = 0; i < N; ++i) AResultat[i] = AdditionnerMot(X[i], Y[i], ARetenue);
}

void SoustraireVecteurs(const uint32_t* X, const uint32_t* Y, uint32_t* AResultat, uint32_t& AEmprunt,
                        size_t N) {
    for (size_t i = 0; i < N; ++i) AResultat[i] = SoustraireMot(X[i], Y[i], AEmprunt);
}

void MultiplierParMot(const uint32_t* X, size_t N, uint32_t M, uint32_t* AResultat, size_t ADecalage) {
    // From the top, so that AResultat may be X itself.
    uint32_t retenue = 0;
    TMots produit(N + 1);
    for (size_t i = 0; i < N; ++i) produit[i] = MultiplierAjouterMot(X[i], M, retenue);
    produit[N] = retenue;
    std::copy(produit.begin(), produit.end(), AResultat + ADecalage);
    EffacerMots(AResultat, ADecalage);
}

void Multiplier(const uint32_t* X, const uint32_t* Y, size_t N, uint32_t* AProduit) {
    TMots produit(2 * N + 1), ligne(N + 1);
    for (size_t j = 0; j < N; ++j) {
        if (Y[j] == 0) continue;
        MultiplierParMot(X, N, Y[j], ligne.data(), 0);
        uint32_t retenue = 0;
        AdditionnerVecteurs(produit.data() + j, ligne.data(), produit.data() + j, retenue, N + 1);
    }
    CopierMots(produit.data(), AProduit, 2 * N);
}

// Long division keeping the remainder. Each quotient word is estimated by dividing the
// dividend's top one or two words by (the divisor's top word + 1), which never exceeds the
// true quotient word; the divisor times the estimate is subtracted at the matching word
// position, until the dividend is shorter than the divisor or, as long, smaller.
void Reste(const uint32_t* X, size_t NX, const uint32_t* M, size_t K, uint32_t* AReste) {
    const size_t k = LongueurSignificative(M, K);
    if (k == 0) throw EDivByZero(u"Division par zéro");
    const uint64_t diviseur = uint64_t(M[k - 1]) + 1;
    const TMots m(M, M + k);
    TMots d(X, X + NX), produit(k + 1);
    d.push_back(0); // room for the word above the dividend's top

    for (size_t l = LongueurSignificative(d.data(), d.size()); l >= k;
         l = LongueurSignificative(d.data(), d.size())) {
        uint64_t estimation;
        size_t position;
        if (d[l - 1] >= diviseur) {
            estimation = d[l - 1] / diviseur;
            position = l - k;
        } else if (l > k) {
            estimation = (uint64_t(d[l - 1]) << 32 | d[l - 2]) / diviseur;
            position = l - 1 - k;
        } else {
            estimation = 1; // as long as the divisor, with a top word no larger: at most once
            position = 0;
        }
        MultiplierParMot(m.data(), k, uint32_t(estimation), produit.data(), 0);
        if (SoustraireA(d, produit, position, k) != 0) {
            AjouterA(d, produit, position, k); // smaller than the divisor: done
            break;
        }
    }
    const size_t copie = std::min(K, d.size());
    CopierMots(d.data(), AReste, copie);
    EffacerMots(AReste + copie, K - copie);
}

void MultiplierModulo(const uint32_t* X, const uint32_t* Y, const uint32_t* M, size_t N,
                      uint32_t* AResultat) {
    TMots produit(2 * N);
    Multiplier(X, Y, N, produit.data());
    Reste(produit.data(), 2 * N, M, N, AResultat);
}

// Right to left: the result gathers the powers base^(2^i) of the exponent's set bits.
void ExponentierModulo(const uint32_t* ABase, const uint32_t* AExposant, const uint32_t* AModule, size_t N,
                       uint32_t* AResultat) {
    TMots resultat(N), puissance(ABase, ABase + N), un(N);
    if (N > 0) un[0] = 1;
    Reste(un.data(), N, AModule, N, resultat.data()); // 1, or 0 modulo 1
    const size_t longueur = LongueurSignificative(AExposant, N);
    for (size_t mot = 0; mot < longueur; ++mot) {
        for (unsigned bit = 0; bit < 32; ++bit) {
            if (mot + 1 == longueur && (AExposant[mot] >> bit) == 0) break;
            if ((AExposant[mot] >> bit) & 1)
                MultiplierModulo(resultat.data(), puissance.data(), AModule, N, resultat.data());
            MultiplierModulo(puissance.data(), puissance.data(), AModule, N, puissance.data());
        }
    }
    CopierMots(resultat.data(), AResultat, N);
}
