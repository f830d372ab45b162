#pragma once
// The text import from the menu's command as a user answers it: the file typed in the dialog
// (or the clipboard's text), the columns mapped in the preview's title menus by field name, the
// import launched and its end notice closed. What the windows showed comes back. Defined in
// PiloteImportTexte_test.cpp; this header names neither the windows nor the server.

#include <string>
#include <utility>
#include <vector>

struct TReponsesImportTexte {
    bool PressePapier = false;
    std::string Texte{};                                  // the clipboard's text
    std::string Fichier{};                                // the file typed in the dialog
    std::vector<std::pair<int, std::string>> Colonnes;    // column (from 0) -> field name
    bool VoirRapport = false;                             // the detailed report opened from the notice
    std::string Type{};                                   // the kind chosen by its label (empty: the first)
};

struct TResultatPiloteImportTexte {
    bool Montree = false;
    std::vector<std::string> Vues;
    std::vector<std::string> Types;          // the kinds offered
    std::vector<std::string> Titres;         // the columns' titles once mapped
    bool ImporterActifAvant = true;          // "Importer" enabled before the mapping
    bool ImporterActifApres = false;
    std::string Notice;                      // the end notice's line
    // The detailed report's tabs, and the explanation of the first cell of its refused lines.
    std::vector<std::string> Onglets;
    std::string TitreExplication, TexteExplication;
};

TResultatPiloteImportTexte PiloterImportTexte(const TReponsesImportTexte& AReponses);
