#pragma once
// Calendars: named cuttings of the school year (by trimesters, semesters, weeks or a custom
// one), ordered by a unique rank.

#include "tables/pattern/TablePattern.h"

// Scoped: its values are common words of the timetable's vocabulary.
enum class TypeModeleCalendrier : uint8_t { Trimestriel, Semestriel, Hebdomadaire, Personnalise, PourTestAuto };
TLX_ENUM(TypeModeleCalendrier, TypeModeleCalendrier::Trimestriel, TypeModeleCalendrier::Semestriel,
         TypeModeleCalendrier::Hebdomadaire, TypeModeleCalendrier::Personnalise, TypeModeleCalendrier::PourTestAuto)

struct TypeCalendrier {
    uint32_t Ident;
    String Libelle;
    TypeModeleCalendrier ModeleCalendrier;
    uint32_t Rang; // the calendar's position, unique
};
TLX_RECORD(TypeCalendrier, Ident, Libelle, ModeleCalendrier, Rang)

class TXiCalendrier_Base : public TXiClientServeur<TypeCalendrier> {
    TLX_CLASS(TXiCalendrier_Base, TXiClientServeur<TypeCalendrier>)
public:
    TXiCalendrier_Base();

    TIndexComparaison<TypeCalendrier>* IndexModeleLibelle;
    TIndexComparaison<TypeCalendrier>* IndexRang;
};

class TXiCalendrier : public TXiCalendrier_Base {
    TLX_CLASS(TXiCalendrier, TXiCalendrier_Base)
public:
    bool ExisteCalendrier() const { return NombreArticles() != 0; }
    // In rank order; 0 when none.
    uint32_t PremierCalendrier();
    // The first calendar in rank order other than ACalendrier; 0 when none.
    uint32_t AutreCalendrier(uint32_t ACalendrier);
    // 0 when the calendar does not exist.
    uint32_t GetRang(uint32_t ACalendrier) const;
    // Empty when the calendar does not exist.
    String GetLibelleCalendrier(uint32_t ACalendrier) const;
    // The n-th calendar in rank order (from 1); 0 past the last.
    uint32_t CalendrierDeRang(uint32_t APosition);
    // The calendar of that model when it is the only one; 0 otherwise.
    uint32_t CalendrierDuModele(TypeModeleCalendrier AModele);
};
