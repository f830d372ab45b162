#pragma once
// The members of TAssociation_BASE, for the .cpp files that instantiate it.
//
// Two sorted vectors hold the pairs: by key then value, and (with the value order) by
// value then key. Lookups are binary searches; additions and removals move the tail of
// each vector. Positions of the iterations are indices into them, checked at each step.

#include "foundation/collections/Associations.h"

#include <algorithm>
#include <functional>

namespace detail_associations {

// Total orders: std::less orders pointers (class and object references by address) too.
template <class A, class B>
bool PremierAvant(const std::pair<A, B>& x, const A& y) {
    return std::less<A>()(x.first, y);
}
template <class A, class B>
bool CoupleAvant(const std::pair<A, B>& x, const std::pair<A, B>& y) {
    if (std::less<A>()(x.first, y.first)) return true;
    if (std::less<A>()(y.first, x.first)) return false;
    return std::less<B>()(x.second, y.second);
}

} // namespace detail_associations

template <class K, class V>
TAssociation_BASE<K, V>::TAssociation_BASE(bool AClesUniques, bool APossedeValeurs, bool AOrdreValeurs,
                                           V AValeurDefaut)
    : TObjetInterfacable(false), FClesUniques(AClesUniques), FPossedeValeurs(APossedeValeurs),
      FOrdreValeurs(AOrdreValeurs), FValeurDefaut(std::move(AValeurDefaut)) {}

template <class K, class V>
TAssociation_BASE<K, V>::~TAssociation_BASE() {
    Vider();
}

template <class K, class V>
void TAssociation_BASE<K, V>::LibererValeur(V&) {}

// Searches ---------------------------------------------------------------------------------

template <class K, class V>
size_t TAssociation_BASE<K, V>::PositionCle(const K& ACle) const {
    return size_t(
        std::lower_bound(FParCle.begin(), FParCle.end(), ACle, detail_associations::PremierAvant<K, V>) -
        FParCle.begin());
}

template <class K, class V>
size_t TAssociation_BASE<K, V>::PositionCouple(const K& ACle, const V& AValeur) const {
    return size_t(std::lower_bound(FParCle.begin(), FParCle.end(), std::pair<K, V>(ACle, AValeur),
                                   detail_associations::CoupleAvant<K, V>) -
                  FParCle.begin());
}

template <class K, class V>
size_t TAssociation_BASE<K, V>::PositionValeur(const V& AValeur) const {
    return size_t(std::lower_bound(FParValeur.begin(), FParValeur.end(), AValeur,
                                   detail_associations::PremierAvant<V, K>) -
                  FParValeur.begin());
}

template <class K, class V>
bool TAssociation_BASE<K, V>::CleA(size_t APosition, const K& ACle) const {
    return APosition < FParCle.size() && FParCle[APosition].first == ACle;
}

template <class K, class V>
bool TAssociation_BASE<K, V>::ValeurA(size_t APosition, const V& AValeur) const {
    return APosition < FParValeur.size() && FParValeur[APosition].first == AValeur;
}

template <class K, class V>
bool TAssociation_BASE<K, V>::ValeurPresente(const V& AValeur) const {
    if (FOrdreValeurs) return ValeurA(PositionValeur(AValeur), AValeur);
    return std::any_of(FParCle.begin(), FParCle.end(), [&](const auto& c) { return c.second == AValeur; });
}

// Changes ----------------------------------------------------------------------------------

template <class K, class V>
void TAssociation_BASE<K, V>::Ajouter(const K& ACle, const V& AValeur) {
    FParCle.insert(FParCle.begin() + ptrdiff_t(PositionCouple(ACle, AValeur)), {ACle, AValeur});
    if (FOrdreValeurs) {
        std::pair<V, K> inverse(AValeur, ACle);
        auto q = std::lower_bound(FParValeur.begin(), FParValeur.end(), inverse,
                                  detail_associations::CoupleAvant<V, K>);
        FParValeur.insert(q, std::move(inverse));
    }
}

