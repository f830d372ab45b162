#pragma once
// The guardians of the national data and their links with the pupils, after the pupils: each
// mirror guardian recognised in the base, updated or created through the guardian service; then
// each pupil's legal guardians set from the mirror links, with the pupil's parents' meetings
// following a change of guardian. Guardians are never deleted here.

#include "exchange/nationalbuild/ElevesGEP.h"

#include <cstdint>
#include <map>

class TBaseXiBrv;

// Mirror guardian to the base guardian it was recognised as or made.
using TypeAssociationResponsablesGEP = std::map<uint32_t, uint32_t>;

// For every mirror guardian, in index order, its town found or made from its texts, then:
// - the base guardian of the same identity and first address line (under any civility of the
//   base), else one of the same names (ignoring case and accents) whose pupil is a pupil of the
//   mirror guardian;
// - when updating, a guardian found takes (once per run) what the files changed, and its pupils
//   are marked extracted at the end; one not found is created (taking its IdPrv from any guardian
//   holding it) and marked extracted;
// - identifiers only: a guardian found takes its IdPrv; none is created.
// A refused guardian is skipped; a base without the guardian service is refused first.
void RecupererResponsablesGEP(TBaseXiBrv* ABase, TypeOptionsChampsVidesGEP AOptions,
                              TypeAssociationResponsablesGEP& AAssociation);

// The pupil-guardian links of every mirror pupil that has some, on its base pupil: when updating,
// the legal guardians of the files take their ranks (a guardian replaced by another loses its link
// and hands its future meetings with the pupil to its successor; a rank that had none brings the
// pupil's meeting sessions up to date) and the pupil is marked extracted; otherwise the links of an
// extracted pupil are made. The second legal guardian receives the pupil's information when there
// is no first one, or when its address differs from the first one's.
void RecupererLiensElevesResponsablesGEP(TBaseXiBrv* ABase, const TypeAssociationResponsablesGEP& AAssociation);
