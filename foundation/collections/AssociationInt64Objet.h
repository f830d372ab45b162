#pragma once
// Objects under signed 64-bit keys (window handles, 64-bit identifiers), one per key, in the
// sorted design of Associations.h; when owning, an object is freed once no key holds it any
// more (with the value order, an object may stand under several keys).

#include "foundation/collections/Associations.h"

using TAssociationInt64Objet_BASE = TAssociation_BASE<int64_t, TObject*>;

class TAssociationInt64Objet : public TAssociationInt64Objet_BASE {
    TLX_CLASS(TAssociationInt64Objet, TAssociationInt64Objet_BASE)
public:
    TAssociationInt64Objet(bool APossedeValeurs, bool AOrdreValeurs)
        : TAssociationInt64Objet_BASE(true, APossedeValeurs, AOrdreValeurs, nullptr) {}
    ~TAssociationInt64Objet() override { Vider(); }
    void LibererValeur(TObject*& AValeur) override;
};

extern template class TAssociation_BASE<int64_t, TObject*>;
