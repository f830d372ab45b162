// The calculation trace window over the engine's tracer: the kinds ticked and their dependencies,
// a kind's conditions typed, the output chosen at creation; what the calculation then writes to
// the trace file is the kinds chosen alone. The internal-use menu's visibility and its verify
// command's box.

#include "engine/foundations/UtilitaireTraceCalcul.h"
#include "foundation/objects/GestionMessageSimple.h"
#include "foundation/options/OptionsCommunProduits.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "ui/bureau/FicheTraceCalculMenu.h"
#include "ui/bureau/tests/BureauEssai.h"
#include "ui/bureau/tests/PiloteBureau.h"
#include "verification/MenuVeltraneApplicationAvecBase.h"
#include "verification/VerificateurBaseBrv.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

using namespace essai_bureau;
namespace fs = std::filesystem;

std::vector<std::string> g_messages;
int32_t Noter(const String& AMessage, const String& ATitre, TypeGenreMessageSimple) {
    g_messages.push_back(ToUtf8(ATitre) + "|" + ToUtf8(AMessage));
    return cReponseMessageSimpleOui;
}

// The trace file's UTF-16LE lines as UTF-8.
std::vector<std::string> Lignes(const std::string& AFichier) {
    std::ifstream f(AFichier, std::ios::binary);
    const std::string octets{std::istreambuf_iterator<char>(f), {}};
    String texte;
    for (size_t i = 0; i + 1 < octets.size(); i += 2) texte += char16_t(uint8_t(octets[i]) | (uint8_t(octets[i + 1]) << 8));
    std::vector<std::string> lignes;
    for (size_t debut = 0, fin; debut < texte.size(); debut = fin + 2) {
        fin = texte.find(u"\r\n", debut);
        if (fin == String::npos) break;
        lignes.push_back(ToUtf8(texte.substr(debut, fin - debut)));
    }
    return lignes;
}

class TraceCalculBureau : public TBureauEssai {
protected:
    void SetUp() override {
        TBureauEssai::SetUp();
        LibererTracesCalcul();
        Actif = OptionsLibrairies.trace.actif;
        g_messages.clear();
        Pile = ComPtr<TPileGestionMessageSimple>(new TPileGestionMessageSimple(
            ComPtr<IGestionMessageSimple>(new TGestionMessageSimpleCallback(&Noter, false, nullptr)).get()));
        TSingletonDictionnaireExtensions::AjouterExtension(IPileGestionMessageSimple::IID, Pile.get());
    }
    void TearDown() override {
        TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID);
        LibererTracesCalcul();
        OptionsLibrairies.trace.actif = Actif;
        TBureauEssai::TearDown();
    }
    bool Actif = false;
    ComPtr<TPileGestionMessageSimple> Pile;
};

} // namespace

TEST_F(TraceCalculBureau, TheCalculationWritesTheKindsChosenInTheWindowAlone) {
    OptionsLibrairies.trace.actif = true;
    const std::string dossier = B.Dossier.Chemin + "/traces";
    fs::create_directories(dossier);
    TraceCalculEssai(dossier, [](TPiloteTraceCalcul& P) {
        EXPECT_EQ(P.Caption(), "Traces calcul (sur fichier)");
        EXPECT_TRUE(P.ListeVisible());
        P.Cocher(tcPoserViolation2, true);
        EXPECT_EQ(P.Cochees(), (std::vector<int>{tcPoserViolation, tcPoserViolation2})) << "the detail needs the summary";
        P.Cocher(tcPoserViolation, false);
        EXPECT_EQ(P.Cochees(), std::vector<int>{}) << "and goes with it";
        P.Cocher(tcEvaluationContraintes, true);
        EXPECT_EQ(P.Cochees(), (std::vector<int>{tcEvaluationContraintes, tcEvaluationAppel}));
        P.Cocher(tcEvaluationAppel, false);
        EXPECT_EQ(P.Cochees(), std::vector<int>{}) << "the constraints need the calls";
        P.Cocher(tcEvaluationContraintes, true);
        P.Cocher(tcEvaluationUrgence, true);
        P.Selectionner(tcEvaluationUrgence);
        EXPECT_EQ(P.MemosVisibles(), std::vector<int>{ctcTestCours}) << "the conditions of the kind";
        P.Saisir(ctcTestCours, "12\nabc");
        EXPECT_TRUE(P.MemoRouge(ctcTestCours)) << "the last line is no number";
        P.Saisir(ctcTestCours, "12\n14");
        EXPECT_FALSE(P.MemoRouge(ctcTestCours));
    });
    TTracesCalculateur* traces = TracesCalculateur();
    std::vector<uint32_t> cours;
    for (uint32_t n : traces->Traces[tcEvaluationUrgence].FConditions[ctcTestCours]) cours.push_back(n);
    EXPECT_EQ(cours, (std::vector<uint32_t>{12, 14}));
    // The calculation's side: every kind asked, a line written for those traceable.
    for (int k = 0; k < int(TTracesCalculateur::NombreTraces); ++k)
        if (TraceCalculActive(TypeTraceCalculateur(k))) TracerFormatCalcul(u"trace %d", {k});
    EXPECT_EQ(Lignes(dossier + "/TraceC.txt"),
              (std::vector<std::string>{"trace " + std::to_string(tcEvaluationContraintes),
                                        "trace " + std::to_string(tcEvaluationAppel)}))
        << "the urgency waits for its courses 12 and 14";
}

