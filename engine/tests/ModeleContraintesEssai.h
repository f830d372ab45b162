#pragma once
// The fixture of the model checks of the catalogue's constraints: each family's evaluation is
// compared with a model written from the rule's plain statement, on randomised small grids.
//
// A test draws grid settings (5 to 7 days of 8, 10 or 12 places, two places a sequence, a lunch
// range with up to four services, lunch days, the two inter-class breaks), places a handful of
// cousins (lengths 1 to 3, random weeks and fortnights, subjects and sites when given) on the
// resources it chooses, builds a set holding the two first-level constraints and the one
// constraint under test, and reads which (start place, week) pairs the evaluation of a course
// forbids: the same set as the model's, or the difference is printed.
//
//     class MonModele : public ModeleContraintesEssai {};
//     TEST_F(MonModele, ...) {
//         std::mt19937 alea(7);
//         const TypeReglageModele r = ReglerGrilleAleatoire(alea);
//         const uint32_t p = Prof();
//         const std::vector<TypeCousinModele> cousins = CousinsAleatoires(alea, {{Professeur, p}}, 6);
//         JeuAvec({{3, new TMaContrainte(...)}});
//         const uint32_t e = CoursAEvaluer(2, {{Professeur, p}});
//         EXPECT_TRUE(MemesInterdites(Interdites(e, CSemainesModele), attendu));
//     }
//
// A start place from which the course would leave its day is never counted (the grid closes it
// before any constraint runs). Weeks are those of CSemainesModele unless a test passes others.

#include "data/settings/ParametresBrv_Annee.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "data/valuetypes/PlaceEtDuree.h"
#include "engine/constraints/ContexteContraintesCours.h"
#include "engine/constraints/ContraintesInitialisation.h"
#include "engine/constraints/JeuContraintesCours.h"
#include "engine/constraints/WinDefContraintesCours.h"
#include "engine/grid/ValeursPlaces.h"
#include "engine/tests/EcoleAleatoireEssai.h"
#include "engine/tests/JeuMoteurEssai.h"
#include "engine/tests/SemainesEssai.h"
#include "tables/timetable/TableBrv_ContraintesClasse.h"
#include "tables/timetable/TableBrv_ContraintesProfesseur.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The grid settings a model check draws.
struct TypeReglageModele {
    uint32_t Jours = 5;
    uint32_t PlacesParJour = 10;
    uint32_t PlacesParSequence = 2;
    TypeDemiPension DemiPension;
    std::array<bool, 7> JoursDemiPension{};
    TypeInterClasse InterClasse;
};

// A cousin as placed: its course, first place in the week, length, weeks (DomaineCours, within
// the fortnight of its Periode), subject and site (0 for none).
struct TypeCousinModele {
    uint32_t Cours = 0;
    uint32_t Place = 0;
    uint32_t Duree = 1;
    TypeDomaine Semaines;
    TypeGenrePeriode Periode = SemaineAB;
    uint32_t Matiere = 0;
    uint32_t Site = 0;
    uint32_t Jour(uint32_t APlacesParJour) const { return Place / APlacesParJour; }
    uint32_t PlaceDuJour(uint32_t APlacesParJour) const { return Place % APlacesParJour; }
};

// (start place in the week, week) pairs.
using TypeInterditesModele = std::set<std::pair<uint32_t, uint32_t>>;

// The weeks the model checks evaluate by default: a few odd and even ones, so that fortnights
// and twin weeks matter.
inline const TypeDomaine CSemainesModele = SemainesEssai({1, 2, 3, 4, 7, 8});

class ModeleContraintesEssai : public JeuMoteurEssai {
public:
    TLX_ECOLE_ALEATOIRE_HELPERS
    using EcoleEssai::UneMatiere;

protected:
    using TRessourceModele = std::pair<TypeGenreRessource, uint32_t>;

    void TearDown() override {
        Jeu.reset();
        JeuMoteurEssai::TearDown();
    }

