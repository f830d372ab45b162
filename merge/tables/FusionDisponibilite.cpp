#include "merge/tables/FusionDisponibilite.h"

#include "merge/CustomFusionBasesTlx.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_RelationSalles.h"
#include "tables/timetable/TableBrv_Salle.h"

namespace fusion_disponibilite {

// Of GenreSalleDansGroupes: the room belongs to a group.
constexpr uint32_t cDansUnGroupe = 4;

} // namespace fusion_disponibilite

void TFusionDisponibilite::FusionnerArticleType(uint32_t, const TypeDisponibilite& AArticle,
                                                ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    auto* fusion = fusion_tlx::Fusion(FusionBases());
    uint32_t article = AArticle.NumeroArticle;
    const TClassXiCS classe = TBaseXiBrv::ClasseTableArticleDispo(AArticle.GenreArticle);
    if (!classe || !fusion->TranslaterCle(classe, article, true)) return;
    if (AArticle.GenreArticle == GA_Salle &&
        (fusion->BaseBrvDest()->XiRelationSalles()->GenreSalleDansGroupes(article) &
         fusion_disponibilite::cDansUnGroupe) != 0)
        return;
    fusion->TtFusionDisponibilite(article, AArticle.GenreArticle, AArticle);
}
