// The server executable, started as a service manager or a shell would start it.
#include "app/tests/ServeurReel.h"

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

class Demarrage : public ::testing::Test {
protected:
    void SetUp() override {
        dossier =
            fs::temp_directory_path() / ("tlx-demarrage-" + std::to_string(getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dossier);
        fs::create_directories(dossier);
        // A start that serves (a start that serves no base ends by itself): the super user's
        // password, and free loopback ports in the settings.
        const mode_t ancien = umask(077);
        std::ofstream(dossier / "spr") << "mot-de-passe\n";
        const fs::path config = dossier / "config" / "Veltrane" / "TLX" / "SERVEUR";
        fs::create_directories(config);
        std::ofstream(config / "tlxserveur.xcfg")
            << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ROOT VERSION=\"22.0.1.11\">"
            << "<ParametresConnexionServeur VERSION=\"1\"><PortUDP>"
            << essai_reel::PortLibreBoutEnBout(SOCK_DGRAM) << "</PortUDP><PortTCP>"
            << essai_reel::PortLibreBoutEnBout(SOCK_STREAM) << "</PortTCP></ParametresConnexionServeur></ROOT>\n";
        umask(ancien);
    }
    void TearDown() override { fs::remove_all(dossier); }

    // Starts the server with SIGTERM held back by its mask from the first instruction on, as
    // a stop sent while the process was still being created would be.
    pid_t Demarrer() {
        std::vector<std::string> env = {"PATH=/usr/bin:/bin", "HOME=" + dossier.string(),
                                        "XDG_DATA_HOME=" + dossier.string(),
                                        "XDG_CONFIG_HOME=" + (dossier / "config").string(),
                                        "TLX_LOCK_DIR=" + dossier.string(),
                                        "TLX_FICHIER_MOT_DE_PASSE_SPR=" + (dossier / "spr").string()};
        std::vector<char*> envp;
        for (auto& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);
        std::string exe = TLX_SERVEUR;
        char* argv[] = {exe.data(), nullptr};

        posix_spawnattr_t attr;
        posix_spawnattr_init(&attr);
        sigset_t masque, parDefaut;
        sigemptyset(&masque);
        sigaddset(&masque, SIGTERM);
        sigemptyset(&parDefaut);
        sigaddset(&parDefaut, SIGTERM);
        sigaddset(&parDefaut, SIGINT);
        posix_spawnattr_setsigmask(&attr, &masque);
        posix_spawnattr_setsigdefault(&attr, &parDefaut);
        posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
        pid_t pid = -1;
        const int rc = posix_spawn(&pid, exe.c_str(), nullptr, &attr, argv, envp.data());
        posix_spawnattr_destroy(&attr);
        return rc != 0 ? -1 : pid;
    }
    // The same, and the stop sent at once.
    pid_t DemarrerEtArreter() {
        const pid_t pid = Demarrer();
        if (pid > 0) kill(pid, SIGTERM);
        return pid;
    }

    // The exit status, or -1 when the process is still running after the delay (then killed).
    static int Attendre(pid_t APid, int ADelaiMs) {
        const int pidfd = int(syscall(SYS_pidfd_open, APid, 0));
        pollfd p{pidfd, POLLIN, 0};
        int r;
        do r = poll(&p, 1, ADelaiMs);
        while (r < 0 && errno == EINTR);
        close(pidfd);
        if (r == 0) kill(APid, SIGKILL);
        int status = 0;
        waitpid(APid, &status, 0);
        return r == 0 ? -1 : status;
    }

    fs::path dossier;
};

TEST_F(Demarrage, AStopSentRightAtTheStartEndsTheServerInOrder) {
    const pid_t pid = DemarrerEtArreter();
    ASSERT_GT(pid, 0);
    const int status = Attendre(pid, 60000);
    ASSERT_NE(status, -1) << "the server did not stop";
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);

    std::ifstream in(dossier / "Veltrane" / "tlxserveur" / "JournalEvenements" / "Journal.log");
    const std::string journal{std::istreambuf_iterator<char>(in), {}};
    const size_t lancement = journal.find("\"Lancement application\"");
    EXPECT_NE(lancement, std::string::npos);
    EXPECT_GT(journal.find("\"Arrêt application\""), lancement);
}

} // namespace
