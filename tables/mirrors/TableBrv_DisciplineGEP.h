#pragma once
// The national administration's teaching disciplines, one per code.

#include "tables/pattern/TablePattern.h"

struct TypeDisciplineGEP {
    uint32_t Ident;
    String Nom; // the discipline's code
    String Libelle;
};
TLX_RECORD(TypeDisciplineGEP, Ident, Nom, Libelle)

class TXiDisciplineGEP_Base : public TXiClientServeur<TypeDisciplineGEP> {
    TLX_CLASS(TXiDisciplineGEP_Base, TXiClientServeur<TypeDisciplineGEP>)
public:
    TXiDisciplineGEP_Base() { IndexNom = DeclarerIndex(true, {u"Nom"}); }

    TIndexComparaison<TypeDisciplineGEP>* IndexNom; // unique
};

class TXiDisciplineGEP : public TXiDisciplineGEP_Base {
    TLX_CLASS(TXiDisciplineGEP, TXiDisciplineGEP_Base)
public:
    // 0 when none.
    uint32_t ChercherParNom(const String& ANom);
};