template <class K, class V>
void TAssociation_BASE<K, V>::Retirer(size_t APosition, bool ALiberer) {
    V valeur = std::move(FParCle[APosition].second);
    if (FOrdreValeurs) {
        std::pair<V, K> inverse(valeur, FParCle[APosition].first);
        auto q = std::lower_bound(FParValeur.begin(), FParValeur.end(), inverse,
                                  detail_associations::CoupleAvant<V, K>);
        if (q != FParValeur.end() && q->first == inverse.first && q->second == inverse.second)
            FParValeur.erase(q);
    }
    FParCle.erase(FParCle.begin() + ptrdiff_t(APosition));
    if (ALiberer && FPossedeValeurs && !(valeur == FValeurDefaut) && !ValeurPresente(valeur))
        LibererValeur(valeur);
}

template <class K, class V>
V TAssociation_BASE<K, V>::GetValeur(const K& ACle) const {
    size_t p = PositionCle(ACle);
    return CleA(p, ACle) ? FParCle[p].second : FValeurDefaut;
}

template <class K, class V>
void TAssociation_BASE<K, V>::SetValeur(const K& ACle, const V& AValeur) {
    size_t p = PositionCle(ACle);
    if (AValeur == FValeurDefaut) {
        if (CleA(p, ACle)) Retirer(p, true);
    } else if (!CleA(p, ACle)) {
        Ajouter(ACle, AValeur);
    } else if (!(FParCle[p].second == AValeur)) {
        if (!FClesUniques || FOrdreValeurs) {
            // The pair moves in its orders. A multimap that already has the new pair keeps
            // it once rather than twice.
            Retirer(p, false);
            if (!GetAssocies(ACle, AValeur)) Ajouter(ACle, AValeur);
        } else {
            FParCle[p].second = AValeur;
        }
    }
}

template <class K, class V>
bool TAssociation_BASE<K, V>::GetAssocies(const K& ACle, const V& AValeur) const {
    size_t p = PositionCouple(ACle, AValeur);
    return CleA(p, ACle) && FParCle[p].second == AValeur;
}

template <class K, class V>
void TAssociation_BASE<K, V>::SetAssocies(const K& ACle, const V& AValeur, bool AAssocier) {
    if (AValeur == FValeurDefaut) {
        SupprimerCle(ACle);
    } else if (AAssocier) {
        if (GetAssocies(ACle, AValeur)) return;
        if (FClesUniques)
            SetValeur(ACle, AValeur); // a map's key has one value: the pair takes its place
        else
            Ajouter(ACle, AValeur);
    } else if (GetAssocies(ACle, AValeur)) {
        Retirer(PositionCouple(ACle, AValeur), true);
    }
}

template <class K, class V>
int32_t TAssociation_BASE<K, V>::SupprimerCle(const K& ACle) {
    int32_t supprimes = 0;
    for (size_t p = PositionCle(ACle); CleA(p, ACle); p = PositionCle(ACle)) {
        Retirer(p, true);
        ++supprimes;
    }
    return supprimes;
}

template <class K, class V>
bool TAssociation_BASE<K, V>::Existe(const K& ACle) const {
    return CleA(PositionCle(ACle), ACle);
}

template <class K, class V>
int32_t TAssociation_BASE<K, V>::NombreCles() const {
    if (FClesUniques) return int32_t(FParCle.size());
    int32_t n = 0;
    for (size_t i = 0; i < FParCle.size(); ++i)
        if (i == 0 || !(FParCle[i].first == FParCle[i - 1].first)) ++n;
    return n;
}

template <class K, class V>
bool TAssociation_BASE<K, V>::CleDeValeur(const V& AValeur, K& ACle) const {
    size_t q = PositionValeur(AValeur);
    if (!ValeurA(q, AValeur)) return false;
    ACle = FParValeur[q].second;
    return true;
}

template <class K, class V>
void TAssociation_BASE<K, V>::Vider() {
    TParCle couples = std::move(FParCle);
    FParCle.clear();
    FParValeur.clear();
    FCurseurCle = FCurseurValeur = FCurseurValeursDeCle = FCurseurClesDeValeur = -1;
    if (!FPossedeValeurs) return;
    // Each value once, even when several keys hold it.
    std::vector<V> valeurs;
    for (auto& c : couples)
        if (!(c.second == FValeurDefaut)) valeurs.push_back(std::move(c.second));
    std::sort(valeurs.begin(), valeurs.end(), std::less<V>());
    valeurs.erase(std::unique(valeurs.begin(), valeurs.end()), valeurs.end());
    for (auto& v : valeurs) LibererValeur(v);
}

