#pragma once
// The options step of a merge with windows, and the report's figures: what the options offer
// (the source's sessions within the destination's year, the destination's periods and
// establishments), the defaults they start from, what the user's choice writes into the run's
// record, and the counts of the report before and after the run.

#include "merge/DialoguesFusion.h"

class TBaseXiBrv;
struct TypeParametreTlxFusion;

// What the options form offers for the run's contexts. ANomSource: the source file's name;
// ANomDestination: the open base's short name.
TOptionsFusionProposees ProposerOptionsFusion(TBaseXiBrv* ASource, TBaseXiBrv* ADestination,
                                              const TypeParametreTlxFusion& ARecord, const String& ANomSource,
                                              const String& ANomDestination);

// The options step: the defaults (every compatible session, the absences, the whole year) into
// the record; the form shown through ADialogues when the contexts leave a choice (periods,
// differing dates, the establishment, the absences), its choice then written. False when the
// user cancelled, the record then as the defaults left it.
bool ChoisirOptionsFusion(TBaseXiBrv* ASource, TBaseXiBrv* ADestination, TypeParametreTlxFusion& ARecord,
                          const String& ANomSource, const String& ANomDestination, IDialoguesFusion* ADialogues);

// One report row counted in a base ("less" counts never below 0).
int32_t CompterRubriqueFusion(TBaseXiBrv* ABase, TypeRubriqueFusion ARubrique);

// The report as a run starts: labels, rows shown, the destination's and the source's counts.
TRapportFusion CreerRapportFusion(TBaseXiBrv* ASource, TBaseXiBrv* ADestination, const TypeParametreTlxFusion& ARecord,
                                  bool AConversion, const String& ANomSource, const String& ANomDestination);
// After the run: the destination's counts, the conversion's details, the mergers' warnings.
void CompleterRapportFusion(TRapportFusion& ARapport, TBaseXiBrv* ASource, TBaseXiBrv* ADestination,
                            const TypeParametreTlxFusion& ARecord);
