#include "queries/eleves/RequetesCoursDEleve.h"

#include "data/settings/ParametresBrv_Annee.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "foundation/rtl/DateTime.h"
#include "queries/calendrier/RequetesPlaces.h"
#include "queries/cours/RequetesCours.h"
#include "queries/cours/RequetesCoursDeRessource.h"
#include "queries/eleves/RequetesEleve.h"
#include "tables/schoollife/TableBrv_Dispense.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "tables/timetable/TableBrv_RelationRessourceEleve.h"

#include <algorithm>
#include <array>
#include <cmath>

TLX_CLASS_IMPL(TRequetesCoursDEleve)
TLX_CLASS_IMPL(TRequetesDispense)

namespace {
constexpr TypeGenreRessource CGenresEleve[] = {Groupe, Classe, PartieDivision};

TypeDomaine UneSemaine(uint32_t ASemaine) {
    TypeDomaine d;
    d.AjouterSemaine(ASemaine);
    return d;
}
int32_t PositionDansSemaine(int32_t APlace, int32_t AParSemaine) {
    return ((APlace % AParSemaine) + AParSemaine) % AParSemaine;
}

// The dates at which a pupil's links (of any kind) start and end. Two days with the same key
// stand alike before, on or after every one of them, so the pupil belongs to the same
// resources on both.
struct TypeBornesLiens {
    using TypeCle = std::array<size_t, 4>;
    std::vector<double> Debuts, Fins; // sorted

    TypeCle Cle(double ADate) const {
        return {size_t(std::lower_bound(Debuts.begin(), Debuts.end(), ADate) - Debuts.begin()),
                size_t(std::upper_bound(Debuts.begin(), Debuts.end(), ADate) - Debuts.begin()),
                size_t(std::lower_bound(Fins.begin(), Fins.end(), ADate) - Fins.begin()),
                size_t(std::upper_bound(Fins.begin(), Fins.end(), ADate) - Fins.begin())};
    }
};

TypeBornesLiens BornesDesLiens(std::span<const TypeRelationRessourceEleve> ALiensEleve) {
    TypeBornesLiens b;
    for (const TypeRelationRessourceEleve& l : ALiensEleve) {
        b.Debuts.push_back(l.DateDebut);
        b.Fins.push_back(l.DateFin);
    }
    std::sort(b.Debuts.begin(), b.Debuts.end());
    std::sort(b.Fins.begin(), b.Fins.end());
    return b;
}

// The (course, weeks) links of some resources.
using TypeLiensDesRessources = std::vector<std::span<const TypeCoursEtSemainesRelation>>;

bool CoursLieSurDomaine(const TypeLiensDesRessources& ALiens, uint32_t ACours, const TypeDomaine& ADomaine) {
    const uint64_t semaines = ADomaine.Semaines();
    for (std::span<const TypeCoursEtSemainesRelation> liens : ALiens) {
        auto l = std::lower_bound(liens.begin(), liens.end(), ACours,
                                  [](const TypeCoursEtSemainesRelation& A, uint32_t B) { return A.Cours < B; });
        for (; l != liens.end() && l->Cours == ACours; ++l)
            if (l->Semaines & semaines) return true;
    }
    return false;
}
} // namespace

bool TRequetesCoursDEleve::EstPlace(uint32_t ACours) const {
    const TypeEtatCours e = FCours->EtatEffectif(ACours);
    return e == Impose || e == Pose;
}

uint32_t TRequetesCoursDEleve::PositionSemaine(uint32_t APlaceCours) const {
    return FPlaces->PlaceSemaineSurSeptJours(APlaceCours);
}

// Courses of a pupil ---------------------------------------------------------------------------

