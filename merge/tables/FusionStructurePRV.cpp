#include "merge/tables/FusionStructurePRV.h"

#include "merge/ConversionsGrilleFusion.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/references/TableBrv_Discipline.h"
#include "tables/references/TableBrv_Niveau.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_Ponderation.h"

void TFusionStructurePRV::FusionnerArticleType(uint32_t ANumeroSrc, const TypeStructurePRV& AArticle,
                                               ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    TypeStructurePRV s = AArticle;
    TFusionBases* f = FusionBases();
    if (!f->TranslaterCle(ClassOf<TXiNiveau>(), s.NumeroNiveau, false) ||
        !f->TranslaterCle(ClassOf<TXiMatiere>(), s.NumeroMatiere, true) ||
        !f->TranslaterCle(ClassOf<TXiMatiere>(), s.NumeroSousMatiere, true) ||
        !f->TranslaterCle(ClassOf<TXiDiscipline>(), s.NumeroDiscipline, false) ||
        !f->TranslaterCle(ClassOf<TXiPonderation>(), s.NumeroPonderation, true))
        return;
    conversions_grille_fusion::AjusterDureeALaGrille(s.DureeMEF, static_cast<TBaseXiBrv*>(f->BaseXiDest()));
    TrouverOuCreer(FTableDestT->IndexCombinaison, ANumeroSrc, s, 0, AErreur);
}
