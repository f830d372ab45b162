// The calculation trace: master switch, conditions on the test stacks, the output to the trace
// file or the debug logger, and the profiler's figures.

#include "engine/foundations/InfosRollbackTrace.h"
#include "engine/foundations/UtilitaireTraceCalcul.h"
#include "engine/foundations/WinProfilCalcul.h"
#include "engine/tests/BaseMoteurEssai.h"
#include "foundation/diagnostics/Logger.h"
#include "foundation/product/OptionsLibrairies.h"
#include "platform/Debogueur.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::vector<std::string> g_sortieTraceCalcul;
bool g_debogueurTraceCalcul = false;

// The trace object made afresh, with trace.actif on and the debug logger's output captured.
class TraceCalcul : public ::testing::Test {
protected:
    void SetUp() override {
        LibererTracesCalcul();
        OptionsLibrairies.trace.actif = true;
        g_sortieTraceCalcul.clear();
        g_debogueurTraceCalcul = false;
        static const platform::TDebogueur debogueur{
            [] { return g_debogueurTraceCalcul; }, nullptr,
            [](std::string_view ATexte) { g_sortieTraceCalcul.emplace_back(ATexte); }};
        platform::DefinirDebogueur(&debogueur);
        DebugLogger().ToDebugString();
    }
    void TearDown() override {
        DebugLogger().Silent();
        platform::DefinirDebogueur(nullptr);
        LibererTracesCalcul();
        OptionsLibrairies.trace.actif = false;
        std::filesystem::remove_all(FDossier);
    }
    TTracesCalculateur& T() { return *TracesCalculateur(); }
    static String Dossier() { return FromUtf8(FDossier.string()); }
    static std::string LireTrace() {
        std::ifstream f(FDossier / "TraceC.txt", std::ios::binary);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }
    static std::string Utf16(const std::string& AAscii) {
        std::string r;
        for (char c : AAscii) r += {c, '\0'};
        return r;
    }

    static inline const std::filesystem::path FDossier =
        std::filesystem::temp_directory_path() / ("tlx-tracecalcul-" + std::to_string(getpid()));
};

TEST_F(TraceCalcul, MasterSwitchAndKinds) {
    T().TracesActives = TypeTracesCalculateur::Range(tcPoserViolation, tcRepartitionCours);
    EXPECT_TRUE(TraceCalculActive(tcResoluteur));
    EXPECT_TRUE(T().Tracable(tcResoluteur));
    OptionsLibrairies.trace.actif = false;
    for (int t = 0; t < int(TTracesCalculateur::NombreTraces); ++t)
        EXPECT_FALSE(TraceCalculActive(TypeTraceCalculateur(t))) << t;
    OptionsLibrairies.trace.actif = true;
    T().Inhibition = true;
    EXPECT_FALSE(TraceCalculActive(tcResoluteur));
}

TEST_F(TraceCalcul, PairedKindsFollowEachOther) {
    T().ActiverTrace(tcPoserViolation2, true);
    EXPECT_EQ(T().TracesActives, (TypeTracesCalculateur{tcPoserViolation, tcPoserViolation2}));
    T().ActiverTrace(tcPoserViolation, false);
    EXPECT_TRUE(T().TracesActives.Empty());
    T().ActiverTrace(tcEvaluationAppel, true);
    T().ActiverTrace(tcPoserViolation, true);
    T().ActiverTrace(tcEvaluationContraintes, false);
    EXPECT_EQ(T().TracesActives, TypeTracesCalculateur{tcPoserViolation});
}

TEST_F(TraceCalcul, ConditionsFollowTheStacks) {
    const TypeTracesCalculateur kinds{tcPoserViolation};
    T().TracesActives = kinds;
    const uint32_t douze[] = {12};
    T().Traces[tcPoserViolation].SetCondition(ctcTestCours, douze);
    EXPECT_FALSE(T().Tracable(tcPoserViolation)); // nothing under test meets it

    T().PushCoursEnTest(kinds, 7);
    EXPECT_FALSE(T().Tracable(tcPoserViolation));
    T().PushCoursEnTest(kinds, 12);
    EXPECT_TRUE(T().Tracable(tcPoserViolation));
    T().PopCoursEnTest(kinds);
    EXPECT_FALSE(T().Tracable(tcPoserViolation));
    T().PopCoursEnTest(kinds);
    T().PopCoursEnTest(kinds); // an empty stack stays empty
    EXPECT_EQ(T().Traces[tcPoserViolation].FEnTest[ctcTestCours].Count(), 0);

    // Pushes for a kind that is off, or while inhibited, change nothing.
    T().PushCoursEnTest({tcResoluteur}, 12);
    T().Inhibition = true;
    T().PushCoursEnTest(kinds, 12);
    T().Inhibition = false;
    EXPECT_EQ(T().Traces[tcPoserViolation].FEnTest[ctcTestCours].Count(), 0);
    EXPECT_EQ(T().Traces[tcResoluteur].FEnTest[ctcTestCours].Count(), 0);
}

