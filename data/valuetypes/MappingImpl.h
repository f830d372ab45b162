#pragma once
// The members of _TEMPLATE_MAPPING, for the .cpp files that instantiate it.

#include "data/valuetypes/Mapping.h"

#include <algorithm>

namespace mapping_detail {
// Arrays grow by this many entries when full.
inline constexpr int32_t Croissance = 10;
} // namespace mapping_detail

template <class V, class TOrdre>
void _TEMPLATE_MAPPING<V, TOrdre>::Clear() {
    for (int32_t i = 0; i < NbAssocs; ++i) Assocs[size_t(i)] = TAssoc();
    Trous.clear();
    NbAssocs = 0;
    NbAssocsIndexees = 0;
}

template <class V, class TOrdre>
int32_t _TEMPLATE_MAPPING<V, TOrdre>::PositionCle(uint32_t ACle) const {
    int32_t bas = 0, haut = NbAssocsIndexees;
    while (bas < haut) {
        const int32_t milieu = (bas + haut) / 2;
        if (Assocs[size_t(IndexParCle[size_t(milieu)])].Cle < ACle)
            bas = milieu + 1;
        else
            haut = milieu;
    }
    return bas;
}

template <class V, class TOrdre>
int32_t _TEMPLATE_MAPPING<V, TOrdre>::PositionValeur(const V& AValeur, uint32_t ACle) const {
    int32_t bas = 0, haut = NbAssocsIndexees;
    while (bas < haut) {
        const int32_t milieu = (bas + haut) / 2;
        const TAssoc& a = Assocs[size_t(IndexParValeur[size_t(milieu)])];
        const int32_t c = TOrdre::Comparer(a.Valeur, AValeur);
        if (c < 0 || (c == 0 && a.Cle < ACle))
            bas = milieu + 1;
        else
            haut = milieu;
    }
    return bas;
}

template <class V, class TOrdre>
int32_t _TEMPLATE_MAPPING<V, TOrdre>::PositionSlotParValeur(int32_t ASlot) const {
    // Values without an order cannot be searched: the slot is looked for.
    const auto fin = IndexParValeur.begin() + NbAssocsIndexees;
    return int32_t(std::find(IndexParValeur.begin(), fin, ASlot) - IndexParValeur.begin());
}

template <class V, class TOrdre>
void _TEMPLATE_MAPPING<V, TOrdre>::Inserer(std::vector<int32_t>& AIndex, int32_t ANombre, int32_t APosition,
                                           int32_t ASlot) {
    if (int32_t(AIndex.size()) <= ANombre) AIndex.resize(AIndex.size() + mapping_detail::Croissance);
    std::move_backward(AIndex.begin() + APosition, AIndex.begin() + ANombre, AIndex.begin() + ANombre + 1);
    AIndex[size_t(APosition)] = ASlot;
}

template <class V, class TOrdre>
int32_t _TEMPLATE_MAPPING<V, TOrdre>::IndexOf(uint32_t ACle) const {
    const int32_t p = PositionCle(ACle);
    return p < NbAssocsIndexees && Assocs[size_t(IndexParCle[size_t(p)])].Cle == ACle ? p : -1;
}

template <class V, class TOrdre>
V _TEMPLATE_MAPPING<V, TOrdre>::GetValue(uint32_t ACle) const {
    const int32_t p = IndexOf(ACle);
    return p < 0 ? TOrdre::Defaut() : Assocs[size_t(IndexParCle[size_t(p)])].Valeur;
}

template <class V, class TOrdre>
bool _TEMPLATE_MAPPING<V, TOrdre>::TryGetValue(uint32_t ACle, V& AValeur) const {
    const int32_t p = IndexOf(ACle);
    if (p < 0) {
        AValeur = TOrdre::Defaut();
        return false;
    }
    AValeur = Assocs[size_t(IndexParCle[size_t(p)])].Valeur;
    return true;
}

template <class V, class TOrdre>
bool _TEMPLATE_MAPPING<V, TOrdre>::HasValue(const V& AValeur, uint32_t& ACle) const {
    if (!AvecLookupInverse) return false;
    const int32_t p = PositionValeur(AValeur, 0);
    if (p >= NbAssocsIndexees) return false;
    const TAssoc& a = Assocs[size_t(IndexParValeur[size_t(p)])];
    if (TOrdre::Comparer(a.Valeur, AValeur) != 0) return false;
    ACle = a.Cle;
    return true;
}

