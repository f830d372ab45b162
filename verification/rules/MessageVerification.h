#pragma once
// The messages of the school tables' rules: most name the article by its number written right
// after the text, with no table name (unlike GenerationErreurStandard).

#include "foundation/objects/ObjetInterfacable.h"
#include "foundation/serialisation/Erreur.h"

class TMessageVerification : public TClasseNonInstanciable {
    TLX_CLASS(TMessageVerification, TClasseNonInstanciable)
public:
    // ATexte followed directly by the number in decimal.
    static ComPtr<IErreur> AvecNumero(const String& ATexte, uint32_t ANumero);
    static ComPtr<IErreur> Texte(const String& ATexte);
};
