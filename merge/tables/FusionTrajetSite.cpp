#include "merge/tables/FusionTrajetSite.h"

#include "data/settings/ParametresBrv_Grille.h"
#include "data/valuetypes/OutilDuree.h"
#include "foundation/objects/DictionnaireExtensions.h"
#include "merge/CustomFusionBasesTlx.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/timetable/TableBrv_Site.h"

namespace fusion_trajet_site {
// The duration tool's options: round down, at least one place.
constexpr uint8_t ArrondiInferieurAuMoinsUnePlace = 1 | 8;
} // namespace fusion_trajet_site

void TFusionTrajetSite::FusionnerArticleType(uint32_t ANumeroSrc, const TypeTrajetSite& AArticle,
                                             ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    TypeTrajetSite t = AArticle;
    if (!FusionBases()->TranslaterCle(ClassOf<TXiSite>(), t.NumeroSiteA, true) ||
        !FusionBases()->TranslaterCle(ClassOf<TXiSite>(), t.NumeroSiteB, true))
        return;
    if (!(t.DureeTrajet == 0.0)) {
        const TypeDuree place =
            fusion_tlx::BaseDest(FusionBases())->ParametresGrille()->DureePlace();
        const int32_t places = ExtensionDe<IOutilDuree>()->NombreDeFois(
            t.DureeTrajet, place, fusion_trajet_site::ArrondiInferieurAuMoinsUnePlace);
        t.DureeTrajet = place * double(places);
    }
    TrouverOuCreer(FTableDestT->IndexSitesAB, ANumeroSrc, t, 0, AErreur);
}
