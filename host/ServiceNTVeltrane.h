#pragma once
// The server as a system service. The program-wide TServiceNTVeltrane holds the service's
// identity and reports its state; TServiceControlManager installs, removes and queries
// services.
//
// On this platform the service manager is systemd: a service is a unit file, the process is
// started directly with the switch "svc", and its state is reported through the manager's
// notification socket (running: READY=1; stop pending: STOPPING=1). A stop request arrives as
// SIGTERM, which the main loop turns into CtrlHandler(SERVICE_CONTROL_STOP).

#include "foundation/rtl/Object.h"

#include <cstdint>
#include <vector>

// Service states, with the values of the Windows service manager.
constexpr uint32_t SERVICE_STOPPED = 1;
constexpr uint32_t SERVICE_START_PENDING = 2;
constexpr uint32_t SERVICE_STOP_PENDING = 3;
constexpr uint32_t SERVICE_RUNNING = 4;
constexpr uint32_t SERVICE_CONTROL_STOP = 1;

// The status record reported to the manager.
struct TServiceStatus {
    uint32_t dwServiceType = 0;
    uint32_t dwCurrentState = 0;
    uint32_t dwControlsAccepted = 0;
    uint32_t dwWin32ExitCode = 0;
    uint32_t dwServiceSpecificExitCode = 0;
    uint32_t dwCheckPoint = 0;
    uint32_t dwWaitHint = 0;
};

class TServiceNTVeltrane : public TObject {
    TLX_CLASS(TServiceNTVeltrane, TObject)
public:
    // The files and sockets the installed service may hold open: the network server's
    // unauthenticated connections (4096 by default, at most half of this) and as many more
    // for the logged-in connections, the bases and the journals.
    static constexpr uint64_t NbMaxFichiersOuverts = 65536;

    // AEstLance: the process was started by the service manager.
    explicit TServiceNTVeltrane(bool AEstLance);

    // Connects to the manager, the service starting (no dispatcher thread nor service main:
    // the manager runs the process itself).
    void Demarrer();
    // Reports the started service running (READY=1), once: the launch calls it when all it
    // serves is in place, so that units ordered after this one find the ports open.
    void SignalerDemarre();
    // When no stop was reported yet, handles a stop request as CtrlHandler does.
    void Arreter();
    // Reports the stopped state when the service was started.
    void ArreterThreadService();
    // The manager's control: stop reports the stop as pending and asks the main loop to end.
    static void CtrlHandler(uint32_t AControle);

    // The switch "svc" (prefix "-" or "/", any case) among all the process's parameters.
    static bool LireCommutateurService();
    // One parameter of the service's command line as FParametresLigneDeCommande holds them: a
    // blank and the parameter quoted for the manager.
    static String ParametreLigneDeCommande(const String& AParametre);

    void SetIdentifiant(const String& AIdentifiant) { FIdentifiant = AIdentifiant; }
    void SetTitre(const String& ATitre) { FTitre = ATitre; }
    void SetGroupe(const String& AGroupe) { FNomGroupe = AGroupe; }

    String FIdentifiant;
    String FTitre;
    String FDescription;
    String FParametresLigneDeCommande;
    String FNomGroupe;
    bool FArretEnCours = false;
    const bool FEstLance;
    bool FHServiceStatus = false; // connected to the manager: reports are sent
    TServiceStatus FServiceStatus;
    bool FStartThread = false; // the service was started (Demarrer)
    // The status text reported with READY=1; "En service" when empty.
    String FTexteEnService;

private:
    void ReporterEtat();
};

// The credential through which the installed service receives the super user's first password
// (LoadCredential=): the file of that name in $CREDENTIALS_DIRECTORY.
inline constexpr const char* cCredentialMotDePasseSPR = "mot-de-passe-spr";

// A file the program loads from beside its executable (the picture codec module): the layer
// that loads it declares it from a static initialiser, ARole naming it in messages, and the
// installation of the service says when it is missing there.
void DeclarerVoisinExecutable(const char* AFichier, const char16_t* ARole);
// Takes the declaration back (tests).
void RetirerVoisinExecutable(const char* AFichier);

// The ports the installed service listens on (its settings start from the defaults): the layer
// that knows them declares them from a static initialiser, and the installation reserves them
// so that no outgoing connection of another program holds one when the service starts.
void DeclarerPortsService(std::vector<uint16_t> APorts);
const std::vector<uint16_t>& PortsService();

// What a removal leaves of the service in its state AEtat (0: removed ... 7: paused, as
// EtatDuServiceNT reports it), ATitre naming it; empty past 7.
String TexteEtatServiceNT(uint32_t AEtat, const String& ATitre);

// The program's service object, created at the first request from the command line.
TServiceNTVeltrane& ServiceNTVeltrane();
// Creates it again from the current parameters (tests).
void RecreerServiceNTVeltrane();

class TServiceControlManager : public TObject {
    TLX_CLASS(TServiceControlManager, TObject)
public:
    static constexpr const char16_t* PrefixeVeltrane = u"Veltrane - ";

    static bool InstallerServiceNT(const TServiceNTVeltrane& AService);
    // The same; AMessage says why it was refused, or, installed, where the super user's
    // password is, which ports are reserved and which declared file is missing beside the
    // executable.
    static bool InstallerServiceNT(const TServiceNTVeltrane& AService, String& AMessage);
    static bool DesinstallerServiceNT(const TServiceNTVeltrane& AService);
    static bool DesinstallerServiceNT(const String& ANomService);
    // The same; ARefus says why nothing was removed.
    static bool DesinstallerServiceNT(const String& ANomService, String& ARefus);
    // The executable the unit runs: this program's, unless tests name another (empty: this one).
    static String ExecutableService();
    static void DefinirExecutableService(const String& AChemin);
    static bool IlExisteUnServiceVeltrane();
    static bool IlExisteUnServiceVeltrane(const String& ACritereTitre, const String& AFichierExe);
    static bool ChercherServicesVeltrane(std::vector<String>& AIdentsSvc, std::vector<String>& ATitresSvc,
                                         const String& ACritereTitre, const String& AFichierExe);
    static void DesinstallerServicesVeltrane(const String& ACritereTitre, String& AMessage);
    static bool ServiceNTEstInstalle(const TServiceNTVeltrane& AService);
    static bool ServiceNTEstInstalle(const String& ANomService);
    // 0 when the service does not exist, else 1 stopped ... 7 paused.
    static uint32_t EtatDuServiceNT(const TServiceNTVeltrane& AService);
    static uint32_t EtatDuServiceNT(const String& ANomService);
    static bool StopperServiceNT(const String& ANomService);
};
