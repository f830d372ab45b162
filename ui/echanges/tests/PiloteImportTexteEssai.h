#pragma once
// The text import from the menu's command as a user answers it: the file typed in the dialog
// (or the clipboard's text), the columns mapped in the preview's title menus by field name, the
// import launched and its end notice closed. What the windows showed comes back. Defined in
// PiloteImportTexte_test.cpp; this header names neither the windows nor the server.

#include <cstdint>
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
    // The planning's double clicks on a grid column's titles, in order: the column (from 0) and
    // whether on the day's name (else on the sequence's number).
    std::vector<std::pair<int, bool>> DoubleClics{};
};

struct TResultatPiloteImportTexte {
    bool Montree = false;
    std::vector<std::string> Vues;
    std::vector<std::string> Types;          // the kinds offered
    std::vector<std::string> Titres;         // the columns' titles once mapped
    // The planning's frame: each column's day name and the source column it shows, after each
    // double click (the first before any).
    std::vector<std::string> Jours;
    std::vector<std::vector<std::string>> ColonnesSource;
    // As drawn before any double click (0xRRGGBB): the first day's first column's left edge on
    // the sequences' title row and on the first line; whether the subject's title shows a mark
    // 25 pixels from its right edge, 4 below the half of the title.
    uint32_t TitreDebutJour = 0, CelluleDebutJour = 0;
    bool MarqueTitreChamp = false;
    bool ImporterActifAvant = true;          // "Importer" enabled before the mapping
    bool ImporterActifApres = false;
    std::string Notice;                      // the end notice's line
    // Whether the notice's "Voir le rapport détaillé" is as wide as its caption needs.
    bool BoutonRapportEntier = false;
    // The detailed report's source line ("Fichier importé :" and the file, or the clipboard's
    // words), its tabs, and the explanation of the first cell of its refused lines.
    std::string SourceRapport;
    bool ChoixTypesRapport = true;           // the report window offered the chooser of kinds
    std::vector<std::string> Onglets;
    std::string TitreExplication, TexteExplication;
};

TResultatPiloteImportTexte PiloterImportTexte(const TReponsesImportTexte& AReponses);

// The report window opened on its own over the base's stored reports: the kinds its chooser
// offers, then for each kind chosen in turn (by its label) its caption, its source line and its tabs.
class TBaseXiBrv;
struct TRapportStockeVu {
    std::string Titre, Source;
    std::vector<std::string> Onglets;
};
struct TRapportsStockesVus {
    bool Choix = false;                     // the chooser of kinds shown
    std::vector<std::string> Types;         // the kinds it offers
    std::string TypeInitial;                // the one chosen at the start
    std::vector<TRapportStockeVu> Rapports; // the first shown at the start, then one per kind asked
};
TRapportsStockesVus ParcourirRapportsStockes(TBaseXiBrv* ABase, const std::vector<std::string>& ATypes);