TypeEnsembleCardinal TRequetesCoursDEleve::CoursDeLEleve(uint32_t AEleve, TypeEnsembleStatut AStatuts, TDateTime AD1,
                                                         TDateTime AD2, TypeEnsembleParenteCours AParentesExclues,
                                                         TypeEnsembleEtatCours AEtats, uint8_t AGenreAppartenance) {
    // The pupil's links are read once for every question about his resources below.
    const std::vector<TypeRelationRessourceEleve> liensEleve = FLiensEleves->RelationsDeLEleve(AEleve);
    TypeEnsembleCardinal rassembles;
    TypeLiensDesRessources liensPeriode;
    for (TypeGenreRessource g : CGenresEleve) {
        TypeEnsembleCardinal ressources;
        FEleves->RessourcesDeLEleveParSesLiens(ressources, g, liensEleve, AD1, AD2, AGenreAppartenance);
        for (uint32_t r : ressources) {
            TypeDomaine semaines;
            FEleves->DomaineDeLEleveDansLaRessourceParSesLiens(semaines, liensEleve, g, r, AD1, AD2, true,
                                                               AGenreAppartenance);
            rassembles.Add(FRelations->NumerosCoursDeLaRessource(g, r, AStatuts, semaines, AParentesExclues, false));
            liensPeriode.push_back(FRelations->CoursEtSemainesDeLaRessource(g, r));
        }
    }
    if (rassembles.Count() == 0) return rassembles;
    const TypeDomaine periode = FAnnee->DomaineDepuisDates(AD1, AD2);
    // Whether the pupil follows a placed course is asked on its day of each week: his
    // memberships are read once for each stretch between his links' dates that such a day
    // falls in, and the course is looked up in the (course-ordered) links of those resources.
    const TypeBornesLiens bornes = BornesDesLiens(liensEleve);
    std::vector<std::pair<TypeBornesLiens::TypeCle, TypeLiensDesRessources>> parTroncon;
    // No link starts or ends within the period: the resources of the period are those of each
    // of its days, and of the days of its weeks that share its key.
    if (double(AD1) <= double(AD2) && bornes.Cle(double(AD1)) == bornes.Cle(double(AD2)))
        parTroncon.emplace_back(bornes.Cle(double(AD1)), std::move(liensPeriode));
    struct TypeJour {
        double Date;
        TypeDomaine Semaine;
        size_t Troncon;
    };
    std::vector<TypeJour> jours; // the courses of a period fall on a few days
    auto jourDe = [&](TDateTime ADate) -> const TypeJour& {
        for (const TypeJour& j : jours)
            if (j.Date == double(ADate)) return j;
        const TypeBornesLiens::TypeCle cle = bornes.Cle(double(ADate));
        size_t t = 0;
        while (t < parTroncon.size() && parTroncon[t].first != cle) ++t;
        if (t == parTroncon.size()) {
            TypeLiensDesRessources liens;
            for (TypeGenreRessource g : CGenresEleve) {
                TypeEnsembleCardinal ressources;
                FEleves->RessourcesDeLEleveParSesLiens(ressources, g, liensEleve, ADate, ADate, AGenreAppartenance);
                for (uint32_t r : ressources) liens.push_back(FRelations->CoursEtSemainesDeLaRessource(g, r));
            }
            parTroncon.emplace_back(cle, std::move(liens));
        }
        return jours.emplace_back(TypeJour{double(ADate), FAnnee->DomaineDepuisDates(ADate, ADate), t});
    };
    TypeEnsembleCardinal resultat;
    for (uint32_t n : rassembles) {
        const TypeEtatCours etat = FCours->EtatEffectif(n);
        if (!AEtats.Contains(etat)) continue;
        if (etat == EnEchec || etat == APoser) {
            resultat.Add(n);
            continue;
        }
        if (!FCours->Existe(n)) continue;
        const TypeCours& c = *static_cast<const TypeCours*>(FCours->RecordDe(n));
        const TypeDomaine semaines = periode * c.DomaineCours;
        if (semaines.EstVide()) continue;
        const uint32_t place = FCours->PlaceEffective(c);
        for (uint32_t w = semaines.PremiereSemaine(); w <= semaines.DerniereSemaine(); ++w) {
            if (!semaines.Contient(w)) continue;
            const TypeJour& jour = jourDe(FPlaces->DateDeLaPlaceCours(place, w));
            if (CoursLieSurDomaine(parTroncon[jour.Troncon].second, n, jour.Semaine)) {
                resultat.Add(n);
                break;
            }
        }
    }
    return resultat;
}