// Iterations -------------------------------------------------------------------------------

template <class K, class V>
bool TAssociation_BASE<K, V>::Suivant(int32_t& ACurseur, size_t APosition, size_t ANombre) {
    ACurseur = APosition < ANombre ? int32_t(APosition) : -1;
    return ACurseur >= 0;
}

template <class K, class V>
bool TAssociation_BASE<K, V>::PremiereCle(K& ACle) {
    if (!Suivant(FCurseurCle, 0, FParCle.size())) return false;
    ACle = FParCle[0].first;
    return true;
}

template <class K, class V>
bool TAssociation_BASE<K, V>::CleSuivante(K& ACle) {
    if (FCurseurCle < 0) return false;
    size_t p = size_t(FCurseurCle) + 1;
    if (!FClesUniques)
        while (CleA(p, ACle)) ++p;
    if (!Suivant(FCurseurCle, p, FParCle.size())) return false;
    ACle = FParCle[p].first;
    return true;
}

template <class K, class V>
bool TAssociation_BASE<K, V>::PremierCouple(K& ACle, V& AValeur) {
    if (!Suivant(FCurseurCle, 0, FParCle.size())) return false;
    ACle = FParCle[0].first;
    AValeur = FParCle[0].second;
    return true;
}

template <class K, class V>
bool TAssociation_BASE<K, V>::CoupleSuivant(K& ACle, V& AValeur) {
    if (FCurseurCle < 0) return false;
    size_t p = size_t(FCurseurCle) + 1;
    if (!Suivant(FCurseurCle, p, FParCle.size())) return false;
    ACle = FParCle[p].first;
    AValeur = FParCle[p].second;
    return true;
}

template <class K, class V>
bool TAssociation_BASE<K, V>::PremiereValeur(V& AValeur) {
    if (!Suivant(FCurseurValeur, 0, FParValeur.size())) return false;
    AValeur = FParValeur[0].first;
    return true;
}

template <class K, class V>
bool TAssociation_BASE<K, V>::ValeurSuivante(V& AValeur) {
    if (FCurseurValeur < 0) return false;
    size_t p = size_t(FCurseurValeur);
    if (p < FParValeur.size()) {
        const V courante = FParValeur[p].first;
        while (ValeurA(p, courante)) ++p;
    }
    if (!Suivant(FCurseurValeur, p, FParValeur.size())) return false;
    AValeur = FParValeur[p].first;
    return true;
}

template <class K, class V>
bool TAssociation_BASE<K, V>::PremiereValeurDeCle(const K& ACle, V& AValeur) {
    size_t p = PositionCle(ACle);
    if (!Suivant(FCurseurValeursDeCle, CleA(p, ACle) ? p : FParCle.size(), FParCle.size())) return false;
    AValeur = FParCle[p].second;
    return true;
}

template <class K, class V>
bool TAssociation_BASE<K, V>::ValeurSuivanteDeCle(const K& ACle, V& AValeur) {
    if (FCurseurValeursDeCle < 0) return false;
    size_t p = size_t(FCurseurValeursDeCle) + 1;
    if (!Suivant(FCurseurValeursDeCle, CleA(p, ACle) ? p : FParCle.size(), FParCle.size())) return false;
    AValeur = FParCle[p].second;
    return true;
}

template <class K, class V>
bool TAssociation_BASE<K, V>::PremiereCleDeValeur(const V& AValeur, K& ACle) {
    size_t q = PositionValeur(AValeur);
    if (!Suivant(FCurseurClesDeValeur, ValeurA(q, AValeur) ? q : FParValeur.size(), FParValeur.size()))
        return false;
    ACle = FParValeur[q].second;
    return true;
}

template <class K, class V>
bool TAssociation_BASE<K, V>::CleSuivanteDeValeur(const V& AValeur, K& ACle) {
    if (FCurseurClesDeValeur < 0) return false;
    size_t q = size_t(FCurseurClesDeValeur) + 1;
    if (!Suivant(FCurseurClesDeValeur, ValeurA(q, AValeur) ? q : FParValeur.size(), FParValeur.size()))
        return false;
    ACle = FParValeur[q].second;
    return true;
}

template <class K, class V>
void TAssociation_BASE<K, V>::ReinitialiserParcours() {
    FCurseurCle = -1;
    FCurseurClesDeValeur = -1;
}