    // Draws and applies grid settings: 5 to 7 days of 8, 10 or 12 places (two a sequence);
    // lunch managed (unless AAvecDemiPension is false) over 2 to 4 places starting in the
    // middle third of the day, with 1 to 4 services of one or two places inside it (one of
    // them now and then inactive); lunch on most days; each inter-class break active now and
    // then, at a place within the day's first or second half.
    TypeReglageModele ReglerGrilleAleatoire(std::mt19937& AAlea, bool AAvecDemiPension = true) {
        TypeReglageModele r;
        r.Jours = 5 + uint32_t(AAlea()) % 3;
        r.PlacesParJour = 8 + 2 * (uint32_t(AAlea()) % 3);
        r.PlacesParSequence = 2;
        TypeDemiPension& dp = r.DemiPension;
        dp.FActivation = AAvecDemiPension;
        const uint32_t longueur = 2 + uint32_t(AAlea()) % 3;
        dp.FDebutDemiPension = r.PlacesParJour / 3 + uint32_t(AAlea()) % (r.PlacesParJour / 3);
        dp.FFinDemiPension = std::min(dp.FDebutDemiPension + longueur, r.PlacesParJour - 1);
        const uint32_t services = 1 + uint32_t(AAlea()) % 4;
        for (uint32_t s = 0; s < services; ++s) {
            TypeServiceDemiPension& sv = dp.FServices[s];
            sv.FDebutService =
                dp.FDebutDemiPension + uint32_t(AAlea()) % (dp.FFinDemiPension - dp.FDebutDemiPension);
            sv.FFinService = std::min(sv.FDebutService + 1 + uint32_t(AAlea()) % 2, dp.FFinDemiPension);
            sv.FServiceActif = uint32_t(AAlea()) % 6 != 0;
            sv.FEffectifService = 10;
        }
        for (uint32_t j = 0; j < 7; ++j) r.JoursDemiPension[j] = j < r.Jours && uint32_t(AAlea()) % 5 != 0;
        for (uint32_t i = 0; i < 2; ++i) {
            r.InterClasse.FActive[i] = uint32_t(AAlea()) % 2 == 0;
            const uint32_t moitie = r.PlacesParJour / 2;
            r.InterClasse.FPlace[i] = uint8_t(1 + i * moitie + uint32_t(AAlea()) % (moitie - 1));
        }
        AppliquerReglage(r);
        return r;
    }

    // Writes the settings into the base and remakes Info and the grid for its sizes.
    void AppliquerReglage(const TypeReglageModele& AReglage) {
        Reglage = AReglage;
        TParametresGrille& g = *B->ParametresGrille();
        TypeJoursOuvres jours{};
        for (uint32_t j = 0; j < AReglage.Jours && j < 7; ++j) jours[j] = true;
        g.ChargerPremierJourSemaine(2);
        g.ChargerDecoupage(AReglage.PlacesParJour / AReglage.PlacesParSequence, AReglage.PlacesParSequence);
        g.ChargerJoursOuvres(jours);
        g.ChargerDemiPension(AReglage.DemiPension);
        g.ChargerJoursConcernesDemiPension(AReglage.JoursDemiPension);
        g.ChargerInterClasse(AReglage.InterClasse);
        g.GetInfoGrilleCalcul(Info);
        Grille = std::make_unique<TValeursPlaces>(Info);
        Jeu.reset();
    }

