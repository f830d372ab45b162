// Volatile children: which children are cousins, the clique durations and the estimate of
// arrangements as tables; the enumeration of arrangements and the best arrangement per place
// against brute-force models on small random fathers (up to four children); the application of
// an arrangement, all or nothing.

#include "engine/evaluation/WinCoursVolatils.h"

#include "data/settings/ParametresBrv_Annee.h"
#include "engine/constraints/Assouplissement.h"
#include "engine/evaluation/tests/EvaluationEssai.h"
#include "engine/grid/Diagnostics.h"
#include "engine/grid/MasqueCours.h"
#include "engine/grid/ValeursPlacesAssouplies.h"
#include "engine/violations/ViolationPotentielle.h"
#include "engine/tests/SemainesEssai.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <stdexcept>

namespace {

class Volatils : public EvaluationEssai {
protected:
    uint32_t Pere(uint32_t ADuree, TypeGenrePeriode APeriode = SemaineAB) {
        const uint32_t p = UnCours(CoursPere, 0, 0, ADuree);
        ModifierCours(p, [&](TypeCours& c) {
            c.Periode = APeriode;
            c.CoursFilsVolatiles = true;
            c.Etat = Pose;
        });
        return p;
    }
    uint32_t Fils(uint32_t APere, uint32_t ADuree, TypeGenrePeriode APeriode = SemaineAB, uint32_t APlace = 0) {
        const uint32_t f = UnCours(CoursFils, APere, APlace, ADuree);
        ModifierCours(f, [&](TypeCours& c) { c.Periode = APeriode; });
        return f;
    }
    std::vector<TypeCours> Enregistrements() {
        std::vector<TypeCours> r;
        for (auto p = B->XiCours()->GetEnumerator(); p.Suivant();) r.push_back(p.Article());
        return r;
    }
};

TEST_F(Volatils, CousinsParRessourceDUneOccurrence) {
    const uint32_t prof = Prof(), prof2 = Prof(2), salle = UneSalle(), classe = UneClasse();
    const uint32_t partie = Partie(classe), groupe = UnGroupe();
    struct Cas {
        std::vector<std::pair<TypeGenreRessource, uint32_t>> R1, R2;
        bool Cousins;
    };
    const Cas cas[] = {
        {{{Professeur, prof}}, {{Professeur, prof}}, true},
        {{{Professeur, prof2}}, {{Professeur, prof2}}, false}, // two occurrences
        {{{Salle, salle}}, {{Salle, salle}}, true},
        {{{Classe, classe}}, {{PartieDivision, partie}}, true}, // tied
        {{{PartieDivision, partie}}, {{Classe, classe}}, true},
        {{{Groupe, groupe}}, {{Groupe, groupe}}, false},
        {{{Professeur, prof}}, {{Salle, salle}}, false},
        {{}, {{Professeur, prof}}, false},
    };
    for (const Cas& c : cas) {
        const uint32_t pere = Pere(4);
        const uint32_t a = Fils(pere, 1), b = Fils(pere, 1);
        for (auto [g, n] : c.R1) Lien(a, g, n);
        for (auto [g, n] : c.R2) Lien(b, g, n);
        EXPECT_EQ(PartagentUneRessource(B, a, b), c.Cousins) << a;
        TCousinage cousinage;
        cousinage.InitialiserCousinageFilsDuPereNumero(pere);
        EXPECT_EQ(cousinage.CousinageEntreFils(a, b), c.Cousins);
        EXPECT_EQ(cousinage.CousinageEntreFils(b, a), c.Cousins);
        EXPECT_FALSE(cousinage.CousinageEntreFils(a, a));
    }
    EXPECT_FALSE(PartagentUneRessource(B, 0, 1));
    EXPECT_FALSE(PartagentUneRessource(B, 1, 4294967294u));
}

TEST_F(Volatils, CliquesEtEstimation) {
    const uint32_t prof = Prof();
    // Children a, b, c pairwise cousins, d cousin of a only; e alone.
    const uint32_t pere = Pere(8, SemaineAB);
    const uint32_t a = Fils(pere, 1, SemaineA), b = Fils(pere, 2, SemaineAB), c = Fils(pere, 3, SemaineB);
    const uint32_t d = Fils(pere, 4, SemaineAB), e = Fils(pere, 1, SemaineAB);
    for (uint32_t x : {a, b, c}) Lien(x, Professeur, prof);
    const uint32_t salle = UneSalle();
    Lien(a, Salle, salle);
    Lien(d, Salle, salle);
    TCousinage cousinage;
    cousinage.InitialiserCousinageFilsDuPereNumero(pere);
    EXPECT_EQ(cousinage.ListeCousinsDuFils(a, false), (std::vector<uint32_t>{b, c, d}));
    EXPECT_EQ(cousinage.ListeCousinsDuFils(b, true), (std::vector<uint32_t>{c}));
    EXPECT_EQ(cousinage.ListeCousinsDuFils(b, false), (std::vector<uint32_t>{a, c}));
    const std::tuple<uint32_t, bool, uint32_t> cas[] = {
        {a, false, 5},  // {a, b, c}: 2 + 3 beats {a, d}: 4
        {a, true, 8},   // d in SemaineAB counts twice
        {b, false, 4},  // {b, a, c}
        {b, true, 4},   // b itself never counts
        {d, true, 1},
        {e, true, 0},   // no cousin
    };
    for (const auto& [n, doubler, attendu] : cas)
        EXPECT_EQ(cousinage.DureeMaximumCliquesDeCours(n, doubler), attendu) << n << " " << doubler;

    // The estimate: a product of positions less the clique durations, stopped above 120.
    struct CasEstimation {
        uint32_t DureePere;
        std::vector<std::pair<uint32_t, TypeGenrePeriode>> Fils;
        uint32_t Attendu;
    };
    const CasEstimation estimations[] = {
        {5, {{1, SemaineAB}, {3, SemaineA}, {2, SemaineAB}}, 120}, // 5 x 6 x 4
        {11, {{1, SemaineAB}, {1, SemaineAB}}, 121},               // 11 x 11
        {11, {{1, SemaineAB}, {1, SemaineAB}, {1, SemaineAB}}, 121}, // stopped once above 120
        {3, {{4, SemaineA}}, 2},                                    // no position: 2 for one week
        {2, {}, 1},
    };
    for (const CasEstimation& c : estimations) {
        const uint32_t p = Pere(c.DureePere);
        for (auto [duree, periode] : c.Fils) Fils(p, duree, periode);
        EXPECT_EQ(NombreDispositionsFilsVolatiles(p), c.Attendu) << c.DureePere;
        EXPECT_EQ(TropDeDispositionsFilsVolatiles(p), c.Attendu > 120);
    }
    // Two cousins of 2 in a father of 3: each loses the other's duration.
    const uint32_t p = Pere(3);
    Lien(Fils(p, 2, SemaineAB), Professeur, prof);
    Lien(Fils(p, 2, SemaineAB), Professeur, prof);
    EXPECT_EQ(NombreDispositionsFilsVolatiles(p), 1u);
    EXPECT_EQ(NombreDispositionsFilsVolatiles(a), 1u); // not a father
}

// ---------------------------------------------------------------------------------------------
// Against brute force

class VolatilsModele : public Volatils {
protected:
    using TRessource = std::pair<TypeGenreRessource, uint32_t>;
    struct Enfant {
        uint32_t Numero, Duree;
        TypeGenrePeriode Periode;
        std::set<TRessource> Ressources;
    };

