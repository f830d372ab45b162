#pragma once
// The daily constraints of a resource (class or teacher) rewritten for the destination grid:
// the maxima of hours of the day, the morning and the afternoon, and the shortened days. The
// other fields are carried as they are. Every record is created anew: the resources that
// point to it are merged after it and translate their reference to the new record.

#include "merge/ConversionsGrilleFusion.h"
#include "merge/CustomFusionBasesTlx.h"
#include "merge/FusionBases.h"

template <class T, class X>
class TFusionContraintesRessource : public TFusionTable<T, X> {
public:
    using TFusionTable<T, X>::TFusionTable;

    void FusionnerArticleType(uint32_t ANumeroSrc, const T& AArticle, ComPtr<IErreur>& AErreur) override {
        namespace c = conversions_grille_fusion;
        auto* fusion = static_cast<TCustomFusionBasesTlx*>(this->FusionBases());
        const TypeParametreTlxFusion* p = fusion->ParametreTlxFusion();
        const TypeParametreTlxFusion parDefaut;
        T article = AArticle;
        c::ConvertirMaximumsHoraires(article.MaxHeuresParJour, article.MaxHeuresMatin,
                                     article.MaxHeuresApresMidi, fusion->BaseBrvDest(), fusion->BaseBrvSrc());
        c::ConvertirJourneesEcourtees(
            article.JoursEcourtesAuPlusTotGarantis, article.NombreHeuresEcourteesAuPlusTot,
            article.JoursEcourtesAuPlusTardGarantis, article.NombreHeuresEcourteesAuPlusTard,
            p ? *p : parDefaut, fusion->BaseBrvDest(), fusion->BaseBrvSrc());
        this->CreerArticleDest(ANumeroSrc, article, AErreur);
    }
};
