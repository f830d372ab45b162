#pragma once
// A lesson-book entry: one course's entry for a set of its weeks, and the kinds of work to do
// that its homework carries; the rows of the homework tables (tables/homework/), which the
// services exchange.

#include "foundation/calendar/Domaine.h"
#include "foundation/rtl/String.h"
#include "foundation/rtl/TypeInfo.h"

#include <cstdint>

// One byte.
enum TypeGenreTravailAFaire : uint8_t { G0_Tous, G1_AApprendre, G2_AFaire };
TLX_ENUM(TypeGenreTravailAFaire, G0_Tous, G1_AApprendre, G2_AFaire)

struct TypeCahierDeTexte {
    uint32_t Ident = 0;
    uint32_t NumeroCours = 0; // 0 for none
    TypeDomaine Domaine;      // the weeks of the course the entry covers
    bool Publie = false;
    String CommentairePrive;
};
TLX_RECORD(TypeCahierDeTexte, Ident, NumeroCours, Domaine, Publie, CommentairePrive)
