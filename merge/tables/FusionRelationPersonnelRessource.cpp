#include "merge/tables/FusionRelationPersonnelRessource.h"

#include "queries/schema/BaseXiBrv.h"
#include "tables/people/TableBrv_Personnel.h"

void TFusionRelationPersonnelRessource::FusionnerArticleType(uint32_t ANumeroSrc,
                                                             const TypeRelationPersonnelRessource& AArticle,
                                                             ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    TypeRelationPersonnelRessource r = AArticle;
    // The schema's table of the kind; it reads any unknown kind as a teacher.
    const TClassXiCS classe = TBaseXiBrv::ClasseTableRessource(r.GenreRessource);
    if (!FusionBases()->TranslaterCle(classe, r.NumeroRessource, true) ||
        !FusionBases()->TranslaterCle(ClassOf<TXiPersonnel>(), r.NumeroPersonnel, true))
        return;
    TrouverOuCreer(FTableDestT->IndexPersonnelRessource, ANumeroSrc, r, 0, AErreur);
}
