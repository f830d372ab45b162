#include "storedtables/conversion/ConvertisseurEvaluationCompetence.h"

#include "data/xi/BaseXi.h"
#include "foundation/rtl/Exceptions.h"
#include "tables/competences/TableBrv_NiveauDAcquisition.h"

#include <iterator>

namespace {

TXiNiveauDAcquisition* NiveauxEvaluationAncienne(TBaseXi* ABaseXi) {
    return ABaseXi ? ABaseXi->GetTableDeClasse<TXiNiveauDAcquisition>() : nullptr;
}

// Makes the level selectable for that kind of evaluation when it was not (a refusal is left).
// Written past the levels' service, whose check of the modifiable flag would leave a predefined
// level the old results use unselectable for them.
uint32_t NiveauActifPour(TBaseXi* ABaseXi, uint32_t AEvaluation, TypeGenreValidationCompetence AGenre) {
    const uint32_t niveau =
        TConvertisseurTypeEvaluationCompetenceAvantBrivel::NumeroNiveauDAcquisitionDeTypeEvaluation(ABaseXi,
                                                                                                   AEvaluation);
    TXiNiveauDAcquisition* niveaux = NiveauxEvaluationAncienne(ABaseXi);
    if (niveau == 0 || !niveaux) return niveau;
    try {
        TypeNiveauDAcquisition ligne;
        if (niveaux->TryLireArticle(niveau, ligne) && !ligne.ActifPour.Contains(AGenre)) {
            ligne.ActifPour.Include(AGenre);
            niveaux->ModifierArticleSansControle(niveau, ligne);
        }
    } catch (const Exception&) {
    }
    return niveau;
}

} // namespace

uint32_t TConvertisseurTypeEvaluationCompetenceAvantBrivel::NumeroNiveauDAcquisitionDeTypeEvaluation(
    TBaseXi* ABaseXi, uint32_t AEvaluation) {
    static constexpr TypeOrigineCreationNiveauDAcquisition Origines[] = {
        OCNDA_Utilisateur,      OCNDA_Acquis,          OCNDA_NonAcquis,
        OCNDA_Absent,           OCNDA_NonEvalue,       OCNDA_DebutAcquisition,
        OCNDA_EnCoursAcquisition, OCNDA_PresqueAcquis, OCNDA_Utilisateur};
    TXiNiveauDAcquisition* niveaux = NiveauxEvaluationAncienne(ABaseXi);
    if (!niveaux || AEvaluation >= std::size(Origines) || Origines[AEvaluation] == OCNDA_Utilisateur) return 0;
    return niveaux->NiveauDOrigine(Origines[AEvaluation]);
}

uint32_t TConvertisseurTypeEvaluationCompetenceAvantBrivel::NumeroNiveauDAcquisitionDeTypeEvaluationPourEvaluation(
    TBaseXi* ABaseXi, uint32_t AEvaluation) {
    return NiveauActifPour(ABaseXi, AEvaluation, tGVC_Evaluation);
}

uint32_t TConvertisseurTypeEvaluationCompetenceAvantBrivel::NumeroNiveauDAcquisitionDeTypeEvaluationPourItem(
    TBaseXi* ABaseXi, uint32_t AEvaluation) {
    return NiveauActifPour(ABaseXi, AEvaluation, tGVC_Item);
}

uint32_t TConvertisseurTypeEvaluationCompetenceAvantBrivel::NumeroNiveauDAcquisitionDeTypeEvaluationPourCompetence(
    TBaseXi* ABaseXi, uint32_t AEvaluation) {
    return NumeroNiveauDAcquisitionDeTypeEvaluation(ABaseXi, AEvaluation);
}
