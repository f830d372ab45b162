#include "services/courses/InfosAbsences.h"

#include "data/settings/ParametresBrv_Grille.h"
#include "queries/calendrier/RequetesPlaces.h"
#include "queries/absences/RequetesAbsenceRessource.h"
#include "queries/eleves/RequetesRessource.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/timetable/TableBrv_AbsenceRessource.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_JourFerie.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"

#include <algorithm>

namespace {

// The statuses an absence can hit; a class council is never hit.
constexpr TypeEnsembleStatut CStatutsTouchablesInfosAbsences{EnseignementNormal, EnseignementRemplacement,
                                                             EnseignementAnnule, EnseignementPermanence};

} // namespace

TInfosAbsences::TInfosAbsences(TBaseXiBrv* ABaseXiBrv, uint32_t ANumeroAbsence,
                               bool APrendreEnComptePrioriteAbsences,
                               TypeOptionsParcoursAbsenceRessource AOptionsCoursSurAbsence)
    : FBaseXiBrv(ABaseXiBrv), FNumeroAbsence(ANumeroAbsence),
      FPrendreEnComptePrioriteAbsences(APrendreEnComptePrioriteAbsences),
      FOptionsCoursSurAbsence(AOptionsCoursSurAbsence) {}

void TInfosAbsences::ConstruireSiBesoin() {
    if (FConstruit) return;
    FConstruit = true;
    TypeAbsenceRessource x;
    if (!FBaseXiBrv->XiAbsenceRessource()->TryLireArticle(FNumeroAbsence, x) || x.PlaceFin < x.PlaceDebut) return;
    TRequetesPlaces* places = FBaseXiBrv->RequetesPlaces();
    TXiCours* cours = FBaseXiBrv->XiCours();
    TXiRelationCoursRessource* relations = FBaseXiBrv->XiRelationCoursRessource();
    TXiJourFerie* feries = FBaseXiBrv->XiJourFerie();

    TypeListeGenreRessourceEtNumero absentes;
    FBaseXiBrv->RequetesRessource()->RessourcesLiees(
        x.GenreRessource, x.NumeroRessource,
        FOptionsCoursSurAbsence.Contains(opaAvecComposantes) && x.GenreRessource != PartieDivision,
        FOptionsCoursSurAbsence.Contains(opaAvecClasseMere), false, false, absentes);
    if (absentes.Count() == 0) absentes.Append(InitGenreRessourceEtNumero(x.GenreRessource, x.NumeroRessource));

    uint32_t premiereSemaine = 0, derniereSemaine = 0, reste = 0;
    places->SemaineEtPlaceDeLaPlaceAnnee(int32_t(x.PlaceDebut), premiereSemaine, reste);
    places->SemaineEtPlaceDeLaPlaceAnnee(int32_t(x.PlaceFin), derniereSemaine, reste);
    // Absolute places count every day: week w runs from (w - 1) * 7P to w * 7P - 1.
    const int64_t p7 = 7 * int64_t(FBaseXiBrv->ParametresGrille()->PlacesParJour());
    for (const TypeGenreRessourceEtNumero& r : absentes) {
        for (uint32_t w = std::max(premiereSemaine, 1u); w <= derniereSemaine && w < 64; ++w) {
            const int64_t debutSemaine = int64_t(w - 1) * p7;
            const int64_t a0 = std::max<int64_t>(x.PlaceDebut, debutSemaine);
            const int64_t a1 = std::min<int64_t>(x.PlaceFin, debutSemaine + p7 - 1);
            if (a1 < a0) continue;
            TypeDomaine semaine;
            semaine.AjouterSemaine(w);
            const TypeEnsembleCardinal candidats = relations->NumerosCoursDeLaRessource(
                r.Genre, r.Numero, CStatutsTouchablesInfosAbsences, semaine, {}, false);
            for (uint32_t c : candidats) {
                TypeCours k;
                if (!cours->TryLireArticle(c, k) || !k.DomaineCours.Contient(w) || k.Duree == 0) continue;
                // An unplaced course has no places to meet.
                const TypeEtatCours etat = cours->EtatEffectif(c);
                if (etat != Pose && etat != Impose) continue;
                const uint32_t pe = cours->PlaceEffective(k);
                if (feries->EstJourFerie(places->DateDeLaPlaceCours(pe, w))) continue;
                const int64_t q1 = places->PlaceAnneeDeLaPlaceCours(pe, w);
                const int64_t q2 = q1 + k.Duree - 1;
                if (q2 < a0 || q1 > a1) continue;
                uint32_t s = 0;
                bool debutOuvre = false, finOuvre = false;
                const uint32_t g0 = places->PlaceCoursDeLaPlaceAnnee(int32_t(a0), s, debutOuvre);
                const uint32_t g1 = places->PlaceCoursDeLaPlaceAnnee(int32_t(a1), s, finOuvre);
                const uint32_t derniere = pe + k.Duree - 1;
                const uint32_t debut = debutOuvre ? std::max(g0, pe) : pe;
                const uint32_t fin = finOuvre ? std::min(g1, derniere) : derniere;
                if (fin < debut) continue;
                TInfosCoursSurAbsence touche(debut, fin - debut + 1, uint8_t(w));
                touche.AjouterRessource(r);
                if (FPrendreEnComptePrioriteAbsences && r.Genre == Professeur)
                    AjouterHorsPriorite(c, touche);
                else
                    AjouterTouche(c, touche, true);
            }
        }
    }
}

