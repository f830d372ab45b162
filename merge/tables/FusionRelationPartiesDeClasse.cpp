#include "merge/tables/FusionRelationPartiesDeClasse.h"

#include "declarations/ServicesEnProcessus.h"
#include "merge/CustomFusionBasesTlx.h"
#include "foundation/rtl/Format.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"

void TFusionRelationPartiesDeClasse::FusionnerArticleType(uint32_t ANumeroSrc,
                                                          const TypeRelationPartiesDeClasse& AArticle,
                                                          ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    TypeRelationPartiesDeClasse r = AArticle;
    if (!FusionBases()->TranslaterCle(ClassOf<TXiPartieDeClasse>(), r.NumeroPartie1, true) ||
        !FusionBases()->TranslaterCle(ClassOf<TXiPartieDeClasse>(), r.NumeroPartie2, true))
        return;
    TypeRelationPartiesDeClasse existant{};
    if (TrouverArticleDest(FTableDestT->IndexPartie1Partie2, ANumeroSrc, existant, r) != 0) return;
    if (!FTableDestT->ExisteRelation(r.NumeroPartie2, r.NumeroPartie1)) {
        ComPtr<IServiceIntegriteGestionParties> integrite;
        GetServiceIntegriteGestionParties(FusionBases()->BaseXiDest()->ListeServices(), integrite);
        TCardinalDynArray groupes, coursCommuns, coursSimultanes;
        const int32_t causes =
            integrite->TesterLienParties(r.NumeroPartie1, r.NumeroPartie2, groupes, coursCommuns, coursSimultanes);
        if ((causes & ~cCauseSubstituts) != 0) {
            auto nom = [&](uint32_t APartie) {
                TypePartieDeClasse p{};
                fusion_tlx::BaseDest(FusionBases())->XiPartieDeClasse()->TryLireArticle(APartie, p);
                return p.Nom;
            };
            namespace m = fusion_relation_parties_de_classe;
            const String raison = !groupes.empty()         ? String(m::RS_GroupeCommun)
                                  : !coursCommuns.empty()   ? String(m::RS_CoursCommuns)
                                  : !coursSimultanes.empty() ? String(m::RS_CoursSimultanes)
                                                             : Format(m::RS_Cause, causes);
            SignalerRefus(ANumeroSrc, Format(m::RS_Lien, nom(r.NumeroPartie1), nom(r.NumeroPartie2)), raison, AErreur);
            return;
        }
    }
    CreerArticleDest(ANumeroSrc, r, AErreur);
}
