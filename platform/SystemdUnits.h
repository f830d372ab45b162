#pragma once
// What stands in for the Windows service control manager: systemd's unit files. Installing a
// service writes "<name>.service" in the unit folder and enables it for the next boot (the
// link in "multi-user.target.wants" that `systemctl enable` would make); removing it deletes
// both. The folder is $TLX_SYSTEMD_UNIT_DIR when set (tests), else "/etc/systemd/system".
// The running manager is asked (through systemctl) only when the folder is its own.
//
// The service's secrets are files of root alone in the credential store ($TLX_SYSTEMD_CREDSTORE
// when set, else "/etc/credstore"), which the manager hands to the service with LoadCredential=:
// the service reads its copy in $CREDENTIALS_DIRECTORY, a folder no other account may read.
//
// The ports the service listens on are kept out of the range the system draws its outgoing
// ports from (net.ipv4.ip_local_reserved_ports, which holds for TCP and UDP alike): a sysctl
// file "60-<name>-ports.conf" in the sysctl folder, which the boot applies, written with the
// unit and removed with it. The folder is $TLX_SYSCTL_DIR when set, else "/etc/sysctl.d" when
// the unit folder is the manager's own, else "sysctl.d" inside the unit folder: an
// installation into another folder never changes the system's settings. Only in the system's
// folder is the running system's reservation changed at once.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform::systemd {

std::string UnitDirectory();
std::string CredentialStore();
std::string SysctlDirectory();
// The file that reserves a unit's ports: "<sysctl folder>/60-<unit>-ports.conf".
std::string ReservedPortsPath(const std::string& AUnit);
// Its text: a comment naming the unit, then "net.ipv4.ip_local_reserved_ports = <ports>".
std::string ReservedPortsText(const std::string& AUnit, const std::vector<uint16_t>& APorts);
// A reservation list as the kernel writes it ("8080-8090,49500"), with AAdd added and ARemove
// taken out, written back in the same form: ascending, neighbours joined into ranges. A word
// that is no port or range is dropped.
std::string MergeReservedPorts(const std::string& ACurrent, const std::vector<uint16_t>& AAdd,
                               const std::vector<uint16_t>& ARemove);
// The file of a unit's credential in the store: "<store>/<unit>.<id>".
std::string CredentialPath(const std::string& AUnit, const std::string& AId);

// The folders the manager gives the service it runs (StateDirectory=, ConfigurationDirectory=
// of its unit): the first path of $STATE_DIRECTORY or $CONFIGURATION_DIRECTORY; empty when the
// process was given none.
std::string StateDirectory();
std::string ConfigurationDirectory();
// The state folder the manager gives a unit's service (StateDirectory=, under /var/lib), which
// holds its data and, in "config", its settings.
std::string ServiceStateFolder(const std::string& AUnit);

// A unit name of letters, digits and ":-_.", at most 200 characters, not starting with "-" or
// ".": anything else could leave the unit folder, be refused by the manager or read as an
// option.
bool ValidServiceName(const std::string& AName);

// A secret the manager passes to the service (LoadCredential=<Id>:<Path>).
struct Credential {
    std::string Id;   // the file's name in $CREDENTIALS_DIRECTORY
    std::string Path; // the file of root alone the manager reads
};

struct ServiceUnit {
    std::string Name;        // without ".service"
    std::string DisplayName; // Description=
    std::string Description; // X-Descriptif=, the service's longer description
    std::string Group;       // X-Groupe=, the load-order group; empty for none
    std::string ExecStart;   // the command line, each word already quoted (QuoteExecArgument)
    uint64_t MaxOpenFiles = 0; // LimitNOFILE=, the files and sockets it may hold open; 0: the manager's
    std::vector<Credential> Credentials;
    // Files outside its own folders that the service reads or writes: its executable, modules
    // beside it, paths of its command line. Each must be visible to it (HiddenFromService).
    std::vector<std::string> Paths;
    // The ports its server listens on, reserved for it (ReservedPortsPath); none: no file.
    std::vector<uint16_t> ReservedPorts;
};

