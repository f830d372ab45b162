#include "platform/SystemdUnits.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;
namespace sd = platform::systemd;

namespace {

// Every test works under a unit folder of its own.
class SystemdUnits : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("tlx-units-" + std::to_string(getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        setenv("TLX_SYSTEMD_UNIT_DIR", root.c_str(), 1);
        setenv("TLX_SYSTEMD_CREDSTORE", (root / "credstore").c_str(), 1);
    }
    void TearDown() override {
        unsetenv("TLX_SYSTEMD_UNIT_DIR");
        unsetenv("TLX_SYSTEMD_CREDSTORE");
        fs::remove_all(root);
    }
    std::string Read(const fs::path& p) {
        std::ifstream in(p);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    sd::ServiceUnit Unit(const std::string& name) {
        sd::ServiceUnit u;
        u.Name = name;
        u.DisplayName = "Veltrane - TLX Serveur 220 1A2B";
        u.Description = "Service du Serveur TLX";
        u.Group = "TLX";
        u.ExecStart = "\"/opt/tlx/tlxserveur\" \"-UnitTests\" -svc";
        return u;
    }
    fs::path root;
};

TEST_F(SystemdUnits, DirectoryDefaultsToTheManagersFolder) {
    unsetenv("TLX_SYSTEMD_UNIT_DIR");
    EXPECT_EQ(sd::UnitDirectory(), "/etc/systemd/system");
    EXPECT_EQ(sd::SysctlDirectory(), "/etc/sysctl.d");
    setenv("TLX_SYSTEMD_UNIT_DIR", root.c_str(), 1);
    EXPECT_EQ(sd::UnitDirectory(), root.string());
    // Units written elsewhere never reserve ports in the system's settings.
    EXPECT_EQ(sd::SysctlDirectory(), (root / "sysctl.d").string());
    setenv("TLX_SYSCTL_DIR", (root / "autre").c_str(), 1);
    EXPECT_EQ(sd::ReservedPortsPath("S1"), (root / "autre" / "60-S1-ports.conf").string());
    unsetenv("TLX_SYSCTL_DIR");
}

// The ports go with the unit: written beside its installation, taken away by its removal; a
// file that cannot be written undoes the installation.
TEST_F(SystemdUnits, TheServicesPortsAreReservedByAFileThatGoesWithIt) {
    auto u = Unit("S1");
    u.ReservedPorts = {55200, 49500};
    bool now = true;
    ASSERT_TRUE(sd::InstallService(u, nullptr, &now));
    EXPECT_FALSE(now) << "only the system's folder changes the running system";
    const fs::path ports = root / "sysctl.d" / "60-S1-ports.conf";
    EXPECT_EQ(Read(ports), "# Ports du service S1 (TCP et UDP), que le système ne donne pas à ses connexions "
                           "sortantes : écrit par son\n"
                           "# installation, supprimé avec elle.\n"
                           "net.ipv4.ip_local_reserved_ports = 49500,55200\n");
    struct stat st {};
    ASSERT_EQ(stat(ports.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0644u);
    EXPECT_TRUE(sd::RemoveService("S1"));
    EXPECT_FALSE(fs::exists(ports));
    EXPECT_TRUE(fs::is_empty(root / "sysctl.d")) << "no temporary left";

    std::ofstream(root / "fichier") << "x";
    setenv("TLX_SYSCTL_DIR", (root / "fichier" / "sysctl.d").c_str(), 1);
    sd::InstallError error;
    EXPECT_FALSE(sd::InstallService(u, &error));
    unsetenv("TLX_SYSCTL_DIR");
    EXPECT_EQ(error.Refusal, sd::InstallRefusal::WriteFailed);
    EXPECT_EQ(error.Path, (root / "fichier" / "sysctl.d" / "60-S1-ports.conf").string());
    EXPECT_FALSE(fs::exists(root / "S1.service"));
    EXPECT_FALSE(fs::exists(fs::symlink_status(root / "multi-user.target.wants" / "S1.service")));
}

TEST_F(SystemdUnits, TheRunningReservationKeepsWhatOthersReserved) {
    struct Case {
        const char* current;
        std::vector<uint16_t> add, remove;
        const char* result;
    } cases[] = {
        {"", {49500, 55200}, {}, "49500,55200"},
        {"8080-8090,49500", {55200}, {}, "8080-8090,49500,55200"},
        {"49499", {49500, 49501}, {}, "49499-49501"},
        {"49500,55200", {49500}, {}, "49500,55200"},
        {"1000-1002,49500,55200", {}, {49500, 55200}, "1000-1002"},
        {"1000-1004", {}, {1002}, "1000-1001,1003-1004"},
        {"x, 70000,5-3 ,7", {}, {}, "7"},
        {"0,65535", {}, {}, "0,65535"},
    };
    for (const Case& c : cases) EXPECT_EQ(sd::MergeReservedPorts(c.current, c.add, c.remove), c.result) << c.current;
}

TEST_F(SystemdUnits, InstallWritesTheUnitAndEnablesIt) {
    ASSERT_TRUE(sd::InstallService(Unit("ServeurTlx2201A2BService")));
    EXPECT_EQ(Read(root / "ServeurTlx2201A2BService.service"),
              "[Unit]\n"
              "Description=Veltrane - TLX Serveur 220 1A2B\n"
              "X-Descriptif=Service du Serveur TLX\n"
              "X-Groupe=TLX\n"
              "StartLimitIntervalSec=0\n"
              "\n[Service]\n"
              "Type=notify\n"
              "ExecStart=\"/opt/tlx/tlxserveur\" \"-UnitTests\" -svc\n"
              "Restart=on-failure\n"
              "RestartSec=60\n"
              "DynamicUser=yes\n"
              "User=ServeurTlx2201A2BService\n"
              "StateDirectory=ServeurTlx2201A2BService\n"
              "StateDirectoryMode=0700\n"
              "Environment=XDG_CONFIG_HOME=%S/ServeurTlx2201A2BService/config\n"
              "UMask=0077\n"
              "RuntimeDirectory=ServeurTlx2201A2BService\n"
              "RuntimeDirectoryMode=0700\n"
              "NoNewPrivileges=yes\n"
              "ProtectSystem=strict\n"
              "ProtectHome=yes\n"
              "PrivateTmp=yes\n"
              "PrivateDevices=yes\n"
              "PrivateUsers=yes\n"
              "PrivateIPC=yes\n"
              "ProtectKernelTunables=yes\n"
              "ProtectKernelModules=yes\n"
              "ProtectKernelLogs=yes\n"
              "ProtectControlGroups=yes\n"
              "ProtectClock=yes\n"
              "ProtectHostname=yes\n"
              "ProtectProc=invisible\n"
              "ProcSubset=pid\n"
              "RestrictAddressFamilies=AF_INET AF_INET6 AF_UNIX\n"
              "RestrictNamespaces=yes\n"
              "RestrictRealtime=yes\n"
              "RestrictSUIDSGID=yes\n"
              "LockPersonality=yes\n"
              "MemoryDenyWriteExecute=yes\n"
              "RemoveIPC=yes\n"
              "KeyringMode=private\n"
              "DevicePolicy=closed\n"
              "CapabilityBoundingSet=\n"
              "AmbientCapabilities=\n"
              "SystemCallArchitectures=native\n"
              "SystemCallFilter=@system-service\n"
              "SystemCallFilter=~@privileged @resources\n"
              "SystemCallErrorNumber=EPERM\n"
              "\n[Install]\n"
              "WantedBy=multi-user.target\n");
    fs::path link = root / "multi-user.target.wants" / "ServeurTlx2201A2BService.service";
    ASSERT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(fs::read_symlink(link), root / "ServeurTlx2201A2BService.service");
    EXPECT_EQ(sd::QueryServiceState("ServeurTlx2201A2BService"), sd::StateStopped);

    auto back = sd::ReadService("ServeurTlx2201A2BService");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->DisplayName, "Veltrane - TLX Serveur 220 1A2B");
    EXPECT_EQ(back->Description, "Service du Serveur TLX");
    EXPECT_EQ(back->Group, "TLX");
    EXPECT_EQ(back->ExecStart, "\"/opt/tlx/tlxserveur\" \"-UnitTests\" -svc");
}

// The account and the folders of a unit whose name is no user name.
TEST_F(SystemdUnits, EveryUnitGetsAValidAccountAndFolders) {
    EXPECT_EQ(sd::AccountName("Tlx_1-a"), "Tlx_1-a");
    const std::string longName(32, 'a');
    for (const std::string& name : {longName, std::string("1Tlx"), std::string("a.b"), std::string("a:b")}) {
        SCOPED_TRACE(name);
        const std::string account = sd::AccountName(name);
        EXPECT_EQ(account.size(), 12u);
        EXPECT_EQ(account.rfind("tlx-", 0), 0u);
        EXPECT_EQ(account, sd::AccountName(name)); // stable
    }
    EXPECT_NE(sd::AccountName("a.b"), sd::AccountName("a:b"));
    const std::string text = sd::UnitText(Unit("Tlx:1"));
    EXPECT_NE(text.find("\nStateDirectory=Tlx_1\n"), std::string::npos);
    EXPECT_NE(text.find("\nEnvironment=XDG_CONFIG_HOME=%S/Tlx_1/config\n"), std::string::npos);
    EXPECT_EQ(sd::ServiceStateFolder("Tlx:1"), "/var/lib/Tlx_1"); // what the manager makes of it
    // Its limit of open files, when one is given: the service may not raise its own.
    EXPECT_EQ(text.find("LimitNOFILE="), std::string::npos);
    auto avecLimite = Unit("Tlx:1");
    avecLimite.MaxOpenFiles = 65536;
    EXPECT_NE(sd::UnitText(avecLimite).find("\n[Service]\nType=notify\nExecStart="), std::string::npos);
    EXPECT_NE(sd::UnitText(avecLimite).find("\nLimitNOFILE=65536\n"), std::string::npos);
}

TEST_F(SystemdUnits, AnExistingServiceIsNotOverwritten) {
    ASSERT_TRUE(sd::InstallService(Unit("S1")));
    auto other = Unit("S1");
    other.DisplayName = "Veltrane - autre";
    other.Credentials = {{"mot-de-passe-spr", sd::CredentialPath("S1", "mot-de-passe-spr")}};
    sd::InstallError error;
    EXPECT_FALSE(sd::InstallService(other, &error));
    EXPECT_EQ(error.Refusal, sd::InstallRefusal::Exists);
    EXPECT_EQ(error.Path, (root / "S1.service").string());
    EXPECT_FALSE(fs::exists(root / "credstore")); // nothing drawn for a refused installation
    EXPECT_EQ(sd::ReadService("S1")->DisplayName, "Veltrane - TLX Serveur 220 1A2B");
    std::vector<std::string> left;
    for (auto& e : fs::directory_iterator(root)) left.push_back(e.path().filename().string());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"S1.service", "multi-user.target.wants"})); // no temporary left
}

