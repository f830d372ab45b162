#pragma once
// Class helpers of the current base (BaseXiMoteur): lookups by name and administration
// division, the classes of a level, entered and computed head counts.

#include "foundation/collections/EnsembleDe.h"
#include "foundation/rtl/String.h"

#include <cstdint>

struct TypeClasse;

// Sets the window's division number and searches that key; True on an exact match (the class
// is then current).
bool ChercherClasseParDivisionGEP(uint32_t ANumeroDivisionGEP);
int32_t NombreClassesBase();
// The name of the current class.
String NomClasseCourante();

class TClasse {
public:
    TClasse() = delete;

    // The first class, in the order of the name key, whose name equals ANom on that key.
    static bool ClasseDeNomExiste(const String& ANom, uint32_t& ANumClasse);
    // Every class when ANumeroNiveau is 0.
    static TypeEnsembleCardinal EnsembleClassesDuNiveau(uint32_t ANumeroNiveau);
    // The computed head count (the pupil counts' row of the class); 0 without one.
    static int32_t NombreEleves(uint32_t ANumeroClasse);
    // The entered head count; 0 for a missing class.
    static uint32_t EffectifSaisi(uint32_t ANumeroClasse);
    // The entered head count, or the computed one when none is entered.
    static int32_t EffectifRetenu(uint32_t ANumeroClasse);
    // The first class, in key order, of that division; 0 when none.
    static uint32_t DeDivisionGEP(uint32_t ANoDivisionGEP);
    // The division's own name when the class has one, else the name kept in the class.
    static String StrNomDivisionGEP(const TypeClasse& AClasse);
};