TEST_F(TraceCalcul, ResourcesKeepTheFourStacksAligned) {
    const TypeTracesCalculateur kinds{tcEvaluationContraintes};
    T().TracesActives = kinds;
    const uint32_t cinq[] = {5};
    T().Traces[tcEvaluationContraintes].SetCondition(ctcTestSalle, cinq);
    T().PushRessourceEnTest(kinds, Salle, 5);
    T().PushRessourceEnTest(kinds, Groupe, 9); // groups are not traced: zeros everywhere
    const TTraceCalculateur& t = T().Traces[tcEvaluationContraintes];
    EXPECT_TRUE(t.FEnTest[ctcTestProfesseur].IsEqual({0, 0}));
    EXPECT_TRUE(t.FEnTest[ctcTestClasse].IsEqual({0, 0}));
    EXPECT_TRUE(t.FEnTest[ctcTestPartie].IsEqual({0, 0}));
    EXPECT_TRUE(t.FEnTest[ctcTestSalle].IsEqual({5, 0}));
    EXPECT_TRUE(T().Tracable(tcEvaluationContraintes));
    T().PopRessourceEnTest(kinds);
    T().PopRessourceEnTest(kinds);
    EXPECT_FALSE(T().Tracable(tcEvaluationContraintes));
    EXPECT_EQ(t.FEnTest[ctcTestProfesseur].Count(), 0);
}

TEST_F(TraceCalcul, LongLinesGoToTheDebugLoggerInPieces) {
    TracerLigneCalcul(String(600, u'x'));
    ASSERT_EQ(g_sortieTraceCalcul.size(), 3u);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(g_sortieTraceCalcul[i].substr(0, 252), std::string(252, 'x'));
        EXPECT_EQ(g_sortieTraceCalcul[i].substr(252), "[+]");
    }
    EXPECT_EQ(g_sortieTraceCalcul[2], std::string(96, 'x'));

    // Cut after the last space within the first 252 characters; the space stays in the piece.
    g_sortieTraceCalcul.clear();
    TracerLigneCalcul(String(200, u'a') + u" " + String(100, u'b'));
    ASSERT_EQ(g_sortieTraceCalcul.size(), 2u);
    EXPECT_EQ(g_sortieTraceCalcul[0].substr(0, 200), std::string(200, 'a'));
    EXPECT_EQ(g_sortieTraceCalcul[0].substr(200), " [+]");
    EXPECT_EQ(g_sortieTraceCalcul[1], std::string(100, 'b'));
}

TEST_F(TraceCalcul, StartChoosesTheOutput) {
    // A debugger attached: the debug logger, even with the master switch on.
    g_debogueurTraceCalcul = true;
    OuvrirTracesCalcul(Dossier());
    EXPECT_FALSE(T().Stream);
    EXPECT_FALSE(T().Inhibition);
    EXPECT_FALSE(std::filesystem::exists(FDossier / "TraceC.txt"));

    // Switch off and no debugger: inhibited.
    g_debogueurTraceCalcul = false;
    OptionsLibrairies.trace.actif = false;
    OuvrirTracesCalcul(Dossier());
    EXPECT_TRUE(T().Inhibition);
    EXPECT_FALSE(T().Stream);

    // Switch on: the file, private, emptied when it existed, UTF-16LE lines ending in CR LF.
    OptionsLibrairies.trace.actif = true;
    std::filesystem::create_directories(FDossier);
    std::ofstream(FDossier / "TraceC.txt") << "ancien";
    OuvrirTracesCalcul(Dossier());
    ASSERT_TRUE(T().Stream);
    TracerFormatCalcul(u"c%d", {7});
    EXPECT_EQ(LireTrace(), std::string("c\0" "7\0" "\r\0" "\n\0", 8));
    struct stat s {};
    ASSERT_EQ(::stat((FDossier / "TraceC.txt").c_str(), &s), 0);
    EXPECT_EQ(s.st_mode & 0777, 0600u);
    EXPECT_TRUE(g_sortieTraceCalcul.empty());
}

