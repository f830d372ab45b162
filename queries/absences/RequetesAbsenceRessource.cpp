#include "queries/absences/RequetesAbsenceRessource.h"

#include "data/settings/OptionsBrivel.h"
#include "data/settings/ParametresBrv_Annee.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "queries/calendrier/RequetesPlaces.h"
#include "queries/eleves/RequetesRessource.h"
#include "tables/timetable/TableBrv_AbsenceRessource.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_JourFerie.h"
#include "tables/timetable/TableBrv_MotifAbsenceRessource.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"
#include "tables/timetable/TableBrv_RelationAbsenceRessourceProf.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"

#include <algorithm>
#include <tuple>

TLX_CLASS_IMPL(TRequetesAbsenceRessource)

uint32_t TRequetesAbsenceRessource::P() const {
    return std::max<uint32_t>(FGrille->PlacesParJour(), 1);
}

bool TRequetesAbsenceRessource::EstJourOuvre(uint32_t AJour) const {
    return FGrille->JoursOuvres()[AJour % 7];
}

bool TRequetesAbsenceRessource::EstPlaceOuverte(int32_t AQ) const {
    return FPlaces->EstPlaceOuvree(AQ, OptionsBrivel().PasDAbsencesSurSemainesFeriees);
}

TypeDomaine TRequetesAbsenceRessource::SemainesDeQuinzaine(TypeGenrePeriode APeriode) const {
    return FAnnee->DomainesFrequences()[APeriode == SemaineA ? QZ1 : QZ2];
}

// Absences of a resource ----------------------------------------------------------------------

std::vector<uint32_t> TRequetesAbsenceRessource::AbsencesDeLaRessource(TypeGenreRessource AGenre,
                                                                       uint32_t ARessource, int32_t AOrdre,
                                                                       uint8_t AOptions) {
    TypeListeGenreRessourceEtNumero liees;
    FRessources->RessourcesLiees(AGenre, ARessource, (AOptions & arMembres) && AGenre != PartieDivision,
                                 (AOptions & arClasseDeLaPartie) != 0, false, false, liees);
    // (record, number): the callers read the absences by number, which is not the ident.
    std::vector<std::pair<const TypeAbsenceRessource*, uint32_t>> absences;
    for (const TypeGenreRessourceEtNumero& r : liees)
        for (uint32_t n : FAbsences->NumerosAbsencesDeLaRessourceParDebut(r.Numero, r.Genre))
            absences.emplace_back(&FAbsences->GetArticleExistant(n)->Contenu(), n);
    const auto cle = [AOrdre](const TypeAbsenceRessource* A) {
        return AOrdre == arOrdreDebutMotif
                   ? std::make_tuple(A->GenreRessource, A->NumeroRessource, A->PlaceDebut, A->NumeroMotif)
                   : std::make_tuple(A->GenreRessource, A->NumeroRessource, A->NumeroMotif, A->PlaceDebut);
    };
    std::sort(absences.begin(), absences.end(),
              [&](const auto& A, const auto& B) { return cle(A.first) < cle(B.first); });
    // A resource listed twice among the linked ones gives its absences twice.
    absences.erase(std::unique(absences.begin(), absences.end()), absences.end());
    std::vector<uint32_t> r;
    r.reserve(absences.size());
    for (const auto& a : absences) r.push_back(a.second);
    return r;
}

bool TRequetesAbsenceRessource::RessourceAbsenteSurPlages(TypeGenreRessource AGenre, uint32_t ARessource,
                                                          uint32_t AQ1, uint32_t AQ2, bool AAvecClasseDeLaPartie) {
    const uint8_t options = AAvecClasseDeLaPartie && AGenre == PartieDivision ? arClasseDeLaPartie : 0;
    for (uint32_t n : AbsencesDeLaRessource(AGenre, ARessource, arOrdreMotifDebut, options)) {
        const TypeAbsenceRessource& a = FAbsences->GetArticleExistant(n)->Contenu();
        if (a.PlaceDebut <= AQ1 && a.PlaceFin >= AQ2) return true;
    }
    return false;
}

