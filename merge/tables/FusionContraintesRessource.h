#pragma once
// The daily constraints of a resource (class or teacher) rewritten for the destination grid:
// the maxima of hours of the day, the morning and the afternoon, and the shortened days. The
// other fields are carried as they are. Every record is created anew: the resources that
// point to it are merged after it and translate their reference to the new record. A resource
// that meets one the destination already has keeps the destination's record, and its merger
// takes the record made for it away again (SupprimerContraintesInutilisees), so that a merge
// leaves no record that nothing points to.

#include "merge/ConversionsGrilleFusion.h"
#include "merge/CustomFusionBasesTlx.h"
#include "merge/FusionBases.h"

template <class T, class X>
class TFusionContraintesRessource : public TFusionTable<T, X> {
public:
    using TFusionTable<T, X>::TFusionTable;

    void FusionnerArticleType(uint32_t ANumeroSrc, const T& AArticle, ComPtr<IErreur>& AErreur) override {
        namespace c = conversions_grille_fusion;
        auto* fusion = fusion_tlx::Fusion(this->FusionBases());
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

namespace fusion_contraintes_ressource {
// The record ACree, made for a source resource merged into the destination resource that points
// to AUtilise, goes when nothing points to it.
template <class X>
void SupprimerContraintesInutilisees(X* ATable, uint32_t ACree, uint32_t AUtilise) {
    if (ACree != 0 && ACree != AUtilise && ATable->Existe(ACree) && ATable->NombreReferences(ACree) == 0)
        ATable->Supprimer(ACree);
}
} // namespace fusion_contraintes_ressource
