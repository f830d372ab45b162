#pragma once
// The layers every application of the maker shares between the root application class and
// the server: checking the loaded data, the service verbs of the command line, the default
// commit mode, and the simple-message service through which code without a window shows its
// messages (on the console, since the server has no window).

#include "host/ApplicationVeltrane.h"

struct IResultat;

// The result's text; with sub-results, then "\r\n\r\nDétail :\r\n" and, for each one,
// "\r\n" and its text.
String TexteErreurDetaille(IResultat* AResultat);

class TApplicationDBVeltrane : public TApplicationVeltrane {
    TLX_CLASS(TApplicationDBVeltrane, TApplicationVeltrane)
public:
    // An error found while checking the loaded data (a result object).
    virtual void SignalerErreurBase(IInterface*) {}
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

    // Removes the maker's services whose title contains the criterion and shows what became
    // of each.
    void DesinstallerServicesNTVeltrane(const String& ACritere);
};