void TInfosAbsences::AjouterTouche(uint32_t ACours, const TInfosCoursSurAbsence& ATouche, bool AChercherEgal) {
    std::vector<TInfosCoursSurAbsence>& touches = FInfosCoursNumeroSurAbsence[ACours];
    if (AChercherEgal)
        for (TInfosCoursSurAbsence& t : touches)
            if (t.Place() == ATouche.Place() && t.Duree() == ATouche.Duree() && t.Semaine() == ATouche.Semaine()) {
                for (const TypeGenreRessourceEtNumero& r : ATouche.Ressources()) t.AjouterRessource(r);
                return;
            }
    touches.push_back(ATouche);
}

void TInfosAbsences::AjouterHorsPriorite(uint32_t ACours, const TInfosCoursSurAbsence& ATouche) {
    TypeDomaine semaine;
    semaine.AjouterSemaine(ATouche.Semaine());
    const TypeTableauDeRessources ressources =
        FBaseXiBrv->XiRelationCoursRessource()->RessourcesDuCoursParGenre(ACours, semaine);
    const bool avecEleves = ressources[Classe].Count() > 0 || ressources[PartieDivision].Count() > 0;
    TRequetesPlaces* places = FBaseXiBrv->RequetesPlaces();
    TRequetesAbsenceRessource* requetes = FBaseXiBrv->RequetesAbsenceRessource();
    const auto couverte = [&](uint32_t APlace) {
        if (!avecEleves) return false;
        const int32_t q = places->PlaceAnneeDeLaPlaceCours(APlace, ATouche.Semaine());
        for (uint32_t c : ressources[Classe])
            if (!requetes->RessourceAbsenteSurPlages(Classe, c, uint32_t(q), uint32_t(q), false)) return false;
        for (uint32_t p : ressources[PartieDivision])
            if (!requetes->RessourceAbsenteSurPlages(PartieDivision, p, uint32_t(q), uint32_t(q), true)) return false;
        return true;
    };
    uint32_t debut = 0, longueur = 0;
    const auto fermer = [&] {
        if (longueur == 0) return;
        TInfosCoursSurAbsence run(debut, longueur, ATouche.Semaine());
        for (const TypeGenreRessourceEtNumero& r : ATouche.Ressources()) run.AjouterRessource(r);
        AjouterTouche(ACours, run, false);
        longueur = 0;
    };
    for (uint32_t p = ATouche.Place(); p < ATouche.Place() + ATouche.Duree(); ++p) {
        if (couverte(p)) {
            fermer();
            continue;
        }
        if (longueur == 0) debut = p;
        ++longueur;
    }
    fermer();
}

bool TInfosAbsences::ParcourirCours(const TypeVisiteur& AFaireCeQuIlFaut, TypeEnsembleStatut AStatutsDuCours,
                                    uint32_t APlaceMin, uint32_t APlaceMax) {
    ConstruireSiBesoin();
    TXiCours* cours = FBaseXiBrv->XiCours();
    TRequetesPlaces* places = FBaseXiBrv->RequetesPlaces();
    for (const auto& [c, touches] : FInfosCoursNumeroSurAbsence) {
        for (const TInfosCoursSurAbsence& t : touches) {
            // The course is read again for each hit: a visitor may have changed or deleted it.
            TypeCours k;
            if (!cours->TryLireArticle(c, k)) break;
            if (!AStatutsDuCours.Contains(k.StatutCours)) continue;
            const int64_t fin = places->PlaceAnneeDeLaPlaceCours(t.Place() + t.Duree() - 1, t.Semaine());
            const int64_t debut = places->PlaceAnneeDeLaPlaceCours(t.Place(), t.Semaine());
            if (APlaceMin != 0 && fin < int64_t(APlaceMin)) continue;
            if (APlaceMax != 0 && debut > int64_t(APlaceMax)) continue;
            const TInfosCoursSurAbsence copie = t;
            if (AFaireCeQuIlFaut(c, copie, FNumeroAbsence)) return true;
        }
    }
    return false;
}

