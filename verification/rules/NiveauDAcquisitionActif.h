#pragma once
// What the rules "the acquisition level of a result is active for its kind of evaluation"
// share, each on its own relation table: the test (a level of 0 passes; a missing level or one
// whose ActifPour lacks the kind is reported with the level and the article) and the repair
// (the kind added to the level's ActifPour through the levels' service).

#include "tables/competences/TableBrv_NiveauDAcquisition.h"
#include "verification/rules/VerificationArticleBrv.h"

class TNiveauDAcquisitionActif : public TClasseNonInstanciable {
    TLX_CLASS(TNiveauDAcquisitionActif, TClasseNonInstanciable)
public:
    // AMessage takes the level's number, then the article's.
    static void Tester(TVerificationArticleBrv& ARegle, uint32_t ANiveau, TypeGenreValidationCompetence AGenre,
                       const char16_t* AMessage, uint32_t ANumeroArticle, ComPtr<IErreur>& AResultat);
    static void Corriger(TVerificationArticleBrv& ARegle, uint32_t ANiveau, TypeGenreValidationCompetence AGenre);
};
