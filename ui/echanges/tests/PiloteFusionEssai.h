#pragma once
// A merge from the menu's command as a user answers it: the base file chosen in the dialog, the
// options form answered (the differing years confirmed, the sessions ticked by their rank), the
// report read and closed. What the windows showed comes back. Defined in PiloteFusion_test.cpp;
// this header names neither the windows nor the server.

#include <set>
#include <string>
#include <vector>

struct TReponsesFusion {
    std::string Fichier;              // the file typed in the dialog; empty: the dialog cancelled
    bool AnnulerOptions = false;      // the options form cancelled
    bool AjouterCours = true;         // the differing years' box ticked
    std::vector<size_t> Rencontres{}; // meeting sessions ticked, from 0
    // The run under the process's main window, over a server that counts what it is asked.
    bool FenetrePrincipale = false;
};

struct TResultatPiloteFusion {
    bool Lancee = false;
    std::vector<std::string> Vues;    // the windows' names, boxes as "boîte: " and their title
    std::string DossierDialogue;      // where the file dialog started
    std::string FiltreDialogue;
    std::vector<std::string> RencontresProposees;
    bool FusionnerAvantCoche = true;  // "Fusionner" enabled before the box was ticked
    std::string AjouterCours;         // the differing years' box caption
    std::set<std::string> TextesPatience;
    // The report's cells, row by row ("label|before|source|after"), and its red rows' labels.
    std::string CaptionRapport;
    std::vector<std::string> LignesRapport;
    std::vector<std::string> LignesRouges;
    std::vector<std::string> Messages; // the boxes' texts
    bool PatienceAuRapport = false;    // a wait window still showed when the report did
    std::string DonneesNonFusionnees;  // the report's list of what was left out
    std::vector<std::string> Modifications; // a conversion report's details shown
    int FermeturesBase = 0; // with FenetrePrincipale: the open base closed, written
    int EcrituresBase = 0;
};

TResultatPiloteFusion PiloterFusion(const TReponsesFusion& AReponses);
// The conversion from the menu: the file typed, the grid window validated as it opens (or
// cancelled with AnnulerOptions), the report read and closed; Lancee is the conversion's result.
TResultatPiloteFusion PiloterConversion(const TReponsesFusion& AReponses);
