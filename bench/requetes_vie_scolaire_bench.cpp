// School-life queries on one base of 1,000 pupils in 40 classes, 2,000 courses and 20,000
// absences, each measured in the same run as a plain reference over the same data; the ratio
// column is the query's time over the reference's:
//
//   - half-days of every absence of the year (courses of the pupil counted) beside a
//     place-by-place loop over the same absences asking the pupil's course at each place.
//     Goal: ratio at most 3.
//   - the courses of a pupil over a term beside a scan of every course link with the pupil's
//     memberships. Goal: ratio at most 0.2.
//   - the availability grids of teachers and their linked resources (five availabilities each)
//     beside the place-by-place, week-by-week walk of a plain model. Goal: ratio at most 0.5.
//   - the average of 10,000 marks (no rules, no rounding, as the assignment service asks it)
//     beside a plain loop that sums their hundredths. Goal: ratio at most 3.

#include "data/settings/ParametresBrv_AbsenceEleve.h"
#include "data/settings/ParametresBrv_Annee.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "data/settings/ParametresBrv_Libelle.h"
#include "data/settings/ParametresBrv_Notation.h"
#include "queries/absences/RequetesAbsenceEleve.h"
#include "queries/calendrier/RequetesDomaines.h"
#include "queries/calendrier/RequetesPlaces.h"
#include "queries/disponibilite/RequetesCalculDisponibilite.h"
#include "queries/disponibilite/tests/ModeleDisponibilite.h"
#include "queries/eleves/RequetesCoursDEleve.h"
#include "queries/notes/RequetesCalculMoyenne.h"
#include "queries/schema/tests/SchemaEssai.h"
#include "tables/schoollife/TableBrv_AbsenceEleve.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "tables/timetable/TableBrv_RelationRessourceEleve.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <random>
#include <set>
#include <vector>

namespace {

constexpr uint32_t kEleves = 1'000, kClasses = 40, kCours = 2'000, kAbsences = 20'000;
constexpr uint32_t kP = 10, kM = 4;

struct TBaseVieScolaireBench {
    std::unique_ptr<TBaseXiTlx> Base = BaseInitialiseeEssai();
    std::vector<uint32_t> Absences;
    std::vector<uint32_t> ClasseDeLEleve; // by pupil number
    TDateTime Debut;

    template <class TTable, class T>
    static uint32_t Inserer(TTable* ATable, T ARecord) {
        ARecord.Ident = ATable->ProchainIdent();
        return ATable->CreerArticleSansControle(ARecord);
    }