bool TRequetesAbsenceRessource::RessourceAbsenteSurCours(TypeGenreRessource AGenre, uint32_t ARessource,
                                                         const TypePlaceEtDuree& ACours,
                                                         TypeAssociationAbsenceDomaine* AAbsences) {
    bool absente = false;
    for (uint32_t w = 0; w < 64; ++w) {
        if (!ACours.Domaine.Contient(w)) continue;
        if ((ACours.Periode == SemaineA || ACours.Periode == SemaineB) && !SemainesDeQuinzaine(ACours.Periode).Contient(w))
            continue;
        // The end counted from the start: a course never spans days, and the place after a
        // course at the end of the day would otherwise jump over the closed days that follow.
        const int64_t q1 = FPlaces->PlaceAnneeDeLaPlaceCours(ACours.Place, w);
        const int64_t q2 = q1 + ACours.Duree;
        if (q2 <= 0) continue;
        TypeAbsenceRessource cle{};
        cle.GenreRessource = AGenre;
        cle.NumeroRessource = ARessource;
        cle.PlaceFin = uint32_t(std::max<int64_t>(q1, 0));
        auto p = FAbsences->IndexRessourceFin->ParcoursDepuisCle(cle);
        // Absences of a resource may overlap (other reasons): one ending later may still start
        // before the course, so every one ending after its start is looked at.
        while (p.Suivant() && p.Article().GenreRessource == AGenre && p.Article().NumeroRessource == ARessource) {
            if (int64_t(p.Article().PlaceDebut) >= q2) continue;
            absente = true;
            if (!AAbsences) return true;
            (*AAbsences)[p.Numero()].AjouterSemaine(w);
        }
    }
    return absente;
}

bool TRequetesAbsenceRessource::CoursToucheParAbsences(uint32_t ACours, const TypePlaceEtDuree& APosition,
                                                       TypeAssociationAbsenceDomaine* AAbsences) {
    TypeCours k;
    FCours->LireArticle(ACours, k);
    bool touche = false;
    if (k.Parente == CoursPere) {
        for (uint32_t fils : FCours->NumerosCoursFils(ACours)) {
            TypeCours f;
            if (!FCours->TryLireArticle(fils, f)) continue;
            TypePlaceEtDuree c;
            c.Place = APosition.Place + f.Place;
            const int64_t duree = int64_t(APosition.Place) + APosition.Duree - c.Place;
            if (duree <= 0) continue;
            c.Duree = uint32_t(duree);
            if (f.Periode == SemaineAB || k.Periode == SemaineQ || APosition.Periode == f.Periode) {
                c.Periode = APosition.Periode;
                c.Domaine = APosition.Domaine;
            } else if (APosition.Periode == SemaineAB) {
                c.Periode = f.Periode;
                c.Domaine = APosition.Domaine * SemainesDeQuinzaine(f.Periode);
            } else
                continue;
            if (CoursToucheParAbsences(fils, c, AAbsences)) touche = true;
        }
        return touche;
    }
    for (uint32_t n : FRelations->NumerosRelationsDuCours(ACours)) {
        TypeRelationCoursRessource r;
        if (!FRelations->TryLireArticle(n, r) || !TXiRelationCoursRessource::RencontreDomaine(r, APosition.Domaine))
            continue;
        TypePlaceEtDuree c = APosition;
        c.Domaine = APosition.Domaine * r.DomaineRelation;
        bool absente = RessourceAbsenteSurCours(r.GenreRessource, r.NumeroRessource, c, AAbsences);
        TypePartieDeClasse partie;
        if ((AAbsences || !absente) && r.GenreRessource == PartieDivision &&
            FParties->TryLireArticle(r.NumeroRessource, partie) && partie.NumeroClasse != 0)
            absente = RessourceAbsenteSurCours(Classe, partie.NumeroClasse, c, AAbsences) || absente;
        if (absente) {
            if (!AAbsences) return true;
            touche = true;
        }
    }
    return touche;
}

// Places, half-days and weeks of an absence ------------------------------------------------------

bool TRequetesAbsenceRessource::BornesDeLAbsence(uint32_t AAbsence, uint32_t& APlaceDebut, uint32_t& ASemaineDebut,
                                                 uint32_t& APlaceFin, uint32_t& ASemaineFin) {
    TypeAbsenceRessource a;
    if (!FAbsences->TryLireArticle(AAbsence, a)) return false;
    return FPlaces->BornesOuvreesDePlaces(int32_t(a.PlaceDebut), int32_t(a.PlaceFin), ASemaineDebut, APlaceDebut,
                                          ASemaineFin, APlaceFin);
}

void TRequetesAbsenceRessource::DemiJourneesDeLAbsence(uint32_t AAbsence, TypeEnsembleCardinal& AMatins,
                                                       TypeEnsembleCardinal& AApresMidis) {
    TypeAbsenceRessource a;
    if (!FAbsences->TryLireArticle(AAbsence, a)) return;
    const uint32_t p = P();
    const int64_t debutDP = FGrille->DemiPension().FDebutDemiPension;
    const int64_t finDP = FGrille->DemiPension().FFinDemiPension;
    const double premierJour = double(FAnnee->DateDebutPremiereSemaine());
    // Day by day: the places of a day come morning first, so a lunch-break place finds the
    // day's morning already counted.
    for (uint32_t d = a.PlaceDebut / p; d <= a.PlaceFin / p; ++d) {
        if (!EstJourOuvre(d) || FJoursFeries->EstJourFerie(premierJour + d)) continue;
        const int64_t s0 = d == a.PlaceDebut / p ? a.PlaceDebut % p : 0;
        const int64_t s1 = d == a.PlaceFin / p ? a.PlaceFin % p : p - 1;
        if (s0 < debutDP) AMatins.Add(d);
        if (std::max(s0, debutDP) <= std::min(s1, finDP - 1) && !AMatins.Contains(d)) AApresMidis.Add(d);
        if (s1 >= finDP) AApresMidis.Add(d);
    }
}