bool TRequetesCoursDEleve::EleveSuitCoursALaDate(uint32_t AEleve, uint32_t ACours, TDateTime ADate,
                                                 uint8_t AGenreAppartenance) {
    const TypeDomaine semaine = FAnnee->DomaineDepuisDates(ADate, ADate);
    const std::vector<TypeRelationRessourceEleve> liensEleve = FLiensEleves->RelationsDeLEleve(AEleve);
    for (TypeGenreRessource g : CGenresEleve) {
        TypeEnsembleCardinal ressources;
        FEleves->RessourcesDeLEleveParSesLiens(ressources, g, liensEleve, ADate, ADate, AGenreAppartenance);
        if (ressources.Count() == 0) continue;
        if (ressources.Intersects(FRelations->NumerosRessourcesDuCoursParGenreSurDomaine(ACours, g, semaine)))
            return true;
    }
    return false;
}

bool TRequetesCoursDEleve::EleveSuitCoursDansSemaine(uint32_t AEleve, uint32_t ACours, uint32_t ASemaine,
                                                     uint8_t AGenreAppartenance) {
    const TDateTime date = FRequetesCours->DateDuCours(ACours, ASemaine, false, false);
    return double(date) != 0 && EleveSuitCoursALaDate(AEleve, ACours, date, AGenreAppartenance);
}

bool TRequetesCoursDEleve::DomaineDeLEleveDansCoursEntrePlaces(uint32_t AEleve, uint32_t ACours, int32_t AP1,
                                                               int32_t AP2, TypeCausesAnnulationCours ACauses,
                                                               bool AVerifierEleve, uint8_t AGenreAppartenance,
                                                               TypeDomaine& ADomaine) {
    ADomaine.Vider();
    TypeCours c;
    if (!FCours->TryLireArticle(ACours, c) || !EstPlace(ACours)) return false;
    bool dansAnnee;
    const uint32_t w1 = uint32_t(FAnnee->NumeroSemaineDeDate(FPlaces->DateDeLaPlace(AP1), dansAnnee));
    const uint32_t w2 = uint32_t(FAnnee->NumeroSemaineDeDate(FPlaces->DateDeLaPlace(AP2), dansAnnee));
    const int32_t parSemaine = int32_t(7 * std::max<uint32_t>(1, FGrille->PlacesParJour()));
    int32_t premiere = AP1, derniere = AP2;
    while (premiere < AP2 && !FPlaces->EstPlaceOuvree(premiere, true)) ++premiere;
    while (derniere > AP1 && !FPlaces->EstPlaceOuvree(derniere, true)) --derniere;
    const int64_t e = PositionSemaine(FCours->PlaceEffective(c));
    for (uint32_t w = std::max<uint32_t>(w1, 1); w <= w2; ++w) {
        if (!c.DomaineCours.Contient(w)) continue;
        const int64_t bas = w == w1 ? PositionDansSemaine(premiere, parSemaine) : 0;
        const int64_t haut = w == w2 ? PositionDansSemaine(derniere, parSemaine) : parSemaine;
        if (!(e + int64_t(c.Duree) - 1 >= bas && e <= haut)) continue;
        if (!ACauses.Empty() && FSubstituts->CoursEstTouche(ACours, UneSemaine(w), ACauses)) continue;
        if (AVerifierEleve && !EleveSuitCoursDansSemaine(AEleve, ACours, w, AGenreAppartenance)) continue;
        ADomaine.AjouterSemaine(w);
    }
    return !ADomaine.EstVide();
}

void TRequetesCoursDEleve::DomainesCoursDeLEleveEntrePlaces(uint32_t AEleve, int32_t AP1, int32_t AP2,
                                                            TypeEnsembleStatut AStatuts,
                                                            TypeCausesAnnulationCours ACauses,
                                                            uint8_t AGenreAppartenance,
                                                            TypeAssociationCoursDomaine& ADomaines) {
    ADomaines.clear();
    const TypeEnsembleCardinal cours =
        CoursDeLEleve(AEleve, AStatuts, FPlaces->DateDeLaPlace(AP1), FPlaces->DateDeLaPlace(AP2), {CoursPere},
                      {Impose, Pose}, AGenreAppartenance);
    for (uint32_t n : cours) {
        TypeDomaine d;
        if (DomaineDeLEleveDansCoursEntrePlaces(AEleve, n, AP1, AP2, ACauses, true, AGenreAppartenance, d))
            ADomaines[n] = d;
    }
}

