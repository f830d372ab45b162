#pragma once
// Hints in windows of the library's own: a balloon whose tail points at the control, or a
// rounded rectangle (white for the lists). One manager per application filters the tooltip
// events: for each control it chooses the hint window class (the control's own association,
// else its exact class's, else the default), shows the window and hides it on the events its
// hint properties name (with SensibleClavier off, typing leaves it shown; a click hides it).

#include <QPoint>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QRegion>
#include <QString>
#include <QWidget>

#include <map>
#include <memory>
#include <typeindex>

class QTimer;

class TVqHintProprietes {
public:
    // The keyboard hides the hint.
    bool SensibleClavier = true;
};

// What a hint window receives with its text; it frees it when it takes it.
class TVqHintData {
public:
    TVqHintData(TVqHintProprietes* AProprietes, QWidget* AHintControl)
        : Proprietes(AProprietes), HintControl(AHintControl) {}
    TVqHintProprietes* Proprietes; // not owned
    QWidget* HintControl;
};

class TVqHint;
// A hint window class: what makes a window of that class.
using THintWindowClass = TVqHint* (*)();
template <class T>
THintWindowClass ClasseHint() {
    return []() -> TVqHint* { return new T; };
}

// The hint about to be shown, as the application's show-hint event gets it.
struct THintInfo {
    QWidget* HintControl = nullptr;
    QPoint HintPos;      // the window's top left, on the screen
    int HintMaxWidth = 0;
    THintWindowClass HintWindowClass = nullptr;
    std::unique_ptr<TVqHintData> HintData;
};

// The plain hint window: a rectangle of the hint colour framed in black, the text wrapped.
class TVqHint : public QWidget {
public:
    TVqHint();

    // The window's size for the text, wrapped at AMaxWidth: the text and 6 x 2 pixels.
    virtual QRect CalcHintRect(int AMaxWidth, const QString& AHint, TVqHintData* AData);
    // Shows the text in ARect (on the screen); the hint properties of AData are kept and AData
    // freed.
    virtual void ActivateHintData(QRect ARect, const QString& AHint, std::unique_ptr<TVqHintData> AData);
    // Whether the event hides the hint: every key and mouse button with SensibleClavier on;
    // otherwise the mouse buttons, the wheel and the activation changes only.
    virtual bool IsHintMsg(const QEvent* AEvent) const;
    // The main thread's answer; never from another thread.
    bool ShouldHideHint() const;

    const QString& Texte() const { return FTexte; }
    TVqHintProprietes* Proprietes() const { return FProprietes; }

protected:
    virtual void ActivateHint(const QRect& ARect);
    void paintEvent(QPaintEvent* AEvent) override;
    // The outline of the window's mask framed in the frame colour, the rest filled.
    void PeindreFond(QPainter& APainter, const QRegion& AForme, const QColor& AFond) const;
    QColor CouleurHint() const;

    QString FTexte;
    TVqHintProprietes* FProprietes = nullptr; // not owned
};

// Shown without the system's tooltip animation.
class TVqHintSansAnimation : public TVqHint {
protected:
    void ActivateHint(const QRect& ARect) override;
};

// A balloon with a tail towards the control.
class TVqHintBulle : public TVqHintSansAnimation {
public:
    // Wrapped at 200 pixels whatever AMaxWidth; grows by 2r + 10 and 10 for the tail.
    QRect CalcHintRect(int AMaxWidth, const QString& AHint, TVqHintData* AData) override;
    void ActivateHintData(QRect ARect, const QString& AHint, std::unique_ptr<TVqHintData> AData) override;

    // The rectangle placed against the control's rectangle ACible (both on the screen) within
    // the monitor AEcran, and the corner of the tail: 0 top left, 1 top right, 2 bottom left,
    // 3 bottom right.
    static QRect PlacerContreControle(QRect ARect, const QRect& ACible, const QRect& AEcran, int& ACoin);
    // The balloon's shape for the size, corner and radius.
    static QRegion Forme(int ALargeur, int AHauteur, int ACoin, int ARayon);

    int Coin() const { return FCoin; }
    int Rayon() const { return FRayon; }

protected:
    void paintEvent(QPaintEvent* AEvent) override;

private:
    bool FRegionAFaire = true;
    int FCoin = 0;
    int FRayon;
};

// A rounded rectangle, the text centred.
class TVqHintArrondi : public TVqHintSansAnimation {
public:
    QRect CalcHintRect(int AMaxWidth, const QString& AHint, TVqHintData* AData) override;
    void ActivateHintData(QRect ARect, const QString& AHint, std::unique_ptr<TVqHintData> AData) override;
    int Rayon() const { return FRayon; }

protected:
    virtual void DessinerTexte(QPainter& APainter, const QRect& ARect);
    virtual QColor Fond() const { return CouleurHint(); }
    void paintEvent(QPaintEvent* AEvent) override;

private:
    bool FRegionAFaire = true;
    int FRayon;
};

// Always white.
class TVqHintArrondiBlanc : public TVqHintArrondi {
protected:
    QColor Fond() const override { return Qt::white; }
};

class THintManager : public QObject {
public:
    THintManager();
    ~THintManager() override;

    void AjouterAssociationObjetHint(QObject* AObject, THintWindowClass AClass);
    void SupprimerAssociationObjetHint(QObject* AObject);
    // The hints of every control of exactly that class.
    template <class C>
    void AssocierClasseHint(THintWindowClass AClass) {
        FAssociationClasseHint[std::type_index(typeid(C))] = AClass;
    }
    THintWindowClass DefautTypeHint = ClasseHint<TVqHint>();
    TVqHintProprietes& HintPropriete() { return FHintPropriete; }

    // The show-hint event: nothing for an empty text; else the window class and the hint data.
    void OnShowHint(QString& AHintStr, bool& ACanShow, THintInfo& AHintInfo);

    // Filters the application's events from now on (the tooltips, and what hides a hint).
    void Installer();
    // The window shown, null when none.
    TVqHint* HintAffiche() const { return FHint.data(); }
    void CacherHint();

protected:
    bool eventFilter(QObject* AObjet, QEvent* AEvent) override;

private:
    bool Montrer(QWidget* AControle, const QPoint& APosition);

    std::map<const QObject*, THintWindowClass> FAssociationObjetHint;
    std::map<std::type_index, THintWindowClass> FAssociationClasseHint;
    TVqHintProprietes FHintPropriete;
    QPointer<TVqHint> FHint;
    QPointer<QWidget> FControleHint;
    QTimer* FMasquage;
};
