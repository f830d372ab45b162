#include "merge/tables/FusionConvocationConseil.h"

#include "tables/marks/TableBrv_ConseilDeClasse.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/people/TableBrv_Personnel.h"
#include "tables/people/TableBrv_Responsable.h"

void TFusionConvocationConseil::FusionnerArticleType(uint32_t ANumeroSrc,
                                                     const TypeConvocationConseil& AArticle,
                                                     ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    TypeConvocationConseil c = AArticle;
    TClassXiCS classe = nullptr;
    switch (c.GenreConvoque) {
    case GCC_President:
    case GCC_AutrePersonnel:
        classe = ClassOf<TXiPersonnel>();
        break;
    case GCC_Eleve:
        classe = ClassOf<TXiEleve>();
        break;
    case GCC_Responsable:
        classe = ClassOf<TXiResponsable>();
        break;
    }
    if (!classe || !FusionBases()->TranslaterCle(ClassOf<TXiConseilDeClasse>(), c.NumeroConseil, true) ||
        !FusionBases()->TranslaterCle(classe, c.NumeroConvoque, true))
        return;
    TrouverOuCreer(FTableDestT->IndexGenrePersonneConseil, ANumeroSrc, c, 0, AErreur);
}
