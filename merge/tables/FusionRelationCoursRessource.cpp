#include "merge/tables/FusionRelationCoursRessource.h"

#include "declarations/ServicesEnProcessus.h"
#include "declarations/courses/ServicesPlacementCours.h"
#include "merge/CustomFusionBasesTlx.h"
#include "foundation/rtl/Format.h"
#include "queries/schema/BaseXiBrv.h"
#include "queries/visu/RequetesVisuRessource.h"
#include "tables/timetable/TableBrv_Alternance.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_Ponderation.h"

void TFusionRelationCoursRessource::FusionnerArticleType(uint32_t ANumeroSrc,
                                                         const TypeRelationCoursRessource& AArticle,
                                                         ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    auto* fusion = fusion_tlx::Fusion(FusionBases());
    const TypeParametreTlxFusion& parametre = *fusion->ParametreTlxFusion();
    TBaseXiBrv* dest = fusion->BaseBrvDest();
    TypeRelationCoursRessource r = AArticle;
    if (!fusion->TranslaterCle(TBaseXiBrv::ClasseTableRessource(r.GenreRessource), r.NumeroRessource, true) ||
        !fusion->TranslaterCle(ClassOf<TXiCours>(), r.NumeroCours, true) ||
        !fusion->TranslaterCle(ClassOf<TXiMatiere>(), r.NumeroMatiere, true) ||
        !fusion->TranslaterCle(ClassOf<TXiPonderation>(), r.NumeroPonderation, false))
        return;
    const bool dansPeriode = parametre.ContextesFusion.Contains(cfDansPeriode);
    // Within a period a link follows its course's weeks: it gets the empty alternation.
    if (ParametresFusion()->ModeEnCours() == MF_Fusion && dansPeriode &&
        !(parametre.DomaineFusion == CDomainePlein))
        r.NumeroAlternance = dest->XiAlternance()->NumeroAlternancePredefinie(OCA_Vide);
    else if (!fusion->TranslaterCle(ClassOf<TXiAlternance>(), r.NumeroAlternance, true))
        return;

    TypeCours coursDest;
    FTableDestT->Cours()->LireArticle(r.NumeroCours, coursDest);
    if (dansPeriode && coursDest.StatutCours == EnseignementNormal)
        r.DomaineRelation = r.DomaineRelation * parametre.DomaineFusion;
    else if (coursDest.StatutCours != EnseignementNormal && coursDest.StatutCours != ConseilDeClasse &&
             !fusion->ConvertirDomaineSurFusion(r.DomaineRelation))
        return;

    // The check only asks; whatever it raises counts as a refusal, which the run's errors list.
    String refus;
    try {
        ComPtr<IServiceIntegriteGAEV> gaev;
        GetServiceIntegriteGAEV(dest->ListeServices(), gaev);
        if (!gaev->RessourceCompatibleDansCours(r.GenreRessource, r.NumeroRessource, r.NumeroCours, 0,
                                                r.DomaineRelation))
            refus = fusion_relation_cours_ressource::RS_Incompatible;
    } catch (const Exception& e) {
        refus = e.Message();
    } catch (...) {
        refus = fusion_relation_cours_ressource::RS_Incompatible;
    }
    if (!refus.empty()) {
        const String ressource =
            dest->RequetesVisuRessource()->LibelleRessource(r.GenreRessource, r.NumeroRessource, false, 3, MNP_Nom_Prenom);
        SignalerRefus(ANumeroSrc, Format(fusion_relation_cours_ressource::RS_Ressource, ressource, coursDest.IdentifiantCours),
                      refus, AErreur);
        return;
    }
    ComPtr<IServiceCoursBasNiveau> cours;
    GetServiceCoursBasNiveau(dest->ListeServices(), cours);
    const uint32_t numero = cours->DoCreerRelationCoursRessource(r);
    if (numero != 0) CreerTranslationIdent(ANumeroSrc, numero);
}
