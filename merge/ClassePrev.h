#pragma once
// Questions about next year's forecast classes of the base in service (the base of
// NumeroBaseCourante in the list of open bases), read from its tables at each call. A missing
// article or table is never an error: numbers give 0, texts the empty string, sets nothing.

#include "data/xi/BaseXi.h"
#include "foundation/collections/EnsembleDe.h"
#include "foundation/rtl/String.h"

#include <cstdint>
#include <span>

class TClassePrev {
public:
    // Every forecast class of the level (0: of every level), the reserved empty class left out.
    static void EnsembleClassesPrevDuNiveau(uint32_t ANumeroNiveau, TypeEnsembleCardinal& AEnsemble);
    static int32_t NombreClassesPrevNiveauNumero(uint32_t ANumeroNiveau);
    // The headcounts of the class's links to MEF codes, summed.
    static int32_t Effectif(uint32_t ANumero);
    static uint32_t NumeroNiveau(uint32_t ANumero);
    static void StrNom(uint32_t ANumero, String& ATexte);
    // The name of the class's level, without the origin suffix.
    static void StrNiveau(uint32_t ANumero, String& ATexte);
    // The names in the order of the class names' index, each once, ASeparateur between two.
    static void StrNomsParRangNom(std::span<const uint32_t> ANumeros, String& ATexte, const String& ASeparateur);

    // The base in service; nil when there is none.
    static TBaseXi* BaseEnService();
    // Its table of a class; nil without a base in service or such a table.
    template <class X>
    static X* Table() {
        TBaseXi* base = BaseEnService();
        return base ? dynamic_cast<X*>(base->GetTableFromType(ClassOf<X>())) : nullptr;
    }
};
