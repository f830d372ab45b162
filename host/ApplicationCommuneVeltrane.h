#pragma once
// The layers every application of the maker shares between the root application class and
// the server: checking the loaded data, the service verbs of the command line, the guard on
// the number of running instances, the default commit mode, the exclusive-mode and
// message-processing helpers, and the simple-message service through which code without a
// window shows its messages (on the console, since the server has no window).
//
// Nothing checks the versions of the operating system or of the XML library at run time: the
// packages the program is built on are its prerequisites.

#include "host/ApplicationVeltrane.h"
#include "host/ServicesApplication.h"

#include <cstdint>

struct IResultat;

// The result's text; with sub-results, then "\r\n\r\nDétail :\r\n" and, for each one,
// "\r\n" and its text.
String TexteErreurDetaille(IResultat* AResultat);
// The result's text and its descendants' (TexteResultats), each after "\r\n" and ASeparateur.
String TexteResultatAvecSeparateur(IResultat* AResultat, bool AOption, const String& ASeparateur);

// Long operations call TraiterMessagesApplication to keep the network and timers alive: it
// calls the before-hook with the parameter, handles every pending event of the main thread,
// then, even when that fails, the after-hook. A hook may replace itself while it runs.
using TCrochetTraiterMessages = void (*)(uint8_t AParametre);
void TraiterMessagesApplication(uint8_t AParametre);
void DefinirCrochetAvantTraiterMessages(TCrochetTraiterMessages ACrochet);
void DefinirCrochetApresTraiterMessages(TCrochetTraiterMessages ACrochet);

// The error event of the verifiable objects' service, which lives above the host: its layer
// installs the access from a static initialiser. ACreer: the service is made when missing;
// otherwise nil when there is none.
using TAccesErreursVerifiables = TInvocateurMultiple<TypeProcSurErreurService>* (*)(bool ACreer);
void InstallerAccesErreursVerifiables(TAccesErreursVerifiables AAcces);

class TApplicationDBVeltrane : public TApplicationVeltrane {
    TLX_CLASS(TApplicationDBVeltrane, TApplicationVeltrane)
public:
    // Follows the errors the verifiable objects' service finds, for as long as the object lives.
    TApplicationDBVeltrane();
    ~TApplicationDBVeltrane() override;

    // An error found while checking the loaded data (a result object).
    virtual void SignalerErreurBase(IInterface*) {}

private:
    void SurErreurVerifiables(IErreur* AErreur) { SignalerErreurBase(AErreur); }
};

class TApplicationCommuneVeltrane : public TApplicationDBVeltrane {
    TLX_CLASS(TApplicationCommuneVeltrane, TApplicationDBVeltrane)
public:
    // Shows the detailed text of the error as "Erreur Base de données".
    void SignalerErreurBase(IInterface* AErreur) override;

    // The service verbs: installation, removal, removal by criterion. Answers 1 when one was
    // found (the run then ends), after showing what went wrong if anything did. A switch that
    // is not the program's ends the run the same way.
    int32_t TraiterCommutateursServiceNT() override;
    void Initialiser() override;
    void LancerApplication() override;
    void TerminerApplication() override;
    // What the administration calls: the inherited operations, run in this process, which
    // need the right to manage services (root); without it, an error message and nothing done.
    void InstallerServiceNT() override;
    void DesinstallerServiceNT() override;

    virtual void GetTexteComplementaire2(String& AText) { AText.clear(); }
    // The end of --help: where the program's files are, as the environment gives them now.
    virtual String ComplementAide() { return {}; }
    // AGenre 0: the exclusive-mode state is registered; 1: this process holds the exclusive
    // mode; 2: the mode is on and another holds it. Any other kind: False.
    virtual bool EtatModeExclusif(uint8_t AGenre);
    // Whether an operation may run: AutoriserOperationEtendue with no object and 0.
    virtual bool AutoriserOperation(uint8_t AGenre, const String& ATitre, bool AOption);
    virtual bool AutoriserOperationEtendue(uint8_t AGenre, const String& ATitre, bool AOption,
                                           IInterface* AObjet, int32_t AParametre);
    virtual void CrochetReserve2() {}

    // Removes the maker's services whose title contains the criterion and shows what became
    // of each; needs the right to manage services, as above.
    void DesinstallerServicesNTVeltrane(const String& ACritere);

    // The instance guard: takes the first free place among ANom, ANom + "2" ... ANom + the
    // decimal ANombreMax (ANom empty: the executable's name) for as long as the process runs.
    // With no place free, raises Exception with the refusal, or with an empty message (the
    // program ends silently) when AAfficherMessage is False. There are no windows to bring
    // forward: the window class is not used.
    static void VerifierInstanceUnique(bool AAfficherMessage, const String& ANom,
                                       const String& ANomClasseFenetre, int32_t ANombreMax);
    // One attempt: True when the place named ANom (empty: the executable's name) is taken by
    // another instance, or may not be tried by this user; otherwise this process now holds it.
    static bool InstanceDejaLancee(const String& ANom, const String& ANomClasseFenetre);
};

// The current application object (GetApplicationVeltrane); EInvalidCast when it is not one
// of the common layer.
TApplicationCommuneVeltrane* GetApplicationCommuneVeltrane();
