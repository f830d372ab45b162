#pragma once
// The small warning placed next to password fields: a warning sign and "La touche Verr. Maj.
// est active", shown exactly while Caps Lock is on (EtatVerrMaj.h), looked at twice a second.

#include <QImage>
#include <QWidget>

class QTimer;

class TVqLabelVerrMaj : public QWidget {
public:
    explicit TVqLabelVerrMaj(QWidget* AParent = nullptr);

    // Shows or hides the label for the state now.
    void MettreAJour();
    // The label's size for its picture and text: the picture, 2 pixels and the text wide; the
    // text high at least (a taller height stays).
    void Retailler();
    static QString Texte();

protected:
    void paintEvent(QPaintEvent* AEvent) override;
    void changeEvent(QEvent* AEvent) override;

private:
    QImage FImage;
    QTimer* FTimer;
};
