#include "merge/tables/FusionRelationRessourceEleve.h"

#include "data/settings/ParametresBrv_Annee.h"
#include "declarations/ServicesEnProcessus.h"
#include "declarations/classes/ServicesGroupes.h"
#include "merge/CustomFusionBasesTlx.h"
#include "merge/ParametreTlxFusion.h"
#include "queries/eleves/RequetesEleve.h"
#include "queries/partitions/RequetesPartieDeClasse.h"
#include "queries/schema/BaseXiBrv.h"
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

bool TFusionRelationRessourceEleve::EstAcceptee(const TypeRelationRessourceEleve& ARelation, bool AGaev) {
    auto* dest = fusion_tlx::BaseDest(FusionBases());
    if (ARelation.GenreRessource == Classe)
        return dest->RequetesEleve()
                   ->ClassesDeLEleve(ARelation.NumeroEleve, ARelation.DateDebut, ARelation.DateFin)
                   .Count() == 0;
    if (ARelation.GenreRessource != PartieDivision) return true;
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
    if (datesIncoherentes || mauvaiseClasse) return false;
    // A part of changing pupils takes the pupil over the whole interval or not at all.
    if (AGaev) return !coupeeParPresence && !partielDansClasse && !sansClasse;
    return genantes.empty();
}

void TFusionRelationRessourceEleve::Ecrire(const TypeRelationRessourceEleve& ARelation) {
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
    } catch (const Exception&) {
        // The destination refused the pupil: the membership is not merged.
    }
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
    if (!EstAcceptee(r, gaev)) return;
    Ecrire(r);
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
