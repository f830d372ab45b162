#pragma once
// The departments that towns and addresses point at, one per code. A numeric code is held on
// at least three digits ("001"), so that "1" and "01" find the same department.

#include "tables/pattern/TablePattern.h"

struct TypeDepartement {
    uint32_t Ident;
    String Code;
    String Libelle;
};
TLX_RECORD(TypeDepartement, Ident, Code, Libelle)

class TXiDepartement_Base : public TXiClientServeur<TypeDepartement> {
    TLX_CLASS(TXiDepartement_Base, TXiClientServeur<TypeDepartement>)
public:
    TXiDepartement_Base();

    TIndexComparaison<TypeDepartement>* IndexCode; // unique
};

class TXiDepartement : public TXiDepartement_Base {
    TLX_CLASS(TXiDepartement, TXiDepartement_Base)
public:
    // The text without the characters up to U+0020 at both ends, in capitals, and, when it
    // is made of digits only, left-filled with "0" to three characters. Empty stays empty.
    static String NormaliserCode(const String& ATexte);

    // The department of that code (ignoring case); 0 when none.
    uint32_t ChercherParCode(const String& ACode);
    uint32_t ChercherParCodeDepuisTexte(const String& ATexte) { return ChercherParCode(NormaliserCode(ATexte)); }
    // Empty when the article does not exist.
    String CodeDeDepartement(uint32_t ANumero) const;
};
