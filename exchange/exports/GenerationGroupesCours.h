#pragma once
// Before the base is exported to another product, the courses that reach classes or class parts
// receive as a resource the group made of exactly those classes and parts over the course's
// weeks: the course's other group relations are withdrawn through the course service and that
// group added (through the substitute service for a course other than normal teaching). The
// week locks and the cancellations made to make room are held for the run and given back after.
// A refusal or an error on one course never stops the others, and nothing is shown. The changes
// are the caller's to keep or cancel: an export runs this inside a simulation transaction.

#include "foundation/rtl/Exceptions.h"

#include <cstdint>
#include <span>

// A refusal inside a run; never shown.
class EExecptionGenerationGroupe : public Exception {
    TLX_EXCEPTION(EExecptionGenerationGroupe, Exception)
public:
    using Exception::Exception;
};

// Every course of the course table. AAussiSubstitutions: substitution, cancelled and duty courses
// too; AEtablissement, when not 0: only those that reach a class of that base establishment;
// ACoTeaching: a course of several teachers only when it counts as co-teaching.
void GenererGroupesDesCours(bool ACoTeaching, bool AAussiSubstitutions, uint32_t AEtablissement);
// The same over the given courses, whatever their establishment.
void GenererGroupesDesCoursListe(std::span<const uint32_t> ACours, bool ACoTeaching, bool AAussiSubstitutions);
// The normal-teaching children inside their weeks and not in co-teaching, in the course table's
// sort order (AEtablissement, when not 0: those that reach a class of that base establishment).
void GenererGroupesDesCoursFils(uint32_t AEtablissement);