    // ANombre placed cousins, each linked over every week to each resource of ARessources: a
    // start place whose span stays within its day, a length of 1 to 3, a fortnight now and then,
    // random weeks within it (never empty), one of AMatieres and one of ASites when given.
    std::vector<TypeCousinModele> CousinsAleatoires(std::mt19937& AAlea,
                                                    std::initializer_list<TRessourceModele> ARessources,
                                                    uint32_t ANombre,
                                                    const std::vector<uint32_t>& AMatieres = {},
                                                    const std::vector<uint32_t>& ASites = {}) {
        return CousinsAleatoires(AAlea, std::vector<TRessourceModele>(ARessources), ANombre, AMatieres,
                                 ASites);
    }
    std::vector<TypeCousinModele>
    CousinsAleatoires(std::mt19937& AAlea, const std::vector<TRessourceModele>& ARessources, uint32_t ANombre,
                      const std::vector<uint32_t>& AMatieres = {}, const std::vector<uint32_t>& ASites = {}) {
        std::vector<TypeCousinModele> cousins;
        const TypeDomainesFrequences& frequences = B->ParametresAnnee()->DomainesFrequences();
        const TypeGenrePeriode periodes[] = {SemaineAB, SemaineAB, SemaineAB, SemaineA, SemaineB};
        for (uint32_t i = 0; i < ANombre; ++i) {
            TypeCousinModele c;
            c.Duree = 1 + uint32_t(AAlea()) % std::min<uint32_t>(3, Info.PlacesParJour);
            c.Place = (uint32_t(AAlea()) % Info.JoursParSemaine) * Info.PlacesParJour +
                      uint32_t(AAlea()) % (Info.PlacesParJour - c.Duree + 1);
            c.Periode = periodes[uint32_t(AAlea()) % std::size(periodes)];
            const TypeDomaine frequence = frequences[GenrePeriodeEnFrequencePlace(c.Periode)];
            for (uint32_t w = 1; w <= 52; ++w)
                if (frequence.Contient(w) && (!CSemainesModele.Contient(w) || uint32_t(AAlea()) % 4 != 0))
                    c.Semaines.AjouterSemaine(w);
            if (c.Semaines.EstVide()) c.Semaines = frequence;
            if (!AMatieres.empty()) c.Matiere = AMatieres[uint32_t(AAlea()) % AMatieres.size()];
            if (!ASites.empty()) c.Site = ASites[uint32_t(AAlea()) % ASites.size()];
            c.Cours = UnCours(CoursSimple, 0, c.Place, c.Duree, c.Matiere);
            ModifierCours(c.Cours, [&](TypeCours& x) {
                x.Etat = Pose;
                x.Periode = c.Periode;
                x.DomaineCours = x.DomainePotentiel = c.Semaines;
                x.NumeroSite = c.Site;
            });
            for (const auto& [genre, numero] : ARessources) Lien(c.Cours, genre, numero);
            cousins.push_back(c);
        }
        return cousins;
    }

    // A placed course at APlace (in the week) of ADuree places and weeks ASemaines, carrying
    // the subject when given, linked to the resource.
    uint32_t CousinPose(uint32_t APlace, uint32_t ADuree, TRessourceModele ARessource, uint32_t AMatiere = 0,
                        const TypeDomaine& ASemaines = CDomainePlein) {
        const uint32_t c = UnCours(CoursSimple, 0, APlace, ADuree, AMatiere);
        ModifierCours(c, [&](TypeCours& x) {
            x.Etat = Pose;
            x.DomaineCours = x.DomainePotentiel = ASemaines;
        });
        Lien(c, ARessource.first, ARessource.second);
        return c;
    }

    // A course to place of ADuree places over every week, linked to the resources.
    uint32_t CoursAEvaluer(uint32_t ADuree, std::initializer_list<TRessourceModele> ARessources,
                           uint32_t AMatiere = 0, TypeGenrePeriode APeriode = SemaineAB) {
        const uint32_t c = UnCours(CoursSimple, 0, 0, ADuree, AMatiere);
        ModifierCours(c, [&](TypeCours& x) {
            x.Periode = APeriode;
            if (APeriode != SemaineAB)
                x.DomaineCours = x.DomainePotentiel =
                    B->ParametresAnnee()->DomainesFrequences()[GenrePeriodeEnFrequencePlace(APeriode)];
        });
        for (const auto& [genre, numero] : ARessources) Lien(c, genre, numero);
        return c;
    }

