#include "foundation/objects/DictionnaireExtensions.h"
#include "foundation/serialisation/Erreur.h"
#include "host/ApplicationCommuneVeltrane.h"
#include "host/ApplicationQt.h"
#include "host/ModeCommit.h"
#include "host/ParametresProcessus.h"
#include "host/ServiceNTVeltrane.h"
#include "host/ServicesApplication.h"
#include "platform/InstanceLock.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::string g_messages;
std::string g_trace;

// Every test has a lock folder of its own, captured message boxes and a Qt application.
class ApplicationCommune : public ::testing::Test {
protected:
    void SetUp() override {
        verrous =
            fs::temp_directory_path() / ("tlx-commune-" + std::to_string(getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(verrous);
        fs::create_directories(verrous);
        setenv("TLX_LOCK_DIR", verrous.c_str(), 1);
        g_messages.clear();
        g_trace.clear();
        DefinirParametresProcessus({u"/opt/tlx/tlxserveur.bin"});
        RecreerServiceNTVeltrane();
        DefinirCodeSortie(0);
        TApplicationQt::DefinirSortieMessages(
            [](const String& t, TApplicationQt::TypeBoite) { g_messages += ToUtf8(t) + "|"; });
        qt = std::make_unique<TApplicationQt>(argc, argv);
    }
    void TearDown() override {
        qt.reset();
        DefinirCrochetAvantTraiterMessages(nullptr);
        DefinirCrochetApresTraiterMessages(nullptr);
        TApplicationQt::DefinirSortieMessages(nullptr);
        TServicesApplication::Finaliser();
        OublierApplicationCourante();
        TSingletonDictionnaireExtensions::ViderExtensions();
        platform::ReleaseInstances();
        unsetenv("TLX_LOCK_DIR");
        fs::remove_all(verrous);
    }
    fs::path verrous;
    int argc = 1;
    char nom[8] = "test";
    char* argv[2] = {nom, nullptr};
    std::unique_ptr<TApplicationQt> qt;
};

String MessageDe(const std::function<void()>& AAction) {
    try {
        AAction();
    } catch (const Exception& e) {
        return u"raised:" + e.Message();
    }
    return u"passed";
}

TEST_F(ApplicationCommune, ABaseErrorShowsItsDetail) {
    ComPtr<IErreur> erreur(new TErreur(u"TServiceVerifiables.Verifier"));
    EXPECT_EQ(TexteErreurDetaille(erreur.get()), u"TServiceVerifiables.Verifier");
    erreur->AjouterResultat(ComPtr<IResultat>(new TErreur(u"Table A incohérente")).get());
    erreur->AjouterResultat(ComPtr<IResultat>(new TErreur(u"Table B incohérente")).get());
    EXPECT_EQ(
        TexteErreurDetaille(erreur.get()),
        u"TServiceVerifiables.Verifier\r\n\r\nDétail :\r\n\r\nTable A incohérente\r\nTable B incohérente");
    EXPECT_EQ(TexteResultatAvecSeparateur(erreur.get(), false, u"- "),
              u"TServiceVerifiables.Verifier\r\n- Table A incohérente\r\n- Table B incohérente");
    auto app = CreerApplication<TApplicationCommuneVeltrane>();
    app->SignalerErreurBase(static_cast<IResultat*>(erreur.get()));
    EXPECT_EQ(g_messages,
              "TServiceVerifiables.Verifier\r\n\r\nDétail :\r\n\r\nTable A incohérente\r\nTable B "
              "incohérente|");
}

TEST_F(ApplicationCommune, TwoPlacesAllowTwoInstancesAndRefuseTheThird) {
    using A = TApplicationCommuneVeltrane;
    EXPECT_EQ(MessageDe([] { A::VerifierInstanceUnique(true, u"TLX Serveur FR", u"", 2); }), u"passed");
    EXPECT_EQ(MessageDe([] { A::VerifierInstanceUnique(true, u"TLX Serveur FR", u"", 2); }), u"passed");
    // The second instance holds the name followed by 2.
    EXPECT_TRUE(A::InstanceDejaLancee(u"TLX Serveur FR2", u""));
    EXPECT_EQ(MessageDe([] { A::VerifierInstanceUnique(true, u"TLX Serveur FR", u"", 2); }),
              u"raised:Cette application ne peut être lancée que 2 fois sur ce poste.");
    // Started by the service manager: no message, the run still ends.
    EXPECT_EQ(MessageDe([] { A::VerifierInstanceUnique(false, u"TLX Serveur FR", u"", 2); }), u"raised:");
    // Another name is another program.
    EXPECT_EQ(MessageDe([] { A::VerifierInstanceUnique(true, u"TLX Serveur BE", u"", 1); }), u"passed");
    EXPECT_EQ(MessageDe([] { A::VerifierInstanceUnique(true, u"TLX Serveur BE", u"", 1); }),
              u"raised:Cette application ne peut être lancée qu'une seule fois sur ce poste.");
}

TEST_F(ApplicationCommune, AGuardWithoutNameUsesTheExecutablesAndAStaleFileDoesNotBlock) {
    // The file a dead instance left behind: nobody holds its lock.
    std::ofstream(verrous / "Veltrane-tlxserveur.lock") << "";
    TApplicationCommuneVeltrane::VerifierInstanceUnique(true, u"", u"", 1);
    EXPECT_TRUE(TApplicationCommuneVeltrane::InstanceDejaLancee(u"tlxserveur", u""));
}

// A server whose launch runs the guard.
class TApplicationGardee : public TApplicationCommuneVeltrane {
public:
    void LancerApplication() override {
        TApplicationCommuneVeltrane::LancerApplication();
        VerifierInstanceUnique(true, u"Gardee", u"", 1);
        g_trace += "lancee ";
        TApplicationQt::Instance()->Terminate();
    }
    void TerminerApplication() override {
        g_trace += "terminee ";
        TApplicationCommuneVeltrane::TerminerApplication();
    }
};

TEST_F(ApplicationCommune, SecondInstanceEndsWithTheRefusal) {
    auto premiere = CreerApplication<TApplicationGardee>();
    premiere->Executer();
    EXPECT_EQ(CodeSortie(), 0);
    EXPECT_EQ(g_trace, "lancee terminee ");
    // The first keeps its place while its process lives, as a running server does.
    qt.reset();
    qt = std::make_unique<TApplicationQt>(argc, argv);
    g_trace.clear();
    auto seconde = CreerApplication<TApplicationGardee>();
    seconde->Executer();
    EXPECT_EQ(CodeSortie(), 1);
    EXPECT_EQ(g_trace, "terminee ");
    EXPECT_EQ(g_messages, "Cette application ne peut être lancée qu'une seule fois sur ce poste.|");
}

TEST_F(ApplicationCommune, MessagesAreProcessedBetweenTheHooks) {
    TApplicationQt::Poster([] { g_trace += "message "; });
    TApplicationQt::Poster([] { TApplicationQt::Poster([] { g_trace += "suivant "; }); });
    // The before-hook stops itself after its first call, as the server's does without a base.
    DefinirCrochetAvantTraiterMessages([](uint8_t p) {
        g_trace += "avant" + std::to_string(p) + " ";
        DefinirCrochetAvantTraiterMessages([](uint8_t) {});
    });
    DefinirCrochetApresTraiterMessages([](uint8_t p) { g_trace += "apres" + std::to_string(p) + " "; });
    TraiterMessagesApplication(3);
    TraiterMessagesApplication(4);
    EXPECT_EQ(g_trace, "avant3 message suivant apres3 apres4 ");
    // Without a Qt application there is nothing to process; the hooks still run.
    qt.reset();
    g_trace.clear();
    TraiterMessagesApplication(5);
    EXPECT_EQ(g_trace, "apres5 ");
}

class TEtatExclusif : public TObjetInterfacable, public virtual IConsultationEtatModeExclusif {
    TLX_CLASS(TEtatExclusif, TObjetInterfacable)
    TLX_INTERFACES(IConsultationEtatModeExclusif)
public:
    TEtatExclusif(bool AEnMode, bool ADetenteur)
        : TObjetInterfacable(true), FEnMode(AEnMode), FDetenteur(ADetenteur) {}
    bool EstEnModeExclusif() override { return FEnMode; }
    bool EstDetenteurModeExclusif() override { return FDetenteur; }
    bool FEnMode, FDetenteur;
};
TLX_CLASS_IMPL(TEtatExclusif)

TEST_F(ApplicationCommune, ExclusiveModeStateByKind) {
    auto app = CreerApplication<TApplicationCommuneVeltrane>();
    for (uint8_t genre : {0, 1, 2, 3})
        EXPECT_FALSE(app->EtatModeExclusif(genre)) << int(genre); // no state registered
    struct Cas {
        bool enMode, detenteur;
        bool attendus[4];
    };
    for (const Cas& c :
         {Cas{false, false, {true, false, false, false}}, Cas{true, false, {true, false, true, false}},
          Cas{true, true, {true, true, false, false}}}) {
        ComPtr<IConsultationEtatModeExclusif> etat(new TEtatExclusif(c.enMode, c.detenteur));
        TSingletonDictionnaireExtensions::AjouterExtension(IConsultationEtatModeExclusif::IID, etat.get());
        for (uint8_t genre = 0; genre < 4; ++genre)
            EXPECT_EQ(app->EtatModeExclusif(genre), c.attendus[genre])
                << c.enMode << c.detenteur << " kind " << int(genre);
        TSingletonDictionnaireExtensions::SupprimerExtension(IConsultationEtatModeExclusif::IID);
    }
    EXPECT_TRUE(app->AutoriserOperation(1, u"Export", false));
}

TEST_F(ApplicationCommune, TheCommonApplicationIsCheckedForItsClass) {
    EXPECT_THROW(GetApplicationCommuneVeltrane(), Exception); // none registered
    auto racine = CreerApplication<TApplicationVeltrane>();
    DeclarerApplicationCourante(racine.get());
    EXPECT_THROW(GetApplicationCommuneVeltrane(), EInvalidCast);
    OublierApplicationCourante();
    auto app = CreerApplication<TApplicationCommuneVeltrane>();
    DeclarerApplicationCourante(app.get());
    EXPECT_EQ(GetApplicationCommuneVeltrane(), app.get());
}

} // namespace
