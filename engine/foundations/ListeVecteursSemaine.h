#pragma once
// A fixed number of week vectors to which the same operation is applied, numbered from 0: the
// per-place week counts of a course's span, for instance. The vectors live in one array made at
// creation; the list owns them.

#include "data/valuetypes/VecteursSemaine.h"
#include "foundation/rtl/Assert.h"

#include <cstdint>
#include <vector>

template <class V>
class TListeVecteursSemaine {
public:
    using TypeValeur = decltype(V().GetValeur(1));

    explicit TListeVecteursSemaine(int32_t ANbVecteurs) : FVecteurs(size_t(ANbVecteurs > 0 ? ANbVecteurs : 0)) {}

    int32_t NbVecteurs() const { return int32_t(FVecteurs.size()); }
    V& GetVecteur(int32_t N) { return FVecteurs[Position(N)]; }
    const V& GetVecteur(int32_t N) const { return FVecteurs[Position(N)]; }

    // Vector N of this list with vector N of the source (which holds at least as many), or the
    // same vector with every vector of the list; on all weeks.
    void Ajouter(const TListeVecteursSemaine& ASource) {
        TLX_ASSERT(ASource.NbVecteurs() >= NbVecteurs());
        for (size_t n = 0; n < FVecteurs.size(); ++n) FVecteurs[n].Ajouter(ASource.FVecteurs[n]);
    }
    void Soustraire(const TListeVecteursSemaine& ASource) {
        TLX_ASSERT(ASource.NbVecteurs() >= NbVecteurs());
        for (size_t n = 0; n < FVecteurs.size(); ++n) FVecteurs[n].Soustraire(ASource.FVecteurs[n]);
    }
    void Ajouter(const V& ASource) {
        for (V& v : FVecteurs) v.Ajouter(ASource);
    }
    void Soustraire(const V& ASource) {
        for (V& v : FVecteurs) v.Soustraire(ASource);
    }
    void Vider() {
        for (V& v : FVecteurs) v.Vider();
    }
    void Incrementer(const TypeDomaine& AIndices, TypeValeur AValeur) {
        for (V& v : FVecteurs) v.Incrementer(AIndices, AValeur);
    }
    void Decrementer(const TypeDomaine& AIndices, TypeValeur AValeur) {
        for (V& v : FVecteurs) v.Decrementer(AIndices, AValeur);
    }
    void Multiplier(TypeValeur AVal) {
        for (V& v : FVecteurs) v.Multiplier(AVal);
    }

private:
    size_t Position(int32_t N) const {
        TLX_ASSERT(N >= 0 && size_t(N) < FVecteurs.size());
        return size_t(N);
    }

    std::vector<V> FVecteurs;
};

class TVecteursSemaineCardinal : public TListeVecteursSemaine<TVecteurSemaineCardinal> {
public:
    using TListeVecteursSemaine::TListeVecteursSemaine;
};
class TListeVecteursSemaineInteger : public TListeVecteursSemaine<TVecteurSemaineInteger> {
public:
    using TListeVecteursSemaine::TListeVecteursSemaine;
};
