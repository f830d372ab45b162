#include "merge/tables/FusionPrioriteRessourceGroupeDeSalles.h"

#include "merge/CustomFusionBasesTlx.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/timetable/TableBrv_Salle.h"

void TFusionPrioriteRessourceGroupeDeSalles::PreparerFusion(ComPtr<IErreur>& AErreur) {
    TFusionTable::PreparerFusion(AErreur);
    for (auto& map : FMapPourFusion) map.reset();
    if (AErreur || ParametresFusion()->ModeEnCours() == MF_Conversion) return;
    for (uint32_t n : *FTableDestT) {
        TypePrioriteRessourceGroupeDeSalles p{};
        FTableDestT->LireArticle(n, p);
        if (size_t(p.GenreRessource) >= FMapPourFusion.size()) continue;
        auto& map = FMapPourFusion[p.GenreRessource];
        if (!map) map = std::make_unique<TAssociationCardinalCardinal>(0, false);
        if (map->GetValeur(p.NumeroGroupeDeSalles) < p.PrioriteRessource)
            map->SetValeur(p.NumeroGroupeDeSalles, p.PrioriteRessource);
    }
}

void TFusionPrioriteRessourceGroupeDeSalles::TerminerFusion(ComPtr<IErreur>& AErreur) {
    TFusionTable::TerminerFusion(AErreur);
    for (auto& map : FMapPourFusion) map.reset();
}

void TFusionPrioriteRessourceGroupeDeSalles::FusionnerArticleType(uint32_t ANumeroSrc,
                                                                  const TypePrioriteRessourceGroupeDeSalles& AArticle,
                                                                  ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    TypePrioriteRessourceGroupeDeSalles p = AArticle;
    if (!FusionBases()->TranslaterCle(ClassOf<TXiSalle>(), p.NumeroGroupeDeSalles, true) ||
        !FusionBases()->TranslaterCle(TBaseXiBrv::ClasseTableRessource(p.GenreRessource), p.NumeroRessource, true))
        return;
    auto* dest = fusion_tlx::BaseDest(FusionBases());
    if (!dest->XiSalle()->EstMultiOccurrence(p.NumeroGroupeDeSalles)) return;
    if (ParametresFusion()->ModeEnCours() != MF_Conversion && size_t(p.GenreRessource) < FMapPourFusion.size())
        if (const auto& map = FMapPourFusion[p.GenreRessource])
            p.PrioriteRessource += map->GetValeur(p.NumeroGroupeDeSalles) + 1;
    TrouverOuCreer(FTableDestT->IndexGroupeRessource, ANumeroSrc, p, 0, AErreur);
}
