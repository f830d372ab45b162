#pragma once
// The real executable's windows as their own tree tells them (ui/shell/ArbreFenetres.h: the
// window module answers on the socket TLX_ARBRE_FENETRES names): where each control lies on the
// screen and what it shows, found by its object name, its accessible name or its text. The tree
// only says where to click and what is shown; the input still goes through the X server.

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// A control, a top-level window or a part of a control (a menu's item, a tab, a list's cell).
struct TControleEcran {
    std::string Classe, Nom, Accessible, Texte;
    // A top-level window's title; a part's kind ("action", "onglet", "cellule", "titre"), empty for a widget.
    std::string Titre, Genre;
    // The menu a menu's item opens, by its name.
    std::string Menu;
    // Focus: the control the keyboard types in.
    bool Actif = false, Visible = true, Coche = false, Courant = false, Modale = false, Focus = false;
    int X = 0, Y = 0, Largeur = 0, Hauteur = 0;
    // A top-level window's window in the X server.
    unsigned long Id = 0;
    std::vector<TControleEcran> Enfants, Elements;

    int CentreX() const { return X + Largeur / 2; }
    int CentreY() const { return Y + Hauteur / 2; }
    // Named so by its object name or its accessible name.
    bool Nomme(const std::string& ANom) const { return !ANom.empty() && (Nom == ANom || Accessible == ANom); }
    // The first visible control or part below it (itself included), depth first, that holds.
    const TControleEcran* Chercher(const std::function<bool(const TControleEcran&)>& ACondition) const;
    // Moved by (ADx, ADy), with everything below it.
    void Deplacer(int ADx, int ADy);
    // From the program's pixels to the screen's under a scale factor, with everything below it.
    void Echelonner(double AFacteur);
    // Every visible one that holds.
    void Tous(const std::function<bool(const TControleEcran&)>& ACondition,
              std::vector<const TControleEcran*>& ATrouves) const;
};

class TArbreFenetres {
public:
    // The tree as the program tells it now; none when it does not answer (not started yet,
    // ended, or silent past ADelai). ADocument, when given, receives the document as it came.
    static std::optional<TArbreFenetres> Lire(const std::filesystem::path& ASocket,
                                              std::chrono::milliseconds ADelai = std::chrono::seconds(10),
                                              std::string* ADocument = nullptr);

    // The visible top-level windows, in Qt's order.
    std::vector<TControleEcran> Fenetres;

    // The top-level window by its object name or its title.
    const TControleEcran* Fenetre(const std::string& ANomOuTitre) const;
    // The window whose loop takes the input now (a popup, else a modal window); null when none.
    const TControleEcran* Modale() const;
    // The first visible control or part by its name, in the window named so when one is (else in
    // any, the modal window first).
    const TControleEcran* Controle(const std::string& ANom, const std::string& AFenetre = {}) const;
    // The first visible control or part showing exactly this text, as Controle.
    const TControleEcran* Texte(const std::string& ATexte, const std::string& AFenetre = {}) const;
    const TControleEcran* Chercher(const std::function<bool(const TControleEcran&)>& ACondition,
                                   const std::string& AFenetre = {}) const;
};