TEST_F(TraceCalcul, TraceFileRefusesALinkInItsPlace) {
    std::filesystem::create_directories(FDossier);
    std::filesystem::permissions(FDossier, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::replace);
    const std::filesystem::path cible = FDossier / "cible";
    std::ofstream(cible) << "garde";
    std::filesystem::create_symlink(cible, FDossier / "TraceC.txt");
    EXPECT_ANY_THROW(OuvrirTracesCalcul(Dossier()));
    std::ifstream f(cible);
    std::string contenu;
    f >> contenu;
    EXPECT_EQ(contenu, "garde");
}

TEST_F(TraceCalcul, CriticalMessages) {
    static int appels = 0;
    appels = 0;
    DefinirAlerteTraceCritique([](const String&, const String&) {
        ++appels;
        return false; // cancel: no further message
    });
    TracerCalculCritique(u"a", u"t");
    TracerCalculCritique(u"b", u"t");
    EXPECT_EQ(appels, 1);
    EXPECT_EQ(g_sortieTraceCalcul, (std::vector<std::string>{"a", "b"}));
    OptionsLibrairies.trace.actif = false;
    TracerCalculCritique(u"c", u"t");
    EXPECT_EQ(g_sortieTraceCalcul.size(), 2u);
    DefinirAlerteTraceCritique(nullptr);
}

TEST_F(TraceCalcul, Texts) {
    const uint32_t valeurs[] = {3, 10, 7};
    EXPECT_EQ(TableauCardinalEnChaine(valeurs), u"{3, 10, 7}");
    EXPECT_EQ(TableauCardinalEnChaine({}), u"{}");
    EXPECT_EQ(GenreSemaineEnChaine(SemaineAB), u"AB");
    EXPECT_EQ(GenreSemaineEnChaine(TypeGenrePeriode(9)), u"?");
    EXPECT_EQ(DiagnosticEnChaineCourte(DiagRecreation), u"Récré");
    EXPECT_EQ(DiagnosticEnChaineCourte(DiagHorsGrille), u"HorsGrille");
    EXPECT_EQ(DiagnosticEnChaineCourte(DiagJoursEcourtesGarantis), u"JEG");
    EXPECT_EQ(DiagnosticEnChaineCourte(DiagIndisponibiliteEtablissement), u"");
    EXPECT_EQ(DiagnosticEnChaineCourte(DiagChangementSemaineGAEV), u"");
    EXPECT_EQ(GenreOptionEnChaine(TrouQuinzaine), u"TrouQuinzaine");
    EXPECT_EQ(GenreOptionEnChaine(TypeGenreOption(11)), u"BUG");
}

TEST_F(TraceCalcul, TransactionLinesPairUp) {
    std::string adresse;
    {
        TInfosRollbackTrace commit;
        ASSERT_EQ(g_sortieTraceCalcul.size(), 1u);
        adresse = g_sortieTraceCalcul[0].substr(g_sortieTraceCalcul[0].rfind(' ') + 1);
        EXPECT_EQ(g_sortieTraceCalcul[0], "<Début transaction> " + adresse);
    }
    EXPECT_EQ(g_sortieTraceCalcul.back(), "<Commit transaction> " + adresse);
    g_sortieTraceCalcul.clear();
    {
        TInfosRollbackTrace annulee;
        annulee.Rollback(true);
    }
    ASSERT_EQ(g_sortieTraceCalcul.size(), 2u); // no commit after a rollback
    EXPECT_EQ(g_sortieTraceCalcul[1].substr(0, 22), "<ROLLBACK simulation> ");
}

// The current course of the loaded base stands for course 0 and place -1.
class TraceCalculBase : public BaseMoteurEssai {
protected:
    void SetUp() override {
        BaseMoteurEssai::SetUp();
        LibererTracesCalcul();
    }
    void TearDown() override {
        LibererTracesCalcul();
        BaseMoteurEssai::TearDown();
    }
};