    TBaseVieScolaireBench() {
        TBaseXiTlx& b = *Base;
        b.ParametresGrille()->ChargerPremierJourSemaine(2);
        b.ParametresGrille()->ChargerDecoupage(kP, 1);
        b.ParametresGrille()->ChargerJoursOuvres({true, true, true, true, true, false, false});
        b.ParametresGrille()->SetPlaceDemiJourneeAbsence(kM);
        b.ParametresAnnee()->SetPremiereEtDerniereDate(true, EncodeDate(2026, 7, 3), EncodeDate(2025, 9, 1));
        b.RequetesDomaines()->InvaliderDomaineAnnee();
        TParametresLibelle* l = b.ParametresLibelle();
        l->ReinitialiserLibellesHoraire();
        for (uint32_t s = 0; s < kP; ++s) {
            l->SetHeureLibelleHoraire(H_Debut, s, EncodeTime(8 + int32_t(s), 0, 0, 0));
            l->SetHeureLibelleHoraire(H_Fin, s, EncodeTime(8 + int32_t(s), 55, 0, 0));
        }
        TParametresAbsenceEleve::TValeurs v = b.ParametresAbsenceEleve()->Valeurs();
        v.PriseEnCompteCoursCalculDansDJ = true;
        b.ParametresAbsenceEleve()->Charger(v);
        Debut = b.ParametresAnnee()->DateDebutPremiereSemaine();

        std::mt19937 alea(4612);
        auto au = [&](uint32_t a, uint32_t c) { return std::uniform_int_distribution<uint32_t>(a, c)(alea); };
        std::vector<uint32_t> classes;
        for (uint32_t i = 0; i < kClasses; ++i) {
            TypeClasse c;
            b.XiClasse()->InitialiserArticle(&c);
            c.Nom = u"C" + IntToStr(int32_t(i));
            classes.push_back(Inserer(b.XiClasse(), c));
        }
        ClasseDeLEleve.assign(kEleves + 1, 0);
        for (uint32_t e = 1; e <= kEleves; ++e) {
            TypeRelationRessourceEleve r{};
            r.GenreRessource = Classe;
            r.NumeroRessource = ClasseDeLEleve[e] = classes[e % kClasses];
            r.NumeroEleve = e;
            r.DateDebut = b.ParametresAnnee()->PremiereDate();
            r.DateFin = b.ParametresAnnee()->DerniereDate();
            Inserer(b.XiRelationRessourceEleve(), r);
        }
        for (uint32_t i = 0; i < kCours; ++i) {
            TypeCours c;
            b.XiCours()->InitialiserArticle(&c);
            c.Parente = CoursSimple;
            c.StatutCours = EnseignementNormal;
            c.Etat = Pose;
            c.Duree = au(1, 2);
            c.Place = au(0, 4) * kP + au(0, kP - c.Duree);
            c.DomainePotentiel = c.DomaineCours = CDomainePlein;
            c.Periode = SemaineAB;
            c.NumeroMatiere = au(1, 12);
            const uint32_t n = Inserer(b.XiCours(), c);
            b.XiCours()->LireArticle(n, c);
            c.NumeroCoursPere = n;
            b.XiCours()->ModifierArticleSansControle(n, c);
            for (auto [genre, ressource] : {std::pair{Classe, classes[i % kClasses]}, std::pair{Professeur, au(1, 150)}}) {
                TypeRelationCoursRessource r;
                b.XiRelationCoursRessource()->InitialiserArticle(&r);
                r.NumeroCours = n;
                r.GenreRessource = genre;
                r.NumeroRessource = ressource;
                r.DomaineRelation = CDomainePlein;
                Inserer(b.XiRelationCoursRessource(), r);
            }
        }
        std::set<std::pair<uint32_t, uint32_t>> debuts;
        while (Absences.size() < kAbsences) {
            TypeAbsenceEleve a;
            b.XiAbsenceEleve()->InitialiserArticle(&a);
            a.NumeroEleve = au(1, kEleves);
            a.PlaceDebut = ((au(1, 40) - 1) * 7 + au(0, 4)) * kP + au(0, kP - 1);
            if (!debuts.insert({a.NumeroEleve, a.PlaceDebut}).second) continue;
            a.PlaceFin = a.PlaceDebut + (au(0, 5) == 0 ? au(10, 40) : au(0, 6));
            Absences.push_back(Inserer(b.XiAbsenceEleve(), a));
        }
    }
};

TBaseVieScolaireBench& Base() {
    static TBaseVieScolaireBench base;
    return base;
}

using THorloge = std::chrono::steady_clock;

double Secondes(THorloge::duration ADuree) {
    return std::chrono::duration<double>(ADuree).count();
}

// The half-days of every absence, with the pupil's courses counted.
int64_t DemiJourneesParRequete(TBaseVieScolaireBench& ABase) {
    TRequetesAbsenceEleve* r = ABase.Base->RequetesAbsenceEleve();
    int64_t total = 0;
    for (uint32_t n : ABase.Absences) total += r->NombreDemiJourneesAbsenceCompleteSurGrille(n);
    return total;
}

// The reference: every place of every absence, open and not free, with the pupil's course at
// that place; a half-day counts once.
int64_t DemiJourneesPlaceParPlace(TBaseVieScolaireBench& ABase) {
    TBaseXiTlx& b = *ABase.Base;
    TRequetesPlaces* places = b.RequetesPlaces();
    TRequetesCoursDEleve* cours = b.RequetesCoursDEleve();
    int64_t total = 0;
    for (uint32_t n : ABase.Absences) {
        TypeAbsenceEleve a;
        b.XiAbsenceEleve()->LireArticle(n, a);
        int64_t derniere = -1;
        for (uint32_t q = a.PlaceDebut; q <= a.PlaceFin; ++q) {
            const int64_t demiJournee = int64_t(q / kP) * 2 + (q % kP >= kM);
            if (demiJournee == derniere) continue;
            if (!places->EstPlaceOuvree(int32_t(q), true) || places->EstPlaceDemiJourneeLibre(int32_t(q))) continue;
            if (cours->CoursDeLEleveALaPlace(a.NumeroEleve, int32_t(q)) == 0) continue;
            derniere = demiJournee;
            ++total;
        }
    }
    return total;
}

// The courses of 200 pupils over the first term.
int64_t CoursParRequete(TBaseVieScolaireBench& ABase) {
    TRequetesCoursDEleve* r = ABase.Base->RequetesCoursDEleve();
    const TDateTime d1 = ABase.Debut, d2 = double(ABase.Debut) + 7 * 15 - 1;
    int64_t total = 0;
    for (uint32_t e = 1; e <= kEleves; e += 5)
        total += r->CoursDeLEleve(e, CStatutsEnseignes, d1, d2, {CoursPere}, {Impose, Pose}, 0).Count();
    return total;
}

// The reference: every course link read, kept when its resource is one the pupil belongs to in
// the term and the course is placed over a week of it.
int64_t CoursParParcours(TBaseVieScolaireBench& ABase) {
    TBaseXiTlx& b = *ABase.Base;
    TypeDomaine trimestre;
    trimestre.AjouterIntervalle(1, 15);
    std::vector<uint32_t> liens;
    b.XiRelationCoursRessource()->TousLesNumeros(liens);
    int64_t total = 0;
    for (uint32_t e = 1; e <= kEleves; e += 5) {
        std::set<uint32_t> trouves;
        for (uint32_t n : liens) {
            TypeRelationCoursRessource l;
            b.XiRelationCoursRessource()->LireArticle(n, l);
            if (l.GenreRessource != Classe || l.NumeroRessource != ABase.ClasseDeLEleve[e]) continue;
            if (l.DomaineRelation.EstDisjoint(trimestre)) continue;
            TypeCours c;
            b.XiCours()->LireArticle(l.NumeroCours, c);
            if ((c.Etat == Pose || c.Etat == Impose) && !c.DomaineCours.EstDisjoint(trimestre))
                trouves.insert(l.NumeroCours);
        }
        total += int64_t(trouves.size());
    }
    return total;
}

// Both sides in each iteration; the ratio of their summed times is reported.
template <class FRequete, class FReference>
void Comparer(benchmark::State& AEtat, FRequete ARequete, FReference AReference) {
    TBaseVieScolaireBench& base = Base();
    double requete = 0, reference = 0;
    for (auto _ : AEtat) {
        const auto t0 = THorloge::now();
        benchmark::DoNotOptimize(ARequete(base));
        const auto t1 = THorloge::now();
        benchmark::DoNotOptimize(AReference(base));
        const auto t2 = THorloge::now();
        requete += Secondes(t1 - t0);
        reference += Secondes(t2 - t1);
    }
    AEtat.counters["requete_s"] = requete / double(AEtat.iterations());
    AEtat.counters["reference_s"] = reference / double(AEtat.iterations());
    AEtat.counters["ratio"] = reference > 0 ? requete / reference : 0;
}

void BM_VieScolaire_DemiJourneesDesAbsences(benchmark::State& AEtat) {
    Comparer(AEtat, DemiJourneesParRequete, DemiJourneesPlaceParPlace);
}

void BM_VieScolaire_CoursDeLEleveSurUnTrimestre(benchmark::State& AEtat) {
    Comparer(AEtat, CoursParRequete, CoursParParcours);
}

// The availabilities of the teachers, added once.
TBaseVieScolaireBench& BaseAvecDisponibilites() {
    static TBaseVieScolaireBench& base = [] () -> TBaseVieScolaireBench& {
        TBaseVieScolaireBench& b = Base();
        std::mt19937 alea(4613);
        const TypeGenreDisponibilite genres[] = {GD_Voeu, GD_IndisponibiliteSouple, GD_IndisponibiliteDure,
                                                 GD_Priorite1, GD_Priorite2};
        for (uint32_t p = 1; p <= 150; ++p)
            for (int i = 0; i < 5; ++i) {
                TypeDisponibilite d{};
                d.GenreArticle = GA_Professeur;
                d.NumeroArticle = p;
                d.PlaceDebut = uint32_t(alea() % (5 * kP));
                d.PlaceFin = std::min(d.PlaceDebut + uint32_t(alea() % 4), 5 * kP - 1);
                d.GenreDisponibilite = genres[alea() % 5];
                d.DomaineDisponibilite = CDomainePlein;
                TBaseVieScolaireBench::Inserer(b.Base->XiDisponibilite(), d);
            }
        return b;
    }();
    return base;
}

constexpr uint32_t kPasProfesseurs = 5;

// The grids of one teacher in five with their linked resources, over the year.
int64_t GrillesParRequete(TBaseVieScolaireBench& ABase) {
    TRequetesCalculDisponibilite* r = ABase.Base->RequetesCalculDisponibilite();
    TypeGrillesTlxRessource grilles;
    r->InitialiserGrilles(grilles);
    int64_t total = 0;
    for (uint32_t p = 1; p <= 150; p += kPasProfesseurs) {
        r->CalculerDisponibiliteRessource(Professeur, p, true, CDomainePlein, false, grilles);
        total += grilles[0][p % (5 * kP)];
    }
    return total;
}

// The reference: the model's walk, place by place and week by week, for the same teachers.
int64_t GrillesParModele(TBaseVieScolaireBench& ABase) {
    int64_t total = 0;
    for (uint32_t p = 1; p <= 150; p += kPasProfesseurs) {
        const TypeGrillesTlxRessource g = modele_disponibilite::Grilles(
            *ABase.Base, modele_disponibilite::Preparer(*ABase.Base, Professeur, p, true), CDomainePlein);
        total += g[0][p % (5 * kP)];
    }
    return total;
}

void BM_VieScolaire_GrillesDeDisponibilite(benchmark::State& AEtat) {
    TBaseVieScolaireBench& base = BaseAvecDisponibilites();
    if (GrillesParRequete(base) != GrillesParModele(base)) AEtat.SkipWithError("different grids");
    Comparer(AEtat, GrillesParRequete, GrillesParModele);
    AEtat.counters["objectif"] = 0.5;
}

BENCHMARK(BM_VieScolaire_DemiJourneesDesAbsences)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_VieScolaire_CoursDeLEleveSurUnTrimestre)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_VieScolaire_GrillesDeDisponibilite)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

