#include "merge/tables/FusionRelationAbsenceRessourceProf.h"

#include "tables/people/TableBrv_Professeur.h"
#include "tables/timetable/TableBrv_AbsenceRessource.h"

void TFusionRelationAbsenceRessourceProf::FusionnerArticleType(
    uint32_t ANumeroSrc, const TypeRelationAbsenceRessourceProf& AArticle, ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    TypeRelationAbsenceRessourceProf r = AArticle;
    if (!FusionBases()->TranslaterCle(ClassOf<TXiProfesseur>(), r.NumeroProf, true) ||
        !FusionBases()->TranslaterCle(ClassOf<TXiAbsenceRessource>(), r.NumeroAbsenceRessource, true))
        return;
    TrouverOuCreer(FTableDestT->IndexAbsenceProf, ANumeroSrc, r, 0, AErreur);
}