TypeEnsembleCardinal TRequetesCoursDEleve::CoursDeLEleveEntrePlaces(uint32_t AEleve, int32_t AP1, int32_t AP2,
                                                                    TypeCausesAnnulationCours ACauses,
                                                                    TypeEnsembleStatut AStatuts,
                                                                    TypeEnsembleParenteCours AParentesExclues,
                                                                    uint8_t AGenreAppartenance) {
    TypeEnsembleCardinal resultat;
    const TypeEnsembleCardinal cours =
        CoursDeLEleve(AEleve, AStatuts, FPlaces->DateDeLaPlace(AP1), FPlaces->DateDeLaPlace(AP2), AParentesExclues,
                      {Impose, Pose}, AGenreAppartenance);
    for (uint32_t n : cours) {
        TypeDomaine d;
        if (DomaineDeLEleveDansCoursEntrePlaces(AEleve, n, AP1, AP2, ACauses, false, AGenreAppartenance, d))
            resultat.Add(n);
    }
    return resultat;
}

uint32_t TRequetesCoursDEleve::CoursDeLEleveALaPlace(uint32_t AEleve, int32_t APlace) {
    if (!FPlaces->EstPlaceOuvree(APlace, true)) return 0;
    TypeAssociationCoursDomaine domaines;
    DomainesCoursDeLEleveEntrePlaces(AEleve, APlace, APlace, CStatutsEnseignes, {cacJourFerie, cacVarenta}, 0,
                                     domaines);
    if (domaines.empty()) return 0;
    if (domaines.size() == 1) return domaines.begin()->first;
    uint32_t semaine, position;
    FPlaces->SemaineEtPlaceDeLaPlaceAnnee(APlace, semaine, position);
    for (const auto& [n, d] : domaines)
        if (!FSubstituts->CoursEstTouche(n, UneSemaine(semaine), CToutesCausesAnnulation)) return n;
    return domaines.begin()->first;
}

std::vector<uint32_t> TRequetesCoursDEleve::CoursNonTouchesEntreDates(std::span<const uint32_t> ACours,
                                                                      TDateTime AT1, TDateTime AT2,
                                                                      TypeCausesAnnulationCours ACauses) {
    std::vector<uint32_t> resultat;
    uint32_t wS, pS, wE, pE;
    FPlaces->SemaineEtPlaceDeLaPlaceAnnee(FPlaces->PlaceDeLaDateHeure(AT1), wS, pS);
    FPlaces->SemaineEtPlaceDeLaPlaceAnnee(FPlaces->PlaceDeLaDateHeure(AT2), wE, pE);
    for (uint32_t n : ACours) {
        if (!EstPlace(n)) continue;
        TypePlaceEtDuree position;
        FCours->GetPlaceEtDuree(n, position);
        const int64_t p = PositionSemaine(position.Place), fin = p + int64_t(position.Duree) - 1;
        for (uint32_t g = std::max<uint32_t>(wS, 1); g <= wE; ++g) {
            if (!position.Domaine.Contient(g)) continue;
            if (!ACauses.Empty() && FSubstituts->CoursEstTouche(n, UneSemaine(g), ACauses)) continue;
            bool dedans;
            if (wS == wE)
                dedans = fin >= int64_t(pS) && p < int64_t(pE);
            else if (g == wS)
                dedans = p >= int64_t(pS);
            else if (g == wE)
                dedans = p <= int64_t(pE);
            else
                dedans = true;
            if (dedans) {
                resultat.push_back(n);
                break;
            }
        }
    }
    return resultat;
}

