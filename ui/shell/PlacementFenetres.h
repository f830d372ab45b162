#pragma once
// Where each window was left, kept per user: under the key "Windows" (and its sub-keys) of the
// program's preferences, a value named after the window's class (and a suffix, so that the
// print preview keeps one per orientation): "M;T;L;B;R", M 1 when maximised, then the top,
// left, bottom and right of its normal rectangle. A window whose normal rectangle no longer
// lies within the desktop is placed by its default position instead; a maximised one is
// maximised again, its normal rectangle brought within the desktop (its size bounded by it, at
// its default position, the screen's centre when it has none).

#include <QRect>
#include <QString>
#include <QStringList>

class QWidget;

// The program's preferences store, by key and value name.
struct IMagasinPlacements {
    virtual ~IMagasinPlacements() = default;
    virtual QString Lire(const QString& ACle, const QString& ANom) = 0;
    virtual void Ecrire(const QString& ACle, const QString& ANom, const QString& AValeur) = 0;
};

enum TypePositionParDefaut { ppAucune = 0, ppCentreEcran = 4, ppCentreBureau = 5, ppCentreFichePrincipale = 6, ppCentreProprietaire = 7 };

QString TextePlacement(bool AMaximise, const QRect& ANormal);
// False unless exactly five integer parts, each within the largest widget size either side of
// the origin, the right not left of the left nor the bottom above the top.
bool LirePlacement(const QString& ATexte, bool& AMaximise, QRect& ANormal);

// Nothing without a store. AClasse: the window's class name.
void SauverPlacementFenetre(IMagasinPlacements* AMagasin, QWidget* AFenetre, const QString& AClasse,
                            const QStringList& ASousCles = {}, const QString& ASuffixe = {});
// Whether the stored placement was applied; when not, the default position places it.
bool RestaurerPlacementFenetre(IMagasinPlacements* AMagasin, QWidget* AFenetre, const QString& AClasse,
                               TypePositionParDefaut APosition, const QStringList& ASousCles = {},
                               const QString& ASuffixe = {}, QWidget* AFichePrincipale = nullptr);
