#include "foundation/objects/DictionnaireExtensions.h"
#include "foundation/objects/GestionMessageSimple.h"
#include "foundation/rtl/Assert.h"
#include "host/ApplicationQt.h"
#include "host/ApplicationVeltrane.h"
#include "host/Minuterie.h"
#include "host/ParametresProcessus.h"
#include "host/ServiceNTVeltrane.h"
#include "host/ServicesApplication.h"

#include <csignal>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

std::string g_traceApplication;
std::string g_messagesApplication; // what the simple messages and the message boxes showed, "|" after each

int32_t MessageTest(const String& AMessage, const String&, TypeGenreMessageSimple) {
    g_messagesApplication += ToUtf8(AMessage) + "|";
    return cReponseMessageSimpleOui;
}

// A service that runs an action (by default, writes its name to the trace).
class TServiceAction : public TServiceVeltrane {
public:
    TServiceAction(const char16_t* ANom, std::function<bool()> AAction)
        : TServiceVeltrane(ANom, nullptr), action(std::move(AAction)) {}
    void Executer(ComPtr<IErreur>&) override { resultat = action(); }
    bool Invoquer() override { return TServiceVeltrane::Invoquer() && resultat; }
    std::function<bool()> action;
    bool resultat = true;
};

ComPtr<TServiceAction> Enregistrer(const char16_t* ANom, services_application::TypeGenreService AGenre,
                                   std::function<bool()> AAction) {
    ComPtr<TServiceAction> s(new TServiceAction(ANom, std::move(AAction)));
    TServicesApplication::Ajouter(s.get(), AGenre, 0, true);
    return s;
}

// An application that records its lifecycle steps in the trace.
class TApplicationTest : public TApplicationVeltrane {
public:
    void DefinirIdentiteServiceNT() override { g_traceApplication += "identite "; }
    int32_t TraiterCommutateursServiceNT() override {
        g_traceApplication += "commutateurs ";
        return commutateurs;
    }
    void Initialiser() override {
        g_traceApplication += "initialiser ";
        TApplicationVeltrane::Initialiser();
        if (echecInitialiser) echecInitialiser();
    }
    void LancerApplication() override {
        g_traceApplication += "lancer ";
        if (lancer) lancer();
    }
    void BoucleMessages() override {
        g_traceApplication += "boucle ";
        TApplicationVeltrane::BoucleMessages();
    }
    void TerminerApplication() override {
        g_traceApplication += "terminer ";
        TApplicationVeltrane::TerminerApplication();
    }
    int32_t commutateurs = 0;
    std::function<void()> echecInitialiser, lancer;
};

class ApplicationVeltrane : public ::testing::Test {
protected:
    void SetUp() override {
        g_traceApplication.clear();
        g_messagesApplication.clear();
        ComPtr<IGestionMessageSimple> rappel(new TGestionMessageSimpleCallback(MessageTest, false, nullptr));
        ComPtr<IPileGestionMessageSimple> pile(new TPileGestionMessageSimple(rappel.get()));
        TSingletonDictionnaireExtensions::AjouterExtension(IPileGestionMessageSimple::IID, pile.get());
        DefinirParametresProcessus({u"/opt/tlx/tlxserveur"});
        RecreerServiceNTVeltrane();
        DefinirCodeSortie(0);
        TApplicationQt::DefinirSortieMessages(
            [](const String& t, TApplicationQt::TypeBoite) { g_messagesApplication += ToUtf8(t) + "|"; });
        qt = std::make_unique<TApplicationQt>(argc, argv);
    }
    void TearDown() override {
        qt.reset();
        TApplicationQt::DefinirSortieMessages(nullptr);
        TServicesApplication::Finaliser();
        OublierApplicationCourante();
        TSingletonDictionnaireExtensions::ViderExtensions();
    }
    int argc = 1;
    char nom[8] = "test";
    char* argv[2] = {nom, nullptr};
    std::unique_ptr<TApplicationQt> qt;
};

TEST_F(ApplicationVeltrane, DefaultServicesWaitUntilTheQueueIsEmpty) {
    int traites = 0;
    std::function<void()> chaine = [&] {
        if (++traites < 5) TApplicationQt::Poster(chaine); // always one more message pending
    };
    TApplicationQt::Poster(chaine);
    std::vector<int> vus;
    auto defaut = Enregistrer(u"d", S_Defaut, [&] {
        vus.push_back(traites);
        if (vus.size() == 2)
            qt->Terminate();
        else
            TApplicationQt::Poster([] {}); // a message: the next empty queue runs it again
        return true;
    });
    auto app = CreerApplication<TApplicationTest>();
    app->Initialiser();
    app->BoucleMessages();
    // Twice while looping, with the whole chain handled, then once more after the loop.
    EXPECT_EQ(vus, (std::vector<int>{5, 5, 5}));
    EXPECT_FALSE(defaut->GetServiceActif()); // every service is switched off after the loop
    EXPECT_FALSE(qt->Running());
    app->TerminerApplication();
}

