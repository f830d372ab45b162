#pragma once
// The orientation comments offered for pupils' orientation, one per label.

#include "tables/pattern/TablePattern.h"

struct TypeCommentaireOrientation {
    uint32_t Ident;
    String Libelle; // unique
};
TLX_RECORD(TypeCommentaireOrientation, Ident, Libelle)

class TXiCommentaireOrientation : public TXiClientServeur<TypeCommentaireOrientation> {
    TLX_CLASS(TXiCommentaireOrientation, TXiClientServeur<TypeCommentaireOrientation>)
public:
    TXiCommentaireOrientation();

    TIndexComparaison<TypeCommentaireOrientation>* IndexLibelle; // unique
};
