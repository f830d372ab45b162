#pragma once
// The few fields of each course that the walks over the cousins of a course test first, copied
// densely by course number: a walk over the links of a large base meets courses scattered over
// the whole course table, and most of them are passed by on their status, state, place and
// length alone; reading those from a record of several lines (through its slot) costs a miss or
// two per link, the dense copy one line for four courses.
//
//     const TCoursCompacts* compacts = CoursCompactsTable(base->XiCours());
//     if (compacts) { const TypeCoursCompact c = compacts->Cours(n); if (!c.Existe()) ... }
//     else ... read the record
//
// The copy follows every change of the table through a hook: an insertion, a replacement or a
// removal marks its course to read again, emptying the table marks them all, and a rolled-back
// level marks the courses its changes touched (those of its committed inner levels included).
// A marked course is read again from its record when it is next asked for, so that the hook
// never reads the table while the table is changing. Like the change stamps, the hook is added
// at the first request and only while the table has no open level; until then the answer is
// null and the caller reads the records. Main thread only.

#include "data/valuetypes/EnumerationsCours.h"

#include <cstdint>
#include <vector>

class TXi;
class TXiCours_Base;
struct TypeCours;

struct TypeCoursCompact {
    uint32_t Place = 0;
    uint32_t Duree = 0;
    uint32_t NumeroCoursPere = 0;
    TypeStatutCours StatutCours{};
    uint8_t Parente = 0; // a TypeParenteCours
    TypeEtatCours Etat{};
    uint8_t Drapeaux = 0; // CExiste, CLu

    static constexpr uint8_t CExiste = 1, CLu = 2;
    bool Existe() const { return Drapeaux & CExiste; }
    bool EstPlace() const { return Etat == Impose || Etat == Pose; }
    static TypeCoursCompact De(const TypeCours& ACours);
};
static_assert(sizeof(TypeCoursCompact) == 16);

class TCoursCompacts {
public:
    explicit TCoursCompacts(const TXi* ATable) : FTable(ATable) {}

    // The copy of the course's fields; not Existe() for a number that is no course. A copy, as
    // reading another course may move the entries.
    TypeCoursCompact Cours(uint32_t ANumero) const {
        if (ANumero < FCours.size() && (FCours[ANumero].Drapeaux & TypeCoursCompact::CLu)) return FCours[ANumero];
        return Lire(ANumero);
    }
    // Where a course in the grid starts (a child's place counted from its placed father's; an
    // unplaced father's children where the father is), as the table's PlaceEffective says;
    // APlacesParSemaine for a child whose father is missing.
    uint32_t PlaceEffective(const TypeCoursCompact& ACours, uint32_t APlacesParSemaine) const;

    // The hook's side.
    void Marquer(uint32_t ANumero) {
        if (ANumero < FCours.size()) FCours[ANumero].Drapeaux = 0;
    }
    void MarquerTous() { FCours.clear(); }

private:
    TypeCoursCompact Lire(uint32_t ANumero) const;

    const TXi* FTable;
    mutable std::vector<TypeCoursCompact> FCours; // by course number; unread entries zero
};

// Null for a null table or one that cannot be followed yet; else owned by the table.
const TCoursCompacts* CoursCompactsTable(TXiCours_Base* ATable);
