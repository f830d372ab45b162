#include "merge/tables/FusionRelationCoursEtiquette.h"

#include "merge/CustomFusionBasesTlx.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_EtiquetteCours.h"

void TFusionRelationCoursEtiquette::FusionnerArticleType(uint32_t ANumeroSrc,
                                                         const TypeRelationCoursEtiquette& AArticle,
                                                         ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    auto* fusion = fusion_tlx::Fusion(FusionBases());
    TypeRelationCoursEtiquette r = AArticle;
    if (!fusion->TranslaterCle(ClassOf<TXiCours>(), r.NumeroCours, true) ||
        !fusion->TranslaterCle(ClassOf<TXiEtiquetteCours>(), r.NumeroEtiquetteCours, true))
        return;
    TypeDomaine semaine;
    semaine.AjouterSemaine(r.Semaine);
    if (!fusion->ConvertirDomaineSurFusion(semaine)) return;
    r.Semaine = semaine.PremiereSemaine();
    TrouverOuCreer(FTableDestT->IndexCoursEtiquetteSemaine, ANumeroSrc, r, 0, AErreur);
}