TEST_F(SystemdUnits, RemoveDeletesUnitAndLink) {
    ASSERT_TRUE(sd::InstallService(Unit("S1")));
    EXPECT_TRUE(sd::RemoveService("S1"));
    EXPECT_FALSE(fs::exists(root / "S1.service"));
    EXPECT_FALSE(fs::exists(fs::symlink_status(root / "multi-user.target.wants" / "S1.service")));
    EXPECT_EQ(sd::QueryServiceState("S1"), sd::StateNone);
    EXPECT_FALSE(sd::RemoveService("S1"));
}

TEST_F(SystemdUnits, NamesThatCouldLeaveTheFolderAreRefused) {
    for (std::string name : std::vector<std::string>{"", "../evil", "a/b", "x@", "-x", ".x", "a b", "é",
                                                     std::string(201, 'a')}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(sd::ValidServiceName(name));
        sd::InstallError error;
        EXPECT_FALSE(sd::InstallService(Unit(name), &error));
        EXPECT_EQ(error.Refusal, sd::InstallRefusal::InvalidName);
        EXPECT_FALSE(sd::RemoveService(name));
    }
    EXPECT_TRUE(sd::ValidServiceName("ServeurTlx220ABCService"));
    EXPECT_FALSE(fs::exists(root.parent_path() / "evil.service"));
}

