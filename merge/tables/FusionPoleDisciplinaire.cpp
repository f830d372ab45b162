#include "merge/tables/FusionPoleDisciplinaire.h"

#include "tables/people/TableBrv_Professeur.h"

void TFusionPoleDisciplinaire::FusionnerArticleType(uint32_t ANumeroSrc,
                                                    const TypePoleDisciplinaire& AArticle,
                                                    ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    TypePoleDisciplinaire p = AArticle;
    if (!FusionBases()->TranslaterCle(ClassOf<TXiProfesseur>(), p.NumeroCoordinateur, false)) return;
    TrouverOuCreerPredefini(FTableDestT->IndexOrigine, FTableDestT->IndexLibelle, ANumeroSrc, p,
                            OCPD_Expl_Scientifique, AErreur);
}
