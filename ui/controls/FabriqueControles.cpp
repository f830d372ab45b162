#include "ui/controls/FabriqueControles.h"

#include "ui/controls/VqCustomCheckBox.h"
#include "ui/controls/VqRadioButton.h"
#include "ui/controls/VqbsSkinButton.h"

#include <QLabel>
#include <algorithm>

namespace fabrique {

TVqbsSkinButton* Bouton(const QString& ACaption, const char* ANom, QWidget* AParent) {
    auto* b = new TVqbsSkinButton(AParent);
    b->setObjectName(QString::fromLatin1(ANom));
    b->SetCaption(ACaption);
    b->setMinimumWidth(
        std::max(cLargeurMinBouton, b->fontMetrics().horizontalAdvance(ACaption) + cMargeLegendeBouton));
    return b;
}

void PreparerCase(TVqCustomCBRB* ACase, const QString& ACaption, const QString& ANom) {
    ACase->setObjectName(ANom);
    ACase->SetCaption(ACaption);
    ACase->setFixedHeight(cHauteurCase);
    ACase->setMinimumWidth(ACase->fontMetrics().horizontalAdvance(ACaption) + cMargeLegendeCase);
}

TVqSkinRadioButton* Radio(const QString& ACaption, const QString& ANom, int AGroupe, QWidget* AParent) {
    auto* r = Case<TVqSkinRadioButton>(ACaption, ANom, AParent);
    r->SetGroupeIndex(AGroupe);
    return r;
}

QLabel* Libelle(const QString& ATexte, QWidget* AParent, const char* ANom) {
    auto* l = new QLabel(ATexte, AParent);
    if (ANom) l->setObjectName(QString::fromLatin1(ANom));
    return l;
}

QLabel* LibelleGras(const QString& ATexte, QWidget* AParent, const char* ANom) {
    QLabel* l = Libelle(ATexte, AParent, ANom);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

QLabel* Texte(const QString& ATexte, QWidget* AParent, const char* ANom) {
    QLabel* l = Libelle(ATexte, AParent, ANom);
    l->setWordWrap(true);
    return l;
}

QLabel* TexteGras(const QString& ATexte, QWidget* AParent, const char* ANom) {
    QLabel* l = LibelleGras(ATexte, AParent, ANom);
    l->setWordWrap(true);
    return l;
}

} // namespace fabrique