TEST_F(ApplicationVeltrane, IdleServicesRunFromTheIdleStepAndFalseAsksAgainWithoutWaiting) {
    int idle = 0;
    auto s = Enregistrer(u"i", S_OnIdle, [&] {
        if (++idle == 3) qt->Terminate();
        return false; // call me again: the loop must not block waiting for a message
    });
    auto app = CreerApplication<TApplicationTest>();
    app->Initialiser();
    app->BoucleMessages();
    EXPECT_EQ(idle, 3);
    app->TerminerApplication();
}

TEST_F(ApplicationVeltrane, ATimerWakesTheLoopAndTheIdleStepRunsBeforeEachWait) {
    std::string trace;
    auto defaut = Enregistrer(u"d", S_Defaut, [&] {
        trace += "r";
        return true;
    });
    struct TTics {
        std::string& Trace;
        TApplicationQt& Qt;
        int Nombre = 0;
        void Sur(TMinuterie*) {
            Trace += "t";
            if (++Nombre == 3) Qt.Terminate();
        }
    } tics{trace, *qt};
    TMinuterie minuterie(1);
    minuterie.OnTimer = Methode<&TTics::Sur>(&tics);
    auto app = CreerApplication<TApplicationTest>();
    app->Initialiser();
    minuterie.SetActive(true);
    app->BoucleMessages();
    EXPECT_EQ(tics.Nombre, 3);
    // The loop went idle before its first wait and again after each wake-up; once more after
    // the loop ends.
    ASSERT_GE(trace.size(), 7u);
    EXPECT_EQ(trace.front(), 'r');
    EXPECT_EQ(trace.find("tt"), std::string::npos) << trace;
    EXPECT_EQ(trace.substr(trace.size() - 2), "tr");
    app->TerminerApplication();
}

TEST_F(ApplicationVeltrane, AnExceptionInAMessageDoesNotEndTheLoop) {
    auto app = CreerApplication<TApplicationTest>();
    app->Initialiser();
    TApplicationQt::Poster([] { throw Exception(u"échec du message"); });
    TApplicationQt::Poster([] { g_traceApplication += "suivant "; });
    bool premiere = true;
    auto s = Enregistrer(u"d", S_Defaut, [&] {
        if (premiere) throw EInvalidOperation(u"échec du service");
        qt->Terminate();
        return true;
    });
    TApplicationQt::Poster([&] { premiere = false; });
    app->BoucleMessages();
    EXPECT_EQ(g_messagesApplication, "échec du message|");
    g_traceApplication.clear();
    app->TerminerApplication();
}

TEST_F(ApplicationVeltrane, RunCallsTheStepsInOrderAndShutsDownOnce) {
    auto app = CreerApplication<TApplicationTest>();
    app->lancer = [&] { TApplicationQt::Poster([&] { qt->Terminate(); }); };
    app->Executer();
    EXPECT_EQ(g_traceApplication, "identite commutateurs initialiser lancer boucle terminer ");
    EXPECT_EQ(app->NiveauInitialisation(), 0);
    EXPECT_EQ(CodeSortie(), 0);
    EXPECT_FALSE(qt->OnIdle);
}

TEST_F(ApplicationVeltrane, AHandledSwitchEndsTheRunBeforeAnything) {
    auto app = CreerApplication<TApplicationTest>();
    app->commutateurs = 1;
    app->Executer();
    EXPECT_EQ(g_traceApplication, "identite commutateurs ");
}

TEST_F(ApplicationVeltrane, StartFailures) {
    struct Cas {
        const char* nom;
        std::function<void()> echec;
        const char* messages;
    } cas[] = {
        {"abort", [] { throw EAbort(u"silencieux"); }, ""},
        {"message vide", [] { throw Exception(u""); }, ""},
        {"message", [] { throw Exception(u"Droits insuffisants"); }, "Droits insuffisants|"},
    };
    for (auto& c : cas) {
        SCOPED_TRACE(c.nom);
        g_traceApplication.clear();
        g_messagesApplication.clear();
        DefinirCodeSortie(0);
        int fermetures = 0;
        auto app = CreerApplication<TApplicationTest>();
        struct TCompteur {
            int* n;
            void Sur() { ++*n; }
        } compteur{&fermetures};
        app->GetNotifFermetureApplication().Ajouter(Methode<&TCompteur::Sur>(&compteur));
        app->lancer = c.echec;
        app->Executer();
        EXPECT_EQ(g_traceApplication, "identite commutateurs initialiser lancer boucle terminer ");
        EXPECT_EQ(g_messagesApplication, c.messages);
        EXPECT_EQ(fermetures, 1);
        EXPECT_EQ(CodeSortie(), 1);
        EXPECT_FALSE(qt->OnIdle); // what initialise installed is removed
        qt.reset();               // one Qt application at a time
        qt = std::make_unique<TApplicationQt>(argc, argv);
    }
}

