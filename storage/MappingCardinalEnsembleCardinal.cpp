#include "storage/MappingCardinalEnsembleCardinal.h"

#include <algorithm>

void TypeMappingCardinalEnsembleCardinal::Init(bool AAvecLookupInverse) {
    FAvecLookupInverse = AAvecLookupInverse;
    Clear();
}

void TypeMappingCardinalEnsembleCardinal::Clear() {
    FAssocs.clear();
    FIndexParValeur.clear();
}

int TypeMappingCardinalEnsembleCardinal::ComparerValeurs(const TypeEnsembleCardinal& A,
                                                         const TypeEnsembleCardinal& B) {
    if (A.Count() != B.Count()) return A.Count() < B.Count() ? -1 : 1;
    const std::vector<uint32_t> a = A.GetItems(), b = B.GetItems();
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
    return 0;
}

size_t TypeMappingCardinalEnsembleCardinal::PositionCle(uint32_t ACle) const {
    // Keys are mostly written and looked for past the last one.
    if (FAssocs.empty() || FAssocs.back().first < ACle) return FAssocs.size();
    return size_t(std::lower_bound(FAssocs.begin(), FAssocs.end(), ACle,
                                   [](const TypeAssoc& A, uint32_t C) { return A.first < C; }) -
                  FAssocs.begin());
}

void TypeMappingCardinalEnsembleCardinal::ReindexerValeurs() {
    if (!FAvecLookupInverse) return; // the value order is then always empty
    FIndexParValeur.resize(FAssocs.size());
    for (size_t i = 0; i < FAssocs.size(); ++i) FIndexParValeur[i] = int32_t(i);
    std::stable_sort(FIndexParValeur.begin(), FIndexParValeur.end(), [this](int32_t A, int32_t B) {
        return ComparerValeurs(FAssocs[size_t(A)].second, FAssocs[size_t(B)].second) < 0;
    });
}

int32_t TypeMappingCardinalEnsembleCardinal::IndexOf(uint32_t ACle) const {
    const size_t p = PositionCle(ACle);
    return p < FAssocs.size() && FAssocs[p].first == ACle ? int32_t(p) : -1;
}

void TypeMappingCardinalEnsembleCardinal::DelKey(uint32_t ACle) {
    const int32_t p = IndexOf(ACle);
    if (p < 0) return;
    FAssocs.erase(FAssocs.begin() + p);
    ReindexerValeurs();
}

template <class V>
void TypeMappingCardinalEnsembleCardinal::Ecrire(uint32_t ACle, V&& AValeur) {
    // Keys written in ascending order are appended: no search.
    const size_t p = PositionCle(ACle);
    if (p < FAssocs.size() && FAssocs[p].first == ACle)
        FAssocs[p].second = std::forward<V>(AValeur);
    else
        FAssocs.emplace(FAssocs.begin() + std::ptrdiff_t(p), ACle, std::forward<V>(AValeur));
    ReindexerValeurs();
}

void TypeMappingCardinalEnsembleCardinal::SetValue(uint32_t ACle, const TypeEnsembleCardinal& AValeur) {
    Ecrire(ACle, AValeur);
}

void TypeMappingCardinalEnsembleCardinal::SetValue(uint32_t ACle, TypeEnsembleCardinal&& AValeur) {
    Ecrire(ACle, std::move(AValeur));
}

void TypeMappingCardinalEnsembleCardinal::DelKeys(std::span<const uint32_t> ACles,
                                                  std::vector<TypeEnsembleCardinal>* ARetires) {
    // From the first key removed, the associations kept slide down over the removed ones.
    size_t lu = ACles.empty() ? FAssocs.size() : PositionCle(ACles.front());
    size_t ecrit = lu, k = 0;
    bool retire = false;
    for (; lu < FAssocs.size(); ++lu) {
        while (k < ACles.size() && ACles[k] < FAssocs[lu].first) ++k;
        if (k < ACles.size() && ACles[k] == FAssocs[lu].first) {
            if (ARetires) ARetires->push_back(std::move(FAssocs[lu].second));
            retire = true;
            continue;
        }
        if (ecrit != lu) FAssocs[ecrit] = std::move(FAssocs[lu]);
        ++ecrit;
    }
    if (!retire) return;
    FAssocs.erase(FAssocs.begin() + std::ptrdiff_t(ecrit), FAssocs.end());
    ReindexerValeurs();
}

