#pragma once
// The half-board check of each day: per meal, the registered pupils, the planned absences,
// the meals to prepare and served (with their additional ones), and whether the counts are
// locked.

#include "data/settings/ParametresBrv_Configuration.h"
#include "foundation/rtl/DateTime.h"
#include "tables/pattern/TablePattern.h"

using TypeTableauBooleanGenreRepasEleve = TTableauIndexe<TypeGenreRepasEleve, bool>;
using TypeTableauCardinalGenreRepasEleve = TTableauIndexe<TypeGenreRepasEleve, uint32_t>;

struct TypeControleDemiPension {
    uint32_t Ident;
    TDateTime Date; // the day, unique
    TDateTime Heure;
    TypeTableauBooleanGenreRepasEleve Verrouille;
    TypeTableauCardinalGenreRepasEleve NombreInscrits;
    TypeTableauCardinalGenreRepasEleve NombreAbsentsPrevus;
    TypeTableauCardinalGenreRepasEleve NombreRepasAPreparer;
    TypeTableauCardinalGenreRepasEleve NombreRepasAPreparerSup;
    TypeTableauCardinalGenreRepasEleve NombreRepasServis;
    TypeTableauCardinalGenreRepasEleve NombreRepasServisSup;
};
TLX_RECORD(TypeControleDemiPension, Ident, Date, Heure, Verrouille, NombreInscrits, NombreAbsentsPrevus,
           NombreRepasAPreparer, NombreRepasAPreparerSup, NombreRepasServis, NombreRepasServisSup)

class TXiControleDemiPension_Base : public TXiClientServeur<TypeControleDemiPension> {
    TLX_CLASS(TXiControleDemiPension_Base, TXiClientServeur<TypeControleDemiPension>)
public:
    TXiControleDemiPension_Base();

    TIndexComparaison<TypeControleDemiPension>* IndexDate; // unique
};

class TXiControleDemiPension : public TXiControleDemiPension_Base {
    TLX_CLASS(TXiControleDemiPension, TXiControleDemiPension_Base)
public:
    // The check of exactly that day; 0 when none.
    uint32_t ControleDuJour(TDateTime ADate);
    // The check of that day exists and locks that meal.
    bool EstRepasVerrouille(TypeGenreRepasEleve ARepas, TDateTime ADate);
    // ANumero: the check of that day (0 when none); true when it exists and counts registered
    // pupils or meals to prepare for that meal.
    bool ControleAvecEffectifs(TypeGenreRepasEleve ARepas, TDateTime ADate, uint32_t& ANumero);
};
