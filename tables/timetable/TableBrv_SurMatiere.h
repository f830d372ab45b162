#pragma once
// The super-subjects: headings under which teaching services group their subjects on
// reports. A label is unique.

#include "tables/pattern/TablePattern.h"

struct TypeSurMatiere {
    uint32_t Ident;
    String Libelle;
};
TLX_RECORD(TypeSurMatiere, Ident, Libelle)

class TXiSurMatiere_Base : public TXiClientServeur<TypeSurMatiere> {
    TLX_CLASS(TXiSurMatiere_Base, TXiClientServeur<TypeSurMatiere>)
public:
    TXiSurMatiere_Base();

    TIndexComparaison<TypeSurMatiere>* IndexLibelle; // unique
};

class TXiSurMatiere : public TXiSurMatiere_Base {
    TLX_CLASS(TXiSurMatiere, TXiSurMatiere_Base)
public:
    // The super-subject of that label (ignoring case); 0 when none.
    uint32_t ChercherParLibelle(const String& ALibelle);
};
