#include "merge/tables/FusionRelationMatiereMEF.h"

#include "data/valuetypes/ArrayOfCardinal.h"
#include "merge/ConversionsGrilleFusion.h"
#include "merge/ParametreTlxFusion.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/references/TableBrv_Discipline.h"
#include "tables/references/TableBrv_MEF.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_Ponderation.h"

#include <vector>

namespace fusion_relation_matiere_mef {
TypeParametreTlxFusion* ParametreDuRun(const TFusionTable_& AFusion) {
    return AFusion.ParametresFusion()
               ? static_cast<TypeParametreTlxFusion*>(AFusion.ParametresFusion()->Parametres())
               : nullptr;
}
} // namespace fusion_relation_matiere_mef

TFusionRelationMatiereMEF::TFusionRelationMatiereMEF(TypeModesFusion AModes) : TFusionTable(AModes) {}

TFusionRelationMatiereMEF::~TFusionRelationMatiereMEF() = default;

void TFusionRelationMatiereMEF::PreparerFusion(ComPtr<IErreur>& AErreur) {
    TFusionTable::PreparerFusion(AErreur);
    if (AErreur) return;
    FUtilisees = std::make_unique<TArrayOfNumero>(false, true);
    if (TypeParametreTlxFusion* p = fusion_relation_matiere_mef::ParametreDuRun(*this))
        p->ParametreLocal = FUtilisees.get();
}

void TFusionRelationMatiereMEF::TerminerFusion(ComPtr<IErreur>& AErreur) {
    TFusionTable::TerminerFusion(AErreur);
    if (TypeParametreTlxFusion* p = fusion_relation_matiere_mef::ParametreDuRun(*this))
        if (p->ParametreLocal == FUtilisees.get()) p->ParametreLocal = nullptr;
    FUtilisees.reset();
}

uint32_t TFusionRelationMatiereMEF::ChercherCorrespondante(const TypeRelationMatiereMEF& ARelation,
                                                           bool ARacine) {
    std::vector<uint32_t> memes;
    FTableDestT->IndexMEFMatiereModalitePonderationDurees->NumerosCorrespondants(&ARelation, 0, memes);
    for (uint32_t n : memes) {
        TypeRelationMatiereMEF r{};
        FTableDestT->LireArticle(n, r);
        int32_t position = 0;
        if ((r.NumeroRelationMere == n) != ARacine ||
            FUtilisees->Chercher(n, FUtilisees->ModeComparaison(), nullptr, position, 0, true))
            continue;
        return n;
    }
    return 0;
}

void TFusionRelationMatiereMEF::FusionnerArticleType(uint32_t ANumeroSrc,
                                                     const TypeRelationMatiereMEF& AArticle,
                                                     ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    TypeRelationMatiereMEF r = AArticle;
    TFusionBases* fusion = FusionBases();
    if (!fusion->TranslaterCle(ClassOf<TXiMatiere>(), r.NumeroMatiere, true) ||
        !fusion->TranslaterCle(ClassOf<TXiMEF>(), r.NumeroMEF, true) ||
        !fusion->TranslaterCle(ClassOf<TXiPonderation>(), r.NumeroPonderation, true) ||
        !fusion->TranslaterCle(ClassOf<TXiDiscipline>(), r.NumeroDiscipline, false))
        return;
    const bool racine = AArticle.NumeroRelationMere == ANumeroSrc;
    r.NumeroRelationMere = 0;
    auto* dest = static_cast<TBaseXiBrv*>(fusion->BaseXiDest());
    for (TypeDuree* duree : {&r.DureeMinimum, &r.DureeMaximum, &r.DureeDedoublee, &r.DureeClasseEtablissement,
                             &r.DureeDedoubleeEtablissement, &r.DureeReduiteEtablissement})
        conversions_grille_fusion::AjusterDureeALaGrille(*duree, dest);

    uint32_t numero = ChercherCorrespondante(r, racine);
    if (numero != 0) {
        TypeRelationMatiereMEF trouvee{};
        FTableDestT->LireArticle(numero, trouvee);
        if (trouvee.Desactivee && !r.Desactivee) {
            trouvee.Desactivee = false;
            ComPtr<IErreur> ignoree;
            ModifierArticleDest(numero, trouvee, ignoree);
        }
    } else {
        // Unguarded: a refusal of the destination's table ends the pass.
        numero = CreerArticle(r);
        if (numero != 0 && racine) {
            TypeRelationMatiereMEF creee{};
            FTableDestT->LireArticle(numero, creee);
            creee.NumeroRelationMere = numero;
            ComPtr<IErreur> ignoree;
            ModifierArticleDest(numero, creee, ignoree);
        }
    }
    if (numero == 0) return;
    FUtilisees->Ajouter(numero);
    CreerTranslationIdent(ANumeroSrc, numero);
}