TEST_F(SystemdUnits, ValuesCannotAddDirectives) {
    auto u = Unit("S1");
    u.DisplayName = "Veltrane - 100 %\nExecStartPre=/bin/false";
    u.Description = "fin\\";
    ASSERT_TRUE(sd::InstallService(u));
    std::string text = Read(root / "S1.service");
    EXPECT_NE(text.find("Description=Veltrane - 100 %% ExecStartPre=/bin/false\n"), std::string::npos);
    EXPECT_NE(text.find("X-Descriptif=fin\\ \n"), std::string::npos);
    EXPECT_EQ(sd::ReadService("S1")->DisplayName, "Veltrane - 100 % ExecStartPre=/bin/false");
}

TEST_F(SystemdUnits, ExecArgumentsAreQuotedForTheManager) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"/opt/tlx/tlx serveur", "\"/opt/tlx/tlx serveur\""},
        {"a\"b\\c", "\"a\\\"b\\\\c\""},
        {"100%$HOME", "\"100%%$$HOME\""},
        {"l1\nl2", "\"l1\\x0al2\""},
    };
    for (auto& c : cases) EXPECT_EQ(sd::QuoteExecArgument(c.in), c.out) << c.in;
}

TEST_F(SystemdUnits, ListReadsEveryServiceInNameOrder) {
    ASSERT_TRUE(sd::InstallService(Unit("B")));
    ASSERT_TRUE(sd::InstallService(Unit("A")));
    std::ofstream(root / "notes.txt") << "x";
    auto list = sd::ListServices();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].Name, "A");
    EXPECT_EQ(list[1].Name, "B");
}