TEST_F(ApplicationVeltrane, AForeignExceptionSkipsTheLoopButNotTheShutdown) {
    auto app = CreerApplication<TApplicationTest>();
    app->echecInitialiser = [] { throw std::runtime_error("étrangère"); };
    app->Executer();
    EXPECT_EQ(g_traceApplication, "identite commutateurs initialiser terminer ");
    EXPECT_EQ(CodeSortie(), 1);
}

TEST_F(ApplicationVeltrane, NestedInitialiseOnlyCounts) {
    const TAssertErrorProc standard = AssertErrorProc;
    auto app = CreerApplication<TApplicationTest>();
    app->Initialiser();
    auto installe = qt->OnIdle;
    const TAssertErrorProc rapporteur = AssertErrorProc;
    EXPECT_NE(rapporteur, standard) << "the application's reporter of failed assertions is installed";
    app->Initialiser();
    EXPECT_EQ(app->NiveauInitialisation(), 2);
    app->TerminerApplication();
    EXPECT_EQ(app->NiveauInitialisation(), 1);
    EXPECT_TRUE(qt->OnIdle == installe);
    EXPECT_EQ(AssertErrorProc, rapporteur);
    app->TerminerApplication();
    EXPECT_FALSE(qt->OnIdle);
    EXPECT_EQ(AssertErrorProc, standard);
}

TEST_F(ApplicationVeltrane, WithoutTheFrameworkInitialiseOnlyCounts) {
    qt.reset();
    auto app = CreerApplication<TApplicationTest>();
    app->Initialiser();
    EXPECT_EQ(app->NiveauInitialisation(), 1);
    app->TerminerApplication();
    EXPECT_EQ(app->NiveauInitialisation(), 0);
}

TEST_F(ApplicationVeltrane, StopSignalEndsTheLoopAndShutdownRuns) {
    for (int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal);
        g_traceApplication.clear();
        auto app = CreerApplication<TApplicationTest>();
        app->lancer = [signal] {
            TApplicationQt::Poster([signal] {
                raise(SIGHUP); // the session ending does not stop the server
                raise(signal);
            });
        };
        app->Executer();
        EXPECT_EQ(g_traceApplication, "identite commutateurs initialiser lancer boucle terminer ");
        EXPECT_EQ(CodeSortie(), 0);
        struct sigaction sa {};
        sigaction(signal, nullptr, &sa);
        EXPECT_EQ(sa.sa_handler, SIG_DFL); // handlers removed by the shutdown
        qt.reset();                        // one Qt application at a time
        qt = std::make_unique<TApplicationQt>(argc, argv);
    }
}

TEST_F(ApplicationVeltrane, AsAServiceTheStateIsReportedToTheManager) {
    std::string chemin = "/tmp/tlx-host-notify-" + std::to_string(getpid());
    int fd = socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_un a{};
    a.sun_family = AF_UNIX;
    std::strcpy(a.sun_path, chemin.c_str());
    ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
    setenv("NOTIFY_SOCKET", chemin.c_str(), 1);
    DefinirParametresProcessus({u"/opt/tlx/tlxserveur", u"--", u"/SVC"});
    RecreerServiceNTVeltrane();

    auto app = CreerApplication<TApplicationTest>();
    EXPECT_TRUE(app->EstLanceEnServiceNT());
    app->lancer = [] { TApplicationQt::Poster([] { raise(SIGTERM); }); };
    app->Executer();

    std::vector<std::string> recus;
    char buf[256];
    for (ssize_t n; (n = recv(fd, buf, sizeof buf, MSG_DONTWAIT)) > 0;) recus.emplace_back(buf, size_t(n));
    EXPECT_EQ(recus, (std::vector<std::string>{"READY=1\nSTATUS=En service",
                                               "STOPPING=1\nSTATUS=Arrêt en cours", "STATUS=Arrêté"}));
    EXPECT_TRUE(ServiceNTVeltrane().FArretEnCours);
    EXPECT_EQ(ServiceNTVeltrane().FServiceStatus.dwCurrentState, SERVICE_STOPPED);
    unsetenv("NOTIFY_SOCKET");
    close(fd);
    unlink(chemin.c_str());
}

TEST_F(ApplicationVeltrane, CurrentApplicationRegistry) {
    EXPECT_THROW(
        {
            try {
                GetApplicationVeltrane();
            } catch (const Exception& e) {
                EXPECT_EQ(e.Message(), u"Veltrane : Application non initialisée");
                throw;
            }
        },
        Exception);
    auto a = CreerApplication<TApplicationTest>(), b = CreerApplication<TApplicationTest>();
    DeclarerApplicationCourante(a.get());
    DeclarerApplicationCourante(b.get());
    EXPECT_EQ(GetApplicationVeltrane(), a.get());
    EXPECT_EQ(a->NomApplication(), u"tlxserveur");
}

} // namespace
