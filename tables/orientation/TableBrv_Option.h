#pragma once
// The options a pupil may take in his orientation, each described by up to three texts; no
// two options have the same three texts.

#include "tables/pattern/TablePattern.h"

struct TypeOption {
    uint32_t Ident;
    String Option1;
    String Option2;
    String Option3;
};
TLX_RECORD(TypeOption, Ident, Option1, Option2, Option3)

class TXiOption_Base : public TXiClientServeur<TypeOption> {
    TLX_CLASS(TXiOption_Base, TXiClientServeur<TypeOption>)
public:
    TXiOption_Base();

    TIndexComparaison<TypeOption>* IndexOptions; // unique on the three texts
};

class TXiOption : public TXiOption_Base {
    TLX_CLASS(TXiOption, TXiOption_Base)
public:
    using TXiOption_Base::TXiOption_Base;

    TXiClientServeur_* CreerTableVide() const override { return new TXiOption; }

    // The option of exactly those three texts; 0 when none.
    uint32_t ChercherOption(const String& AOption1, const String& AOption2, const String& AOption3);
};
