#pragma once
// The step indicator of the wizards: on a panel of step labels (a title first, then one label
// per step, its number in its "Tag" property), the current step's label takes the selection
// colour, in bold, with an arrow at its right; the others take the background colour, against
// which their arrows do not show.

#include "foundation/text/TypesAffichage.h"

#include <QFrame>
#include <QPointer>

class TEtape : public QFrame {
public:
    explicit TEtape(QWidget* AParent = nullptr);
    ~TEtape() override;

    QWidget* TableauGeneral() const { return FTableau; }
    void SetTableauGeneral(QWidget* ATableau);
    int Niveau() const { return FNiveau; }
    void SetNiveau(int ANiveau);
    TColor CouleurFond() const { return FCouleurFond; }
    // Also the panel's colour.
    void SetCouleurFond(TColor ACouleur);
    TColor CouleurSelection() const { return FCouleurSelection; }
    void SetCouleurSelection(TColor ACouleur);
    // The current step's label is bold and the others not; off, the fonts are left alone.
    bool MajusculeMinuscule() const { return FMajusculeMinuscule; }
    void SetMajusculeMinuscule(bool AValeur);

    // The arrow drawn at the right of a label: three points.
    static QPolygon Fleche(const QRect& ALabel);

protected:
    bool eventFilter(QObject* AObjet, QEvent* AEvent) override;

private:
    void Afficher();
    QList<QWidget*> Etapes() const;
    QPointer<QWidget> FTableau;
    int FNiveau = 0;
    TColor FCouleurFond = 0x804000;
    TColor FCouleurSelection = 0;
    bool FMajusculeMinuscule = true;
};
