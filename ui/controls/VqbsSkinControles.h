#pragma once
// Thin wrappers that make Qt's standard controls members of the library: each owns its skin
// holder, fetches its skin data from its ancestors when first shown, and takes the library's
// rounded corner region while it has a skin of its own. The gauge shows its progress in a
// colour of the application's choosing by recolouring its own copy of the skin's picture; the
// panel edit lends an inner rectangle to an in-place editor.

#include "foundation/text/TypesAffichage.h"
#include "ui/controls/ControleSkinne.h"

#include <QFrame>
#include <QImage>
#include <QListWidget>
#include <QProgressBar>
#include <QScrollBar>
#include <QSlider>

class TVqbsSkinScrollBar : public TControleSkinne<QScrollBar> {
public:
    explicit TVqbsSkinScrollBar(Qt::Orientation AOrientation = Qt::Vertical, QWidget* AParent = nullptr);
};

class TVqbsSkinGauge : public TControleSkinne<QProgressBar> {
public:
    explicit TVqbsSkinGauge(QWidget* AParent = nullptr);

    TColor VqCouleur() const { return FVqCouleur; }
    // Recolours the gauge's picture from the previous colour to the new one; nothing when
    // unchanged.
    void SetVqCouleur(TColor ACouleur);
    // The gauge's own copy of the skin's picture (null before it has skin data).
    const QImage& ImageProgression() const { return FImage; }

protected:
    void SkinObjetChange() override;

private:
    void Recolorer(TColor ADe, TColor AVers);

    TColor FVqCouleur;
    TColor FCouleurDominante;
    QImage FImage;
};

class TVqbsSkinPanel : public TControleSkinne<QFrame> {
public:
    explicit TVqbsSkinPanel(QWidget* AParent = nullptr);
    // Caption shown in the middle, in the panel's font.
    void SetCaption(const QString& ACaption);
    const QString& Caption() const { return FCaption; }

protected:
    void paintEvent(QPaintEvent* AEvent) override;

private:
    QString FCaption;
};

class TVqbsSkinPanelEdit : public TVqbsSkinPanel, public IControleFacadeEdition {
public:
    explicit TVqbsSkinPanelEdit(QWidget* AParent = nullptr);
    // The panel less 2 pixels on the left and right and 1 at the top and bottom.
    QRect GetRectEdition() override;
};

// The selection of a list in the skin's set: its dark shade (its middle one when disabled).
void ColorerSelection(QWidget* AVue, const TVqbsSkinData& ASkin);

class TVqbsSkinListView : public TControleSkinne<QListWidget> {
public:
    explicit TVqbsSkinListView(QWidget* AParent = nullptr);
};

class TVqbsSkinSlider : public TControleSkinne<QSlider> {
public:
    explicit TVqbsSkinSlider(Qt::Orientation AOrientation = Qt::Horizontal, QWidget* AParent = nullptr);
};
