#include "merge/tables/FusionRelationGroupeComposante.h"

#include "declarations/ServicesEnProcessus.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Groupe.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"

void TFusionRelationGroupeComposante::FusionnerArticleType(uint32_t ANumeroSrc,
                                                           const TypeRelationGroupeComposante& AArticle,
                                                           ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    TypeRelationGroupeComposante r = AArticle;
    const TClassXiCS composantes =
        r.GenreComposante == Classe ? ClassOf<TXiClasse>() : ClassOf<TXiPartieDeClasse>();
    if (!FusionBases()->TranslaterCle(ClassOf<TXiGroupe>(), r.NumeroGroupe, true) ||
        !FusionBases()->TranslaterCle(composantes, r.NumeroComposante, true))
        return;
    // The check only asks; whatever it raises counts as a refusal.
    try {
        ComPtr<IServiceIntegriteGAEV> gaev;
        GetServiceIntegriteGAEV(FusionBases()->BaseXiDest()->ListeServices(), gaev);
        if (!gaev->ComposanteCompatibleAvecGroupe(r.NumeroGroupe, r.GenreComposante, r.NumeroComposante))
            return;
    } catch (...) {
        return;
    }
    TrouverOuCreer(FTableDestT->IndexGroupeComposante, ANumeroSrc, r, 0, AErreur);
}
