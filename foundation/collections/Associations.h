#pragma once
// Associations: keys mapped to values with a sorted, deterministic iteration; one value per
// key (map) or several (multimap); optionally a second order by value, to find the keys of
// a value; optionally owning their values, released when they leave.
//
// The default value stands for "no value": it is answered for a missing key and never
// stored, and setting it removes. Lookups never fail: they answer the default value or
// false. Iterations keep a position that changes made meanwhile may shift; the position is
// always checked, so such changes only skip or repeat elements.
//
// The behaviour lives in TAssociation_BASE; each instance below only supplies its
// constructor. The template's members are defined in AssociationsImpl.h and instantiated
// once, in Associations.cpp; a new instance does the same in its own .cpp.

#include "foundation/objects/ObjetInterfacable.h"

#include <cstdint>
#include <utility>
#include <vector>

template <class K, class V>
class TAssociation_BASE : public TObjetInterfacable {
public:
    ~TAssociation_BASE() override;
    TAssociation_BASE(const TAssociation_BASE&) = delete;
    TAssociation_BASE& operator=(const TAssociation_BASE&) = delete;

    // Releases a value that leaves an owning association; nothing here.
    virtual void LibererValeur(V& AValeur);

    // The key's value (a multimap: its smallest), or the default value.
    V GetValeur(const K& ACle) const;
    // Adds the pair, or replaces the key's value (without releasing the old one); the
    // default value removes the key's pair (a multimap: its first).
    void SetValeur(const K& ACle, const V& AValeur);
    bool GetAssocies(const K& ACle, const V& AValeur) const;
    // Adds or removes the pair; with the default value, removes every pair of the key.
    void SetAssocies(const K& ACle, const V& AValeur, bool AAssocier);
    // The number of pairs removed.
    int32_t SupprimerCle(const K& ACle);
    bool Existe(const K& ACle) const;
    // The number of distinct keys.
    int32_t NombreCles() const;
    // The key of the pair at APosition of the key order; the default key outside.
    K CleDePosition(int32_t APosition) const {
        return APosition >= 0 && size_t(APosition) < FParCle.size() ? FParCle[size_t(APosition)].first : K();
    }
    // The key of the first pair of the value in value order (value order only).
    bool CleDeValeur(const V& AValeur, K& ACle) const;
    void Vider();

    // Distinct keys in order; CleSuivante skips the pairs whose key is ACle.
    bool PremiereCle(K& ACle);
    bool CleSuivante(K& ACle);
    // Every pair in key order (sharing the keys' position).
    bool PremierCouple(K& ACle, V& AValeur);
    bool CoupleSuivant(K& ACle, V& AValeur);
    // Distinct values in order (value order only).
    bool PremiereValeur(V& AValeur);
    bool ValeurSuivante(V& AValeur);
    // The values of a key, in order.
    bool PremiereValeurDeCle(const K& ACle, V& AValeur);
    bool ValeurSuivanteDeCle(const K& ACle, V& AValeur);
    // The keys of a value, in order (value order only).
    bool PremiereCleDeValeur(const V& AValeur, K& ACle);
    bool CleSuivanteDeValeur(const V& AValeur, K& ACle);
    void ReinitialiserParcours();

    bool ClesUniques() const { return FClesUniques; }
    bool PossedeValeurs() const { return FPossedeValeurs; }
    bool OrdreValeurs() const { return FOrdreValeurs; }
    const V& ValeurDefaut() const { return FValeurDefaut; }

protected:
    TAssociation_BASE(bool AClesUniques, bool APossedeValeurs, bool AOrdreValeurs, V AValeurDefaut);

private:
    using TParCle = std::vector<std::pair<K, V>>;
    using TParValeur = std::vector<std::pair<V, K>>;

    size_t PositionCle(const K& ACle) const;
    size_t PositionCouple(const K& ACle, const V& AValeur) const;
    size_t PositionValeur(const V& AValeur) const;
    bool CleA(size_t APosition, const K& ACle) const;
    bool ValeurA(size_t APosition, const V& AValeur) const;
    bool ValeurPresente(const V& AValeur) const;
    void Ajouter(const K& ACle, const V& AValeur);
    // Takes out the pair at key position APosition; releases its value when owning, unless
    // another pair still holds it.
    void Retirer(size_t APosition, bool ALiberer);
    bool Suivant(int32_t& ACurseur, size_t APosition, size_t ANombre);