namespace {

constexpr int MoyenneNotes_Nombre = 10'000;

struct TMoyenneNotesBench {
    TParametresNotation Notation;
    TRequetesCalculMoyenne Calcul{&Notation};
    TypeTableauDeNotes Tableau;
    std::vector<uint16_t> Notes;

    TMoyenneNotesBench() {
        Notation.Initialiser();
        std::mt19937 alea(46);
        for (int i = 0; i < MoyenneNotes_Nombre; ++i) {
            // One mark in fifty is an absence.
            const uint16_t note = alea() % 50 == 0 ? uint16_t(0xFFFD) : uint16_t((alea() % 21) * 256 + alea() % 100);
            Notes.push_back(note);
            Calcul.AjouterNote(note, 256, false, false, false, 5120, false, Tableau);
        }
    }
};

TMoyenneNotesBench& MoyenneNotes_Donnees() {
    static TMoyenneNotesBench donnees;
    return donnees;
}

uint16_t MoyenneNotes_Calculer(TMoyenneNotesBench& AD) {
    return AD.Calcul.Moyenne(AD.Tableau, false, 256, 256, Type_Arrondi::PasDArrondi);
}

// The reference: what any loop over the marks does at least.
uint16_t MoyenneNotes_BouclerSimplement(const std::vector<uint16_t>& ANotes) {
    uint64_t centiemes = 0;
    uint32_t nombre = 0;
    for (uint16_t note : ANotes) {
        if (note >= 0xFFF9) continue;
        centiemes += uint64_t(note >> 8) * 100 + (note & 0xFF);
        ++nombre;
    }
    const uint64_t moyenne = nombre == 0 ? 0 : (centiemes + nombre / 2) / nombre;
    return uint16_t((moyenne / 100) << 8 | (moyenne % 100));
}

void MoyenneNotes_Moyenne(benchmark::State& AEtat) {
    TMoyenneNotesBench& d = MoyenneNotes_Donnees();
    for (auto _ : AEtat) benchmark::DoNotOptimize(MoyenneNotes_Calculer(d));
    AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * MoyenneNotes_Nombre);
}
BENCHMARK(MoyenneNotes_Moyenne)->Unit(benchmark::kMicrosecond);

