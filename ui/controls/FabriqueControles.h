#pragma once
// The small makers of the windows built in code: a named dialog button, a named check box or
// radio button as wide as its caption, a text on one line or that wraps its lines. The sizes they give are the
// library's for these controls (no skin element holds them): every window takes them from here.

class QLabel;
class QString;
class QWidget;
class TVqbsSkinButton;
class TVqCustomCBRB;
class TVqSkinRadioButton;

namespace fabrique {

// The least width of a dialog button, and the room beside its caption for the skin's rounded
// ends.
inline constexpr int cLargeurMinBouton = 90;
inline constexpr int cMargeLegendeBouton = 24;
// A check box or radio button: one line of its caption high, and the room its box and the gap
// before its caption take.
inline constexpr int cHauteurCase = 20;
inline constexpr int cMargeLegendeCase = 28;

// A dialog button named ANom with its caption, at least cLargeurMinBouton wide and as wide as
// its caption needs.
TVqbsSkinButton* Bouton(const QString& ACaption, const char* ANom, QWidget* AParent);
// A check box or a radio button (TVqSkinCheckBox, TVqSkinRadioButton) named ANom with its
// caption on one line, as wide as it.
void PreparerCase(TVqCustomCBRB* ACase, const QString& ACaption, const QString& ANom);
template <class T>
T* Case(const QString& ACaption, const QString& ANom, QWidget* AParent) {
    auto* c = new T(AParent);
    PreparerCase(c, ACaption, ANom);
    return c;
}
// A radio button of the group AGroupe (among its parent's), made as Case makes it.
TVqSkinRadioButton* Radio(const QString& ACaption, const QString& ANom, int AGroupe, QWidget* AParent);
// A text on one line, named ANom when given; in bold.
QLabel* Libelle(const QString& ATexte, QWidget* AParent, const char* ANom = nullptr);
QLabel* LibelleGras(const QString& ATexte, QWidget* AParent, const char* ANom = nullptr);
// A text that wraps its lines, named ANom when given; in bold.
QLabel* Texte(const QString& ATexte, QWidget* AParent, const char* ANom = nullptr);
QLabel* TexteGras(const QString& ATexte, QWidget* AParent, const char* ANom = nullptr);

} // namespace fabrique