uint32_t TInfosAbsences::GetCoursSousAbsencePourPlaceEtSemaine(uint32_t APlace, uint8_t ASemaine,
                                                               TypeEnsembleStatut AStatutsDuCours) {
    const int32_t q = FBaseXiBrv->RequetesPlaces()->PlaceAnneeDeLaPlaceCours(APlace, ASemaine);
    if (q < 0) return 0;
    // Place 0 would read as no bound: the hits are then filtered here.
    const uint32_t borne = uint32_t(q);
    uint32_t trouve = 0;
    TXiCours* cours = FBaseXiBrv->XiCours();
    ParcourirCours(
        [&](uint32_t ACours, const TInfosCoursSurAbsence& AInfos, uint32_t) {
            if (AInfos.Semaine() != ASemaine || APlace < AInfos.Place() ||
                APlace >= AInfos.Place() + AInfos.Duree())
                return false;
            trouve = ACours;
            TypeCours k;
            return !(cours->TryLireArticle(ACours, k) && k.Parente == CoursPere);
        },
        AStatutsDuCours, borne, borne);
    return trouve;
}

void TInfosAbsences::DemiJourneeDepuis(uint32_t APlaceDebut, uint32_t APlaceFinAbsence, uint32_t& APlaceFin,
                                       uint8_t& ADemiJournee) {
    const uint32_t p = FBaseXiBrv->ParametresGrille()->PlacesParJour();
    const uint32_t apresMidi = FBaseXiBrv->ParametresGrille()->PlaceDemiJourneeAbsence();
    // Absolute places count every day, so the slot of the day is the remainder.
    const uint32_t slot = APlaceDebut % p;
    const uint32_t premiere = APlaceDebut - slot;
    ADemiJournee = slot < apresMidi ? 0 : 1;
    APlaceFin = ADemiJournee == 0 ? premiere + apresMidi - 1 : premiere + p - 1;
    APlaceFin = std::min(APlaceFin, APlaceFinAbsence);
    // The next start: the next place on a working day (a closed day's end: the place after).
    TRequetesPlaces* places = FBaseXiBrv->RequetesPlaces();
    uint32_t s = 0;
    bool ouvre = false;
    places->PlaceCoursDeLaPlaceAnnee(int32_t(APlaceFin), s, ouvre);
    uint32_t suivante = APlaceFin + 1;
    for (const uint32_t limite = suivante + 7 * p; ouvre && suivante < limite; ++suivante) {
        bool o = false;
        places->PlaceCoursDeLaPlaceAnnee(int32_t(suivante), s, o);
        if (o) break;
    }
    FPlaceCouranteSurParcourirDemiJournee = suivante;
}

bool TInfosAbsences::PremiereDemiJournee(uint32_t& APlaceDebut, uint32_t& APlaceFin, uint8_t& ADemiJournee) {
    TypeAbsenceRessource x;
    FBaseXiBrv->XiAbsenceRessource()->LireArticle(FNumeroAbsence, x);
    APlaceDebut = x.PlaceDebut;
    DemiJourneeDepuis(APlaceDebut, x.PlaceFin, APlaceFin, ADemiJournee);
    return true;
}

bool TInfosAbsences::DemiJourneeSuivante(uint32_t& APlaceDebut, uint32_t& APlaceFin, uint8_t& ADemiJournee) {
    TypeAbsenceRessource x;
    FBaseXiBrv->XiAbsenceRessource()->LireArticle(FNumeroAbsence, x);
    if (FPlaceCouranteSurParcourirDemiJournee > x.PlaceFin) return false;
    APlaceDebut = FPlaceCouranteSurParcourirDemiJournee;
    DemiJourneeDepuis(APlaceDebut, x.PlaceFin, APlaceFin, ADemiJournee);
    return true;
}
