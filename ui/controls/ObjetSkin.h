#pragma once
// One element of a skin file (a section: "[button]", "[edit]"...): its values by key, read as
// the type the caller needs. The format is described at the top of
// ui/skins/standard/standard.peau. A skin is the program's own resource: a key missing or
// malformed is a fault of the skin, raised as EPeauInvalide with the element and the key.

#include "foundation/rtl/Exceptions.h"

#include <QColor>
#include <QFont>
#include <QMargins>
#include <QRect>
#include <QString>
#include <QStringList>

#include <map>

class EPeauInvalide : public Exception {
public:
    using Exception::Exception;
};

class TObjetSkin {
public:
    TObjetSkin() = default;
    explicit TObjetSkin(QString ANom) : FNom(std::move(ANom)) {}

    const QString& Nom() const { return FNom; }
    void Definir(const QString& AClef, const QString& AValeur) { FValeurs[AClef] = AValeur; }
    bool Existe(const QString& AClef) const { return FValeurs.count(AClef) != 0; }
    // The keys, in alphabetical order.
    QStringList Clefs() const;

    QString Texte(const QString& AClef) const;
    int Entier(const QString& AClef) const;
    int Entier(const QString& AClef, int ADefaut) const { return Existe(AClef) ? Entier(AClef) : ADefaut; }
    bool Booleen(const QString& AClef) const;
    // "x, y, width, height".
    QRect Rect(const QString& AClef) const;
    // "left, top, right, bottom".
    QMargins Marges(const QString& AClef) const;
    // "#rrggbb".
    QColor Couleur(const QString& AClef) const;
    // "face, size, style[, colour]"; the colour, when given, in ACouleur ("defaut": invalid).
    QFont Police(const QString& AClef, QColor* ACouleur = nullptr) const;

    // The element's picture: the value of "image".
    QString NomImage() const { return Texte(QStringLiteral("image")); }

private:
    [[noreturn]] void Invalide(const QString& AClef, const char16_t* ARaison) const;
    QList<int> Nombres(const QString& AClef, int ACompte) const;

    QString FNom;
    std::map<QString, QString> FValeurs;
};

// The elements of a skin file by name, in the order of the file. Lines outside a section,
// without "=" or with an unclosed section raise EPeauInvalide with their number.
std::map<QString, TObjetSkin> LirePeau(const QString& ATexte, const QString& ANomFichier);
