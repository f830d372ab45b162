#include "merge/tables/FusionAbsenceRessource.h"

#include "foundation/rtl/Format.h"
#include "queries/visu/RequetesVisuRessource.h"
#include "data/settings/ParametresBrv_Annee.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "foundation/calendar/MethodesDomaine.h"
#include "merge/CustomFusionBasesTlx.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Groupe.h"
#include "tables/timetable/TableBrv_JourFerie.h"
#include "tables/timetable/TableBrv_MotifAbsenceRessource.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"
#include "tables/timetable/TableBrv_Salle.h"

#include <cmath>
#include <vector>

namespace fusion_absence_ressource {

// Whole days, as day numbers.
int64_t Jour(TDateTime ADate) {
    return int64_t(std::floor(double(ADate)));
}

} // namespace fusion_absence_ressource

TCustomFusionBasesTlx* TFusionAbsenceRessource::FusionTlx() const {
    return fusion_tlx::Fusion(FusionBases());
}

bool TFusionAbsenceRessource::ConvertirPlaces(uint32_t& APlaceDebut, uint32_t& APlaceFin) const {
    using fusion_absence_ressource::Jour;
    TCustomFusionBasesTlx* fusion = FusionTlx();
    TBaseXiBrv* src = fusion->BaseBrvSrc();
    TBaseXiBrv* dest = fusion->BaseBrvDest();
    const int64_t ppjS = src->ParametresGrille()->PlacesParJour();
    const TParametresGrille& grille = *dest->ParametresGrille();
    const int64_t ppjD = grille.PlacesParJour();
    if (ppjS == 0 || ppjD == 0) return false;
    const TParametresAnnee& annee = *dest->ParametresAnnee();
    const int64_t premier = Jour(annee.PremiereDate());
    const int64_t dernier = Jour(annee.DerniereDate());
    const int64_t semaine1 = Jour(annee.DateDebutPremiereSemaine());
    const TypeParametreTlxFusion* p = fusion->ParametreTlxFusion();
    const int64_t decalage = int64_t(grille.PlacesParSequence()) * (p ? p->NbSequencesDebut : 0);
    TXiJourFerie* feries = dest->XiJourFerie();
    const auto chome = [&](int64_t AJour) {
        const TDateTime date(static_cast<double>(AJour));
        return !grille.EstJourOuvre(date) || feries->EstJourFerie(date);
    };

    const int64_t semaine1Src = Jour(src->ParametresAnnee()->DateDebutPremiereSemaine());
    int64_t jDeb = semaine1Src + APlaceDebut / ppjS, pDeb = APlaceDebut % ppjS;
    int64_t jFin = semaine1Src + APlaceFin / ppjS;
    const int64_t pFin = APlaceFin % ppjS;
    if (jDeb > dernier || jFin < premier) return false;
    jDeb = std::max(jDeb, premier);
    jFin = std::min(jFin, dernier);

    if (pDeb != 0) {
        pDeb = std::max<int64_t>(fusion->DureeCorrespondante(uint32_t(pDeb)) + decalage, 0);
        if (pDeb >= ppjD) {
            pDeb = 0;
            ++jDeb;
        }
    }
    // Bounded by the year: a grid with no worked day would never stop.
    for (; jDeb <= dernier && chome(jDeb); ++jDeb) pDeb = 0;
    if (jDeb > dernier) return false;

    int64_t v = pFin == ppjS - 1 ? ppjD - 1 : fusion->DureeCorrespondante(uint32_t(pFin + 1)) + decalage - 1;
    if (v < 0) {
        if (--jFin < premier) return false;
        v = ppjD - 1;
    }
    v = std::min(v, ppjD - 1);
    for (; jFin >= premier && chome(jFin); --jFin) v = ppjD - 1;
    if (jFin < premier) return false;

    const int64_t debut = pDeb + (jDeb - semaine1) * ppjD;
    const int64_t fin = v + (jFin - semaine1) * ppjD;
    if (debut < 0 || fin < debut) return false;
    APlaceDebut = uint32_t(debut);
    APlaceFin = uint32_t(fin);
    return true;
}