    TParCle FParCle;       // sorted by key, then value
    TParValeur FParValeur; // sorted by value, then key; empty without the value order
    int32_t FCurseurCle = -1;
    int32_t FCurseurValeur = -1;
    int32_t FCurseurValeursDeCle = -1;
    int32_t FCurseurClesDeValeur = -1;
    bool FClesUniques;
    bool FPossedeValeurs;
    bool FOrdreValeurs;
    V FValeurDefaut;
};

extern template class TAssociation_BASE<uint32_t, uint32_t>;
extern template class TAssociation_BASE<String, uint32_t>;
extern template class TAssociation_BASE<TClass, TClass>;
extern template class TAssociation_BASE<TObject*, TClass>;
extern template class TAssociation_BASE<String, TObject*>;

using TAssociationCardinalCardinal_BASE = TAssociation_BASE<uint32_t, uint32_t>;
using TMultiAssociationCardinalCardinal_BASE = TAssociation_BASE<uint32_t, uint32_t>;
using TAssociationStringCardinal_BASE = TAssociation_BASE<String, uint32_t>;
using TAssociationClasseClasse_BASE = TAssociation_BASE<TClass, TClass>;
using TAssociationObjetClasse_BASE = TAssociation_BASE<TObject*, TClass>;
using TAssociationStringObject_BASE = TAssociation_BASE<String, TObject*>;

class TAssociationCardinalCardinal : public TAssociationCardinalCardinal_BASE {
    TLX_CLASS(TAssociationCardinalCardinal, TAssociationCardinalCardinal_BASE)
public:
    TAssociationCardinalCardinal(uint32_t ADefaut, bool AOrdreValeurs)
        : TAssociationCardinalCardinal_BASE(true, false, AOrdreValeurs, ADefaut) {}
};

class TMultiAssociationCardinalCardinal : public TMultiAssociationCardinalCardinal_BASE {
    TLX_CLASS(TMultiAssociationCardinalCardinal, TMultiAssociationCardinalCardinal_BASE)
public:
    TMultiAssociationCardinalCardinal(uint32_t ADefaut, bool AOrdreValeurs)
        : TMultiAssociationCardinalCardinal_BASE(false, false, AOrdreValeurs, ADefaut) {}
};

// Keys in ordinal order of their UTF-16 code units, case-sensitive.
class TAssociationStringCardinal : public TAssociationStringCardinal_BASE {
    TLX_CLASS(TAssociationStringCardinal, TAssociationStringCardinal_BASE)
public:
    TAssociationStringCardinal(uint32_t ADefaut, bool AOrdreValeurs)
        : TAssociationStringCardinal_BASE(true, false, AOrdreValeurs, ADefaut) {}
};

// Class references by address; the default value is TObject's class.
class TAssociationClasseClasse : public TAssociationClasseClasse_BASE {
    TLX_CLASS(TAssociationClasseClasse, TAssociationClasseClasse_BASE)
public:
    TAssociationClasseClasse() : TAssociationClasseClasse_BASE(true, false, false, ClassOf<TObject>()) {}
};

class TAssociationObjetClasse : public TAssociationObjetClasse_BASE {
    TLX_CLASS(TAssociationObjetClasse, TAssociationObjetClasse_BASE)
public:
    TAssociationObjetClasse() : TAssociationObjetClasse_BASE(true, false, false, ClassOf<TObject>()) {}
};

// Objects under string keys; when owning, an object is freed once no key holds it any more.
class TAssociationStringObject : public TAssociationStringObject_BASE {
    TLX_CLASS(TAssociationStringObject, TAssociationStringObject_BASE)
public:
    TAssociationStringObject(bool APossedeValeurs, bool AOrdreValeurs)
        : TAssociationStringObject_BASE(true, APossedeValeurs, AOrdreValeurs, nullptr) {}
    // The base's destructor can no longer reach LibererValeur: the objects go here.
    ~TAssociationStringObject() override { Vider(); }
    void LibererValeur(TObject*& AValeur) override;
};
