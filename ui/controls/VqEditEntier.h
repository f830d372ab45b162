#pragma once
// A one-line edit holding a whole number: it refuses every keystroke that would make its text
// anything but an optionally signed number of no more digits than its bounds allow, keeps its
// value in step with the text (a text it cannot read is put back from the value), and rewrites
// the text from the value when the focus leaves. It takes Tab, Enter, Escape and the arrows
// itself, so that its owner (an in-place entry) decides what they do.

#include <QLineEdit>

class TVqEditEntier : public QLineEdit {
public:
    explicit TVqEditEntier(QWidget* AParent = nullptr);

    int Valeur() const { return FValeur; }
    // The value and its decimal text.
    void SetValeur(int AValeur);
    int Min() const { return FMin; }
    int Max() const { return FMax; }
    bool NegatifAutorise() const { return FNegatifAutorise; }
    // Bounds apply when AMin differs from AMax; a lower bound of 0 or more refuses the sign.
    void SetBornes(bool ANegatifAutorise, int AMin, int AMax);
    bool AvecBornes() const { return FMin != FMax; }
    bool ValeurDansBornes() const { return !AvecBornes() || (FMin <= FValeur && FValeur <= FMax); }
    // The marker of an undefined value ("XXX" unless given): the value becomes 0.
    void AfficherTexteInvalide(const QString& ATexte);
    bool AfficheTexteInvalide() const;
    const QString& TexteInvalide() const { return FTexteInvalide; }
    bool EstVide() const { return text().isEmpty(); }
    // An empty text is accepted and means 0.
    bool VideAutorise = false;

    // The text rules.
    static bool MoinsValide(const QString& ATexte);
    static bool TexteNumeriqueValide(const QString& ATexte);
    bool LongueurValide(const QString& ATexte) const;

protected:
    bool event(QEvent* AEvent) override;
    void keyPressEvent(QKeyEvent* AEvent) override;
    void focusOutEvent(QFocusEvent* AEvent) override;
    // The key filter: whether the character may be typed over the current selection.
    bool CaractereAccepte(QChar ACaractere) const;

private:
    void TexteChange();
    void EcrireValeur();

    int FValeur = 0;
    int FMin = 0;
    int FMax = 0;
    bool FNegatifAutorise = false;
    QString FTexteInvalide = QStringLiteral("XXX");
    bool FMiseAJour = false;
};