std::vector<uint32_t> TRequetesCoursDEleve::CoursDeLEleveEntreDates(uint32_t AEleve, TypeCausesAnnulationCours ACauses,
                                                                    TDateTime AT1, TDateTime AT2,
                                                                    TypeEnsembleStatut AStatuts,
                                                                    TypeEnsembleParenteCours AParentesExclues,
                                                                    uint8_t AGenreAppartenance) {
    // Memberships hold whole days: one ending on the day of AT1 holds all of that day, so they
    // are asked over the days of the period; its times of day only choose the places below.
    const TypeEnsembleCardinal cours = CoursDeLEleve(AEleve, AStatuts, DateOf(AT1), DateOf(AT2), AParentesExclues,
                                                     {Impose, Pose}, AGenreAppartenance);
    return CoursNonTouchesEntreDates(cours.Items(), AT1, AT2, ACauses);
}

// The resource through which a pupil attends a course ------------------------------------------

bool TRequetesCoursDEleve::RessourcesDeLEleveDansCours(uint32_t ACours, uint32_t AEleve, const TypeDomaine& ADomaine,
                                                       TypeTableauDeRessources& ARessources,
                                                       uint8_t AGenreAppartenance) {
    ViderEnsemblesParGenreRessource(ARessources);
    TDateTime d1, d2;
    FAnnee->DatesDuDomaine(ADomaine, d1, d2);
    bool trouve = false;
    const std::vector<TypeRelationRessourceEleve> liensEleve = FLiensEleves->RelationsDeLEleve(AEleve);
    for (TypeGenreRessource g : CGenresEleve) {
        TypeEnsembleCardinal ressources;
        FEleves->RessourcesDeLEleveParSesLiens(ressources, g, liensEleve, d1, d2, AGenreAppartenance);
        for (uint32_t r : ressources) {
            TypeDomaine semaines;
            FEleves->DomaineDeLEleveDansLaRessourceParSesLiens(semaines, liensEleve, g, r, d1, d2, true,
                                                               AGenreAppartenance);
            if (FCoursDeRessource->ChercherAutreCoursDeRessource(g, r, ACours, semaines, false, {})) {
                ARessources[g].Add(r);
                trouve = true;
            }
        }
    }
    return trouve;
}

bool TRequetesCoursDEleve::RessourceDeLEleveDansCours(uint32_t ACours, uint32_t AEleve, const TypeDomaine& ADomaine,
                                                      TypeDomaine& ADomaineRessource,
                                                      TypeGenreRessourceEtNumero& ARessource,
                                                      uint8_t AGenreAppartenance, bool AUniqueSeulement) {
    ARessource.Init(Classe, 0);
    ADomaineRessource.Vider();
    TypeTableauDeRessources ensembles;
    if (!RessourcesDeLEleveDansCours(ACours, AEleve, ADomaine, ensembles, AGenreAppartenance)) return false;
    const TypeGenreRessource g = ensembles[Classe].Count() ? Classe
                                 : ensembles[PartieDivision].Count() ? PartieDivision
                                                                     : Groupe;
    if (AUniqueSeulement && (ensembles[Classe].Count() > 1 || ensembles[PartieDivision].Count() > 1 ||
                             ensembles[Groupe].Count() > 1))
        return false;
    ARessource.Init(g, ensembles[g].GetVal(0));
    TDateTime d1, d2;
    FAnnee->DatesDuDomaine(ADomaine, d1, d2);
    TypeDomaine semaines;
    FEleves->DomaineDeLEleveDansLaRessource(semaines, AEleve, g, ARessource.Numero, d1, d2, true, AGenreAppartenance);
    ADomaineRessource = semaines * ADomaine;
    return true;
}

bool TRequetesCoursDEleve::RessourceUniqueDeLEleveDansCours(uint32_t ACours, uint32_t AEleve,
                                                            const TypeDomaine& ADomaine, uint8_t AGenreAppartenance,
                                                            TypeGenreRessourceEtNumero& ARessource) {
    TypeDomaine semaines;
    return RessourceDeLEleveDansCours(ACours, AEleve, ADomaine, semaines, ARessource, AGenreAppartenance, true) &&
           !semaines.EstVide();
}