void TFusionAbsenceRessource::Placer(uint32_t ANumeroSrc, const TypeAbsenceRessource& AAbsence) {
    const uint32_t debut = AAbsence.PlaceDebut, fin = AAbsence.PlaceFin;
    std::vector<bool> libre(size_t(fin - debut) + 1, true);
    bool couvert = false;
    for (uint32_t n :
         FTableDestT->NumerosAbsencesDeLaRessource(AAbsence.NumeroRessource, AAbsence.GenreRessource)) {
        TypeAbsenceRessource a{};
        FTableDestT->LireArticle(n, a);
        for (uint32_t place = std::max(a.PlaceDebut, debut); place <= std::min(a.PlaceFin, fin); ++place) {
            couvert = couvert || libre[place - debut];
            libre[place - debut] = false;
        }
    }
    if (!couvert) {
        // A whole absence the destination refuses is left out; the run's errors say which.
        ComPtr<IErreur> echec;
        CreerArticleDest(ANumeroSrc, AAbsence, echec);
        if (echec && ParametresFusion()) {
            ComPtr<IErreur> refus;
            const String ressource = FusionTlx()->BaseBrvDest()->RequetesVisuRessource()->LibelleRessource(
                AAbsence.GenreRessource, AAbsence.NumeroRessource, false, 3, MNP_Nom_Prenom);
            SignalerRefus(ANumeroSrc, Format(fusion_absence_ressource::RS_Absence, ressource),
                          fusion_absence_ressource::RS_Refusee, refus);
            ParametresFusion()->AddErreur(refus.get());
        }
        return;
    }
    TypeAbsenceRessource piece = AAbsence;
    for (uint32_t place = debut; place <= fin; ++place) {
        if (!libre[place - debut]) continue;
        piece.PlaceDebut = piece.PlaceFin = place;
        CreerArticle(piece);
    }
}

void TFusionAbsenceRessource::FusionnerArticleType(uint32_t ANumeroSrc, const TypeAbsenceRessource& AArticle,
                                                   ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    const TypeParametreTlxFusion* p = FusionTlx()->ParametreTlxFusion();
    if (p && !p->AvecAbsences) return;
    TypeAbsenceRessource a = AArticle;
    if (!FusionBases()->TranslaterCle(ClassOf<TXiMotifAbsenceRessource>(), a.NumeroMotif, true)) return;
    const TClassXiCS classe =
        a.GenreRessource <= Salle ? TBaseXiBrv::ClasseTableRessource(a.GenreRessource) : nullptr;
    if (!classe || !FusionBases()->TranslaterCle(classe, a.NumeroRessource, true)) return;
    if (!ConvertirPlaces(a.PlaceDebut, a.PlaceFin)) return;
    if (!p || !p->ContextesFusion.Contains(cfDansPeriode)) {
        Placer(ANumeroSrc, a);
        return;
    }

    const TParametresGrille& grille = *FusionTlx()->BaseBrvDest()->ParametresGrille();
    const uint32_t ppj = grille.PlacesParJour();
    const TDateTime semaine1 = FusionTlx()->BaseBrvDest()->ParametresAnnee()->DateDebutPremiereSemaine();
    const auto jour = [&](uint32_t APlace) { return TDateTime(double(semaine1) + double(APlace / ppj)); };
    const TypeDomaine semaines =
        TMethodesDomaine::CreerDepuisDates(jour(a.PlaceDebut), jour(a.PlaceFin), semaine1);
    const TypeDomaine retenues = semaines * p->DomaineFusion;
    if (retenues.EstVide()) return;
    if (retenues == semaines) {
        Placer(ANumeroSrc, a);
        return;
    }
    // Each run of retained weeks is a piece: cut to whole weeks, except where the run reaches
    // the absence's own first or last week.
    const uint32_t premiere = PremiereSemaineDomaine(semaines), derniere = DerniereSemaineDomaine(semaines);
    const uint32_t debut = a.PlaceDebut, fin = a.PlaceFin;
    for (const TypeDomaine& run : IntervallesDomaine(retenues)) {
        const uint32_t s1 = PremiereSemaineDomaine(run), s2 = DerniereSemaineDomaine(run);
        a.PlaceDebut = s1 == premiere ? debut : (s1 - 1) * 7 * ppj;
        a.PlaceFin = s2 == derniere ? fin : s2 * 7 * ppj - 1;
        Placer(ANumeroSrc, a);
    }
}
