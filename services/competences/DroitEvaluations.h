#pragma once
// Whose competence evaluations a connection may write: a teacher's connection writes only the
// evaluations of the teaching services it teaches (the rule of the marks, DroitNotes.h), the
// items and sub-items they evaluate and their pupils' results. An evaluation without a service
// (a staff member's) and a past one are not refused here; any other connection passes. A refusal
// is "Droits insuffisants", raised before anything changes, and the accord lasts while the
// operation runs, so that what it hands to the other evaluation services is not checked again.

#include "services/marks/DroitNotes.h"
#include "tables/competences/Type_GenreEvaluation.h"

#include <cstdint>

class TBaseXiBrv;

class TDroitEvaluations {
public:
    // A missing article passes: the operation's own checks refuse it as they always did.
    [[nodiscard]] static TDroitNotes::TAccord Evaluation(TBaseXiBrv* ABase, TypeGenreEvaluation AGenre,
                                                         uint32_t AEvaluation);
    // A link of an evaluation with an item or a sub-item: its evaluation's.
    [[nodiscard]] static TDroitNotes::TAccord Lien(TBaseXiBrv* ABase, uint32_t ALien);
    // A pupil's result: its link's.
    [[nodiscard]] static TDroitNotes::TAccord Resultat(TBaseXiBrv* ABase, uint32_t AResultat);
    // The check of Lien alone, for each record of a list.
    static void VerifierLien(TBaseXiBrv* ABase, uint32_t ALien);

private:
    static void VerifierEvaluation(TBaseXiBrv* ABase, TypeGenreEvaluation AGenre, uint32_t AEvaluation);
};
