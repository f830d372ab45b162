#include "merge/tables/FusionRelationGroupeComposante.h"

#include "declarations/ServicesEnProcessus.h"
#include "foundation/rtl/Format.h"
#include "merge/CustomFusionBasesTlx.h"
#include "queries/schema/BaseXiBrv.h"
#include "queries/visu/RequetesVisuRessource.h"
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
    // The check only asks; whatever it raises counts as a refusal, which the run's errors list.
    String refus;
    try {
        ComPtr<IServiceIntegriteGAEV> gaev;
        GetServiceIntegriteGAEV(FusionBases()->BaseXiDest()->ListeServices(), gaev);
        if (!gaev->ComposanteCompatibleAvecGroupe(r.NumeroGroupe, r.GenreComposante, r.NumeroComposante))
            refus = fusion_relation_groupe_composante::RS_Incompatible;
    } catch (const Exception& e) {
        refus = e.Message();
    } catch (...) {
        refus = fusion_relation_groupe_composante::RS_Incompatible;
    }
    if (!refus.empty()) {
        TRequetesVisuRessource* visu = fusion_tlx::BaseDest(FusionBases())->RequetesVisuRessource();
        SignalerRefus(ANumeroSrc,
                      Format(fusion_relation_groupe_composante::RS_Composante,
                             visu->LibelleRessource(r.GenreComposante, r.NumeroComposante, false, 3, MNP_Nom_Prenom),
                             visu->LibelleRessource(Groupe, r.NumeroGroupe, false, 3, MNP_Nom_Prenom)),
                      refus, AErreur);
        return;
    }
    TrouverOuCreer(FTableDestT->IndexGroupeComposante, ANumeroSrc, r, 0, AErreur);
}
