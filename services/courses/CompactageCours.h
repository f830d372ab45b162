#pragma once
// The merge of the pieces of a course split by weeks. The pieces keep the course's identifier
// and calendar; two of them merge back into one when nothing holds them apart (same place,
// duration, resources and settings, disjoint weeks). The course service runs these when its
// compaction hold falls back to 0 and when a client forces the merge of two courses; the
// writes go through the low-level course path, the deletion of the merged piece through the
// course API, so the caller's transaction undoes a partial merge.

#include <cstdint>

class TBaseXiBrv;

// B can be merged into A (the test looks at A's side for the resources and the precisions, so
// it is not symmetric).
bool CoursCompactables(TBaseXiBrv* ABase, uint32_t A, uint32_t B);
// The first piece of C's identifier and calendar into which C can be merged, whose children
// (for a father) each find a partner among that piece's children.
bool ChercherPartenaireCompactage(TBaseXiBrv* ABase, uint32_t C, uint32_t& APartenaire);
// Merges into the root of C's family every partner found, one after another; nothing when C
// does not exist.
void CompacterFamille(TBaseXiBrv* ABase, uint32_t C);
// Merges B and its children into A and its children, then deletes B.
void CompacterCours(TBaseXiBrv* ABase, uint32_t A, uint32_t B);
// Merges the content of B (links, weeks, state, memos) into A; B stays.
void FusionnerCours(TBaseXiBrv* ABase, uint32_t A, uint32_t B);
// The forced merge of B into A: False when either is missing, when they cannot be merged, for a
// child, or for fathers whose children do not pair off.
bool CompacterCoursSiPossible(TBaseXiBrv* ABase, uint32_t A, uint32_t B);
// X takes Y's identifier.
void UnifierIdentifiantCours(TBaseXiBrv* ABase, uint32_t X, uint32_t Y);