void TRequetesAbsenceRessource::DemiJourneesAbsenceDuProfesseur(uint32_t AProfesseur, TypeEnsembleCardinal& AMatins,
                                                                TypeEnsembleCardinal& AApresMidis) {
    AMatins.Clear();
    AApresMidis.Clear();
    for (uint32_t n : FAbsences->NumerosAbsencesDeLaRessourceParDebut(AProfesseur, Professeur))
        DemiJourneesDeLAbsence(n, AMatins, AApresMidis);
}

TypeDomaine TRequetesAbsenceRessource::DomaineDeLAbsence(uint32_t AAbsence) {
    TypeDomaine d;
    TypeAbsenceRessource a;
    if (!FAbsences->TryLireArticle(AAbsence, a)) return d;
    const uint32_t p7 = 7 * P();
    d.AjouterIntervalle(a.PlaceDebut / p7 + 1, a.PlaceFin / p7 + 1);
    return d;
}

TypeStatutMotif TRequetesAbsenceRessource::StatutMotifDeLAbsence(uint32_t AAbsence) {
    TypeAbsenceRessource a;
    if (!FAbsences->TryLireArticle(AAbsence, a)) return SMAucun;
    return FMotifs->StatutMotifDuGenre(a.NumeroMotif, a.GenreRessource);
}

void TRequetesAbsenceRessource::RessourcesDeLAbsence(uint32_t AAbsence, TypeTableauDeRessources& ARessources) {
    for (TypeEnsembleCardinal& s : ARessources) s.Clear();
    TypeAbsenceRessource a;
    if (FAbsences->TryLireArticle(AAbsence, a))
        FRessources->RessourcesLieesParGenre(a.GenreRessource, a.NumeroRessource, ARessources);
}

int32_t TRequetesAbsenceRessource::PremierePlaceOuverteDepuis(uint32_t APlace, uint32_t ASemaine) {
    int32_t q = FPlaces->PlaceAnneeDeLaPlaceCours(APlace, ASemaine);
    if (EstPlaceOuverte(q)) return q;
    const int32_t p = int32_t(P());
    const int64_t limite =
        (int64_t(double(FAnnee->DerniereDate()) - double(FAnnee->DateDebutPremiereSemaine())) + 1) * p;
    q -= q % p;
    while (!EstPlaceOuverte(q) && q <= limite) q += p;
    return q;
}

int32_t TRequetesAbsenceRessource::DernierePlaceOuverteAvant(uint32_t APlace, uint32_t ASemaine) {
    int32_t q = FPlaces->PlaceAnneeDeLaPlaceCours(APlace, ASemaine);
    if (EstPlaceOuverte(q)) return q;
    const int32_t p = int32_t(P());
    q += p - 1 - q % p;
    while (q >= p && !EstPlaceOuverte(q)) q -= p;
    return q;
}

bool TRequetesAbsenceRessource::AbsencesRessourceContigues(uint32_t AN1, const TypeAbsenceRessource& AAbsence,
                                                           uint32_t ANumero) {
    TypeAbsenceRessource n1;
    if (!FAbsences->TryLireArticle(AN1, n1) || n1.NumeroMotif != AAbsence.NumeroMotif ||
        n1.GenreRessource != AAbsence.GenreRessource || n1.NumeroRessource != AAbsence.NumeroRessource)
        return false;
    TypeEnsembleCardinal t1, t2;
    if (EstGenreEleves(AAbsence.GenreRessource)) {
        t1 = ProfsAccompagnateurs(ANumero);
        t2 = ProfsAccompagnateurs(AN1);
    }
    const bool memesProfs = t1 == t2;
    if (uint64_t(AAbsence.PlaceFin) + 1 == n1.PlaceDebut && memesProfs) return true;
    const uint32_t p = P();
    if (AAbsence.PlaceFin % p != p - 1 || n1.PlaceDebut % p != 0 || !memesProfs) return false;
    uint32_t d = AAbsence.PlaceFin / p + 1;
    // Seven steps at most: a grid without any working day would never stop.
    for (int i = 0; i < 7 && !EstJourOuvre(d); ++i) ++d;
    return d >= n1.PlaceDebut / p;
}

