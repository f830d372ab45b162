#include "platform/SystemdUnits.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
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
    }
    void TearDown() override {
        unsetenv("TLX_SYSTEMD_UNIT_DIR");
        fs::remove_all(root);
    }
    std::string Read(const fs::path& p) {
        std::ifstream in(p);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    sd::ServiceUnit Unit(const std::string& name) {
        return {name, "Veltrane - TLX Serveur 220 1A2B", "Service du Serveur TLX", "TLX",
                "\"/opt/tlx/tlxserveur\" \"-UnitTests\" -svc"};
    }
    fs::path root;
};

TEST_F(SystemdUnits, DirectoryDefaultsToTheManagersFolder) {
    unsetenv("TLX_SYSTEMD_UNIT_DIR");
    EXPECT_EQ(sd::UnitDirectory(), "/etc/systemd/system");
    setenv("TLX_SYSTEMD_UNIT_DIR", root.c_str(), 1);
    EXPECT_EQ(sd::UnitDirectory(), root.string());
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
              "ConfigurationDirectory=ServeurTlx2201A2BService\n"
              "ConfigurationDirectoryMode=0700\n"
              "UMask=0077\n"
              "ReadWritePaths=-/run/lock\n"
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
    EXPECT_NE(text.find("\nConfigurationDirectory=Tlx_1\n"), std::string::npos);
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
    EXPECT_FALSE(sd::InstallService(other));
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
        EXPECT_FALSE(sd::InstallService(Unit(name)));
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

} // namespace
