// The main thread's loop over one epoll descriptor: notifiers sharing a descriptor, a
// descriptor number given again after its last notifier went, a notifier removed by an earlier
// one of the same turn, timers (due time, no re-entry), and a wait woken from another thread.

#include "host/ApplicationQt.h"
#include "host/BoucleEpoll.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <gtest/gtest.h>
#include <memory>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace {

class BoucleEpoll : public ::testing::Test {
protected:
    void SetUp() override { qt = std::make_unique<TApplicationQt>(argc, argv); }
    void TearDown() override { qt.reset(); }

    // Turns of the loop without waiting.
    static void Tours(int AFois = 3) {
        for (int i = 0; i < AFois; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents);
    }

    int argc = 1;
    char nom[8] = "test";
    char* argv[2] = {nom, nullptr};
    std::unique_ptr<TApplicationQt> qt;
};

// A connected pair of stream sockets.
struct TPaireBoucleEssai {
    int Fd[2] = {-1, -1};
    TPaireBoucleEssai() { EXPECT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, Fd), 0); }
    ~TPaireBoucleEssai() {
        for (int fd : Fd)
            if (fd >= 0) ::close(fd);
    }
};

TEST_F(BoucleEpoll, EstLaBoucleDuFilPrincipal) {
    EXPECT_NE(TBoucleEpoll::DuFil(), nullptr);
}

// Read and write notifiers of one descriptor: each fires for its own direction, and the write
// notifier, disabled, fires no more while the read one still does.
TEST_F(BoucleEpoll, NotificateursDUnMemeDescripteur) {
    TPaireBoucleEssai paire;
    QSocketNotifier lecture(paire.Fd[0], QSocketNotifier::Read), ecriture(paire.Fd[0], QSocketNotifier::Write);
    int lectures = 0, ecritures = 0;
    QObject::connect(&lecture, &QSocketNotifier::activated, [&] {
        ++lectures;
        char c;
        while (::read(paire.Fd[0], &c, 1) > 0) {}
    });
    QObject::connect(&ecriture, &QSocketNotifier::activated, [&] { ++ecritures; });
    Tours();
    EXPECT_GT(ecritures, 0); // writable at once
    EXPECT_EQ(lectures, 0);
    ecriture.setEnabled(false);
    const int avant = ecritures;
    ASSERT_EQ(::write(paire.Fd[1], "x", 1), 1);
    Tours();
    EXPECT_EQ(lectures, 1);
    EXPECT_EQ(ecritures, avant);
}

// The last notifier of a descriptor goes, the descriptor is closed and its number given to a
// new one: a notifier on the new descriptor is told of its bytes.
TEST_F(BoucleEpoll, UnNumeroDeDescripteurRedonneEstSurveille) {
    auto premiere = std::make_unique<TPaireBoucleEssai>();
    const int numero = premiere->Fd[0];
    {
        QSocketNotifier n(numero, QSocketNotifier::Read);
        Tours();
    }
    premiere.reset();
    TPaireBoucleEssai seconde;
    // The lowest free numbers: the first pair's.
    ASSERT_EQ(seconde.Fd[0], numero);
    QSocketNotifier n(seconde.Fd[0], QSocketNotifier::Read);
    int lectures = 0;
    QObject::connect(&n, &QSocketNotifier::activated, [&] {
        ++lectures;
        char c;
        while (::read(seconde.Fd[0], &c, 1) > 0) {}
    });
    ASSERT_EQ(::write(seconde.Fd[1], "y", 1), 1);
    Tours();
    EXPECT_EQ(lectures, 1);
}

// Two descriptors ready in the same turn, the first one's handler destroying the second's
// notifier: the second is not activated.
TEST_F(BoucleEpoll, UnNotificateurDetruitDansLeTourNEstPasActive) {
    TPaireBoucleEssai a, b;
    auto na = std::make_unique<QSocketNotifier>(a.Fd[0], QSocketNotifier::Read);
    auto nb = std::make_unique<QSocketNotifier>(b.Fd[0], QSocketNotifier::Read);
    int activations = 0;
    QObject::connect(na.get(), &QSocketNotifier::activated, [&] {
        ++activations;
        nb.reset();
        na->setEnabled(false);
    });
    QObject::connect(nb.get(), &QSocketNotifier::activated, [&] { ++activations; });
    ASSERT_EQ(::write(a.Fd[1], "1", 1), 1);
    ASSERT_EQ(::write(b.Fd[1], "2", 1), 1);
    Tours(1);
    EXPECT_EQ(activations, 1);
}

// A timer fires once its interval has passed, not before; one whose handler turns the loop
// is not fired again from inside.
TEST_F(BoucleEpoll, MinuteriesAEcheanceSansReentree) {
    using namespace std::chrono;
    const auto debut = steady_clock::now();
    bool echue = false;
    steady_clock::time_point quand;
    QTimer::singleShot(30, [&] {
        echue = true;
        quand = steady_clock::now();
    });
    Tours();
    EXPECT_FALSE(echue);
    while (!echue && steady_clock::now() - debut < seconds(5))
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    ASSERT_TRUE(echue);
    EXPECT_GE(quand - debut, milliseconds(30));

    QTimer repetee;
    repetee.setInterval(0);
    int profondeur = 0, plusProfond = 0, fois = 0;
    QObject::connect(&repetee, &QTimer::timeout, [&] {
        ++fois;
        plusProfond = std::max(plusProfond, ++profondeur);
        if (fois < 3) Tours(2);
        --profondeur;
    });
    repetee.start();
    Tours(5);
    repetee.stop();
    EXPECT_GE(fois, 3);
    EXPECT_EQ(plusProfond, 1);
}

// A wait with nothing to do is woken by an event posted from another thread (the event is
// delivered at the next turn's start).
TEST_F(BoucleEpoll, UneAttenteEstReveilleeDUnAutreFil) {
    using namespace std::chrono;
    bool recu = false;
    QTimer garde; // a wait that nothing wakes ends anyway
    garde.start(5000);
    Tours();
    std::thread autre([&] {
        std::this_thread::sleep_for(milliseconds(50));
        QMetaObject::invokeMethod(QCoreApplication::instance(), [&] { recu = true; }, Qt::QueuedConnection);
    });
    const auto debut = steady_clock::now();
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    const auto duree = steady_clock::now() - debut;
    autre.join();
    EXPECT_LT(duree, seconds(2));
    Tours(1);
    EXPECT_TRUE(recu);
}

} // namespace
