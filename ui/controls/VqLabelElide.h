#pragma once
// A label whose one-line text is shortened with an ellipsis when it is wider than the label, in
// the font it is drawn in: at its end for a caption, in its middle for a path (the file's name
// and the root stay readable); the whole text is then its hint. Layouts may narrow it below
// its text: it is made again at each resize. Hidden, it holds the whole text.

#include <QLabel>

class TVqLabelElide : public QLabel {
public:
    explicit TVqLabelElide(Qt::TextElideMode AMode, QWidget* AParent = nullptr);

    // The whole text; what shows is it or its shortened form.
    void SetTexteEntier(const QString& ATexte);
    const QString& TexteEntier() const { return FTexte; }
    bool Elide() const { return text() != FTexte; }

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* AEvent) override;
    void showEvent(QShowEvent* AEvent) override;
    void changeEvent(QEvent* AEvent) override;

private:
    void Afficher();
    Qt::TextElideMode FMode;
    QString FTexte;
};