    void SetUp() override {
        Volatils::SetUp();
        Pool = {{Professeur, Prof()}, {Professeur, Prof(2)}, {Salle, UneSalle()}};
        const uint32_t k = UneClasse();
        Pool.push_back({Classe, k});
        Pool.push_back({PartieDivision, Partie(k)});
    }
    bool CousinsModele(const Enfant& A, const Enfant& B_) const {
        for (const TRessource& r : A.Ressources) {
            if (r == Pool[1]) continue; // two occurrences
            if (B_.Ressources.contains(r)) return true;
            if ((r == Pool[3] && B_.Ressources.contains(Pool[4])) || (r == Pool[4] && B_.Ressources.contains(Pool[3])))
                return true;
        }
        return false;
    }
    // A random father of 2 to 6 places with 0 to 4 children.
    uint32_t PereAleatoire(std::mt19937& AAlea, std::vector<Enfant>& AEnfants, TypeGenrePeriode& APeriode,
                           uint32_t& ADuree) {
        const TypeGenrePeriode periodes[] = {SemaineA, SemaineB, SemaineAB, SemaineQ};
        ADuree = 2 + AAlea() % 5;
        APeriode = periodes[AAlea() % 4];
        const uint32_t p = Pere(ADuree, APeriode);
        AEnfants.clear();
        const uint32_t n = AAlea() % 5;
        for (uint32_t i = 0; i < n; ++i) {
            Enfant e;
            e.Duree = 1 + AAlea() % std::min<uint32_t>(ADuree, 3);
            e.Periode = periodes[AAlea() % 3];
            e.Numero = Fils(p, e.Duree, e.Periode, AAlea() % (ADuree - e.Duree + 1));
            for (uint32_t k = AAlea() % 3; k > 0; --k) {
                const TRessource r = Pool[AAlea() % Pool.size()];
                if (e.Ressources.insert(r).second) Lien(e.Numero, r.first, r.second);
            }
            AEnfants.push_back(e);
        }
        return p;
    }
    // Every arrangement in the enumeration's order, tried place by place.
    void Generer(const std::vector<Enfant>& AEnfants, size_t AIndice, TypeGenrePeriode AGenre, uint32_t ADureePere,
                 TypeDispositionPere& AEnCours, std::vector<TypeDispositionPere>& ATous) const {
        if (AIndice == AEnfants.size()) {
            ATous.push_back(AEnCours);
            return;
        }
        const Enfant& e = AEnfants[AIndice];
        std::vector<TypeGenrePeriode> genres{AGenre};
        if (AGenre == SemaineQ || (AGenre == SemaineAB && e.Periode != SemaineAB)) genres = {SemaineA, SemaineB};
        for (TypeGenrePeriode w : genres)
            for (uint32_t r = 0; r + e.Duree <= ADureePere; ++r) {
                bool libre = true;
                for (size_t j = 0; j < AIndice && libre; ++j) {
                    const TypeInfoFils& q = AEnCours[j];
                    const bool semaines = q.Periode == SemaineAB || w == SemaineAB || q.Periode == w;
                    if (CousinsModele(e, AEnfants[j]) && semaines && r < q.PlaceRelative + AEnfants[j].Duree &&
                        q.PlaceRelative < r + e.Duree)
                        libre = false;
                }
                if (!libre) continue;
                AEnCours[AIndice] = {e.Numero, r, w};
                Generer(AEnfants, AIndice + 1, AGenre == SemaineQ ? w : AGenre, ADureePere, AEnCours, ATous);
            }
    }

