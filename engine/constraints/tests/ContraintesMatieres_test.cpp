// The subject rules of a class through the engine's ordinary set: which rows make a pair of
// subjects for the course under evaluation, which children a pair makes by its kinds and the
// diagnostics switched off, and an evaluation that allocates nothing once warm.

#include "engine/constraints/ContraintesMatieres.h"

#include "engine/tests/CompteurAllocationsEssai.h"
#include "engine/tests/MatieresEssai.h"
#include "engine/foundations/WinProfilCalcul.h"
#include "engine/tests/TraceCalculEssai.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using Paires = std::multiset<std::pair<uint32_t, uint32_t>>; // a pair made twice shows twice

class ContraintesMatieresTest : public MatieresEssai {
protected:
    void SetUp() override {
        MatieresEssai::SetUp();
        Mx = UneMatiere();
        My = UneMatiere();
        FMaxHeuresAvant = CreerContrainteMaxHeuresMatiere;
        FIncompatibiliteAvant = CreerContrainteIncompatibiliteMatiere;
    }
    // The makers a test replaced are put back for the tests that follow.
    void TearDown() override {
        CreerContrainteMaxHeuresMatiere = FMaxHeuresAvant;
        CreerContrainteIncompatibiliteMatiere = FIncompatibiliteAvant;
        MatieresEssai::TearDown();
    }
    TypeCreerFilleCoupleMatieres FMaxHeuresAvant = nullptr;
    TypeCreerFilleCoupleMatieres FIncompatibiliteAvant = nullptr;
    // The pairs finalised by the evaluation, read off the calculation trace; and the children
    // finalised, by class name.
    Paires EvaluerEtLirePaires(uint32_t ACours, const TypeDiagnostics& AInactifs = {}) {
        TTraceCalculEssai trace({tcEvaluationContraintes});
        Evaluer(ACours, AInactifs);
        Paires paires;
        Filles.clear();
        static const std::regex paire(R"(TContrainteCoupleMatieres.*= \((\d+), (\d+)\) ==> Finaliser)");
        // A child is two levels below the set's constraint: eight spaces before its name.
        static const std::regex fille(R"(^\( {8}(T\w+) .*==> Finaliser\)$)");
        for (const std::string& ligne : TTraceCalculEssai::Lignes()) {
            std::smatch m;
            if (std::regex_search(ligne, m, paire))
                paires.insert({uint32_t(std::stoul(m[1])), uint32_t(std::stoul(m[2]))});
            else if (std::regex_search(ligne, m, fille))
                Filles.push_back(m[1]);
        }
        return paires;
    }
    // A course of subject Ma, also carrying Mb through its teacher's link.
    uint32_t CoursDeDeuxMatieres() {
        const uint32_t c = AEvaluer(1, Ma);
        Lien(c, Professeur, Prof(), CDomainePlein, Mb);
        return c;
    }

    uint32_t Mx = 0, My = 0; // subjects the course does not carry
    std::vector<std::string> Filles;
};

