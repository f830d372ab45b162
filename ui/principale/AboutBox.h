#pragma once
// The administration window's "A propos" box, about the product: the product's name and
// version, the project's notice, and a button that closes it; about the open base (mode 1) its
// file's name, last write and size and the history of its operations besides. Application-modal
// while shown; it does not block the caller (the box frees itself once closed).

#include "ui/formes/VqFormArrondie.h"

#include <functional>

class QLabel;
class TVqbsSkinButton;

class TAboutBox : public TVqSkinFormArrondie {
public:
    // AModeAPropos: 0 the product, 1 the base of the file AFichier.
    explicit TAboutBox(QWidget* AOwner = nullptr, int AModeAPropos = 0, const QString& AFichier = {});

    QLabel* Produit() const { return FProduit; }
    QLabel* Notice() const { return FNotice; }
    TVqbsSkinButton* BtnOk() const { return FBtnOk; }
    int ModeAPropos() const { return FModeAPropos; }
    // The base face's labels and the panel that receives the history (null in mode 0).
    QLabel* NomDeLaBase() const { return FNomDeLaBase; }
    QWidget* PanelHistorique() const { return FPanelHistorique; }

    // Opens a box over the window (its owner); answers it.
    static TAboutBox* Montrer(QWidget* AOwner);
    // The box about the open base, its history built by AHistorique in the panel given (none
    // when empty or when it answers null).
    static TAboutBox* MontrerBase(QWidget* AOwner, const QString& AFichier,
                                  const std::function<QWidget*(QWidget* APanel)>& AHistorique);

private:
    int FModeAPropos;
    QLabel* FProduit;
    QLabel* FNotice;
    QLabel* FNomDeLaBase = nullptr;
    QWidget* FPanelHistorique = nullptr;
    TVqbsSkinButton* FBtnOk;
};

namespace textes_apropos {
inline constexpr const char16_t* SAPropos = u"A propos";
inline constexpr const char16_t* SFermer = u"Fermer";
inline constexpr const char16_t* SAproposDeLaBase = u"A propos de la base";
inline constexpr const char16_t* SKo = u" Ko";
// The project's own notice: who makes the program and under which terms it is used.
inline constexpr const char16_t* SNotice =
    u"TLX Serveur : le serveur des emplois du temps et de la vie scolaire d'un établissement.\n"
    u"Réalisé par l'équipe du projet TLX. Les noms d'autres produits cités dans le programme "
    u"appartiennent à leurs titulaires.";
} // namespace textes_apropos
