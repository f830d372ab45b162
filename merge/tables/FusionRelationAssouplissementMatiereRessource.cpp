#include "merge/tables/FusionRelationAssouplissementMatiereRessource.h"

#include "queries/schema/BaseXiBrv.h"
#include "tables/timetable/TableBrv_Matiere.h"

void TFusionRelationAssouplissementMatiereRessource::FusionnerArticleType(
    uint32_t ANumeroSrc, const TypeRelationAssouplissementMatiereRessource& AArticle,
    ComPtr<IErreur>& AErreur) {
    TypeRelationAssouplissementMatiereRessource article = AArticle;
    if (!FusionBases()->TranslaterCle(TBaseXiBrv::ClasseTableRessource(article.GenreRessource),
                                      article.NumeroRessource, true) ||
        !FusionBases()->TranslaterCle(ClassOf<TXiMatiere>(), article.NumeroMatiere, true))
        return;
    TrouverOuCreer(FTableDestT->IndexDiagnosticRessourceMatiere, ANumeroSrc, article, 0, AErreur);
}