// Accompanying teachers -------------------------------------------------------------------------

bool TRequetesAbsenceRessource::EstAbsenceAccompagnateur(uint32_t AAbsenceProf, uint32_t AAbsenceEleves,
                                                         bool AVerifierLien) {
    TypeAbsenceRessource a1, a2;
    if (!FAbsences->TryLireArticle(AAbsenceProf, a1) || !FAbsences->TryLireArticle(AAbsenceEleves, a2)) return false;
    if (AVerifierLien && FAccompagnateurs->ChercherRelationAccompagnateur(AAbsenceEleves, a1.NumeroRessource) == 0)
        return false;
    return EstGenreEleves(a2.GenreRessource) && a1.GenreRessource == Professeur && a1.PlaceDebut <= a2.PlaceDebut &&
           a2.PlaceFin <= a1.PlaceFin && a1.NumeroMotif == a2.NumeroMotif &&
           FMotifs->StatutMotifDuGenre(a1.NumeroMotif, Professeur) == Accompagnateur;
}

bool TRequetesAbsenceRessource::AccompagneUniquement(uint32_t AAbsenceProf, uint32_t AAbsenceEleves,
                                                     bool AVerifierLien) {
    if (!EstAbsenceAccompagnateur(AAbsenceProf, AAbsenceEleves, AVerifierLien)) return false;
    // Only absences of pupils can be accompanied.
    for (TypeGenreRessource g : {Groupe, Classe, PartieDivision})
        for (uint32_t n : FAbsences->NumerosAbsencesDuGenre(g))
            if (n != AAbsenceEleves && EstAbsenceAccompagnateur(AAbsenceProf, n, AVerifierLien)) return false;
    return true;
}

bool TRequetesAbsenceRessource::ProfAccompagneAbsence(uint32_t AProfesseur, uint32_t AAbsenceEleves,
                                                      bool AVerifierLien) {
    TypeAbsenceRessource a2;
    if (!FAbsences->TryLireArticle(AAbsenceEleves, a2) || !EstGenreEleves(a2.GenreRessource)) return false;
    // The teacher may have several absences (other reasons) over that place: any may accompany.
    for (uint32_t n : FAbsences->NumerosAbsencesDeLaRessource(AProfesseur, Professeur))
        if (FAbsences->AbsenceContientIntervalle(n, a2.PlaceDebut, a2.PlaceDebut) &&
            EstAbsenceAccompagnateur(n, AAbsenceEleves, AVerifierLien))
            return true;
    return false;
}

TypeEnsembleCardinal TRequetesAbsenceRessource::ProfsAccompagnateurs(uint32_t AAbsenceEleves) {
    TypeEnsembleCardinal profs;
    for (uint32_t n : FAccompagnateurs->NumerosRelationsDeLAbsence(AAbsenceEleves)) {
        TypeRelationAbsenceRessourceProf r;
        if (FAccompagnateurs->TryLireArticle(n, r) && ProfAccompagneAbsence(r.NumeroProf, AAbsenceEleves, true))
            profs.Add(r.NumeroProf);
    }
    return profs;
}

std::vector<uint32_t> TRequetesAbsenceRessource::AbsencesAccompagnateursHorsProfs(
    uint32_t AAbsenceEleves, std::span<const uint32_t> AProfesseurs) {
    std::vector<uint32_t> r;
    for (uint32_t n : FAbsences->NumerosAbsencesDuGenre(Professeur)) {
        const uint32_t prof = FAbsences->GetArticleExistant(n)->Contenu().NumeroRessource;
        if (std::find(AProfesseurs.begin(), AProfesseurs.end(), prof) == AProfesseurs.end() &&
            AccompagneUniquement(n, AAbsenceEleves, true))
            r.push_back(n);
    }
    std::sort(r.begin(), r.end());
    return r;
}

std::vector<uint32_t> TRequetesAbsenceRessource::LiensProfAbsencesNonAccompagnees(uint32_t AQ1, uint32_t AQ2,
                                                                                  uint32_t AProfesseur) {
    std::vector<uint32_t> r;
    for (uint32_t n : FAccompagnateurs->NumerosRelationsDuProf(AProfesseur)) {
        TypeRelationAbsenceRessourceProf l;
        TypeAbsenceRessource a;
        if (!FAccompagnateurs->TryLireArticle(n, l) || !FAbsences->TryLireArticle(l.NumeroAbsenceRessource, a) ||
            !EstGenreEleves(a.GenreRessource) || a.PlaceDebut > AQ2 || a.PlaceFin < AQ1)
            continue;
        if (!ProfAccompagneAbsence(AProfesseur, l.NumeroAbsenceRessource, true)) r.push_back(n);
    }
    return r;
}
