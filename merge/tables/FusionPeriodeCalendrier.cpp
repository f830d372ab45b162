#include "merge/tables/FusionPeriodeCalendrier.h"

#include "foundation/objects/GestionMessageSimple.h"

namespace fusion_periode_calendrier {

constexpr const char16_t* RS_FusionImpossible = u"Fusion impossible !";
constexpr const char16_t* RS_PeriodesDifferentes = u"les périodes de chaque base doivent être identiques";
constexpr const char16_t* RS_CloturesDifferentes =
    u"les périodes de chaque base doivent être clôturées de façon identique";

} // namespace fusion_periode_calendrier

void TFusionPeriodeCalendrier::RefuserFusion(const String& AMessage, ComPtr<IErreur>& AErreur) {
    MessageSimple(true, AMessage, fusion_periode_calendrier::RS_FusionImpossible, GMS_Erreur, {BMS_OK},
                  nullptr, false, true);
    AErreur = ComPtr<IErreur>(new TErreur(AMessage));
}

void TFusionPeriodeCalendrier::TesterConformite(ComPtr<IErreur>& AErreur) {
    namespace m = fusion_periode_calendrier;
    TFusionTable::TesterConformite(AErreur);
    if (AErreur || ParametresFusion()->Mode() != MF_Fusion) return;
    const uint32_t nbSrc = FTableSrcT->NombreArticles(), nbDest = FTableDestT->NombreArticles();
    if (nbSrc != nbDest) {
        if (nbSrc >= 2 && nbDest >= 2) RefuserFusion(m::RS_PeriodesDifferentes, AErreur);
        return;
    }
    if (nbSrc < 2) return;
    for (uint32_t n : FTableSrcT->TousLesNumeros()) {
        TypePeriodeCalendrier src{}, dest{};
        FTableSrcT->LireArticle(n, src);
        const uint32_t trouve = FTableDestT->IndexDomaineLibelle->ChercherPremier(src, 0);
        if (trouve == 0) {
            RefuserFusion(m::RS_PeriodesDifferentes, AErreur);
            return;
        }
        FTableDestT->LireArticle(trouve, dest);
        if (dest.EstCloturee != src.EstCloturee) {
            RefuserFusion(m::RS_CloturesDifferentes, AErreur);
            return;
        }
    }
}

void TFusionPeriodeCalendrier::FusionnerArticleType(uint32_t ANumeroSrc,
                                                    const TypePeriodeCalendrier& AArticle,
                                                    ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    if (AArticle.OrigineCreation == OCPC_Pre_AnneeComplete) {
        uint32_t dest = 0;
        TrouverOuCreerMultiIndex({FTableDestT->IndexOrigine, FTableDestT->IndexDomaineLibelle}, AErreur, dest,
                                 {1, 0}, AArticle, ANumeroSrc);
    } else
        TrouverOuCreer(FTableDestT->IndexDomaineLibelle, ANumeroSrc, AArticle, 0, AErreur);
}
