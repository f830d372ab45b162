#pragma once
// Sorted associations from article numbers to objects (one per key, or several) and to week
// sets, over the association template (foundation/collections/Associations.h): the default
// value (nil, the empty week set) is never stored and setting it removes the key.
//
// Week sets are ordered by the first week (1 to 52) in which they differ: the set that holds
// that week is the smaller.

#include "data/valuetypes/ListeNumerosEtDomaines.h"
#include "foundation/calendar/Domaine.h"
#include "foundation/collections/Associations.h"

#include <bit>
#include <functional>

template <>
struct std::less<TypeDomaine> {
    bool operator()(const TypeDomaine& A, const TypeDomaine& B) const {
        const uint64_t difference = A.Semaines() ^ B.Semaines();
        return difference != 0 && A.Contient(uint32_t(std::countr_zero(difference)));
    }
};

extern template class TAssociation_BASE<uint32_t, TObject*>;
extern template class TAssociation_BASE<uint32_t, TypeDomaine>;

using TAssociationCardinalObjet_BASE = TAssociation_BASE<uint32_t, TObject*>;
using TAssociationCardinalDomaine_BASE = TAssociation_BASE<uint32_t, TypeDomaine>;

// One object per key; objects compare by address. Owning objects frees them when they leave
// (an object replaced by another under its key is not freed).
class TAssociationCardinalObjet : public TAssociationCardinalObjet_BASE {
    TLX_CLASS(TAssociationCardinalObjet, TAssociationCardinalObjet_BASE)
public:
    explicit TAssociationCardinalObjet(bool AProprietaire, bool AAvecLookupInverse = false)
        : TAssociationCardinalObjet_BASE(true, AProprietaire, AAvecLookupInverse, nullptr) {}
    // The base's destructor can no longer reach LibererValeur: the objects go here.
    ~TAssociationCardinalObjet() override { Vider(); }
    void LibererValeur(TObject*& AValeur) override;
    bool ContientCle(uint32_t ACle) const { return Existe(ACle); }
};

// Several objects per key.
class TMultiAssociationCardinalObjet : public TAssociationCardinalObjet_BASE {
    TLX_CLASS(TMultiAssociationCardinalObjet, TAssociationCardinalObjet_BASE)
public:
    explicit TMultiAssociationCardinalObjet(bool AProprietaire, bool AAvecLookupInverse = false)
        : TAssociationCardinalObjet_BASE(false, AProprietaire, AAvecLookupInverse, nullptr) {}
    ~TMultiAssociationCardinalObjet() override { Vider(); }
    void LibererValeur(TObject*& AValeur) override;
    bool ContientCle(uint32_t ACle) const { return Existe(ACle); }
};

// One week set per key.
class TAssociationCardinalDomaine : public TAssociationCardinalDomaine_BASE {
    TLX_CLASS(TAssociationCardinalDomaine, TAssociationCardinalDomaine_BASE)
public:
    TAssociationCardinalDomaine() : TAssociationCardinalDomaine_BASE(true, false, false, CDomaineVide) {}

    // Adds one week (numbers above 55 are ignored).
    void AjouterSemaine(uint32_t ACle, uint32_t ASemaine);
    // The key's set united with (less) the weeks 1 to 52 of ADomaine, stored (an empty set
    // removes the key) and returned.
    TypeDomaine UnirValeur(uint32_t ACle, const TypeDomaine& ADomaine);
    TypeDomaine EnleverValeur(uint32_t ACle, const TypeDomaine& ADomaine);
    // The keys in order with their sets, no occurrence counted.
    TypeListeNumerosEtDomaines EnListeNumerosEtDomaines() const;
};
