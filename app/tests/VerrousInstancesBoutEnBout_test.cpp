// The real server's instance guard against another account of the machine. That account puts
// files of its own under the server's lock names in the machine's shared lock folder (empty and
// of mode 000, or holding a lock on them) and tries the folders the server keeps its locks in:
// a server run as an account of its own, as the installed service is, and a server run by root
// both start and serve.
//
// Run as root only: the server's account and the other one are numbers no user of the machine
// has, taken with setpriv; everything runs in a mount namespace of its own whose /run is an
// empty memory folder, so that nothing of the machine's /run is read or changed.

#include "app/tests/ServeurReel.h"

#include <pwd.h>

using namespace essai_reel;

namespace {

// The squatter, then the server (the script's arguments) as $COMPTE when it is set. $VIDES: the
// squatter's files are empty and of mode 000, else it holds a lock on each, its process's number
// in $SQUATTEUR (to end it). It also tries to make a file in the server's runtime folder and the
// folder root's locks go to, and writes in $TRACE what it could. $PRET says it is done.
constexpr const char* cScriptVerrous = R"(set -e
mount -t tmpfs -o mode=0755 tmpfs /run
mkdir -m 1777 /run/lock
setpriv --reuid="$AUTRE" --regid="$AUTRE" --clear-groups /bin/sh -c '
    cd /run/lock
    if [ -n "$VIDES" ]; then umask 777; fi
    : > "$NOM1"; : > "$NOM2"
    if [ -n "$RUNTIME_DIRECTORY" ] && (: > "$RUNTIME_DIRECTORY/$NOM1") 2>/dev/null; then echo "$RUNTIME_DIRECTORY" >> "$TRACE"; fi
    if mkdir /run/veltrane 2>/dev/null; then echo /run/veltrane >> "$TRACE"; fi
    if [ -n "$VIDES" ]; then echo fait > "$PRET"; exit 0; fi
    exec 3<"$NOM1" 4<"$NOM2"
    flock -n 3 && flock -n 4 && echo $$ > "$SQUATTEUR" && echo fait > "$PRET" && exec sleep 600
' &
while [ ! -s "$PRET" ]; do sleep 0.05; done
if [ -n "$COMPTE" ]; then exec setpriv --reuid="$COMPTE" --regid="$COMPTE" --clear-groups "$@"; fi
exec "$@"
)";

// Numbers of accounts the machine does not have, from AAPartir on.
uid_t CompteLibre(uid_t AAPartir) {
    for (uid_t u = AAPartir; u < AAPartir + 1000; ++u)
        if (!getpwuid(u)) return u;
    return 0;
}