    // The timetable limits of a teacher or a class: a row made from the table's defaults, changed
    // by AModifier and given to the resource.
    void ContraintesProf(uint32_t AProf, const std::function<void(TypeContraintesProfesseur&)>& AModifier) {
        TypeContraintesProfesseur c;
        B->XiContraintesProfesseur()->InitialiserArticle(&c);
        AModifier(c);
        const uint32_t n = Inserer(B->XiContraintesProfesseur(), c);
        TypeProfesseur p;
        B->XiProfesseur()->LireArticle(AProf, p);
        p.NumeroContraintes = n;
        B->XiProfesseur()->ModifierArticleSansControle(AProf, p);
    }
    void ContraintesClasse(uint32_t AClasse, const std::function<void(TypeContraintesClasse&)>& AModifier) {
        TypeContraintesClasse c;
        B->XiContraintesClasse()->InitialiserArticle(&c);
        AModifier(c);
        const uint32_t n = Inserer(B->XiContraintesClasse(), c);
        TypeClasse k;
        B->XiClasse()->LireArticle(AClasse, k);
        k.NumeroContraintes = n;
        B->XiClasse()->ModifierArticleSansControle(AClasse, k);
    }

    // The limits of a teacher or a class, whichever the resource is: AModifier takes the row.
    template <class F>
    void ContraintesRessource(TRessourceModele ARessource, F AModifier) {
        if (ARessource.first == Classe)
            ContraintesClasse(ARessource.second, [&](TypeContraintesClasse& c) { AModifier(c); });
        else
            ContraintesProf(ARessource.second, [&](TypeContraintesProfesseur& c) { AModifier(c); });
    }

    // A set of the ordinary (or substitute) kind holding the two first-level constraints and
    // the constraints given (level, constraint; the set owns them), in that order.
    void JeuAvec(std::initializer_list<std::pair<int32_t, TContrainte*>> AContraintes,
                 bool APourSubstituts = false) {
        Jeu = std::make_unique<TJeuDeContraintesCours>(
            std::make_unique<TContexteContraintesCours>(B, Info),
            TJeuDeContraintesCours::DiagnosticsAEliminerParDefaut(APourSubstituts), APourSubstituts);
        Jeu->AjouterContraintes(
            0, {new TContrainteInitialisationInfosDJ(DiagnosticsDemiJournees(), DiagAucun, nullptr),
                new TContrainteInitialisationInfosDP(DiagnosticsDemiJournees(), APourSubstituts, DiagAucun,
                                                     nullptr)});
        for (const auto& [niveau, contrainte] : AContraintes) Jeu->AjouterContraintes(niveau, {contrainte});
    }
    // The same with the catalogue's entries of that class name (all of them, each by its maker);
    // False when the catalogue has none or no maker yet.
    bool JeuDuCatalogue(const char16_t* ANomClasse, bool APourSubstituts = false) {
        JeuAvec({}, APourSubstituts);
        bool trouve = false;
        for (const TypeEntreeCatalogueContraintes& e : CatalogueContraintesCours())
            if (e.Creer && std::u16string_view(e.NomClasse) == ANomClasse && e.Niveau > 0) {
                Jeu->AjouterContraintes(e.Niveau, {e.Creer(e, APourSubstituts)});
                trouve = true;
            }
        return trouve;
    }

    // Evaluates the course with the set (all places, with diagnostics) over ADomaine, and answers
    // the (start place, week) pairs it forbids, the start places that leave the day aside. With
    // ADiagnostics not empty, only the pairs whose diagnostics in that week meet them.
    TypeInterditesModele Interdites(uint32_t ACours, const TypeDomaine& ADomaine = CSemainesModele,
                                    const TypeDiagnostics& ADiagnostics = {},
                                    TypeModeEvaluationCours AMode = meEvaluerCoursPlacesPossibles) {
        Jeu->AppliquerContraintesCoursNumero(ACours, ADomaine, AMode, true, {}, *Grille);
        TypeCours c;
        B->XiCours()->LireArticle(ACours, c);
        TypeInterditesModele r;
        for (uint32_t s = 0; s < Info.PlacesParSemaine; ++s) {
            if (s % Info.PlacesParJour + c.Duree > Info.PlacesParJour) continue;
            for (uint32_t w = 1; w <= 52; ++w) {
                if (!ADomaine.Contient(w) || Grille->Possible(w, s)) continue;
                if (!ADiagnostics.Empty() && (Grille->DiagnosticsParPlace(s)[w - 1] * ADiagnostics).Empty())
                    continue;
                r.insert({s, w});
            }
        }
        return r;
    }

