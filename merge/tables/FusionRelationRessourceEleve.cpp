#include "merge/tables/FusionRelationRessourceEleve.h"

#include "data/settings/ParametresBrv_Annee.h"
#include "declarations/ServicesEnProcessus.h"
#include "declarations/classes/ServicesGroupes.h"
#include "merge/CustomFusionBasesTlx.h"
#include "merge/ParametreTlxFusion.h"
#include "queries/eleves/RequetesEleve.h"
#include "queries/partitions/RequetesPartieDeClasse.h"
#include "queries/schema/BaseXiBrv.h"
#include "foundation/rtl/DateTime.h"
#include "foundation/rtl/Format.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"
#include "tables/people/TableBrv_Eleve.h"

#include <algorithm>

uint32_t TFusionRelationRessourceEleve::ChercherExistante(const TypeRelationRessourceEleve& ARelation, bool AGaev) {
    const std::vector<uint32_t> existantes = FTableDestT->NumerosRelationsEleveRessourceSurPeriode(
        ARelation.NumeroEleve, ARelation.GenreRessource, ARelation.NumeroRessource, TDateTime(0),
        TDateTime(DateFinOuverte));
    if (existantes.empty()) return 0;
    TypeRelationRessourceEleve premiere{};
    FTableDestT->LireArticle(existantes.front(), premiere);
    if (AGaev && premiere.DateDebut.Valeur > ARelation.DateDebut.Valeur) return 0;
    return existantes.front();
}

String TFusionRelationRessourceEleve::Refus(const TypeRelationRessourceEleve& ARelation, bool AGaev) {
    namespace m = fusion_relation_ressource_eleve;
    auto* dest = fusion_tlx::BaseDest(FusionBases());
    if (ARelation.GenreRessource == Classe) {
        const TypeEnsembleCardinal classes =
            dest->RequetesEleve()->ClassesDeLEleve(ARelation.NumeroEleve, ARelation.DateDebut, ARelation.DateFin);
        if (classes.Count() == 0) return {};
        TypeClasse classe{};
        dest->XiClasse()->TryLireArticle(*classes.begin(), classe);
        return Format(m::RS_DejaDansUneClasse, classe.Nom);
    }
    if (ARelation.GenreRessource != PartieDivision) return {};
    ComPtr<IServiceIntegriteRessourcesDEleve> integrite;
    GetServiceIntegriteRessourcesDEleve(dest->ListeServices(), integrite);
    bool datesIncoherentes = false, coupeeParPresence = false, partielDansClasse = false, mauvaiseClasse = false,
         sansClasse = false;
    TCardinalDynArray genantes, substituts;
    TDateTime derniereNoteGenantes, derniereNoteSubstituts;
    integrite->AnalyserAffectationDeLEleveALaPartie(ARelation.NumeroEleve, ARelation.NumeroRessource,
                                                    ARelation.DateDebut, ARelation.DateFin, false, datesIncoherentes,
                                                    coupeeParPresence, partielDansClasse, mauvaiseClasse, sansClasse,
                                                    genantes, substituts, derniereNoteGenantes,
                                                    derniereNoteSubstituts);
    if (datesIncoherentes) return m::RS_DatesIncoherentes;
    if (mauvaiseClasse) return m::RS_PartieDUneAutreClasse;
    // A part of changing pupils takes the pupil over the whole interval or not at all.
    if (AGaev) {
        if (sansClasse) return m::RS_SansClasse;
        if (coupeeParPresence || partielDansClasse) return m::RS_PresenceIncomplete;
        return {};
    }
    return genantes.empty() ? String() : String(m::RS_AutrePartie);
}

String TFusionRelationRessourceEleve::Ecrire(const TypeRelationRessourceEleve& ARelation) {
    ComPtr<IServiceGestionRessourcesDeleve> service;
    GetServiceGestionRessourcesDeleve(FusionBases()->BaseXiDest()->ListeServices(), service);
    try {
        if (ARelation.GenreRessource == Classe) {
            TIntervalDatetimeDynArray ajoutees;
            service->AffecterLEleveALaClasseEntreLesDates(ARelation.NumeroEleve, ARelation.NumeroRessource,
                                                          ARelation.DateDebut, ARelation.DateFin, false, true,
                                                          false, ajoutees);
        } else if (ARelation.GenreRessource == PartieDivision)
            service->AffecterLEleveALaPartieEntreLesDates(ARelation.NumeroEleve, ARelation.NumeroRessource,
                                                          ARelation.DateDebut, ARelation.DateFin, false, true, true,
                                                          false, true);
    } catch (const Exception& e) {
        return e.Message();
    }
    return {};
}