TEST_F(TraceCalculBase, CourseZeroIsTheCurrentCourse) {
    const uint32_t n = UnCours(CoursSimple, 0, 13, 1);
    ASSERT_TRUE(B->XiCours()->GestionCourant()->Acceder(n));
    TTracesCalculateur& t = *TracesCalculateur();
    const TypeTracesCalculateur kinds{tcPoserCoursCourant};
    t.TracesActives = kinds;
    t.PushCoursEnTest(kinds, 0);
    t.PushPlaceEnTest(kinds, UINT32_MAX);
    EXPECT_TRUE(t.Traces[tcPoserCoursCourant].FEnTest[ctcTestCours].IsEqual({n}));
    EXPECT_TRUE(t.Traces[tcPoserCoursCourant].FEnTest[ctcTestPlace].IsEqual({13}));
}

// --- profiler ---

uint32_t g_tickProfil = 0;

class ProfilCalcul : public TraceCalcul {
protected:
    void SetUp() override {
        TraceCalcul::SetUp();
        g_tickProfil = 0;
        DefinirHorlogeProfil([] { return g_tickProfil; });
    }
    void TearDown() override {
        DefinirHorlogeProfil(nullptr);
        TraceCalcul::TearDown();
    }
};

TEST_F(ProfilCalcul, StrTicks) {
    const std::pair<uint32_t, const char16_t*> cas[] = {
        {0, u"0s000"}, {1234, u"1s234"}, {59999, u"59s999"}, {60000, u"1mn00s000"}, {61234, u"1mn01s234"}};
    for (auto [ms, texte] : cas) EXPECT_EQ(TProfilCalcul::StrTicks(ms), texte) << ms;
}

TEST_F(ProfilCalcul, PassagesAndCorruption) {
    TProfilCalcul p(true, u"p");
    g_tickProfil = 100;
    p.ClorePassage(); // 100 ms
    p.Lancer();
    g_tickProfil = 400;
    p.Stopper(); // 300 ms in the same passage as the next 200
    p.Lancer();
    g_tickProfil = 600;
    p.ClorePassage();
    EXPECT_EQ(p.Cumul(), 600u);
    EXPECT_EQ(p.Donnees()[0].Passages, 3u); // one at the start, plus two closed
    EXPECT_EQ(p.Donnees()[0].MaxPassage, 500u);
    p.TracerProfil(u"> ");
    EXPECT_EQ(g_sortieTraceCalcul.back(), "> Profilage p : total 0s600 nb 3 moy 0s200 max 0s500 ");

    p.Stopper(); // stopped twice
    EXPECT_TRUE(p.EstInvalide());
    p.TracerProfil(u"");
    EXPECT_EQ(g_sortieTraceCalcul.back(), "Profilage p : total 0s600 nb 3 moy 0s200 max 0s500 ! corrompu !");

    // The tick counter wraps: the difference is still right.
    TProfilCalcul q(false, u"q");
    g_tickProfil = UINT32_MAX - 9;
    q.Lancer();
    g_tickProfil = 20;
    q.Stopper();
    EXPECT_EQ(q.Cumul(), 30u);
}

TEST_F(ProfilCalcul, ChildGivesItsFiguresToTheParentLevel) {
    TProfilCalcul pere(false, u"pere");
    pere.Lancer();
    {
        TProfilCalcul fils(true, &pere, 1);
        EXPECT_EQ(fils.Nom(), u"fils niveau 1 de pere");
        g_tickProfil = 70;
    } // still running: stopped, then added at level 1
    pere.Stopper();
    ASSERT_EQ(pere.Donnees().size(), 2u);
    EXPECT_EQ(pere.Donnees()[0].Total, 70u);
    EXPECT_EQ(pere.Donnees()[1].Total, 70u);
    EXPECT_EQ(pere.Donnees()[1].Passages, 1u);
    EXPECT_EQ(pere.Donnees()[1].MaxPassage, 70u);

    pere.TracerProfil(u"");
    EXPECT_EQ(g_sortieTraceCalcul, (std::vector<std::string>{"Profilage pere :", " 0 : total 0s070",
                                                             " 1 : total 0s070"}));
    g_sortieTraceCalcul.clear();
    pere.TracerProfilParDifferences();
    EXPECT_EQ(g_sortieTraceCalcul,
              (std::vector<std::string>{"Profilage différentiel pere :", " 0-1 : diff 0s000 nb 1 moydiff 0s000"}));
}

TEST_F(ProfilCalcul, DebugProfiles) {
    EXPECT_EQ(ProfilDebug(0).Nom(), u"debug0");
    EXPECT_EQ(ProfilDebug(20).Nom(), u"debug20");
    EXPECT_EQ(ProfilDebug(20).Cumul(), 0u);
    LibererProfilsDebug();
}

} // namespace
