#include "merge/tables/FusionRelationDisciplineStructurePRV.h"

#include "merge/CustomFusionBasesTlx.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/references/TableBrv_Discipline.h"
#include "tables/timetable/TableBrv_StructurePRV.h"

void TFusionRelationDisciplineStructurePRV::FusionnerArticleType(uint32_t ANumeroSrc,
                                                                 const TypeRelationDisciplineStructurePRV& AArticle,
                                                                 ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    TypeRelationDisciplineStructurePRV r = AArticle;
    if (!FusionBases()->TranslaterCle(ClassOf<TXiStructurePRV>(), r.NumeroStructure, true) ||
        !FusionBases()->TranslaterCle(ClassOf<TXiDiscipline>(), r.NumeroDiscipline, false))
        return;
    TrouverOuCreer(FTableDestT->IndexStructureGenreIndice, ANumeroSrc, r, 0, AErreur);
    if (AErreur) return;
    // Every relation of the structure counts, whatever its kind.
    const uint32_t nombre = uint32_t(FTableDestT->LiensDeStructure(r.NumeroStructure).size());
    TXiStructurePRV* structures = fusion_tlx::BaseDest(FusionBases())->XiStructurePRV();
    TypeStructurePRV s{};
    if (!structures->TryLireArticle(r.NumeroStructure, s)) return;
    uint32_t& compte = r.GenreStructure == GS_Classe ? s.NombreClasses : s.NombreGroupes;
    if (compte == nombre) return;
    compte = nombre;
    structures->ModifierArticleSansControle(r.NumeroStructure, s);
}