String TFusionRelationRessourceEleve::Description(const TypeRelationRessourceEleve& ARelation) {
    auto* dest = fusion_tlx::BaseDest(FusionBases());
    TypeEleve eleve{};
    dest->XiEleve()->TryLireArticle(ARelation.NumeroEleve, eleve);
    String ressource;
    if (ARelation.GenreRessource == Classe) {
        TypeClasse classe{};
        dest->XiClasse()->TryLireArticle(ARelation.NumeroRessource, classe);
        ressource = Format(fusion_relation_ressource_eleve::RS_Classe, classe.Nom);
    } else {
        TypePartieDeClasse partie{};
        dest->XiPartieDeClasse()->TryLireArticle(ARelation.NumeroRessource, partie);
        ressource = Format(fusion_relation_ressource_eleve::RS_Partie, partie.Nom);
    }
    return Format(fusion_relation_ressource_eleve::RS_Inscription, Trim(eleve.Nom + u" " + eleve.Prenom), ressource,
                  DateToStr(ARelation.DateDebut), DateToStr(ARelation.DateFin));
}

void TFusionRelationRessourceEleve::FusionnerArticleType(uint32_t ANumeroSrc,
                                                         const TypeRelationRessourceEleve& AArticle,
                                                         ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    TypeRelationRessourceEleve r = AArticle;
    if (!FusionBases()->TranslaterCle(TBaseXiBrv::ClasseTableRessource(r.GenreRessource), r.NumeroRessource, true) ||
        !FusionBases()->TranslaterCle(ClassOf<TXiEleve>(), r.NumeroEleve, true))
        return;
    auto* dest = fusion_tlx::BaseDest(FusionBases());
    const bool gaev = r.GenreRessource == PartieDivision && dest->RequetesGAEV()->EstGAEV(PartieDivision, r.NumeroRessource);
    const auto* record = static_cast<const TypeParametreTlxFusion*>(ParametresFusion()->Parametres());
    if (gaev && record && record->ContextesFusion.Contains(cfDansPeriode)) {
        TDateTime premiere, derniere;
        dest->ParametresAnnee()->DatesDuDomaine(record->DomaineFusion, premiere, derniere);
        if (r.DateDebut.Valeur > derniere.Valeur || r.DateFin.Valeur < premiere.Valeur) return;
        r.DateDebut.Valeur = std::max(r.DateDebut.Valeur, premiere.Valeur);
        r.DateFin.Valeur = std::min(r.DateFin.Valeur, derniere.Valeur);
    }
    if (const uint32_t existante = ChercherExistante(r, gaev)) {
        CreerTranslationIdent(ANumeroSrc, existante);
        return;
    }
    String refus = Refus(r, gaev);
    if (refus.empty()) refus = Ecrire(r);
    if (!refus.empty()) {
        SignalerRefus(ANumeroSrc, Description(r), refus, AErreur);
        return;
    }
    // The service may have written the part's membership under other dates: the latest that
    // meets the source's stands for it.
    TDateTime derniereFin(0);
    for (uint32_t n : FTableDestT->NumerosRelationsEleveRessourceSurPeriode(r.NumeroEleve, PartieDivision,
                                                                           r.NumeroRessource, r.DateDebut, r.DateFin)) {
        TypeRelationRessourceEleve e{};
        FTableDestT->LireArticle(n, e);
        derniereFin.Valeur = std::max(derniereFin.Valeur, e.DateFin.Valeur);
    }
    if (derniereFin.Valeur == 0) return;
    if (const uint32_t trouvee = FTableDestT->ChercherRelation(PartieDivision, r.NumeroRessource, r.NumeroEleve, derniereFin))
        CreerTranslationIdent(ANumeroSrc, trouvee);
}