void MoyenneNotes_BoucleSimple(benchmark::State& AEtat) {
    TMoyenneNotesBench& d = MoyenneNotes_Donnees();
    for (auto _ : AEtat) benchmark::DoNotOptimize(MoyenneNotes_BouclerSimplement(d.Notes));
    AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * MoyenneNotes_Nombre);
}
BENCHMARK(MoyenneNotes_BoucleSimple)->Unit(benchmark::kMicrosecond);

// Both, alternately, in the same run; the ratio of their total times.
void MoyenneNotes_Rapport(benchmark::State& AEtat) {
    using Horloge = std::chrono::steady_clock;
    TMoyenneNotesBench& d = MoyenneNotes_Donnees();
    Horloge::duration moyenne{}, boucle{};
    for (auto _ : AEtat) {
        const auto t0 = Horloge::now();
        benchmark::DoNotOptimize(MoyenneNotes_Calculer(d));
        const auto t1 = Horloge::now();
        benchmark::DoNotOptimize(MoyenneNotes_BouclerSimplement(d.Notes));
        const auto t2 = Horloge::now();
        moyenne += t1 - t0;
        boucle += t2 - t1;
    }
    if (MoyenneNotes_Calculer(d) != MoyenneNotes_BouclerSimplement(d.Notes)) AEtat.SkipWithError("different averages");
    AEtat.counters["rapport"] = boucle.count() == 0 ? 0.0 : double(moyenne.count()) / double(boucle.count());
    AEtat.counters["objectif"] = 3.0;
}
BENCHMARK(MoyenneNotes_Rapport)->Unit(benchmark::kMicrosecond);

} // namespace
