#pragma once
// The pupils of the national data: each mirror pupil to process is recognised in the base,
// created, linked or updated through the pupil, class-assignment and subject services. Pupils are
// never deleted: one the files no longer bring only loses its extraction mark.

#include "exchange/nationalbuild/ServiceExigeGEP.h"
#include "foundation/rtl/Set.h"
#include "foundation/rtl/TypeInfo.h"
#include "queries/schema/BaseXiBrv.h"

#include <cstdint>

// The field takes the new value when it differs and AAccepter says so; true when it changed.
template <class T>
bool CopierChampGEP(T& AActuel, const T& ANouveau, bool AAccepter) {
    if (!AAccepter || AActuel == ANouveau) return false;
    AActuel = ANouveau;
    return true;
}

class TXiEleve;
// The pupil marked extracted, unless it is already (the marks are written to the table).
void MarquerEleveExtraitGEP(TXiEleve* AEleves, uint32_t AEleve);

// What an empty field of the files may clear (the pupil-file form sets both or neither): a
// guardian's telephones; a pupil's mobile number and e-mail, and a guardian's e-mail.
enum TypeOptionChampsVidesGEP : uint8_t { OCV_Telephones, OCV_EmailEtPortable };
TLX_ENUM(TypeOptionChampsVidesGEP, OCV_Telephones, OCV_EmailEtPortable)
using TypeOptionsChampsVidesGEP = TSet<TypeOptionChampsVidesGEP>;

// An identifier of the files is kept only below this value.
inline constexpr uint32_t IdPrvGEPLimite = 100000;
inline bool IdPrvGEPValide(uint32_t AIdPrv) { return AIdPrv < IdPrvGEPLimite; }

struct TypeComptesElevesGEP {
    int32_t Importes = 0;
    int32_t MisAJour = 0;
};

// The pupil step under the run's mode: every pupil's extraction mark cleared, then each mirror
// pupil to process (of the establishments the run processes) searched by identity, national
// number, number in the establishment and national identifier (looser, unambiguous, by name and
// three first names when updating or refreshing identifiers):
// - importing without updating, or importing and updating a pupil not found among those processed:
//   a pupil found is linked to the mirror pupil; one not found is created (unless it left before
//   the school year), put in the class of its division's name and given its subjects;
// - identifiers only: a pupil found takes the IdPrv, default establishment and national identifier;
// - updating: a pupil found takes what changed, is written with its coordinates, moved to its
//   division's class and given its subjects when they differ.
// A pupil created, or updated with a change, is marked extracted and counted. A refused pupil is
// skipped.
TypeComptesElevesGEP RecupererElevesGEP(TBaseXiBrv* ABase, TypeOptionsChampsVidesGEP AOptions);
