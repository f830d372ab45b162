#pragma once
// The structure steps of the build from the national data: each reads the mirror tables and the
// base's tables and changes the base only through its services; a refused element is skipped
// and the step goes on with the next.

#include "data/valuetypes/Duree.h"

#include <cstdint>

class TBaseXiBrv;

// A duration of the national files (a whole number of half places) in the base's grid: v x P / 2
// minutes truncated, P the grid's place in whole minutes.
TypeDuree DureeDepuisGEP(TBaseXiBrv* ABase, uint32_t AValeur);

// The mirror's predefined disciplines made, then one base discipline (code and label of the
// mirror's, linked to it) for every mirror discipline in use: a mirror teacher has it, a base
// discipline linked to it has subjects, or a teacher of the structure import in progress names it.
// The count of disciplines made.
uint32_t ConstruireDisciplinesGEP(TBaseXiBrv* ABase);
// For every mirror subject of the establishment processed: the base subject of its label (its long
// label when it has none) and code, or a new one (grey, extracted, with default constraints, in
// the discipline of the subject's first mirror service), linked to it for its establishment in
// place of an older link; the mirror subject marked processed. Then the subjects' correspondences.
// The count of subjects made.
uint32_t ConstruireMatieresGEP(TBaseXiBrv* ABase);
// The mirror's teaching modalities handed to the base, through their service.
void TransfererModalitesGEP(TBaseXiBrv* ABase);
// One base MEF for every mirror MEF whose codes (formation and speciality) no base MEF holds:
// its codes, labels and size, linked to it, at the predefined level its long label names. While
// the run works on pupils, each mirror MEF made goes into the run's new MEF. The count made.
uint32_t ConstruireMEFGEP(TBaseXiBrv* ABase);
// One class for every mirror division of the establishments the run processes that is not a class
// part: named after the division (leading blanks and control characters dropped), at the level
// its name names, with the teacher linked to the division's main teacher, the division, its
// establishment and size, the first calendar and the grid's default constraints; made extracted
// with its subject constraints. A class of that name already there takes the establishment and the
// division instead. Each division is noted with its class in the run's correspondences, and the
// divisions processed are marked so. The count of classes made.
uint32_t ConstruireClassesGEP(TBaseXiBrv* ABase);
// For every mirror division-MEF relation of a division of the establishments processed, the
// relation of the class linked to the division with the MEF linked to the mirror MEF, when both
// are there. The count made.
uint32_t ConstruireRelationsClasseMEFGEP(TBaseXiBrv* ABase);
// One teacher for every mirror teacher of the establishments processed: the teacher of that name
// and first name (a name cut to 30 characters), unless the national individual numbers differ,
// which makes a homonym named with a digit 1 to 9 (the 29th character of a cut name replaced);
// else a new one. Each is linked to its mirror teacher, marked extracted, given the extra teaching
// hours of the structure import in progress and its default levels; the mirror teachers
// processed are marked so. The count of teachers made.
uint32_t ConstruireProfesseursGEP(TBaseXiBrv* ABase);
// For every mirror subject-MEF relation of a subject of the establishment processed, whose mirror
// MEF and subject have their base MEF and subject (while the run works on pupils, only for the MEF
// it made): the relation from the national data, with its durations (a service duration gives
// the maximum, the minimum and the class duration less the split one; else the national maximum,
// and the smaller of the national minimum and maximum as minimum and class duration), the
// election modality, and its forecast structure and services. The count made.
uint32_t ConstruireRelationsMatiereMEFGEP(TBaseXiBrv* ABase);
// After the pupils of a construction: each subject-MEF relation whose MEF came from the national
// data takes as class plus split duration of the establishment the group duration the mirror
// services of its subject give the divisions of its MEF's classes (directly or through one of
// their groups) in its election modality; a relation no service names is left alone. The count
// of relations changed.
uint32_t AjusterDureesRelationsMatiereMEFGEP(TBaseXiBrv* ABase);