TypeEnsembleCardinal TypeMappingCardinalEnsembleCardinal::GetValue(uint32_t ACle) const {
    TypeEnsembleCardinal valeur;
    TryGetValue(ACle, valeur);
    return valeur;
}

bool TypeMappingCardinalEnsembleCardinal::TryGetValue(uint32_t ACle, TypeEnsembleCardinal& AValeur) const {
    const int32_t p = IndexOf(ACle);
    if (p < 0) return false;
    AValeur = FAssocs[size_t(p)].second;
    return true;
}

uint32_t TypeMappingCardinalEnsembleCardinal::KeyOfIndex(int32_t AIndex, bool AParValeur) const {
    return FAssocs.at(size_t(AParValeur ? FIndexParValeur.at(size_t(AIndex)) : AIndex)).first;
}

const TypeEnsembleCardinal& TypeMappingCardinalEnsembleCardinal::ValueOfIndex(int32_t AIndex, bool AParValeur) const {
    return FAssocs.at(size_t(AParValeur ? FIndexParValeur.at(size_t(AIndex)) : AIndex)).second;
}

std::vector<uint32_t> TypeMappingCardinalEnsembleCardinal::Keys(bool AParValeur, bool AInverse) const {
    const bool parValeur = AParValeur && FAvecLookupInverse;
    std::vector<uint32_t> cles;
    for (int32_t i = 0; i < Count(); ++i) cles.push_back(KeyOfIndex(i, parValeur));
    if (AInverse) std::reverse(cles.begin(), cles.end());
    return cles;
}

std::vector<TypeEnsembleCardinal> TypeMappingCardinalEnsembleCardinal::Values(bool AParValeur, bool AInverse) const {
    const bool parValeur = AParValeur && FAvecLookupInverse;
    std::vector<TypeEnsembleCardinal> valeurs;
    for (int32_t i = 0; i < Count(); ++i) valeurs.push_back(ValueOfIndex(i, parValeur));
    if (AInverse) std::reverse(valeurs.begin(), valeurs.end());
    return valeurs;
}

bool TypeMappingCardinalEnsembleCardinal::HasValue(const TypeEnsembleCardinal& AValeur) const {
    uint32_t cle = 0;
    return HasValue(AValeur, cle);
}

bool TypeMappingCardinalEnsembleCardinal::HasValue(const TypeEnsembleCardinal& AValeur, uint32_t& ACle) const {
    // The value index is in value order, then key order: the first match has the smallest key.
    auto it = std::lower_bound(FIndexParValeur.begin(), FIndexParValeur.end(), AValeur,
                               [this](int32_t P, const TypeEnsembleCardinal& V) {
                                   return ComparerValeurs(FAssocs[size_t(P)].second, V) < 0;
                               });
    if (it == FIndexParValeur.end() || ComparerValeurs(FAssocs[size_t(*it)].second, AValeur) != 0) return false;
    ACle = FAssocs[size_t(*it)].first;
    return true;
}

void TypeMappingCardinalEnsembleCardinal::AddTo(uint32_t ACle, uint32_t AElement) {
    TypeEnsembleCardinal valeur = GetValue(ACle);
    valeur.Add(AElement);
    SetValue(ACle, valeur);
}

void TypeMappingCardinalEnsembleCardinal::RemoveOf(uint32_t ACle, uint32_t AElement) {
    const int32_t p = IndexOf(ACle);
    if (p < 0) return;
    FAssocs[size_t(p)].second.Remove(AElement);
    ReindexerValeurs();
}

void TypeMappingCardinalEnsembleCardinal::GetItems(uint32_t ACle, std::vector<uint32_t>& AItems) const {
    const int32_t p = IndexOf(ACle);
    AItems = p < 0 ? std::vector<uint32_t>() : FAssocs[size_t(p)].second.GetItems();
}

bool TypeMappingCardinalEnsembleCardinal::Contains(uint32_t ACle, uint32_t AElement) const {
    const int32_t p = IndexOf(ACle);
    return p >= 0 && FAssocs[size_t(p)].second.Contains(AElement);
}
