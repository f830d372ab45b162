#pragma once
// The national pupil import run through its windows in window mode, as a user answers them: the
// folder's every file chosen with the groups and the traces, the size question answered yes, in
// the correspondence window the division 3B matched to the class "3 Bleu" taking the division's
// name and 3C to be created. What the windows showed comes back. Defined in
// PiloteImportSconet_test.cpp; this header names neither the windows nor the server.

#include <cstddef>
#include <set>
#include <string>
#include <vector>

class TBaseXiBrv;

struct TResultatPiloteSconet {
    bool Importe = false;
    // The windows in the order they opened: a form's name, or "boîte: " and a box's title.
    std::vector<std::string> Vues;
    // The boxes answered yes.
    size_t Questions = 0;
    // What the choice said of each file selected.
    std::vector<std::string> Descriptions;
    // The wait screen's message lines and its trace as it last stood.
    std::set<std::string> TextesPatience;
    std::string Trace;
    bool PatienceTerminee = false;
    // The end of the work announced on the wait screen, which then waited for its button.
    bool FinAnnoncee = false;
};

// ARefuser: the size-replacement question answered no (the correspondence is then not reached).
TResultatPiloteSconet PiloterImportSconet(TBaseXiBrv* ABase, const std::string& ADossier, bool ARefuser = false);
