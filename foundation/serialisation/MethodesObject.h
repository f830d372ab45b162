#pragma once
// The value-type methods of objects (Methodes.h): a value is an object reference, none being
// the null value; objects compare as comparable objects (CustomComparable.h) and travel with
// their class identity. The registry entry is the class entry of TObject.

#include "foundation/serialisation/Methodes.h"

template <>
class _METHODES_Classe<TObject*> : public TCustomMethodes {
    TLX_CLASS(_METHODES_Classe<TObject*>, TCustomMethodes)
public:
    // Clears the variable, then frees the object when ALiberer.
    static void Vider(TObject*& AValeur, bool ALiberer);
    static bool EstValeurNulle(TObject* const& AValeur);
    static TypeResultatComparaison Comparer(TObject* const& AValeur1, TObject* const& AValeur2, int32_t AMode,
                                            TObject* AParam);
    // "Valeur" = "$" and the object's address in hexadecimal, then the object's own trace,
    // "Objet non traçable" or "NIL".
    static String Tracer(TObject* const& AValeur, bool AComplet, TCustomTraceur* ATraceur);
    static void Serialiser(TObject* const& AValeur, IFormatter* AFormateur,
                           TypeClasseFormatSerialisation AFormat);
    // The caller owns the object read.
    static TObject* Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat);
    static ComPtr<IMetaInfo> DeclarerMetaInfo();
};
class TMethodesObject : public _METHODES_Classe<TObject*> {
    TLX_CLASS(TMethodesObject, _METHODES_Classe<TObject*>)
};