TEST_F(TraceCalculBureau, WithoutTheSwitchTheTracesAreInhibited) {
    OptionsLibrairies.trace.actif = false;
    TraceCalculEssai({}, [](TPiloteTraceCalcul& P) {
        EXPECT_EQ(P.Caption(), "Traces calcul (désactivées)");
        EXPECT_FALSE(P.ListeVisible());
    });
    EXPECT_TRUE(TracesCalculateur()->Inhibition);
    EXPECT_FALSE(TracesCalculateur()->AvecMessageTraceCritique);
}

TEST_F(TraceCalculBureau, TheMenuIsVisibleByTheOptionOrTheMachinesSetting) {
    const bool avant = OptionsCommunProduits.VerifRegistreMenuVeltrane;
    const std::string registre = B.Dossier.Chemin + "/registre";
    fs::create_directories(registre);
    setenv("TLX_REGISTRY_DIR", registre.c_str(), 1);
    OptionsCommunProduits.VerifRegistreMenuVeltrane = false;
    EXPECT_TRUE(TMenuVeltrane::EstVisible());
    OptionsCommunProduits.VerifRegistreMenuVeltrane = true;
    EXPECT_FALSE(TMenuVeltrane::EstVisible()) << "no setting";
    std::ofstream(registre + "/HKEY_LOCAL_MACHINE.xml")
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Registre><Cle Nom=\"Software\"><Cle Nom=\"Veltrane\"><Cle "
           "Nom=\"UsageInterne\"><Valeur Nom=\"MenuVeltrane\" Type=\"REG_SZ\">1</Valeur></Cle></Cle></Cle></Registre>\n";
    EXPECT_TRUE(TMenuVeltrane::EstVisible());
    unsetenv("TLX_REGISTRY_DIR");
    OptionsCommunProduits.VerifRegistreMenuVeltrane = avant;
}

TEST_F(TraceCalculBureau, TheVerifyCommandShowsTheVerifiersMessageAndDetail) {
    TBaseXiBrv* b = Base();
    uint32_t existante = 0, k = 0;
    b->GetService<IServiceClasse>()->Creer(u"2A", false, existante);
    b->GetService<IServiceClasse>()->Creer(u"provisoire", false, k);
    TypeClasse c;
    b->XiClasse()->LireArticle(k, c);
    c.Nom = u"  2A";
    b->XiClasse()->ModifierArticleSansControle(k, c);
    B.Couple.Net->InstallerVerificateur(TVerificateurBaseBrv::CreerPourServeur(b).release());
    TMenuVeltraneApplicationAvecBase menu(B.Couple.Net.get());
    VerifierBaseManuellementMenu(menu);
    ASSERT_EQ(g_messages.size(), 1u);
    EXPECT_TRUE(g_messages[0].starts_with("Erreur base de données (")) << g_messages[0];
    EXPECT_NE(g_messages[0].find("|"), g_messages[0].size() - 1) << "with the verifier's detail";
    g_messages.clear();
    CorrigerBaseMenu(menu);
    ASSERT_EQ(g_messages.size(), 1u);
    EXPECT_TRUE(g_messages[0].starts_with("Correction base de données|")) << g_messages[0];
}

TEST_F(TraceCalculBureau, TheDebugProfilesAreTracedUpToTheNumberAtMostTwenty) {
    OptionsLibrairies.trace.actif = true;
    const std::string dossier = B.Dossier.Chemin + "/profils";
    fs::create_directories(dossier);
    const auto profils = [&] {
        size_t n = 0;
        for (const std::string& l : Lignes(dossier + "/TraceC.txt")) n += l.starts_with("     Profilage");
        return n;
    };
    TraceCalculEssai(dossier, [&](TPiloteTraceCalcul& P) {
        P.SaisirNombreProfils("30");
        P.TracerProfils();
        EXPECT_EQ(profils(), 21u);
        P.SaisirNombreProfils("0");
        P.TracerProfils();
        EXPECT_EQ(profils(), 22u) << "profile 0 alone";
        EXPECT_EQ(Lignes(dossier + "/TraceC.txt").front(), "Trace des profils de debug :");
    });
}
