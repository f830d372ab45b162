#include "foundation/rtl/InitProc.h"
#include "host/ApplicationQt.h"

#include <QObject>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <stdexcept>
#include <thread>

namespace {

class ApplicationQt : public ::testing::Test {
protected:
    void SetUp() override { qt = std::make_unique<TApplicationQt>(argc, argv); }
    void TearDown() override {
        qt.reset();
        TApplicationQt::DefinirSortieMessages(nullptr);
    }
    int argc = 1;
    char nom[8] = "test";
    char* argv[2] = {nom, nullptr};
    std::unique_ptr<TApplicationQt> qt;
};

struct TCapteur {
    std::vector<std::string> recues;
    void Sur(TObject*, const Exception& E) { recues.push_back(ToUtf8(E.ClassName() + u":" + E.Message())); }
};

TEST_F(ApplicationQt, AnEmptyQueueIsReportedAndObjectsGivenUpAreFreed) {
    EXPECT_FALSE(qt->TraiterMessagesEnAttente());
    bool detruit = false;
    auto* o = new QObject;
    QObject::connect(o, &QObject::destroyed, [&] { detruit = true; });
    o->deleteLater();
    EXPECT_TRUE(qt->TraiterMessagesEnAttente());
    EXPECT_TRUE(detruit);
    EXPECT_FALSE(qt->TraiterMessagesEnAttente());
    EXPECT_THROW(TApplicationQt(argc, argv), EInvalidOperation); // one framework object at a time
}

// An object given up once the program stops, after the loop's last turn (a connection dropped by
// the stop), is freed with the application: no turn comes to free it.
TEST_F(ApplicationQt, ObjectsGivenUpAfterTheLoopsLastTurnGoWithTheApplication) {
    bool detruit = false;
    auto* o = new QObject;
    QObject::connect(o, &QObject::destroyed, [&] { detruit = true; });
    qt->Terminate();
    o->deleteLater();
    qt.reset();
    EXPECT_TRUE(detruit);
}

int g_initialisations = 0;

TEST_F(ApplicationQt, InitializeRunsTheRunTimesHook) {
    const TInitProc precedent = InitProc;
    InitProc = [] { ++g_initialisations; };
    qt->Initialize();
    InitProc = nullptr;
    qt->Initialize();
    InitProc = precedent;
    EXPECT_EQ(g_initialisations, 1);
}

TEST_F(ApplicationQt, ExceptionsOfMessagesGoToTheHandler) {
    TCapteur capteur;
    qt->OnException = Methode<&TCapteur::Sur>(&capteur);
    TApplicationQt::Poster([] { throw EConvertError(u"mauvais nombre"); });
    TApplicationQt::Poster([] { throw EAbort(u"silencieux"); });
    TApplicationQt::Poster([] { throw std::runtime_error("hors famille"); });
    TApplicationQt::Poster([] { throw 42; });
    qt->ProcessMessages();
    EXPECT_EQ(capteur.recues,
              (std::vector<std::string>{"EConvertError:mauvais nombre", "Exception:hors famille"}));

    std::string montre;
    TApplicationQt::DefinirSortieMessages([&](const String& t, TApplicationQt::TypeBoite b) {
        montre += ToUtf8(t) + (b == TApplicationQt::mbErreur ? "!" : ".");
    });
    qt->OnException = {};
    TApplicationQt::Poster([] { throw Exception(u"sans gestionnaire"); });
    qt->ProcessMessages();
    EXPECT_EQ(montre, "sans gestionnaire!");
}

TEST_F(ApplicationQt, AStepRunsTheIdleStepOnceTheQueueIsEmptyAndNeverWaitsOnceEnded) {
    std::string trace;
    TApplicationQt::Poster([&] { trace += "m"; });
    // Not done: the wait must return at once (else these calls would block for ever).
    const std::function<bool()> auRepos = [&] {
        trace += "r";
        return false;
    };
    qt->AttendreEtTraiter(auRepos); // the posted message first, then the queue is empty
    EXPECT_EQ(trace, "mr");
    qt->AttendreEtTraiter(auRepos);
    EXPECT_EQ(trace, "mrr");
    TApplicationQt::Poster([&] { trace += "m"; });
    qt->Terminate();
    qt->AttendreEtTraiter(auRepos); // handles what is queued, neither idles nor waits
    qt->HandleMessage();
    EXPECT_EQ(trace, "mrrm");
}

TEST_F(ApplicationQt, QuitPostedFromAnotherThreadEndsTheLoop) {
    std::thread([] { TApplicationQt::PosterQuitter(); }).join();
    EXPECT_FALSE(qt->Terminated()); // a queued call, handled by the main thread
    while (!qt->Terminated()) qt->HandleMessage();
    SUCCEED();
}

} // namespace