TEST_F(SystemdUnits, ManagingServicesNeedsTheRightToWriteTheFolder) {
    // Not created yet: the writable parent decides.
    EXPECT_TRUE(sd::MayManageServices());
    sd::SetManageCheck([] { return false; });
    EXPECT_FALSE(sd::MayManageServices());
    sd::SetManageCheck(nullptr);
    if (geteuid() != 0) {
        fs::create_directories(root);
        fs::permissions(root, fs::perms::owner_read | fs::perms::owner_exec);
        EXPECT_FALSE(sd::MayManageServices());
        fs::permissions(root, fs::perms::owner_all);
    }
}

// The super user's password reaches the service through the manager: a file of root alone that
// the installation draws when it is missing and takes as it is otherwise.
TEST_F(SystemdUnits, TheCredentialIsAFileOfItsOwnerAlone) {
    auto u = Unit("S1");
    const std::string path = sd::CredentialPath("S1", "mot-de-passe-spr");
    EXPECT_EQ(path, (root / "credstore" / "S1.mot-de-passe-spr").string());
    u.Credentials = {{"mot-de-passe-spr", path}};
    ASSERT_TRUE(sd::InstallService(u));
    EXPECT_NE(Read(root / "S1.service").find("\nLoadCredential=mot-de-passe-spr:" + path + "\n"), std::string::npos);
    ASSERT_EQ(sd::ReadService("S1")->Credentials.size(), 1u);
    EXPECT_EQ(sd::ReadService("S1")->Credentials[0].Path, path);
    struct stat st {};
    ASSERT_EQ(lstat(path.c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_EQ(st.st_mode & 07777, 0400u);
    EXPECT_EQ(st.st_uid, geteuid());
    ASSERT_EQ(stat((root / "credstore").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 077, 0u);
    const std::string drawn = Read(path);
    ASSERT_EQ(drawn.size(), 13u);
    EXPECT_EQ(drawn.back(), '\n');
    EXPECT_EQ(drawn.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/"), 12u);

    // Installed again, the service takes the file as it is.
    ASSERT_TRUE(sd::RemoveService("S1"));
    EXPECT_TRUE(fs::exists(path));
    ASSERT_TRUE(sd::InstallService(u));
    EXPECT_EQ(Read(path), drawn);
    ASSERT_TRUE(sd::RemoveService("S1"));

    // One that others may read, or a link, is refused, and no unit is written.
    chmod(path.c_str(), 0440);
    sd::InstallError error;
    EXPECT_FALSE(sd::InstallService(u, &error));
    EXPECT_EQ(error.Refusal, sd::InstallRefusal::CredentialFile);
    EXPECT_EQ(error.Path, path);
    fs::remove(path);
    fs::create_symlink(root / "ailleurs", path);
    std::ofstream(root / "ailleurs") << "secret\n";
    chmod((root / "ailleurs").c_str(), 0400);
    EXPECT_FALSE(sd::InstallService(u, &error));
    EXPECT_EQ(error.Refusal, sd::InstallRefusal::CredentialFile);
    EXPECT_FALSE(fs::exists(root / "S1.service"));
}

TEST_F(SystemdUnits, PathsTheServiceCannotSeeAreRefused) {
    struct Case {
        const char* path;
        bool hidden;
    } cases[] = {
        {"/tmp", true},       {"/tmp/tlx/erreurs.txt", true}, {"/var/tmp/x", true}, {"/home/marie/tlx", true},
        {"/root/tlxserveur", true}, {"/run/user/1000/x", true}, {"/opt/tlx/../../tmp/x", true},
        {"/opt/tlx/tlxserveur", false}, {"/tmpx/a", false},   {"/homes/a", false}, {"/var/lib/tlx", false},
        {"relatif/tmp", false},
    };
    for (const auto& c : cases) EXPECT_EQ(sd::HiddenFromService(c.path), c.hidden) << c.path;
    // A link that leads there is followed (the process's root, "/", through /proc).
    EXPECT_TRUE(sd::HiddenFromService("/proc/self/root/tmp/x"));

    auto u = Unit("S1");
    u.Credentials = {{"mot-de-passe-spr", sd::CredentialPath("S1", "mot-de-passe-spr")}};
    u.Paths = {"/opt/tlx/tlxserveur", "/tmp/tlx/erreurs.txt"};
    sd::InstallError error;
    EXPECT_FALSE(sd::InstallService(u, &error));
    EXPECT_EQ(error.Refusal, sd::InstallRefusal::HiddenPath);
    EXPECT_EQ(error.Path, "/tmp/tlx/erreurs.txt");
    EXPECT_FALSE(fs::exists(root / "S1.service"));
    EXPECT_FALSE(fs::exists(root / "credstore"));
}

// The unit as systemd reads it: no warning from its own check, where the machine has one.
TEST_F(SystemdUnits, TheManagersCheckFindsNothingToSay) {
    if (std::system("systemd-analyze --version >/dev/null 2>&1") != 0) GTEST_SKIP() << "no systemd-analyze here";
    auto u = Unit("tlx-verification");
    u.ExecStart = sd::QuoteExecArgument("/bin/true") + " -svc";
    u.MaxOpenFiles = 65536;
    u.Credentials = {{"mot-de-passe-spr", "/etc/credstore/tlx-verification.mot-de-passe-spr"}};
    fs::create_directories(root);
    const fs::path file = root / "tlx-verification.service";
    std::ofstream(file) << sd::UnitText(u);
    std::string said;
    FILE* out = popen(("systemd-analyze verify '" + file.string() + "' 2>&1").c_str(), "r");
    ASSERT_NE(out, nullptr);
    std::array<char, 512> buffer;
    while (fgets(buffer.data(), int(buffer.size()), out)) said += buffer.data();
    EXPECT_EQ(pclose(out), 0) << said;
    EXPECT_EQ(said, "");
}

} // namespace
