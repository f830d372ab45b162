#pragma once
// The administration window's "A propos" box, about the product: the product's name and
// version, the project's notice, and a button that closes it. Application-modal while shown;
// it does not block the caller (the box frees itself once closed).

#include "ui/formes/VqFormArrondie.h"

class QLabel;
class TVqbsSkinButton;

class TAboutBox : public TVqSkinFormArrondie {
public:
    explicit TAboutBox(QWidget* AOwner = nullptr);

    QLabel* Produit() const { return FProduit; }
    QLabel* Notice() const { return FNotice; }
    TVqbsSkinButton* BtnOk() const { return FBtnOk; }

    // Opens a box over the window (its owner); answers it.
    static TAboutBox* Montrer(QWidget* AOwner);

private:
    QLabel* FProduit;
    QLabel* FNotice;
    TVqbsSkinButton* FBtnOk;
};

namespace textes_apropos {
inline constexpr const char16_t* SAPropos = u"A propos";
inline constexpr const char16_t* SFermer = u"Fermer";
// The project's own notice: who makes the program and under which terms it is used.
inline constexpr const char16_t* SNotice =
    u"TLX Serveur : le serveur des emplois du temps et de la vie scolaire d'un établissement.\n"
    u"Réalisé par l'équipe du projet TLX. Les noms d'autres produits cités dans le programme "
    u"appartiennent à leurs titulaires.";
} // namespace textes_apropos
