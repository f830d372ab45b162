#pragma once
// The countries that addresses point at, with the name of their nationality. Two countries may
// share a code, never a name or a nationality (a single country may leave it empty).

#include "tables/pattern/TablePattern.h"

struct TypePays {
    uint32_t Ident;
    String Code;
    String Nom;
    String Nationalite;
};
TLX_RECORD(TypePays, Ident, Code, Nom, Nationalite)

class TXiPays_Base : public TXiClientServeur<TypePays> {
    TLX_CLASS(TXiPays_Base, TXiClientServeur<TypePays>)
public:
    TXiPays_Base();

    TIndexComparaison<TypePays>* IndexNom;         // unique
    TIndexComparaison<TypePays>* IndexCode;        // not unique
    TIndexComparaison<TypePays>* IndexNationalite; // unique
};

class TXiPays : public TXiPays_Base {
    TLX_CLASS(TXiPays, TXiPays_Base)
public:
    // The country of that name (ignoring case; with AToleranceAccents, also accents and
    // surrounding blanks, the first candidate of the name index alone); 0 when none.
    uint32_t ChercherParNom(const String& ANom, bool AToleranceAccents = false);
    // The same on the nationality.
    uint32_t ChercherParNationalite(const String& ANationalite, bool AToleranceAccents = false);
    // Empty when the article does not exist.
    String CodeDePays(uint32_t ANumero) const;
};