    // Every start place within its day, each week of ADomaine: what a model forbids the course
    // of ADuree places from, when AInterdit(place, week) holds.
    TypeInterditesModele ModeleSurPlaces(uint32_t ADuree, const TypeDomaine& ADomaine,
                                         const std::function<bool(uint32_t, uint32_t)>& AInterdit) const {
        TypeInterditesModele r;
        for (uint32_t s = 0; s < Info.PlacesParSemaine; ++s) {
            if (s % Info.PlacesParJour + ADuree > Info.PlacesParJour) continue;
            for (uint32_t w = 1; w <= 52; ++w)
                if (ADomaine.Contient(w) && AInterdit(s, w)) r.insert({s, w});
        }
        return r;
    }

    // The start places of day AJour forbidden in the week, counted within the day.
    std::vector<uint32_t> DuJour(const TypeInterditesModele& AInterdites, uint32_t AJour,
                                 uint32_t ASemaine = 1) const {
        std::vector<uint32_t> r;
        for (const auto& [p, w] : AInterdites)
            if (w == ASemaine && p / Info.PlacesParJour == AJour) r.push_back(p % Info.PlacesParJour);
        return r;
    }
    // The places ADe to AA.
    static std::vector<uint32_t> De(uint32_t ADe, uint32_t AA) {
        std::vector<uint32_t> r;
        for (uint32_t p = ADe; p <= AA; ++p) r.push_back(p);
        return r;
    }

    // Equal, or the pairs only one side holds, named.
    static testing::AssertionResult MemesInterdites(const TypeInterditesModele& AObtenu,
                                                    const TypeInterditesModele& AModele) {
        if (AObtenu == AModele) return testing::AssertionSuccess();
        std::ostringstream o;
        auto ecrire = [&](const char* ATitre, const TypeInterditesModele& A,
                          const TypeInterditesModele& AHors) {
            o << ATitre;
            for (const auto& [p, w] : A)
                if (!AHors.contains({p, w})) o << " (" << p << "," << w << ")";
            o << "\n";
        };
        ecrire("forbidden, not by the model:", AObtenu, AModele);
        ecrire("by the model, not forbidden:", AModele, AObtenu);
        return testing::AssertionFailure() << o.str();
    }

    // The settings as text, for SCOPED_TRACE.
    std::string TexteReglage() const {
        std::ostringstream o;
        const TypeDemiPension& dp = Reglage.DemiPension;
        o << Reglage.Jours << " days x " << Reglage.PlacesParJour << ", lunch " << dp.FActivation << " ["
          << dp.FDebutDemiPension << "," << dp.FFinDemiPension << ") services";
        for (const TypeServiceDemiPension& s : dp.FServices)
            if (s.FFinService > s.FDebutService)
                o << " [" << s.FDebutService << "," << s.FFinService << ")" << (s.FServiceActif ? "" : "off");
        o << " lunch days";
        for (uint32_t j = 0; j < 7; ++j)
            if (Reglage.JoursDemiPension[j]) o << " " << j;
        for (uint32_t i = 0; i < 2; ++i)
            if (Reglage.InterClasse.FActive[i])
                o << " break " << i + 1 << "@" << uint32_t(Reglage.InterClasse.FPlace[i]);
        return o.str();
    }

    TypeReglageModele Reglage;
    std::unique_ptr<TJeuDeContraintesCours> Jeu;
};
