#include "merge/tables/FusionContrainteMatiereClasse.h"

#include "merge/CustomFusionBasesTlx.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Matiere.h"

#include <algorithm>

void TFusionContrainteMatiereClasse::FusionnerArticleType(uint32_t ANumeroSrc,
                                                          const TypeContrainteMatiereClasse& AArticle,
                                                          ComPtr<IErreur>& AErreur) {
    auto* fusion = fusion_tlx::Fusion(FusionBases());
    TypeContrainteMatiereClasse article = AArticle;
    if (!fusion->TranslaterCle(ClassOf<TXiClasse>(), article.NumeroClasse, false) ||
        !fusion->TranslaterCle(ClassOf<TXiMatiere>(), article.NumeroMatiere1, true) ||
        !fusion->TranslaterCle(ClassOf<TXiMatiere>(), article.NumeroMatiere2, true))
        return;
    article.MaxHeures = uint32_t(std::max(fusion->DureeCorrespondante(article.MaxHeures), 0));
    TrouverOuCreer(FTableDestT->IndexClasseMatieresGenre, ANumeroSrc, article, 0, AErreur);
}
