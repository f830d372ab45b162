#include "platform/SystemdUnits.h"

#include "platform/FileSystem.h"
#include "platform/Random.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace fs = std::filesystem;

namespace platform::systemd {

namespace {

constexpr const char* kDefaultDirectory = "/etc/systemd/system";
constexpr const char* kDefaultCredentialStore = "/etc/credstore";
constexpr const char* kDefaultSysctl = "/etc/sysctl.d";
constexpr const char* kReservedPortsKey = "net.ipv4.ip_local_reserved_ports";
constexpr const char* kReservedPortsProc = "/proc/sys/net/ipv4/ip_local_reserved_ports";
constexpr const char* kWants = "multi-user.target.wants";
StateQuery g_stateQuery = nullptr;
ManageCheck g_manageCheck = nullptr;

std::string UnitFile(const std::string& AName) {
    return AName + ".service";
}
fs::path UnitPath(const std::string& AName) {
    return fs::path(UnitDirectory()) / UnitFile(AName);
}
fs::path WantsLink(const std::string& AName) {
    return fs::path(UnitDirectory()) / kWants / UnitFile(AName);
}

// The running manager is asked only about its own folder.
bool ManagerReachable() {
    return UnitDirectory() == kDefaultDirectory && access("/run/systemd/system", F_OK) == 0;
}

// Runs systemctl with the arguments; answers its exit status (-1 when it could not run) and
// what it wrote on its standard output.
int Systemctl(std::vector<std::string> AArgs, std::string* AOutput = nullptr) {
    AArgs.insert(AArgs.begin(), "systemctl");
    std::vector<char*> argv;
    for (auto& a : AArgs) argv.push_back(a.data());
    argv.push_back(nullptr);
    int out[2];
    if (pipe2(out, O_CLOEXEC) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    pid_t pid;
    int rc = posix_spawnp(&pid, "systemctl", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (rc != 0) {
        close(out[0]);
        return -1;
    }
    char buf[512];
    ssize_t n;
    while ((n = read(out[0], buf, sizeof buf)) > 0 || (n < 0 && errno == EINTR))
        if (n > 0 && AOutput) AOutput->append(buf, size_t(n));
    close(out[0]);
    int status;
    while (waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A value on one line of a unit file: control characters become blanks, a final backslash
// (which would continue the line) is followed by a blank that the manager trims.
std::string Value(const std::string& AText, bool ASpecifiers) {
    std::string r;
    for (char c : AText) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            r += ' ';
        else if (c == '%' && ASpecifiers)
            r += "%%";
        else
            r += c;
    }
    if (!r.empty() && r.back() == '\\') r += ' ';
    return r;
}

std::string Unescape(const std::string& AValue) {
    std::string r;
    for (size_t i = 0; i < AValue.size(); ++i) {
        r += AValue[i];
        if (AValue[i] == '%' && i + 1 < AValue.size() && AValue[i + 1] == '%') ++i;
    }
    return r;
}

std::string Trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t"), e = s.find_last_not_of(" \t\r");
    return b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
}

// The text in a new temporary file beside APath (0644, synced): its name, or empty with errno.
std::string WriteBeside(const fs::path& APath, const std::string& AText) {
    std::string tmp = (APath.parent_path() / ("." + APath.filename().string() + ".XXXXXX")).string();
    int fd = mkstemp(tmp.data());
    if (fd < 0) return {};
    bool ok = fchmod(fd, 0644) == 0;
    for (size_t done = 0; ok && done < AText.size();) {
        ssize_t n = write(fd, AText.data() + done, AText.size() - done);
        if (n < 0 && errno == EINTR) continue;
        ok = n > 0;
        if (ok) done += size_t(n);
    }
    ok = ok && fsync(fd) == 0;
    ok = close(fd) == 0 && ok;
    if (ok) return tmp;
    const int error = errno;
    unlink(tmp.c_str());
    errno = error;
    return {};
}

// The temporary file given its name (link() refuses an existing name: a service that exists is
// never overwritten), or put in place of the file of that name (AReplace).
bool WriteFile(const fs::path& APath, const std::string& AText, bool AReplace) {
    const std::string tmp = WriteBeside(APath, AText);
    if (tmp.empty()) return false;
    const bool ok =
        AReplace ? rename(tmp.c_str(), APath.c_str()) == 0 : link(tmp.c_str(), APath.c_str()) == 0;
    const int error = errno;
    if (!ok || !AReplace) unlink(tmp.c_str());
    errno = error;
    return ok;
}

// The folders a service of the unit does not see: PrivateTmp= and ProtectHome=.
bool UnderHiddenFolder(const fs::path& APath) {
    static const char* const hidden[] = {"/tmp", "/var/tmp", "/home", "/root", "/run/user"};
    const std::string p = APath.lexically_normal().string();
    for (const char* h : hidden) {
        const size_t n = std::strlen(h);
        if (p.compare(0, n, h) == 0 && (p.size() == n || p[n] == '/')) return true;
    }
    return false;
}

// A password of 12 characters of the Base64 alphabet (72 bits), ended by a line feed: as long as
// the longest the windows' password forms make, so that it can be typed wherever one is asked.
bool DrawPassword(std::string& AText) {
    static const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    unsigned char bytes[9];
    if (!RandomBytes(bytes, sizeof bytes)) return false;
    AText.clear();
    for (size_t i = 0; i < sizeof bytes; i += 3) {
        const uint32_t v = uint32_t(bytes[i]) << 16 | uint32_t(bytes[i + 1]) << 8 | bytes[i + 2];
        for (int shift = 18; shift >= 0; shift -= 6) AText += alphabet[(v >> shift) & 63];
    }
    std::fill(std::begin(bytes), std::end(bytes), 0);
    AText += '\n';
    return true;
}

// The credential file, made when missing (ACreated); false with errno when it exists but is no
// regular file of this user alone (EPERM), or could not be made.
bool PrepareCredential(const std::string& APath, bool& ACreated) {
    ACreated = false;
    struct stat st {};
    if (lstat(APath.c_str(), &st) == 0) {
        if (!S_ISREG(st.st_mode) || st.st_uid != geteuid() || (st.st_mode & 077) != 0) {
            errno = EPERM;
            return false;
        }
        return true;
    }
    if (errno != ENOENT) return false;
    if (!EnsurePrivateFolder(fs::path(APath).parent_path().string())) return false;
    std::string secret;
    if (!DrawPassword(secret)) return false;
    const int fd = open(APath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0400);
    if (fd < 0) return false;
    bool ok = true;
    for (size_t done = 0; ok && done < secret.size();) {
        const ssize_t n = write(fd, secret.data() + done, secret.size() - done);
        if (n < 0 && errno == EINTR) continue;
        ok = n > 0;
        if (ok) done += size_t(n);
    }
    std::fill(secret.begin(), secret.end(), '\0');
    ok = ok && fsync(fd) == 0;
    const int error = errno;
    ok = close(fd) == 0 && ok;
    if (!ok) {
        unlink(APath.c_str());
        errno = error;
        return false;
    }
    ACreated = true;
    return true;
}

// The ports a reservation file names (its key's value), as MergeReservedPorts reads them.
std::vector<uint16_t> PortsOfFile(const fs::path& APath) {
    std::ifstream in(APath);
    std::string line;
    while (std::getline(in, line)) {
        const size_t eq = line.find('=');
        if (eq == std::string::npos || Trim(line.substr(0, eq)) != kReservedPortsKey) continue;
        std::vector<uint16_t> ports;
        const std::string list = MergeReservedPorts(Trim(line.substr(eq + 1)), {}, {});
        for (size_t b = 0; b < list.size();) {
            size_t e = list.find(',', b);
            if (e == std::string::npos) e = list.size();
            const std::string word = list.substr(b, e - b);
            const size_t dash = word.find('-');
            const unsigned first = unsigned(std::stoul(word.substr(0, dash)));
            const unsigned last =
                dash == std::string::npos ? first : unsigned(std::stoul(word.substr(dash + 1)));
            for (unsigned p = first; p <= last; ++p) ports.push_back(uint16_t(p));
            b = e + 1;
        }
        return ports;
    }
    return {};
}

// The running system's reservation changed; false when it cannot be read or written (a
// container's read-only /proc/sys, no right).
bool ChangeRunningReservation(const std::vector<uint16_t>& AAdd, const std::vector<uint16_t>& ARemove) {
    std::string current;
    {
        std::ifstream in(kReservedPortsProc);
        if (!in) return false;
        std::getline(in, current);
    }
    const std::string text = MergeReservedPorts(Trim(current), AAdd, ARemove) + "\n";
    const int fd = open(kReservedPortsProc, O_WRONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = write(fd, text.data(), text.size()) == ssize_t(text.size());
    return close(fd) == 0 && ok;
}

} // namespace

namespace {
std::string FirstPath(const char* AVariable) {
    const char* list = std::getenv(AVariable);
    if (!list) return {};
    const std::string paths = list;
    return paths.substr(0, paths.find(':'));
}
} // namespace

std::string StateDirectory() {
    return FirstPath("STATE_DIRECTORY");
}

std::string ConfigurationDirectory() {
    return FirstPath("CONFIGURATION_DIRECTORY");
}

std::string UnitDirectory() {
    const char* dir = std::getenv("TLX_SYSTEMD_UNIT_DIR");
    return dir && *dir ? dir : kDefaultDirectory;
}

std::string CredentialStore() {
    const char* dir = std::getenv("TLX_SYSTEMD_CREDSTORE");
    return dir && *dir ? dir : kDefaultCredentialStore;
}

std::string CredentialPath(const std::string& AUnit, const std::string& AId) {
    return CredentialStore() + "/" + AUnit + "." + AId;
}

std::string SysctlDirectory() {
    const char* dir = std::getenv("TLX_SYSCTL_DIR");
    if (dir && *dir) return dir;
    return UnitDirectory() == kDefaultDirectory ? std::string(kDefaultSysctl) : UnitDirectory() + "/sysctl.d";
}

std::string ReservedPortsPath(const std::string& AUnit) {
    return SysctlDirectory() + "/60-" + AUnit + "-ports.conf";
}

std::string ReservedPortsText(const std::string& AUnit, const std::vector<uint16_t>& APorts) {
    return "# Ports du service " + AUnit +
           " (TCP et UDP), que le système ne donne pas à ses connexions sortantes : écrit par son\n"
           "# installation, supprimé avec elle.\n" +
           kReservedPortsKey + " = " + MergeReservedPorts({}, APorts, {}) + "\n";
}

std::string MergeReservedPorts(const std::string& ACurrent, const std::vector<uint16_t>& AAdd,
                               const std::vector<uint16_t>& ARemove) {
    std::vector<bool> reserved(65536, false);
    auto number = [](const std::string& AWord, unsigned& AValue) {
        if (AWord.empty() || AWord.size() > 5 || AWord.find_first_not_of("0123456789") != std::string::npos)
            return false;
        AValue = unsigned(std::stoul(AWord));
        return AValue <= 65535;
    };
    for (size_t b = 0; b < ACurrent.size();) {
        size_t e = ACurrent.find(',', b);
        if (e == std::string::npos) e = ACurrent.size();
        const std::string word = Trim(ACurrent.substr(b, e - b));
        const size_t dash = word.find('-');
        unsigned first = 0, last = 0;
        const bool valid = dash == std::string::npos
                               ? number(word, first) && number(word, last)
                               : number(word.substr(0, dash), first) && number(word.substr(dash + 1), last);
        if (valid)
            for (unsigned p = first; p <= last; ++p) reserved[p] = true;
        b = e + 1;
    }
    for (uint16_t p : AAdd) reserved[p] = true;
    for (uint16_t p : ARemove) reserved[p] = false;
    std::string r;
    for (unsigned p = 0; p < 65536; ++p) {
        if (!reserved[p]) continue;
        unsigned last = p;
        while (last + 1 < 65536 && reserved[last + 1]) ++last;
        if (!r.empty()) r += ',';
        r += std::to_string(p);
        if (last != p) r += "-" + std::to_string(last);
        p = last;
    }
    return r;
}

bool HiddenFromService(const std::string& APath) {
    if (APath.empty() || APath[0] != '/') return false;
    if (UnderHiddenFolder(APath)) return true;
    std::error_code ec;
    const fs::path resolved = fs::weakly_canonical(APath, ec);
    return !ec && UnderHiddenFolder(resolved);
}

bool ValidServiceName(const std::string& AName) {
    // A leading "-" would read as an option of systemctl, a leading "." hides the file.
    if (AName.empty() || AName.size() > 200 || AName[0] == '-' || AName[0] == '.') return false;
    return std::all_of(AName.begin(), AName.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ':' ||
               c == '_' || c == '.' || c == '-';
    });
}

std::string AccountName(const std::string& AName) {
    const bool valid = !AName.empty() && AName.size() <= 31 && !(AName[0] >= '0' && AName[0] <= '9') &&
                       AName[0] != '-' && std::all_of(AName.begin(), AName.end(), [](char c) {
                           return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                                  (c >= '0' && c <= '9') || c == '_' || c == '-';
                       });
    if (valid) return AName;
    uint32_t hash = 2166136261u; // FNV-1a: the same name always gives the same account
    for (unsigned char c : AName) hash = (hash ^ c) * 16777619u;
    char text[16];
    std::snprintf(text, sizeof text, "tlx-%08x", unsigned(hash));
    return text;
}

namespace {

// The name of a unit's state folder: ":" would split a folder setting into a source and a link.
std::string StateFolderName(const std::string& AUnit) {
    std::string folder = AUnit;
    std::replace(folder.begin(), folder.end(), ':', '_');
    return folder;
}

} // namespace

std::string ServiceStateFolder(const std::string& AUnit) {
    return "/var/lib/" + StateFolderName(AUnit);
}

std::string UnitText(const ServiceUnit& AUnit) {
    const std::string folder = StateFolderName(AUnit.Name);
    std::string t = "[Unit]\n";
    t += "Description=" + Value(AUnit.DisplayName, true) + "\n";
    if (!AUnit.Description.empty()) t += "X-Descriptif=" + Value(AUnit.Description, false) + "\n";
    if (!AUnit.Group.empty()) t += "X-Groupe=" + Value(AUnit.Group, false) + "\n";
    t += "StartLimitIntervalSec=0\n"
         "\n[Service]\n"
         "Type=notify\n";
    t += "ExecStart=" + Value(AUnit.ExecStart, false) + "\n";
    // The system call filter below forbids the service to raise its own limit of open files.
    if (AUnit.MaxOpenFiles != 0) t += "LimitNOFILE=" + std::to_string(AUnit.MaxOpenFiles) + "\n";
    for (const Credential& c : AUnit.Credentials)
        t += "LoadCredential=" + Value(c.Id, true) + ":" + Value(c.Path, true) + "\n";
    t += "Restart=on-failure\n"
         "RestartSec=60\n"
         // An account of its own, which owns nothing outside the folders the manager gives it.
         "DynamicUser=yes\n"
         "User=" +
         AccountName(AUnit.Name) +
         "\n"
         "StateDirectory=" +
         folder +
         "\n"
         "StateDirectoryMode=0700\n"
         // %S: the manager's state root, /var/lib.
         "Environment=XDG_CONFIG_HOME=%S/" +
         folder +
         "/config\n"
         "UMask=0077\n"
         // The instance guard's lock files, in a folder of the service's account alone: in the
         // machine's shared lock folder any account could squat the places.
         "RuntimeDirectory=" +
         folder +
         "\n"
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
         "WantedBy=multi-user.target\n";
    return t;
}

bool InstallService(const ServiceUnit& AUnit, InstallError* AError, bool* APortsReservedNow) {
    if (APortsReservedNow) *APortsReservedNow = false;
    InstallError ignored;
    InstallError& error = AError ? *AError : ignored;
    error = {};
    auto refuse = [&error](InstallRefusal ARefusal, std::string APath, int AErrno = 0) {
        error = {ARefusal, std::move(APath), AErrno};
        return false;
    };
    if (!ValidServiceName(AUnit.Name)) return refuse(InstallRefusal::InvalidName, {});
    std::error_code ec;
    const fs::path unit = UnitPath(AUnit.Name);
    if (fs::exists(fs::symlink_status(unit, ec))) return refuse(InstallRefusal::Exists, unit.string());
    for (const std::string& p : AUnit.Paths)
        if (HiddenFromService(p)) return refuse(InstallRefusal::HiddenPath, p);
    std::vector<std::string> made;
    auto undo = [&made] {
        for (const std::string& m : made) unlink(m.c_str());
    };
    for (const Credential& c : AUnit.Credentials) {
        bool created = false;
        if (!PrepareCredential(c.Path, created)) {
            const int e = errno;
            undo();
            return refuse(e == EPERM ? InstallRefusal::CredentialFile : InstallRefusal::WriteFailed, c.Path, e);
        }
        if (created) made.push_back(c.Path);
    }
    fs::create_directories(UnitDirectory(), ec);
    if (!WriteFile(unit, UnitText(AUnit), false)) {
        const int e = errno;
        undo();
        // link() refuses a unit written in between by another installation.
        return e == EEXIST ? refuse(InstallRefusal::Exists, unit.string())
                           : refuse(InstallRefusal::WriteFailed, unit.string(), e);
    }
    fs::path link = WantsLink(AUnit.Name);
    fs::create_directories(link.parent_path(), ec);
    fs::remove(link, ec);
    fs::create_symlink(unit, link, ec);
    if (ec) {
        std::error_code ignored;
        fs::remove(unit, ignored);
        undo();
        return refuse(InstallRefusal::WriteFailed, link.string(), ec.value());
    }
    if (!AUnit.ReservedPorts.empty()) {
        const fs::path ports = ReservedPortsPath(AUnit.Name);
        fs::create_directories(ports.parent_path(), ec);
        if (!WriteFile(ports, ReservedPortsText(AUnit.Name, AUnit.ReservedPorts), true)) {
            const int e = errno;
            std::error_code ignored;
            fs::remove(link, ignored);
            fs::remove(unit, ignored);
            undo();
            return refuse(InstallRefusal::WriteFailed, ports.string(), e);
        }
        const bool now =
            SysctlDirectory() == kDefaultSysctl && ChangeRunningReservation(AUnit.ReservedPorts, {});
        if (APortsReservedNow) *APortsReservedNow = now;
    }
    if (ManagerReachable()) Systemctl({"daemon-reload"});
    return true;
}

bool RemoveService(const std::string& AName) {
    if (!ValidServiceName(AName)) return false;
    std::error_code ec;
    fs::remove(WantsLink(AName), ec);
    bool removed = fs::remove(UnitPath(AName), ec);
    const fs::path ports = ReservedPortsPath(AName);
    const std::vector<uint16_t> reserved = PortsOfFile(ports);
    if (fs::remove(ports, ec) && SysctlDirectory() == kDefaultSysctl && !reserved.empty())
        ChangeRunningReservation({}, reserved);
    if (removed && ManagerReachable()) Systemctl({"daemon-reload"});
    return removed;
}

std::optional<ServiceUnit> ReadService(const std::string& AName) {
    if (!ValidServiceName(AName)) return std::nullopt;
    std::ifstream in(UnitPath(AName));
    if (!in) return std::nullopt;
    ServiceUnit u;
    u.Name = AName;
    std::string line;
    while (std::getline(in, line)) {
        size_t eq = line.find('=');
        if (eq == std::string::npos) continue;
        std::string key = Trim(line.substr(0, eq)), value = Trim(line.substr(eq + 1));
        if (key == "Description")
            u.DisplayName = Unescape(value);
        else if (key == "X-Descriptif")
            u.Description = value;
        else if (key == "X-Groupe")
            u.Group = value;
        else if (key == "ExecStart")
            u.ExecStart = value;
        else if (key == "LoadCredential" && value.find(':') != std::string::npos)
            u.Credentials.push_back({Unescape(value.substr(0, value.find(':'))), Unescape(value.substr(value.find(':') + 1))});
    }
    return u;
}

std::vector<ServiceUnit> ListServices() {
    std::vector<std::string> names;
    std::error_code ec;
    for (auto it = fs::directory_iterator(UnitDirectory(), ec); !ec && it != fs::directory_iterator();
         it.increment(ec)) {
        std::string file = it->path().filename().string();
        const std::string ext = ".service";
        if (file.size() > ext.size() && file.compare(file.size() - ext.size(), ext.size(), ext) == 0 &&
            it->is_regular_file(ec))
            names.push_back(file.substr(0, file.size() - ext.size()));
    }
    std::sort(names.begin(), names.end());
    std::vector<ServiceUnit> r;
    for (auto& n : names)
        if (auto u = ReadService(n)) r.push_back(std::move(*u));
    return r;
}

std::string QuoteExecArgument(const std::string& AArgument) {
    std::string r = "\"";
    for (char c : AArgument) {
        switch (c) {
        case '"':
            r += "\\\"";
            break;
        case '\\':
            r += "\\\\";
            break;
        case '%':
            r += "%%";
            break;
        case '$':
            r += "$$";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
                char hex[8];
                std::snprintf(hex, sizeof hex, "\\x%02x", unsigned(static_cast<unsigned char>(c)));
                r += hex;
            } else {
                r += c;
            }
        }
    }
    return r + "\"";
}

uint32_t QueryServiceState(const std::string& AName) {
    if (g_stateQuery) return g_stateQuery(AName);
    if (!ValidServiceName(AName)) return StateNone;
    bool exists = fs::exists(UnitPath(AName));
    if (!ManagerReachable()) return exists ? StateStopped : StateNone;
    std::string out, load, active;
    if (Systemctl({"show", "--property=LoadState,ActiveState", UnitFile(AName)}, &out) != 0)
        return exists ? StateStopped : StateNone;
    for (size_t b = 0; b < out.size();) {
        size_t e = out.find('\n', b);
        std::string line = out.substr(b, e == std::string::npos ? std::string::npos : e - b);
        if (line.rfind("LoadState=", 0) == 0) load = line.substr(10);
        if (line.rfind("ActiveState=", 0) == 0) active = line.substr(12);
        b = e == std::string::npos ? out.size() : e + 1;
    }
    if (active == "activating") return StateStartPending;
    if (active == "deactivating") return StateStopPending;
    if (active == "active" || active == "reloading") return StateRunning;
    return load == "loaded" || exists ? StateStopped : StateNone;
}

bool StopService(const std::string& AName) {
    if (!ValidServiceName(AName) || !ManagerReachable()) return false;
    return Systemctl({"stop", "--no-block", UnitFile(AName)}) == 0;
}

void SetStateQuery(StateQuery AQuery) {
    g_stateQuery = AQuery;
}

bool MayManageServices() {
    if (g_manageCheck) return g_manageCheck();
    // The folder is created on the first installation: then its nearest existing parent
    // decides. The effective user is asked, as the writes will be made with it.
    fs::path dir = UnitDirectory();
    std::error_code ec;
    while (!fs::exists(dir, ec) && dir.has_relative_path()) dir = dir.parent_path();
    if (dir.empty()) dir = ".";
    return faccessat(AT_FDCWD, dir.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
}

void SetManageCheck(ManageCheck ACheck) {
    g_manageCheck = ACheck;
}

} // namespace platform::systemd
