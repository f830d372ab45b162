#include "merge/tables/FusionCoursPrevisionnel.h"

#include "merge/ConversionsGrilleFusion.h"
#include "merge/CustomFusionBasesTlx.h"
#include "queries/previsions/RequetesPrevisionnels.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/references/TableBrv_Niveau.h"
#include "tables/timetable/TableBrv_AlignementMatierePrevisionnel.h"
#include "tables/timetable/TableBrv_AlignementPrevisionnel.h"
#include "tables/timetable/TableBrv_ServicePrevisionnel.h"

#include <vector>

uint32_t TFusionCoursPrevisionnel::CoursExistant(const TypeCoursPrevisionnel& ACours) const {
    if (ACours.NumeroServicePrev == 0) return FTableDestT->ChercherCoursPrev(0, ACours.NumeroAlignementPrev);
    if (const uint32_t cours = FTableDestT->ChercherCoursPrev(ACours.NumeroServicePrev, 0); cours != 0) return cours;
    auto* dest = fusion_tlx::BaseDest(FusionBases());
    TypeServicePrevisionnel service{};
    TypeAlignementMatierePrevisionnel alignement{};
    if (!dest->XiServicePrevisionnel()->TryLireArticle(ACours.NumeroServicePrev, service) ||
        service.NumeroAlignementMatiere == 0 ||
        !dest->XiAlignementMatierePrevisionnel()->TryLireArticle(service.NumeroAlignementMatiere, alignement) ||
        alignement.NumeroAlignementPrev == 0)
        return 0;
    return FTableDestT->ChercherCoursPrev(0, alignement.NumeroAlignementPrev);
}

void TFusionCoursPrevisionnel::FusionnerArticleType(uint32_t ANumeroSrc, const TypeCoursPrevisionnel& AArticle,
                                                    ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    TypeCoursPrevisionnel c = AArticle;
    TFusionBases* f = FusionBases();
    if (!f->TranslaterCle(ClassOf<TXiNiveau>(), c.NumeroNiveau, false) ||
        !f->TranslaterCle(ClassOf<TXiServicePrevisionnel>(), c.NumeroServicePrev, false) ||
        !f->TranslaterCle(ClassOf<TXiAlignementPrevisionnel>(), c.NumeroAlignementPrev, false))
        return;
    auto* dest = static_cast<TBaseXiBrv*>(f->BaseXiDest());
    if (c.NumeroAlignementPrev != 0 && !dest->XiAlignementPrevisionnel()->Existe(c.NumeroAlignementPrev) &&
        c.NumeroServicePrev != 0)
        return;
    if (c.NumeroServicePrev == 0 && c.NumeroAlignementPrev == 0) return;
    // Hours are carried by the services without sons.
    TypeServicePrevisionnel service{};
    if (dest->XiServicePrevisionnel()->TryLireArticle(c.NumeroServicePrev, service) && service.EstPere) return;

    std::vector<TypeCompositionCoursPrev> compositions;
    for (TypeCompositionCoursPrev composition : AArticle.ListeCompositions) {
        conversions_grille_fusion::AjusterDureeALaGrille(composition.DureeCours, dest);
        TXiCoursPrevisionnel::AjouterComposition(compositions, composition);
    }
    c.ListeCompositions.Assign(std::span<const TypeCompositionCoursPrev>(compositions));
    if (!(dest->RequetesPrevisionnels()->DureeCompositionsCoursPrevisionnel(c, false) > 0.0)) return;

    if (const uint32_t existant = CoursExistant(c); existant != 0) {
        CreerTranslationIdent(ANumeroSrc, existant);
        return;
    }
    CreerArticleDest(ANumeroSrc, c, AErreur);
}
