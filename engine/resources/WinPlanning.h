#pragma once
// Helpers of the resource-selection and planning views: the table that links mother and
// daughter resources of the planning view, the bounds of its days, the hindering priority of a
// course, whether a resource has variable membership (GAEV), the teachers' subject poles, the
// meetings of a course with a council session and whether a council meets what the current
// resource already has. They read the current base (BaseXiMoteur).

#include "data/valuetypes/GenreRessource.h"
#include "data/valuetypes/PrioriteCoursGenant.h"
#include "data/xi/XiTypes.h"

#include <cstdint>
#include <span>

struct TypeRessourcePlanning {
    TypeGenreRessource GenreRessourceMere;
    uint32_t NumeroRessourceMere;
    uint32_t RangRessourceMere;
    TypeGenreRessource GenreRessourceFille;
    uint32_t NumeroRessourceFille;
    uint32_t RangRessourceFille;
};
TLX_RECORD(TypeRessourcePlanning, GenreRessourceMere, NumeroRessourceMere, RangRessourceMere, GenreRessourceFille,
           NumeroRessourceFille, RangRessourceFille)

class TXiRessourcePlanning : public TXiClientServeur<TypeRessourcePlanning> {
public:
    TXiRessourcePlanning() {
        IndexMereFille = DeclarerIndex(true, {u"GenreRessourceMere", u"NumeroRessourceMere", u"GenreRessourceFille",
                                              u"NumeroRessourceFille"});
    }
    TIndexComparaison<TypeRessourcePlanning>* IndexMereFille; // unique
};

// The one table of the planning view: created empty by CreerTableRessourcePlanning (at the
// program's start), nil once freed.
void CreerTableRessourcePlanning();
void LibererTableRessourcePlanning();
TXiRessourcePlanning* XiRessourcePlanning();

// Day bounds of the planning views, from the grid's number of working days N (6 without a base
// or when N is 0).
struct TypeBornesPlanning {
    int32_t PremierJour = 0;
    int32_t DernierJour = 0;
    int32_t NombreJours = 0;
    int32_t Valeur4 = 0;
    int32_t Valeur5 = 7;
};
struct TypeBornesPlanning2 {
    int32_t PremierJour = 0;
    int32_t DernierJour = 0;
    int32_t NombreJours = 0;
};
void InitialiserBornesPlanning();
void InitialiserBornesPlanning2();
const TypeBornesPlanning& BornesPlanning();
const TypeBornesPlanning2& BornesPlanning2();

// The priority of the hindering-course record of (session, course); pcgAnnule when none.
TypePrioriteCoursGenant PrioriteCoursGenant(uint32_t ASession, uint32_t ACours);
// Groups: whether GAEV; class parts: whether their partition is; classes: false. AInconnu is
// true (and the result false) for any other genre.
bool EstRessourceGaev(TypeGenreRessource AGenre, uint32_t ANumero, bool& AInconnu);
// Whether the resource (AGenre, ANumero) may join a course whose class-side resources are
// ARubriques: GAEV exactly when the course already has a GAEV group, class or part, and not a
// part (nor a group holding one) of the partition of a part the course has. Resources related to
// AAutre, the one being replaced, do not count. Teachers and rooms are always accepted.
bool VerifierCompatibiliteGaev(std::span<const TypeGenreRessourceEtNumero> ARubriques, TypeGenreRessource AGenre,
                               uint32_t ANumero, const TypeGenreRessourceEtNumero& AAutre);
// One meeting of a course with a council session: a session place, a duration in session
// places, and the data of the walk.
struct TypeOccurrenceSession {
    uint32_t Place = 0;
    uint32_t Duree = 0;
    void* Data = nullptr;
};
class TBaseXiBrv;
using TypeTestOccurrence = bool (*)(TBaseXiBrv* ABase, const TypeOccurrenceSession& AOccurrence);
// For the current course, when placed, each of its meetings with the current council session
// (a council: its own place; a teaching course that hinders the session: one per week of the
// session the course has) until ATest answers true, which is then returned. AMasque, when not
// 0, holds cancellation causes (bit n for TypeCauseAnnulationCours n): a week in which the course
// is cancelled or replaced for one of them gives no meeting.
bool ParcourirOccurrencesDansSession(TypeTestOccurrence ATest, void* AData, uint8_t AMasque);
// Option bits of ConseilEnConflit: a set of course statuses (bit n for TypeStatutCours n).
inline constexpr uint8_t OptionsConflitConseils = 0x02;    // the resource's other councils
inline constexpr uint8_t OptionsConflitEnseignement = 0x1D; // the resource's teaching courses
// Whether the current council, when placed, meets for the current resource of genre AGenre
// another council of its session (OptionsConflitConseils) or a meeting of a course of the
// statuses of AOptions that hinders its session (fathers apart). The current articles are kept.
bool ConseilEnConflit(TypeGenreRessource AGenre, uint8_t AOptions);
// Whether the teacher is related to the subject pole; the table's current article is kept.
bool ExisteRelationProfPoleDisciplinaire(uint32_t ANumeroProfesseur, uint32_t APole);
