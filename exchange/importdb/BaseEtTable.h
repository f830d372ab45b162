#pragma once
// The pair of a base and one of its tables, as the referential lists where the tables of an
// article class live: its value-type methods and its parameter class. Pairs order by base
// (the object comparison of the two bases; tables take no part) and are never null.

#include "foundation/serialisation/Methodes.h"
#include "foundation/serialisation/ParamClasse.h"

class TBase;

struct TypeBaseEtTable {
    TBase* Base = nullptr;
    TObject* Table = nullptr; // a kernel table of that base

    bool operator==(const TypeBaseEtTable&) const = default;
};

class TMethodesBaseEtTable : public TMethodes<TypeBaseEtTable> {
    TLX_CLASS(TMethodesBaseEtTable, TMethodes<TypeBaseEtTable>)
public:
    // Both parts nil; nothing is freed.
    static void Vider(TypeBaseEtTable& AValeur, bool ALiberer);
    static bool EstValeurNulle(const TypeBaseEtTable& AValeur);
    static TypeResultatComparaison Comparer(const TypeBaseEtTable& AValeur1, const TypeBaseEtTable& AValeur2,
                                            int32_t AMode, TObject* AParam);
    // The paragraph "Donnee" "TypeBaseEtTable": "Base" (the base's short trace or "NIL"),
    // "Table" ("<table class> de <article class>" or "NIL").
    static String Tracer(const TypeBaseEtTable& AValeur, bool AComplet, TCustomTraceur* ATraceur);
    // The base, then the table, each as an object.
    static void Serialiser(const TypeBaseEtTable& AValeur, IFormatter* AFormateur,
                           TypeClasseFormatSerialisation AFormat);
    // Two objects; the first must be a base (or none) and the second a kernel table (or
    // none), else EInvalidCast and both are freed. The caller owns what was read.
    static TypeBaseEtTable Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat);
    static ComPtr<IMetaInfo> DeclarerMetaInfo();
};

TLX_PARAMETRE(TParametreBaseEtTable, TypeBaseEtTable, TMethodesBaseEtTable)
