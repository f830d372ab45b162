#pragma once
// What the complex-course service needs to turn a division into sessions: the layout of the
// sessions by distribution mode (pure), the check of a request before anything is read or
// written, the generator's work lists, and the naming of the partitions and parts it makes.
//
// Layout (D the father's duration, P its week kind, nP/nG/nR the teacher precisions, group
// precisions and pupil resources; each session {teacher, group, weeks, start, length}):
//
//     1, 5   n = 1 when nP = 1, else nG; session i = {i, i, P, 0, D}
//     2      2 nP sessions; b = {b div 2, b < 2 ? b : 3 - b, A when b even else B, 0, D}
//     3      one teacher: {0, 0, P, 0, D div 2}, {0, 1, P, D div 2, D - D div 2}
//            several: nG x nG sessions, teacher i div nG meets the groups in turn, each taking
//            an equal share of what is left of the father
//     4      8 sessions, two teachers, halves alternating between weeks A and B
//     6      one teacher: {0, i or 0, A / B, 0, D}; several and nR > 1: as 2 over nG;
//            several and nR <= 1: {i, 0, A / B, 0, D}

#include "declarations/courses/InfoGenerationSeances.h"
#include "tables/timetable/TableBrv_Cours.h"

#include <cstdint>
#include <vector>

class TBaseXiBrv;

struct TypeSeanceGeneree {
    int32_t IPrecProf;
    int32_t IPrecGroupe;
    TypeGenrePeriode Frequence;
    uint32_t PlaceRelative;
    uint32_t Duree;
    friend bool operator==(const TypeSeanceGeneree&, const TypeSeanceGeneree&) = default;
};

class TInfos_GenerateurSeances : public TInfoGenerationSeances {
public:
    using TInfoGenerationSeances::TInfoGenerationSeances;

    std::vector<TypeSeanceGeneree> Seances;
    // One class part per part to create, one final group per group precision, one child course
    // per session (0 where none was made).
    TCardinalDynArray LstPartiesCreees;
    TCardinalDynArray LstGroupesUtilises;
    TCardinalDynArray LstCoursFils;

    void Clear() {
        TInfoGenerationSeances::Clear();
        Seances.clear();
        LstPartiesCreees.clear();
        LstGroupesUtilises.clear();
        LstCoursFils.clear();
    }
};

// The sessions of the mode; empty for rModeRepartitionQuelconque or a mode beyond the last.
std::vector<TypeSeanceGeneree> DisposerSeances(TypeModeRepartitionCours AMode, uint32_t ADuree,
                                               TypeGenrePeriode APeriode, int32_t ANbPrecisionsProf,
                                               int32_t ANbPrecisionsGroupe, int32_t ANbRessEleves);

// The request's checks (ERepartitionCoursComplexe): first, before anything is read, every
// session of the layout naming a teacher and a group precision that were sent (and at most two
// teacher precisions in modes 2 and 6); then the precisions, the father, the mode and the
// father's length and week kind. False for rModeRepartitionQuelconque, which generates nothing.
bool VerifierRepartition(TBaseXiBrv* ABase, const TInfoGenerationSeances& AInfo);

// ABase cut so that the suffix fits ALongueurMax: none for ANumero -1, else the number in
// decimals (ANumerique) or as a letter (1 is A). Number 1 first appends "_" to ABase, which the
// caller keeps for the next numbers. ENommageRessource when the suffix alone does not fit.
String DesambiguiserNom(String& ABase, int32_t ANumero, bool ANumerique, int32_t ALongueurMax);

// The name prefix of the parts of the class's automatic partition of that kind.
String NommerPartition(TBaseXiBrv* ABase, uint32_t AClasse, TypeGenreGenerationAutomatiquePartie AGenre);
// A part name that no part of the class bears, made from the prefix ("&#" and "&&" ask for a
// number or a letter). ENommageRessource after 1000 names tried.
String NommerPartie(TBaseXiBrv* ABase, const String& APrefixe, uint32_t AClasse);

// Whether a child of the father uses a class part generated otherwise than as a halving, thirds
// or girls/boys part.
bool ExistePartieNonAutomatiqueDansFils(TBaseXiBrv* ABase, uint32_t APere);