TEST_F(ContraintesMatieresTest, TheRowsThatConcernTheCourseMakeOnePairEach) {
    struct Cas {
        const char* Nom;
        bool DeuxMatieres; // the course carries Ma and Mb, else Ma only
        std::vector<std::tuple<char, char, TypeIncompatibiliteMatiereClasse>> Regles;
        std::vector<std::pair<char, char>> Attendues;
    };
    const Cas cas[] = {
        {"both subjects of the course, read from the lower one", true, {{'b', 'a', MemeJournee}, {'a', 'b', MemeJournee}},
         {{'a', 'b'}}},
        {"the higher first is kept for a forbidden succession", true, {{'b', 'a', MemeJournee}, {'b', 'a', SuccessionInterdite}},
         {{'b', 'a'}}},
        {"a subject the course does not carry second", false, {{'a', 'x', DeuxJours}, {'a', 'x', OrdreHebdo}},
         {{'a', 'x'}}},
        {"an ordered rule with the course's subject second", false,
         {{'x', 'a', SuccessionInterdite}, {'y', 'a', OrdreHebdo}, {'y', 'a', SuccessionImposee}, {'x', 'a', MemeJournee}},
         {{'x', 'a'}, {'y', 'a'}}},
        {"an unordered rule with the course's subject second", false, {{'x', 'a', MemeDemiJournee}}, {}},
        {"a row of no kind", false, {{'a', 'x', Rien}}, {}},
        {"another class's rows", false, {}, {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TearDown();
        SetUp();
        auto matiere = [&](char AM) { return AM == 'a' ? Ma : AM == 'b' ? Mb : AM == 'x' ? Mx : My; };
        for (const auto& [m1, m2, genre] : c.Regles) Regle(matiere(m1), matiere(m2), genre);
        if (c.Regles.empty()) {
            const uint32_t autre = LaClasse;
            LaClasse = UneClasse();
            Regle(Ma, Mx, MemeJournee);
            LaClasse = autre;
        }
        Paires attendues;
        for (const auto& [m1, m2] : c.Attendues) attendues.insert({matiere(m1), matiere(m2)});
        EXPECT_EQ(EvaluerEtLirePaires(c.DeuxMatieres ? CoursDeDeuxMatieres() : AEvaluer(1, Ma)), attendues);
    }
}

TEST_F(ContraintesMatieresTest, APairMakesOneChildPerKindItCarriesInItsOrder) {
    struct Cas {
        const char* Nom;
        std::vector<TypeIncompatibiliteMatiereClasse> Genres;
        TypeDiagnostics Inactifs;
        std::vector<std::string> Filles; // in the order they are finalised
    };
    const Cas cas[] = {
        {"every kind of this unit, from the end of the array",
         {SuccessionInterdite, OrdreHebdo, SuccessionImposee, DeuxJours},
         {},
         {"TContrainteDeuxJoursMatiere", "TContrainteSuccessionImposee", "TContrainteOrdreHebdo",
          "TContrainteSuccessionMatieres"}},
        {"weekly order switched off", {OrdreHebdo}, {DiagOrdreHebdo}, {}},
        {"one of the two imposed-succession diagnostics still on",
         {SuccessionImposee},
         {DiagEnchainementImposeJournee},
         {"TContrainteSuccessionImposee"}},
        {"two days switched off", {DeuxJours, OrdreHebdo}, {DiagMatieresIncompatiblesDeuxJours}, {"TContrainteOrdreHebdo"}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TearDown();
        SetUp();
        for (TypeIncompatibiliteMatiereClasse g : c.Genres) Regle(Ma, Mb, g);
        Cousin(3, 1, Mb);
        EXPECT_EQ(EvaluerEtLirePaires(AEvaluer(1, Ma), c.Inactifs), (Paires{{Ma, Mb}}));
        EXPECT_EQ(Filles, c.Filles);
    }
}

// The stand-in for the children made by the unit of the half-day limits.
struct FabriqueEssai {
    static inline std::vector<std::pair<TypeDiagnostics, bool>> Appels;
    static TContrainteIndirecteCours* Creer(const TypeDiagnostics& ADiagnostics, TypeDiagnostic ADiagnosticPourViolation,
                                            bool ACumuler, TContrainte* AMere) {
        Appels.push_back({ADiagnostics, ACumuler});
        return new TContrainteIndirecteCours(ADiagnostics, ADiagnosticPourViolation, AMere);
    }
};

TEST_F(ContraintesMatieresTest, BothMaximumHoursRowsStillMakeExactlyTwoMaximumHoursChildren) {
    CreerContrainteMaxHeuresMatiere = &FabriqueEssai::Creer;
    CreerContrainteIncompatibiliteMatiere = &FabriqueEssai::Creer;
    FabriqueEssai::Appels.clear();
    Regle(Ma, Mb, MaxHDemiJournee, 2);
    Regle(Ma, Mb, MaxHJournee, 3);
    const uint32_t e = AEvaluer(1, Ma);
    Evaluer(e);
    const TypeDiagnostics q = TypeDiagnostics::Range(DiagMaximumHoraireMatiereJourneeQ, DiagMaximumHoraireMatiereMatinOuSoirQ);
    const TypeDiagnostics ab =
        TypeDiagnostics::Range(DiagMaximumHoraireMatiereJourneeAB, DiagMaximumHoraireMatiereMatinOuSoirAB);
    EXPECT_EQ(FabriqueEssai::Appels, (std::vector<std::pair<TypeDiagnostics, bool>>{{q, false}, {ab, true}}));
    const TContrainteCoupleMatieres* paire = Matieres().PaireGardee(0);
    ASSERT_NE(paire, nullptr);
    EXPECT_EQ(paire->Seuil()[MaxHDemiJournee], 2u);
    EXPECT_EQ(paire->Seuil()[MaxHJournee], 3u);
    // Kept: the next evaluation makes none.
    Evaluer(e);
    EXPECT_EQ(FabriqueEssai::Appels.size(), 2u);
    // A pair re-targeted on other subjects makes those children anew.
    Regle(Mx, My, MaxHJournee, 1);
    Evaluer(AEvaluer(1, Mx));
    EXPECT_EQ(FabriqueEssai::Appels.size(), 4u);
}

TEST_F(ContraintesMatieresTest, AWarmEvaluationAllocatesNothingForThePairsTheirChildrenOrTheCousins) {
    const uint32_t e = AEvaluer(2, Ma);
    for (uint32_t i = 0; i < 12; ++i) Cousin(i * 4, 1 + i % 2, i % 2 ? Mb : Mx);
    // A father among the cousins, its children carrying the subjects.
    const uint32_t pere = UnCours(CoursPere, 0, 6, 2, Mx);
    ModifierCours(pere, [](TypeCours& c) { c.Etat = Pose; });
    for (uint32_t i = 0; i < 2; ++i) Lien(UnCours(CoursFils, pere, i, 1, i ? Mb : Ma), Classe, LaClasse);
    Lien(pere, Classe, LaClasse);
    // The subject rules switched off, or on.
    auto allocations = [&](bool AAvecMatieres) {
        const TypeDiagnostics inactifs =
            AAvecMatieres ? TypeDiagnostics() : G_JeuDeContraintesCours->GetContrainte<TContraintesMatieres>()->Diagnostics();
        for (int i = 0; i < 3; ++i) Evaluer(e, inactifs);
        TCompteurAllocationsEssai compteur;
        Evaluer(e, inactifs);
        return compteur.Nombre();
    };
    CreerJeuDeContraintesCours(G_JeuDeContraintesCours, Info, false);
    const uint64_t sansMatieres = allocations(false);
    EXPECT_EQ(allocations(true), sansMatieres);
    for (TypeIncompatibiliteMatiereClasse g : {SuccessionInterdite, OrdreHebdo, SuccessionImposee, DeuxJours})
        Regle(Ma, Mb, g);
    Regle(Mx, Ma, OrdreHebdo);
    Regle(Ma, Mx, DeuxJours);
    EXPECT_EQ(allocations(true), sansMatieres);
}

// A child that reads, as it is finalised, what its pair counts of the course under evaluation.
struct SondeEssai : TContrainteIndirecteCours {
    using TContrainteIndirecteCours::TContrainteIndirecteCours;
    static inline uint32_t Semaine = 0, PourFils = 0;
    static inline TypeDJEmpietees Empietees{}, Lu{};
    void Finaliser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override {
        static_cast<TContrainteCoupleMatieres*>(ContrainteMere())->PlacesCoursAEvaluer(Semaine, Empietees, PourFils, Lu);
        TContrainteIndirecteCours::Finaliser(AValeursPlaces, ADomaine);
    }
    static TContrainteIndirecteCours* Creer(const TypeDiagnostics& ADiagnostics, TypeDiagnostic AViolation, bool,
                                            TContrainte* AMere) {
        return new SondeEssai(ADiagnostics, AViolation, AMere);
    }
};

TEST_F(ContraintesMatieresTest, AFatherCountsOnlyThePlacesOfItsChildrenCarryingThePair) {
    CreerContrainteIncompatibiliteMatiere = &SondeEssai::Creer;
    Regle(Ma, Mb, MemeJournee);
    Regle(Mb, Ma, MemeJournee);
    // Offset 0 of another subject, offsets 1-2 of the pair's second subject.
    const uint32_t pere = UnCours(CoursPere, 0, 0, 3, Ma);
    const uint32_t fils1 = UnCours(CoursFils, pere, 0, 1, Mx), fils2 = UnCours(CoursFils, pere, 1, 2, Mb);
    for (uint32_t c : {pere, fils1, fils2}) Lien(c, Classe, LaClasse);
    ModifierCours(pere, [](TypeCours& c) { c.NumeroMatiere = 0; });
    TypeDJEmpietees e{};
    e.NbPlacesMatinPlusTrous = e.NbPlacesMatin = 3;
    e.NbPlacesSoirPlusTrous = e.NbPlacesSoir = 2;
    e.NbPlacesJournee = e.NbPlacesJoker = 3;
    SondeEssai::Semaine = Semaine;
    SondeEssai::Empietees = e;
    struct Cas {
        uint32_t Cours, PourFils, Matin, Soir, Journee;
    };
    for (const Cas& c : {Cas{pere, 0, 2, 2, 2}, Cas{pere, fils2, 2, 2, 2}, Cas{pere, fils1, 0, 0, 0}}) {
        SCOPED_TRACE(c.PourFils);
        SondeEssai::PourFils = c.PourFils;
        Evaluer(c.Cours);
        EXPECT_EQ(SondeEssai::Lu.NbPlacesMatin, c.Matin);
        EXPECT_EQ(SondeEssai::Lu.NbPlacesSoir, c.Soir);
        EXPECT_EQ(SondeEssai::Lu.NbPlacesJournee, c.Journee);
        EXPECT_EQ(SondeEssai::Lu.NbPlacesJoker, c.Journee);
    }
    // Any other course counts as it is.
    Evaluer(AEvaluer(3, Mb));
    EXPECT_EQ(SondeEssai::Lu, e);
}

uint32_t g_horlogeMatieres = 0;

TEST_F(ContraintesMatieresTest, TheChildrenAreTimedOnTheDetailedProfileOfTheirKind) {
    TTraceCalculEssai trace({tcProfilage});
    DefinirHorlogeProfil([] { return g_horlogeMatieres += 5; });
    Regle(Ma, Mb, OrdreHebdo);
    Regle(Ma, Mb, DeuxJours);
    Cousin(3, 1, Mb);
    const uint32_t e = AEvaluer(1, Ma);
    Evaluer(e);
    const TContraintesMatieres& m = Matieres();
    auto cumul = [&](TypeIncompatibiliteMatiereClasse AGenre) {
        return m.ProfilDetaille(AGenre) ? m.ProfilDetaille(AGenre)->Cumul() : 0u;
    };
    ASSERT_NE(m.ProfilDetaille(OrdreHebdo), nullptr);
    EXPECT_EQ(m.ProfilDetaille(OrdreHebdo)->Nom(), u" filles pour OrdreHebdo");
    EXPECT_GT(cumul(OrdreHebdo), 0u);
    EXPECT_GT(cumul(DeuxJours), 0u);
    EXPECT_EQ(cumul(SuccessionInterdite), 0u);
    TTraceCalculEssai::Lignes().clear();
    Matieres().TracerProfil(u"  ");
    std::vector<std::string> detail;
    for (const std::string& l : TTraceCalculEssai::Lignes())
        if (l.find("filles pour") != std::string::npos) detail.push_back(l.substr(0, l.find(" :")));
    EXPECT_EQ(detail, (std::vector<std::string>{"   -> Profilage  filles pour DeuxJours",
                                                "   -> Profilage  filles pour OrdreHebdo"}));
    // A single place is not timed.
    const uint32_t avant = cumul(OrdreHebdo);
    Evaluer(e, {}, meEvaluerCoursPlaceUnique);
    EXPECT_EQ(cumul(OrdreHebdo), avant);
}

} // namespace