class VerrousInstancesBoutEnBout : public ServeurBoutEnBout {
protected:
    void TearDown() override {
        ArreterSquatteur();
        ServeurBoutEnBout::TearDown();
    }
    // The squatter holding locks ended by its number, once.
    void ArreterSquatteur() {
        std::ifstream f(Dossier / "echanges" / "squatteur");
        if (pid_t pid = 0; f >> pid && pid > 1) kill(pid, SIGKILL);
        f.close();
        Echange("squatteur");
    }
    // A file of the exchanges with the squatter, emptied, that any account may write.
    std::string Echange(const char* ANom) {
        const fs::path echanges = Dossier / "echanges";
        fs::create_directories(echanges);
        fs::permissions(echanges, fs::perms::all, fs::perm_options::replace);
        const fs::path f = echanges / ANom;
        std::ofstream(f).close();
        fs::permissions(f, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                               fs::perms::group_write | fs::perms::others_read | fs::perms::others_write,
                        fs::perm_options::replace);
        return f.string();
    }
    // The server started through the script, the squatter's names NOM1 and NOM2.
    std::unique_ptr<TProcessusServeurBoutEnBout> Demarrer(uid_t AAutre, uid_t ACompte, bool AVides,
                                                          std::vector<std::string> AEnvironnement) {
        ArreterSquatteur();
        AEnvironnement.insert(AEnvironnement.end(),
                              {"TLX_LOCK_DIR=", "AUTRE=" + std::to_string(AAutre),
                               "COMPTE=" + (ACompte ? std::to_string(ACompte) : std::string()),
                               "VIDES=" + std::string(AVides ? "1" : ""), "NOM1=" + Noms[0], "NOM2=" + Noms[1],
                               "SQUATTEUR=" + Echange("squatteur"), "PRET=" + Echange("pret"),
                               "TRACE=" + (Dossier / "echanges" / "trace").string()});
        return std::make_unique<TProcessusServeurBoutEnBout>(
            Dossier, std::string(), AEnvironnement,
            std::vector<std::string>{"--mount", "--propagation", "private", "/bin/sh", "-c", cScriptVerrous, "sh",
                                     TLX_SERVEUR},
            "/usr/bin/unshare");
    }
    // The test's folder and all it holds to the account (the server takes only its own data).
    void Donner(uid_t ACompte) {
        for (const auto& f : fs::recursive_directory_iterator(Dossier))
            ASSERT_EQ(lchown(f.path().c_str(), ACompte, ACompte), 0) << f.path();
        ASSERT_EQ(chown(Dossier.c_str(), ACompte, ACompte), 0);
    }
    std::vector<std::string> Noms; // the lock files of the server's two places
};

} // namespace

TEST_F(VerrousInstancesBoutEnBout, AnotherAccountsLockFilesStopNoServer) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root: the server and the other account run as accounts of their own";
    for (const char* outil : {"/usr/bin/unshare", "/usr/bin/setpriv", "/usr/bin/flock"})
        if (access(outil, X_OK) != 0) GTEST_SKIP() << "needs " << outil;
    if (std::system("/usr/bin/unshare --mount /bin/true 2>/dev/null") != 0) GTEST_SKIP() << "no mount namespace here";
    const uid_t autre = CompteLibre(64000);
    const uid_t compte = CompteLibre(autre + 1);
    ASSERT_NE(autre, 0u);
    ASSERT_NE(compte, 0u);

    // The names of the two places, as a first start in a folder of the test takes them.
    fs::create_directories(Dossier / "verrous");
    {
        TProcessusServeurBoutEnBout serveur(Dossier, {}, {"TLX_LOCK_DIR=" + (Dossier / "verrous").string()});
        ASSERT_EQ(serveur.Ligne(), LigneEnService());
        for (const auto& f : fs::directory_iterator(Dossier / "verrous")) Noms.push_back(f.path().filename().string());
        EXPECT_EQ(serveur.Arreter(), 0);
    }
    ASSERT_EQ(Noms.size(), 1u);
    Noms.push_back(Noms[0].substr(0, Noms[0].size() - 5) + "2.lock");

    // As the installed service runs: an account of its own, its runtime folder its own (0700).
    const fs::path execution = Dossier / "run";
    fs::create_directories(execution);
    fs::permissions(execution, fs::perms::owner_all, fs::perm_options::replace);
    Donner(compte);
    const std::string trace = Echange("trace");
    for (const bool vides : {true, false}) {
        SCOPED_TRACE(vides ? "files of mode 000" : "files held");
        auto serveur = Demarrer(autre, compte, vides, {"RUNTIME_DIRECTORY=" + execution.string()});
        EXPECT_EQ(serveur->Ligne(), LigneEnService());
        EXPECT_EQ(serveur->Arreter(), 0);
    }

    // Root, the squatter holding both names: root's own folder.
    Donner(0);
    {
        auto serveur = Demarrer(autre, 0, false, {});
        EXPECT_EQ(serveur->Ligne(), LigneEnService());
        EXPECT_EQ(serveur->Arreter(), 0);
    }
    std::ifstream traces(trace);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(traces), {}), "") << "the other account wrote there";
}
