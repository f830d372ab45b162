#pragma once
// The window module's face: a plain C table of functions, so that the program that loads it
// (with dlopen, only in window mode) needs none of its libraries. ModuleFenetres.cpp is the
// module's side, ChargeurModuleFenetres.h the programs'.

#include "foundation/objects/Progression.h"
#include "foundation/rtl/String.h"

#include <cstdint>
#include <functional>

class IAdministrationServeur;
class QCoreApplication;

extern "C" {

struct TlxModuleFenetres {
    // TlxVersionModuleFenetres of the module; the loader refuses any other.
    uint32_t Version;
    // Renders the gallery of controls (AMorceau: its name, "controles") as PNG files into the
    // folder, in the font family given (null: the library's). Makes the application object
    // when none exists. 0 when done; else 1, the reason on the standard error.
    int (*RendreGalerie)(const char* AMorceau, const char* ADossier, const char* APolice);
    // Window mode's start, before anything asks a simple message: the application object when
    // none exists, the skin manager (IGestionSkin) and the hint manager, and a simple-message
    // stack whose bottom handler is the skinned answerer (the boxes), then the display engines
    // of the settings and preference windows (IMoteurAffichageParametre and
    // IMoteurAffichageParametresPref, ui/affichage/MoteurAffichageParametre.h). 0 when done; 1 when a
    // stack is registered already or the application object cannot show windows (the reason
    // on the standard error), nothing then being changed.
    int (*Demarrer)();
    // Undoes what Demarrer did, in the reverse order.
    void (*Arreter)();
    // The wait windows, which the program installs in window mode as its wait hooks
    // (InstallerProcedurePatience and InstallerCreationPatience of host/Patience.h), and
    // withdraws before Arreter.
    void (*ExecuterAvecPatience)(const String& AMessage, const std::function<void()>& AProcedure);
    ComPtr<IProgression> (*CreerPatienceSkinnee)(const String& AMessage);
    // The application object of window mode, made by the program's framework in place of its
    // window-less one before Demarrer: every event delivered on the main thread calls
    // ACompter, an exception that reaches the event dispatching calls AException (inside the
    // handler), both with AContexte. The caller owns it.
    QCoreApplication* (*CreerApplication)(int& argc, char** argv, void* AContexte, void (*ACompter)(void*),
                                          void (*AException)(void*));
    // The administration window over the server, shown (its first show runs the start-up
    // sequence); 0 when done, 1 before Demarrer or when one is open. FermerFenetrePrincipale
    // frees it; ActualiserFenetrePrincipale refreshes it after a change of the server's state.
    int (*OuvrirFenetrePrincipale)(IAdministrationServeur* AServeur);
    void (*ActualiserFenetrePrincipale)();
    void (*FermerFenetrePrincipale)();
    // The account the window logs in with to pilot the server that another process runs here
    // (AServeur: where it answers; ARefus: why an earlier try failed, empty at first). The box
    // stays shown while AEssayer (with AContexte) tries each account typed: 1 logged in, 0
    // refused with ARefus (another may be typed), -1 refused with ARefus for good. 1 when one
    // logged in (AIdentifiant its identifier), 0 when the administrator cancelled.
    using TEssaiPilotage = int (*)(void* AContexte, const String& AIdentifiant, const String& AMotDePasse,
                                   String& ARefus);
    int (*DemanderIdentifiantsPilotage)(const String& AServeur, const String& ARefus, String& AIdentifiant,
                                        void* AContexte, TEssaiPilotage AEssayer);
    // The program's loop is ended (a stop signal, the window closed): every window but the
    // administration window closes, now and whenever one opens until Arreter, so that the loops
    // of the boxes and modal forms return to the program's own, which then ends in order.
    void (*FinirFenetres)();
    // APerte runs once, on the main thread, when the connection to the display breaks, before
    // the window system's layer ends the process (it does, once APerte returns): the windows
    // are then given up (none shows, closes or is freed any more, the window system's calls
    // would fail), and the simple messages are answered as without windows.
    void (*SurveillerAffichage)(void (*APerte)());
};

inline constexpr uint32_t TlxVersionModuleFenetres = 8;

// The module's one exported symbol.
using TlxFonctionModuleFenetres = const TlxModuleFenetres* (*)();
inline constexpr const char* TlxSymboleModuleFenetres = "tlx_fenetres";
}