template <class V, class TOrdre>
void _TEMPLATE_MAPPING<V, TOrdre>::SetValue(uint32_t ACle, const V& AValeur) {
    const int32_t position = PositionCle(ACle);
    if (position < NbAssocsIndexees && Assocs[size_t(IndexParCle[size_t(position)])].Cle == ACle) {
        const int32_t slot = IndexParCle[size_t(position)];
        if (!AvecLookupInverse) {
            Assocs[size_t(slot)].Valeur = AValeur;
            return;
        }
        // Out of the value order, changed, and back at its new place.
        const int32_t ancienne = PositionSlotParValeur(slot);
        std::move(IndexParValeur.begin() + ancienne + 1, IndexParValeur.begin() + NbAssocsIndexees,
                  IndexParValeur.begin() + ancienne);
        --NbAssocsIndexees;
        Assocs[size_t(slot)].Valeur = AValeur;
        Inserer(IndexParValeur, NbAssocsIndexees, PositionValeur(AValeur, ACle), slot);
        ++NbAssocsIndexees;
        return;
    }
    const int32_t slot = PrendreSlot();
    Assocs[size_t(slot)] = {ACle, AValeur};
    Inserer(IndexParCle, NbAssocsIndexees, position, slot);
    if (AvecLookupInverse) Inserer(IndexParValeur, NbAssocsIndexees, PositionValeur(AValeur, ACle), slot);
    ++NbAssocsIndexees;
}

template <class V, class TOrdre>
int32_t _TEMPLATE_MAPPING<V, TOrdre>::PrendreSlot() {
    const int32_t trous = NbAssocs - NbAssocsIndexees;
    if (trous > 0) return Trous[size_t(trous - 1)];
    if (int32_t(Assocs.size()) <= NbAssocs) Assocs.resize(Assocs.size() + mapping_detail::Croissance);
    return NbAssocs++;
}

template <class V, class TOrdre>
void _TEMPLATE_MAPPING<V, TOrdre>::DelKey(uint32_t ACle) {
    const int32_t position = IndexOf(ACle);
    if (position < 0) return;
    const int32_t slot = IndexParCle[size_t(position)];
    if (AvecLookupInverse) {
        const int32_t p = PositionSlotParValeur(slot);
        std::move(IndexParValeur.begin() + p + 1, IndexParValeur.begin() + NbAssocsIndexees, IndexParValeur.begin() + p);
    }
    std::move(IndexParCle.begin() + position + 1, IndexParCle.begin() + NbAssocsIndexees, IndexParCle.begin() + position);
    --NbAssocsIndexees;
    Assocs[size_t(slot)].Valeur = TOrdre::Defaut();
    const int32_t trous = NbAssocs - NbAssocsIndexees; // this one included
    if (int32_t(Trous.size()) < trous) Trous.resize(size_t(trous + 9));
    Trous[size_t(trous - 1)] = slot;
}

template <class V, class TOrdre>
void _TEMPLATE_MAPPING<V, TOrdre>::SetValues(std::span<const uint32_t> ACles, const V& AValeur) {
    const bool apres = ACles.empty() || NbAssocsIndexees == 0 ||
                       Assocs[size_t(IndexParCle[size_t(NbAssocsIndexees - 1)])].Cle < ACles.front();
    if (AvecLookupInverse || !apres) {
        for (uint32_t cle : ACles) SetValue(cle, AValeur);
        return;
    }
    // The slots and the growth of the arrays are those of the single writes.
    for (uint32_t cle : ACles) {
        const int32_t slot = PrendreSlot();
        Assocs[size_t(slot)] = {cle, AValeur};
        if (int32_t(IndexParCle.size()) <= NbAssocsIndexees)
            IndexParCle.resize(IndexParCle.size() + mapping_detail::Croissance);
        IndexParCle[size_t(NbAssocsIndexees++)] = slot;
    }
}

template <class V, class TOrdre>
void _TEMPLATE_MAPPING<V, TOrdre>::DelKeys(std::span<const uint32_t> ACles) {
    if (AvecLookupInverse) {
        for (uint32_t cle : ACles) DelKey(cle);
        return;
    }
    if (ACles.empty()) return;
    // From the first key removed, the kept positions slide down over the removed ones; each
    // freed slot goes on the holes as DelKey puts it.
    const int32_t trousAvant = NbAssocs - NbAssocsIndexees;
    int32_t lu = PositionCle(ACles.front()), ecrit = lu, retires = 0;
    size_t k = 0;
    for (; lu < NbAssocsIndexees && k < ACles.size(); ++lu) {
        const int32_t slot = IndexParCle[size_t(lu)];
        const uint32_t cle = Assocs[size_t(slot)].Cle;
        while (k < ACles.size() && ACles[k] < cle) ++k;
        if (k < ACles.size() && ACles[k] == cle) {
            Assocs[size_t(slot)].Valeur = TOrdre::Defaut();
            const int32_t trous = trousAvant + ++retires;
            if (int32_t(Trous.size()) < trous) Trous.resize(size_t(trous + 9));
            Trous[size_t(trous - 1)] = slot;
            ++k;
            continue;
        }
        IndexParCle[size_t(ecrit++)] = slot;
    }
    if (retires == 0) return;
    std::move(IndexParCle.begin() + lu, IndexParCle.begin() + NbAssocsIndexees, IndexParCle.begin() + ecrit);
    NbAssocsIndexees -= retires;
}
