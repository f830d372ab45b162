#pragma once
// The typed values that serialisable objects add to those of the foundation (Methodes.h,
// Parametres.h), with their parameter classes, declared in the registry from the program's start:
//
//   class                value type           registry entry   null     binary form
//   TParametreDuree      TypeDuree            "TypeDuree"      NaN      the real's 8 bytes
//   TParametreInterface  ComPtr<IInterface>   "IINTERFACE"     none     the formatter's interface
//                                                                       write ("NIL" for none)
//   TParametreSingle     float                "SINGLE"         NaN      8 bytes: the value as a
//                                                                       64-bit real
//
// Interfaces compare by reference address; a single on the wire is read back and narrowed.

#include "data/valuetypes/Duree.h"
#include "foundation/serialisation/Methodes.h"
#include "foundation/serialisation/ParamClasse.h"

class TMethodesDuree : public TMethodes<TypeDuree> {
    TLX_CLASS(TMethodesDuree, TMethodes<TypeDuree>)
public:
    static bool EstValeurNulle(const TypeDuree& AValeur);
    static TypeResultatComparaison Comparer(const TypeDuree& AValeur1, const TypeDuree& AValeur2, int32_t AMode,
                                            TObject* AParam);
    // The debugging duration text.
    static String Tracer(const TypeDuree& AValeur, bool AComplet, TCustomTraceur* ATraceur);
    static void Serialiser(const TypeDuree& AValeur, IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat);
    static TypeDuree Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat);
    static ComPtr<IMetaInfo> DeclarerMetaInfo();
};

class TMethodesInterface : public TMethodes<ComPtr<IInterface>> {
    TLX_CLASS(TMethodesInterface, TMethodes<ComPtr<IInterface>>)
public:
    static bool EstValeurNulle(const ComPtr<IInterface>& AValeur);
    static TypeResultatComparaison Comparer(const ComPtr<IInterface>& AValeur1, const ComPtr<IInterface>& AValeur2,
                                            int32_t AMode, TObject* AParam);
    // "Valeur" = "$" and the reference in hexadecimal, then the object's own trace,
    // "Interface non traçable" or "NIL".
    static String Tracer(const ComPtr<IInterface>& AValeur, bool AComplet, TCustomTraceur* ATraceur);
    // The interface in the mode AFormat: class identity, then contents.
    static void Serialiser(const ComPtr<IInterface>& AValeur, IFormatter* AFormateur,
                           TypeClasseFormatSerialisation AFormat);
    static ComPtr<IInterface> Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat);
    static ComPtr<IMetaInfo> DeclarerMetaInfo();
};

class TMethodesSingle : public TMethodes<float> {
    TLX_CLASS(TMethodesSingle, TMethodes<float>)
public:
    static bool EstValeurNulle(const float& AValeur);
    static TypeResultatComparaison Comparer(const float& AValeur1, const float& AValeur2, int32_t AMode,
                                            TObject* AParam);
    static String Tracer(const float& AValeur, bool AComplet, TCustomTraceur* ATraceur);
    static void Serialiser(const float& AValeur, IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat);
    static float Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat);
    static ComPtr<IMetaInfo> DeclarerMetaInfo();
};

TLX_PARAMETRE(TParametreDuree, TypeDuree, TMethodesDuree)
TLX_PARAMETRE(TParametreInterface, ComPtr<IInterface>, TMethodesInterface)
TLX_PARAMETRE(TParametreSingle, float, TMethodesSingle)
