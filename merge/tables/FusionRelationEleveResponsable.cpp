#include "merge/tables/FusionRelationEleveResponsable.h"

#include "tables/people/TableBrv_Eleve.h"
#include "tables/people/TableBrv_Responsable.h"
#include "tables/references/TableBrv_LienParente.h"

void TFusionRelationEleveResponsable::FusionnerArticleType(uint32_t ANumeroSrc,
                                                           const TypeRelationEleveResponsable& AArticle,
                                                           ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    TypeRelationEleveResponsable r = AArticle;
    TFusionBases* f = FusionBases();
    if (!(f->TranslaterCle(ClassOf<TXiResponsable>(), r.NumeroResponsable, true) &&
          f->TranslaterCle(ClassOf<TXiLienParente>(), r.NumeroLienParente, false) &&
          f->TranslaterCle(ClassOf<TXiEleve>(), r.NumeroEleve, true)))
        return;
    if (r.ResponsableLegal != 0) {
        uint32_t dest = 0;
        TrouverOuCreerMultiIndex({FTableDestT->IndexEleveResponsable, FTableDestT->IndexEleveRang}, AErreur,
                                 dest, {0, 0}, r, ANumeroSrc);
    } else {
        TrouverOuCreer(FTableDestT->IndexEleveResponsable, ANumeroSrc, r, 0, AErreur);
    }
}
