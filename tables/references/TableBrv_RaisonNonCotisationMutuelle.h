#pragma once
// The reasons for not paying the mutual insurance, one per label.

#include "tables/pattern/TablePattern.h"

struct TypeRaisonNonCotisationMutuelle {
    uint32_t Ident;
    String Libelle;
};
TLX_RECORD(TypeRaisonNonCotisationMutuelle, Ident, Libelle)

class TXiRaisonNonCotisationMutuelle_Base : public TXiClientServeur<TypeRaisonNonCotisationMutuelle> {
    TLX_CLASS(TXiRaisonNonCotisationMutuelle_Base, TXiClientServeur<TypeRaisonNonCotisationMutuelle>)
public:
    TXiRaisonNonCotisationMutuelle_Base() { IndexLibelle = DeclarerIndex(true, {u"Libelle"}); }

    TIndexComparaison<TypeRaisonNonCotisationMutuelle>* IndexLibelle; // unique
};

class TXiRaisonNonCotisationMutuelle : public TXiRaisonNonCotisationMutuelle_Base {
    TLX_CLASS(TXiRaisonNonCotisationMutuelle, TXiRaisonNonCotisationMutuelle_Base)
};