void TRequetesCoursDEleve::RessourcesDuCoursPourLEleve(TypeGenreRessource AGenreVoulu, bool AAjouter,
                                                       uint32_t ACours, uint32_t AEleve,
                                                       const TypeDomaine& ADomaine, bool AGarder,
                                                       uint8_t AGenreAppartenance,
                                                       TypeTableauDeRessources& ARessources) {
    if (!AGarder) ViderEnsemblesParGenreRessource(ARessources);
    TypeTableauDeRessources parcours;
    if (!RessourcesDeLEleveDansCours(ACours, AEleve, ADomaine, parcours, AGenreAppartenance)) return;
    TDateTime d1, d2;
    FAnnee->DatesDuDomaine(ADomaine, d1, d2);
    for (TypeGenreRessource g : {Groupe, Classe, PartieDivision})
        for (uint32_t r : parcours[g]) {
            TypeDomaine semaines;
            FEleves->DomaineDeLEleveDansLaRessource(semaines, AEleve, g, r, d1, d2, true, AGenreAppartenance);
            FCoursDeRessource->RessourcesDuCoursPourLaRessource(AGenreVoulu, AAjouter, ARessources, true,
                                                                semaines * ADomaine, {}, r, g, ACours);
        }
}

uint32_t TRequetesCoursDEleve::MatiereDuCoursPourLEleve(uint32_t ACours, uint32_t AEleve, const TypeDomaine& ADomaine,
                                                        uint8_t AGenreAppartenance) {
    TypeDomaine semaines;
    TypeGenreRessourceEtNumero r;
    if (!RessourceDeLEleveDansCours(ACours, AEleve, ADomaine, semaines, r, AGenreAppartenance, false)) return 0;
    return FCoursDeRessource->MatiereDuCoursPourLaRessource(ACours, r.Genre, r.Numero, semaines);
}

TypeEnsembleCardinal TRequetesCoursDEleve::ElevesDuCours(uint32_t ACours, uint8_t AGenreAppartenance, TDateTime AD1,
                                                         TDateTime AD2) {
    TypeEnsembleCardinal resultat;
    const TypeListeGenreRessourceEtNumero ressources = FRelations->RessourcesGenreEtNumeroDuCours(
        ACours, false, false, false, FAnnee->DomaineDepuisDates(AD1, AD2));
    for (const TypeGenreRessourceEtNumero& r : ressources)
        if (r.Genre == Groupe || r.Genre == Classe || r.Genre == PartieDivision)
            FEleves->ElevesDeLaRessource(resultat, r.Genre, r.Numero, AD1, AD2, AGenreAppartenance);
    return resultat;
}

// Exemptions -----------------------------------------------------------------------------------

bool TRequetesDispense::EleveDispenseDuCoursALaDate(uint32_t AEleve, uint32_t ACours, TDateTime ADate) {
    const double jour = std::trunc(double(ADate));
    if (jour < double(FAnnee->DateDebutPremiereSemaine()) || jour > std::trunc(double(FAnnee->DerniereDate())))
        return false;
    const uint32_t matiere =
        FCoursDEleve->MatiereDuCoursPourLEleve(ACours, AEleve, FAnnee->DomaineDepuisDates(ADate, ADate), 0);
    const TypeEtatCours etat = FCours->EtatEffectif(ACours);
    if (!matiere || (etat != Impose && etat != Pose)) return false;
    for (uint32_t n : FDispenses->DispensesDEleve(AEleve)) {
        TypeDispense x;
        if (FDispenses->TryLireArticle(n, x) && x.NumeroMatiere == matiere && double(x.DateDebut) <= jour &&
            jour <= double(x.DateFin))
            return true;
    }
    return false;
}

// A day counts whole: the period ends at the start of the next day's first place. A
// date-time is already an exclusive end (an absence's is the start of the place after its
// last): moving it one more day would count the next day's exempted courses too.
TDateTime TRequetesDispense::FinDeLaPeriode(TDateTime ADate) const {
    if (double(ADate) != std::trunc(double(ADate))) return ADate;
    const int32_t p = int32_t(std::max<uint32_t>(1, FGrille->PlacesParJour()));
    return FPlaces->DateHeurePlace(FPlaces->PremierePlaceDuJour(ADate) + p, false);
}