// The unit file's text: a notify-type service started at boot, restarted 60 s after a failure,
// running under an account of its own that the manager makes for it (DynamicUser=, named by
// AccountName), with its state folder given by the manager (0700, named like the unit) and the
// rest of the system out of its reach (read-only or hidden, no privileges, no devices, Internet
// and local sockets only, the system calls of a service).
//
// Its settings live in "config" under its state folder (XDG_CONFIG_HOME=): the server writes
// them, and a folder of ConfigurationDirectory= stays root's (systemd changes the owner of
// every folder it makes for a service but that one), which an account made by DynamicUser=
// could then neither read at 0700 nor write at any mode.
std::string UnitText(const ServiceUnit& AUnit);
// The service's account: the unit's name when it is a valid user name (at most 31 letters,
// digits, "_" and "-", not starting with a digit or "-"), else "tlx-" and a hash of the name.
std::string AccountName(const std::string& AName);
// Whether the service could not see the path: under /tmp or /var/tmp (PrivateTmp= gives it
// empty ones of its own), or under /home, /root or /run/user (hidden by ProtectHome=); the path
// as written and, where it exists, with its links followed.
bool HiddenFromService(const std::string& APath);

// Why an installation was refused.
enum class InstallRefusal {
    None,
    InvalidName,    // ValidServiceName refuses it
    Exists,         // a unit of that name is installed; Path: its file
    HiddenPath,     // Path: one of the unit's Paths that the service could not see
    CredentialFile, // Path: a credential file that exists but is no regular file of root alone
    WriteFailed,    // Path: the file that could not be written; Error: errno
};
struct InstallError {
    InstallRefusal Refusal = InstallRefusal::None;
    std::string Path;
    int Error = 0;
};
// Writes and enables the unit, and writes the file reserving its ports when it has some. Each
// credential file is taken as it is when it exists and is a regular file that only its owner,
// this user, may read or write; a missing one is made (0400, in a folder of 0700) holding a
// password drawn from the system's generator. False when the installation was refused or a
// write failed (AError says which): nothing is left behind. APortsReservedNow (when given):
// whether the running system reserves the ports already, not only from its next boot.
bool InstallService(const ServiceUnit& AUnit, InstallError* AError = nullptr,
                    bool* APortsReservedNow = nullptr);
// Deletes the unit file, its link and the file reserving its ports (whose ports the running
// system then frees, in the system's folder); false when there was no unit file. Its
// credential files stay: they hold what the service was given, which its data may still need.
bool RemoveService(const std::string& AName);
std::optional<ServiceUnit> ReadService(const std::string& AName);
// Every "*.service" file of the folder, in name order.
std::vector<ServiceUnit> ListServices();

// One word of ExecStart: in double quotes, with the quote, the backslash, "%" and "$" escaped
// so that the manager passes the text unchanged.
std::string QuoteExecArgument(const std::string& AArgument);

// Service states, with the values of the Windows service manager (StateNone aside).
enum ServiceState : uint32_t {
    StateNone = 0, // not installed, or the manager cannot be asked
    StateStopped = 1,
    StateStartPending = 2,
    StateStopPending = 3,
    StateRunning = 4,
    StateContinuePending = 5,
    StatePausePending = 6,
    StatePaused = 7,
};
// The service's state from the running manager; without one (or under a folder that is not
// the manager's), StateStopped when the unit file exists and StateNone otherwise.
uint32_t QueryServiceState(const std::string& AName);
// Asks the running manager to stop the service (without waiting); false without one.
bool StopService(const std::string& AName);

// Tests replace the state query; null puts the real one back.
using StateQuery = uint32_t (*)(const std::string& AName);
void SetStateQuery(StateQuery AQuery);

// Whether this process may install and remove services: it may write into the unit folder,
// which for the manager's own folder means running as root.
bool MayManageServices();
// Tests replace the check; null puts the real one back.
using ManageCheck = bool (*)();
void SetManageCheck(ManageCheck ACheck);

} // namespace platform::systemd