    std::vector<TypeDispositionPere> Toutes(const std::vector<Enfant>& AEnfants, TypeGenrePeriode AGenre,
                                            uint32_t ADureePere) const {
        std::vector<TypeDispositionPere> tous;
        TypeDispositionPere enCours(AEnfants.size());
        if (!AEnfants.empty()) Generer(AEnfants, 0, AGenre, ADureePere, enCours, tous);
        return tous;
    }

    std::vector<TRessource> Pool;
};

TEST_F(VolatilsModele, EnumerationCommeLaForceBrute) {
    std::mt19937 alea(17);
    int32_t avecFils = 0;
    for (int32_t essai = 0; essai < 60; ++essai) {
        std::vector<Enfant> enfants;
        TypeGenrePeriode periode;
        uint32_t duree;
        const uint32_t p = PereAleatoire(alea, enfants, periode, duree);
        const std::vector<TypeDispositionPere> attendus = Toutes(enfants, periode, duree);

        const std::vector<TypeCours> avant = Enregistrements();
        std::vector<TypeDispositionPere> vus;
        auto rappel = [](void* AContexte, const TypeDispositionPere& A) {
            static_cast<std::vector<TypeDispositionPere>*>(AContexte)->push_back(A);
            return false;
        };
        EXPECT_FALSE(ParcourirDispositionsFilsVolatiles(p, rappel, &vus, true, CDomainePlein));
        SCOPED_TRACE(testing::Message() << "essai " << essai << " pere " << p);
        EXPECT_EQ(vus, attendus);
        // Every record as before, the father's state too.
        const std::vector<TypeCours> apres = Enregistrements();
        ASSERT_EQ(apres.size(), avant.size());
        for (size_t i = 0; i < avant.size(); ++i) {
            EXPECT_EQ(apres[i].Place, avant[i].Place);
            EXPECT_EQ(apres[i].Periode, avant[i].Periode);
            EXPECT_EQ(apres[i].Etat, avant[i].Etat);
            EXPECT_EQ(apres[i].DomaineCours, avant[i].DomaineCours);
        }
        avecFils += !enfants.empty();
        // A father without cousins among its children: the product of the positions.
        bool cousins = false;
        for (size_t i = 0; i < enfants.size(); ++i)
            for (size_t j = 0; j < i; ++j) cousins |= CousinsModele(enfants[i], enfants[j]);
        if (!cousins && periode == SemaineAB && !enfants.empty()) {
            uint64_t produit = 1;
            for (const Enfant& e : enfants) produit *= (duree - e.Duree + 1) * (e.Periode == SemaineAB ? 1 : 2);
            EXPECT_EQ(vus.size(), produit);
        }
    }
    EXPECT_GT(avecFils, 30);

    // The callback stops the enumeration; nothing for a course that is no father or is missing.
    const uint32_t p = Pere(3);
    Fils(p, 1);
    int32_t appels = 0;
    auto arreter = [](void* AContexte, const TypeDispositionPere&) { return ++*static_cast<int32_t*>(AContexte) == 2; };
    EXPECT_TRUE(ParcourirDispositionsFilsVolatiles(p, arreter, &appels, false, CDomainePlein));
    EXPECT_EQ(appels, 2);
    EXPECT_FALSE(ParcourirDispositionsFilsVolatiles(999999, arreter, &appels, false, CDomainePlein));
}

TEST_F(VolatilsModele, MeilleureDispositionParPlaceCommeLaForceBrute) {
    // The father's value at a place depends on where its children are.
    auto valeur = [this](uint32_t ACours, uint32_t APlace) {
        uint32_t h = APlace * 2654435761u;
        TypeCours c;
        B->XiCours()->LireArticle(ACours, c);
        if (c.Parente != CoursPere) return int32_t(0);
        uint32_t k = 1;
        for (uint32_t f : B->XiCours()->NumerosCoursFils(ACours)) {
            TypeCours x;
            B->XiCours()->LireArticle(f, x);
            h ^= (x.Place * 7 + uint32_t(x.Periode) * 3 + 1) * (k++ * 40503u);
        }
        h ^= h >> 13;
        return h % 11 == 0 ? INT32_MIN : int32_t(h % 6) * 4;
    };
    CreerJeu(valeur);
    std::mt19937 alea(5);
    const TypeDomainesFrequences& f = B->ParametresAnnee()->DomainesFrequences();
    const TypeDomaine base = f[H] * CMasqueDomaine;
    int32_t ameliorees = 0;
    for (int32_t essai = 0; essai < 25; ++essai) {
        std::vector<Enfant> enfants;
        TypeGenrePeriode periode;
        uint32_t duree;
        const uint32_t p = PereAleatoire(alea, enfants, periode, duree);
        const std::vector<TypeDispositionPere> tous = Toutes(enfants, periode, duree);
        const TypeDispositionPere initiale = DispositionCouranteDuPere(p);
        const TypeDomaine application = CDomainePlein * base;

        // The model: per place and week kind, the current arrangement, then each other one in
        // order (at most 121) when it is open and the kept one is not, or worth more.
        auto valeurSous = [&](const TypeDispositionPere& A, uint32_t x) {
            for (const TypeInfoFils& i : A)
                ModifierCours(i.Numero, [&](TypeCours& c) {
                    c.Place = i.PlaceRelative;
                    c.Periode = i.Periode;
                });
            const int32_t v = x % Info.PlacesParJour + duree > Info.PlacesParJour ? INT32_MIN : valeur(p, x);
            for (const TypeInfoFils& i : initiale)
                ModifierCours(i.Numero, [&](TypeCours& c) {
                    c.Place = i.PlaceRelative;
                    c.Periode = i.Periode;
                });
            return v;
        };
        std::vector<TypeDispositionPere> evaluees;
        for (const TypeDispositionPere& a : tous)
            if (!DispositionsIdentiques(a, initiale) && evaluees.size() < 121) evaluees.push_back(a);

        G_ValeursPlaces = std::make_unique<TValeursPlaces>(Info);
        CalculerMeilleuresDispositionsFilsVolatiles(p, application, meEvaluerCoursPlacesPossibles, *G_ValeursPlaces,
                                                    {}, false);
        SCOPED_TRACE(testing::Message() << "essai " << essai << " pere " << p);
        const std::vector<TypeGenrePeriode> genres =
            periode == SemaineAB ? std::vector<TypeGenrePeriode>{SemaineAB} : std::vector{SemaineA, SemaineB};
        for (TypeGenrePeriode w : genres) {
            const TypeDomaine d = application * (w == SemaineA ? f[QZ1] : w == SemaineB ? f[QZ2] : f[H]);
            for (uint32_t x = 0; x < Info.PlacesParSemaine; ++x) {
                int32_t meilleure = valeurSous(initiale, x);
                TypeDispositionPere retenue = initiale;
                for (const TypeDispositionPere& a : evaluees) {
                    const int32_t v = valeurSous(a, x);
                    if (v != INT32_MIN && (meilleure == INT32_MIN || meilleure < v)) {
                        meilleure = v;
                        retenue = a;
                    }
                }
                ameliorees += !DispositionsIdentiques(retenue, initiale);
                EXPECT_EQ(G_ValeursPlaces->Possible(d, x), meilleure != INT32_MIN) << x << " " << int(w);
                if (meilleure != INT32_MIN) {
                    EXPECT_EQ(G_ValeursPlaces->GetValeurMoyenneSurDomaine(d, x), meilleure) << x;
                }
                EXPECT_EQ(MeilleuresDispositionsFilsVolatiles.GetAgencement(x, w), retenue) << x << " " << int(w);
            }
        }
        // SemaineQ reads the table of week A.
        EXPECT_EQ(MeilleuresDispositionsFilsVolatiles.GetAgencement(0, SemaineQ),
                  MeilleuresDispositionsFilsVolatiles.GetAgencement(0, periode == SemaineAB ? SemaineAB : SemaineA));
        EXPECT_EQ(DispositionCouranteDuPere(p), initiale);
    }
    EXPECT_GT(ameliorees, 50);
}

TEST_F(Volatils, UneExceptionRemetLesFilsEnPlace) {
    const uint32_t p = Pere(4, SemaineQ);
    const uint32_t a = Fils(p, 1, SemaineAB, 2), b = Fils(p, 2, SemaineB, 1);
    Lien(a, Professeur, Prof());
    const TypeDispositionPere avant = DispositionCouranteDuPere(p);
    int32_t appels = 0;
    auto lever = [](void* AContexte, const TypeDispositionPere&) -> bool {
        if (++*static_cast<int32_t*>(AContexte) == 3) throw std::runtime_error("interrompu");
        return false;
    };
    EXPECT_THROW(ParcourirDispositionsFilsVolatiles(p, lever, &appels, true, CDomainePlein), std::runtime_error);
    EXPECT_EQ(DispositionCouranteDuPere(p), avant);
    TypeCours pere;
    B->XiCours()->LireArticle(p, pere);
    EXPECT_EQ(pere.Etat, Pose);
    EXPECT_EQ(pere.DomaineCours, CDomainePlein);
    (void)b;
}

TEST_F(Volatils, AvecDiagnosticsLesObjetsDuCalculRestent) {
    CreerJeu([](uint32_t, uint32_t x) { return int32_t(x % 4); });
    const uint32_t p = Pere(3);
    Fils(p, 1);
    Fils(p, 2);
    G_Diagnostics = std::make_unique<TDiagnostics>(B, Info.PlacesParSemaine, CDomainePlein);
    TDiagnostics* avant = G_Diagnostics.get();
    G_ValeursPlaces = std::make_unique<TValeursPlaces>(Info);
    CalculerMeilleuresDispositionsFilsVolatiles(p, CDomainePlein, meEvaluerCoursPlacesPossibles, *G_ValeursPlaces, {},
                                                true);
    EXPECT_EQ(G_Diagnostics.get(), avant);
    G_Diagnostics.reset();
    G_DiagnosticsAssouplis.reset();
}

TEST_F(Volatils, AvecDiagnosticsLesDeuxObjetsSuiventLaMeilleureDisposition) {
    const uint32_t p = Pere(3);
    const uint32_t a = Fils(p, 1);
    Fils(p, 1);
    auto placeDeA = [&] {
        TypeCours c;
        B->XiCours()->LireArticle(a, c);
        return c.Place;
    };
    // The plain and the relaxed diagnostics each name the arrangement at every place: the
    // current one (a at its first place) one cause, any other one another.
    class TContrainteDiagnosticsEssai : public TContrainteValeurEssai {
    public:
        TContrainteDiagnosticsEssai(TypeValeur AValeur, std::function<uint32_t()> APlace)
            : TContrainteValeurEssai(std::move(AValeur)), FPlace(std::move(APlace)) {}
        void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override {
            TContrainteValeurEssai::Appliquer(AValeursPlaces, ADomaine);
            const TypeDiagnostic cause = FPlace() == 0 ? DiagIndisponibiliteCours : DiagOccupe;
            for (TDiagnostics* d : {G_Diagnostics.get(), G_DiagnosticsAssouplis.get()})
                if (d)
                    for (uint32_t x = 0; x < AValeursPlaces.NombrePlaces(); ++x) d->Ajouter(ADomaine, x, cause, DiagnoPourCours);
        }

    private:
        std::function<uint32_t()> FPlace;
    };
    TJeuContraintesEssai j = CreerJeuContraintesEssai(B, Info, {.NonSimultaneite = true, .Enregistreurs = false});
    j->AjouterContraintes(1, {new TContrainteDiagnosticsEssai(
                                 [&](uint32_t, uint32_t x) { return int32_t((x + placeDeA()) % 3); }, placeDeA)});
    G_JeuDeContraintesCours = std::move(j.Jeu);
    G_Diagnostics = std::make_unique<TDiagnostics>(B, Info.PlacesParSemaine, CDomainePlein);
    G_DiagnosticsAssouplis = std::make_unique<TDiagnostics>(B, Info.PlacesParSemaine, CDomainePlein);
    G_ValeursPlaces = std::make_unique<TValeursPlaces>(Info);
    CalculerMeilleuresDispositionsFilsVolatiles(p, CDomainePlein, meEvaluerCoursPlacesPossibles, *G_ValeursPlaces, {},
                                                true);
    int32_t deplacees = 0;
    for (uint32_t x = 0; x < Info.PlacesParSemaine; ++x) {
        SCOPED_TRACE(x);
        const bool courante = MeilleuresDispositionsFilsVolatiles.GetAgencement(x, SemaineAB)[0].PlaceRelative == 0;
        deplacees += !courante;
        const TypeDiagnostic attendu = courante ? DiagIndisponibiliteCours : DiagOccupe;
        const TypeDiagnostic autre = courante ? DiagOccupe : DiagIndisponibiliteCours;
        for (TDiagnostics* d : {G_Diagnostics.get(), G_DiagnosticsAssouplis.get()}) {
            SCOPED_TRACE(d == G_Diagnostics.get() ? "plain" : "relaxed");
            const TypeDiagnostics lus = d->GetDiagnostics(SemainesEssai({3}), x, TDiagnostics::IndiceCours);
            EXPECT_TRUE(lus.Contains(attendu));
            EXPECT_FALSE(lus.Contains(autre));
        }
    }
    EXPECT_GT(deplacees, 0);
    G_Diagnostics.reset();
    G_DiagnosticsAssouplis.reset();
}

TEST_F(Volatils, PereSansFilsGardeSesValeurs) {
    CreerJeu([](uint32_t, uint32_t x) { return int32_t(x % 3); });
    const uint32_t p = Pere(2);
    G_ValeursPlaces = std::make_unique<TValeursPlaces>(Info);
    CalculerMeilleuresDispositionsFilsVolatiles(p, CDomainePlein, meEvaluerCoursPlacesPossibles, *G_ValeursPlaces, {},
                                                false);
    EXPECT_EQ(MeilleuresDispositionsFilsVolatiles.NumeroPere, p);
    EXPECT_EQ(MeilleuresDispositionsFilsVolatiles.NombreFils, 0);
    EXPECT_TRUE(MeilleuresDispositionsFilsVolatiles.GetAgencement(5, SemaineB).empty());
    EXPECT_EQ(G_ValeursPlaces->GetValeurMoyenneSurDomaine(SemainesEssai({3}), 5), 2);
}

// On a relaxed grid, marks every place with a potential violation naming AMarque(), beside the
// value of AValeur.
class TContrainteViolationEssai : public TContrainteValeurEssai {
public:
    TContrainteViolationEssai(TypeValeur AValeur, std::function<uint32_t()> AMarque)
        : TContrainteValeurEssai(std::move(AValeur)), FMarque(std::move(AMarque)) {}
    void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override {
        TContrainteValeurEssai::Appliquer(AValeursPlaces, ADomaine);
        TValeursPlacesAssouplies* assouplie = AValeursPlaces.GrilleAssouplie();
        if (!assouplie) return;
        for (uint32_t p = 0; p < AValeursPlaces.NombrePlaces(); ++p) {
            TypePreViolation pre{};
            pre.FIdentite.FGenreRessource = Professeur;
            pre.FIdentite.FNumeroRessource = FMarque();
            pre.FIdentite.FDiagnostic = DiagMaximumHoraireRessourceJourneeAB;
            pre.FDomaine = ADomaine;
            TViolationPotentielle* v = nullptr;
            assouplie->AjouterViolation(ADomaine, p, v, std::make_unique<TViolationPotentielle>(pre));
        }
    }

private:
    std::function<uint32_t()> FMarque;
};

TEST_F(Volatils, SurUneGrilleAssouplieLesViolationsSuiventLaMeilleureDisposition) {
    const uint32_t p = Pere(3);
    const uint32_t a = Fils(p, 1), b = Fils(p, 1);
    auto placeDeA = [&] {
        TypeCours c;
        B->XiCours()->LireArticle(a, c);
        return c.Place;
    };
    TJeuContraintesEssai j = CreerJeuContraintesEssai(B, Info, {.NonSimultaneite = true, .Enregistreurs = false});
    j->AjouterContraintes(1, {new TContrainteViolationEssai([&](uint32_t, uint32_t x) { return int32_t((x + placeDeA()) % 3); },
                                                            [&] { return placeDeA() + 1; })});
    G_JeuDeContraintesCours = std::move(j.Jeu);
    TJeuDAssouplissements assouplissements({});
    G_ValeursPlaces = std::make_unique<TValeursPlacesAssouplies>(Info, &assouplissements);
    CalculerMeilleuresDispositionsFilsVolatiles(p, CDomainePlein, meEvaluerCoursPlacesPossibles, *G_ValeursPlaces, {},
                                                false);
    auto& grille = static_cast<TValeursPlacesAssouplies&>(*G_ValeursPlaces);
    int32_t deplacees = 0;
    for (uint32_t x = 0; x < Info.PlacesParSemaine; ++x) {
        SCOPED_TRACE(x);
        const TypeDispositionPere& retenue = MeilleuresDispositionsFilsVolatiles.GetAgencement(x, SemaineAB);
        ASSERT_EQ(retenue.size(), 2u);
        deplacees += retenue[0].PlaceRelative != 0;
        // The violations at the place are those of the arrangement its values come from.
        const TValeursPlacesAssouplies::TListeViolations* violations = grille.ViolationsALaPlace(x);
        ASSERT_TRUE(violations && violations->size() == 1);
        EXPECT_EQ((*violations)[0]->Identite().FNumeroRessource, retenue[0].PlaceRelative + 1);
    }
    EXPECT_GT(deplacees, 0);
    (void)b;
}

TEST_F(Volatils, AppliquerToutOuRien) {
    const uint32_t p = Pere(4), autre = Pere(4);
    const uint32_t a = Fils(p, 1), b = Fils(p, 2), etranger = Fils(autre, 1);
    EXPECT_TRUE(AppliquerDispositionFilsVolatiles(p, {{a, 3, SemaineB}, {b, 2, SemaineA}}));
    EXPECT_EQ(DispositionCouranteDuPere(p), (TypeDispositionPere{{a, 3, SemaineB}, {b, 2, SemaineA}}));
    // A child that would leave the father's span, or a child of another father: nothing moves.
    for (const TypeDispositionPere& refuse :
         {TypeDispositionPere{{a, 0, SemaineA}, {b, 3, SemaineA}}, TypeDispositionPere{{a, 0, SemaineA}, {etranger, 0, SemaineA}}}) {
        EXPECT_FALSE(AppliquerDispositionFilsVolatiles(p, refuse));
        EXPECT_EQ(DispositionCouranteDuPere(p), (TypeDispositionPere{{a, 3, SemaineB}, {b, 2, SemaineA}}));
    }
    EXPECT_TRUE(AppliquerDispositionFilsVolatiles(a, {})); // no father: nothing to do
}

} // namespace