int32_t TRequetesDispense::PlaceDeDateHeure(TDateTime ADate) const {
    if (double(ADate) == std::trunc(double(ADate))) return FPlaces->PremierePlaceDuJour(ADate);
    return FPlaces->PlaceDeLaDateHeure(ADate);
}

TypeDecompteDispense TRequetesDispense::DecompteDispense(uint32_t ADispense, TDateTime AD1, TDateTime AD2) {
    TypeDecompteDispense t;
    TypeDispense x;
    if (!FDispenses->TryLireArticle(ADispense, x)) return t;
    t.DateDebut = std::max(double(AD1), double(x.DateDebut));
    t.DateFin = std::min(double(FinDeLaPeriode(AD2)), double(FinDeLaPeriode(x.DateFin)));
    for (uint32_t n : FCoursDEleve->CoursDeLEleveEntreDates(x.NumeroEleve, CToutesCausesAnnulation, t.DateDebut,
                                                            t.DateFin, CStatutsEnseignes, {CoursPere}, 0))
        DecompterCoursDispense(x.NumeroEleve, n, x, t);
    return t;
}

void TRequetesDispense::DecompterCoursDispense(uint32_t AEleve, uint32_t ACours, const TypeDispense& ADispense,
                                               TypeDecompteDispense& ADecompte) {
    const uint32_t matiere = FCoursDEleve->MatiereDuCoursPourLEleve(ACours, AEleve, CDomainePlein, 0);
    const TypeEtatCours etat = FCours->EtatEffectif(ACours);
    if (!matiere || (etat != Impose && etat != Pose) || matiere != ADispense.NumeroMatiere) return;
    TypeCours c;
    if (!FCours->TryLireArticle(ACours, c)) return;
    const uint32_t p = std::max<uint32_t>(1, FGrille->PlacesParJour());
    const int32_t n7 = int32_t(7 * p);
    const int32_t premiere = PlaceDeDateHeure(ADecompte.DateDebut), derniere = PlaceDeDateHeure(ADecompte.DateFin);
    const int32_t wPremiere = premiere / n7 + 1, wDerniere = derniere / n7 + 1;
    const uint32_t place = FCours->PlaceEffective(c);
    const int32_t debut = int32_t(FPlaces->PlaceSemaineSurSeptJours(place));
    for (int32_t w = std::max(wPremiere, 1); w <= wDerniere; ++w) {
        if (!c.DomaineCours.Contient(uint32_t(w))) continue;
        if (!FPlaces->EstPlaceOuvree(FPlaces->PlaceAnneeDeLaPlaceCours(place, uint32_t(w)), true)) continue;
        if (FSubstituts->CoursEstTouche(ACours, UneSemaine(uint32_t(w)), CToutesCausesAnnulation)) continue;
        const int32_t bas = w == wPremiere ? PositionDansSemaine(premiere, n7) : 0;
        const int32_t haut = w == wDerniere ? PositionDansSemaine(derniere, n7) : n7;
        for (int32_t j = debut; j < debut + int32_t(c.Duree); ++j) {
            if (j < bas || j >= haut) continue;
            ++ADecompte.NombrePlaces;
            if (uint32_t(j) % p < FGrille->PlaceDemiJourneeAbsence()) ++ADecompte.NombrePlacesMatin;
        }
    }
}

TypeDecompteDispense TRequetesDispense::DecompteDispensesDeLEleve(uint32_t AEleve, TDateTime AD1, TDateTime AD2) {
    TypeDecompteDispense t;
    t.DateDebut = AD1;
    t.DateFin = AD2;
    for (uint32_t n : FDispenses->DispensesDEleve(AEleve)) {
        const TypeDecompteDispense x = DecompteDispense(n, AD1, AD2);
        t.NombrePlaces += x.NombrePlaces;
        t.NombrePlacesMatin += x.NombrePlacesMatin;
    }
    return t;
}
