#include "ui/controls/ObjetSkin.h"

#include "ui/controls/ChainesQt.h"

#include <QStringList>

void TObjetSkin::Invalide(const QString& AClef, const char16_t* ARaison) const {
    throw EPeauInvalide(u"Peau : [" + STexte(FNom) + u"] " + STexte(AClef) + u" " + ARaison);
}

QStringList TObjetSkin::Clefs() const {
    QStringList clefs;
    for (const auto& [clef, valeur] : FValeurs) clefs.append(clef);
    return clefs;
}

QString TObjetSkin::Texte(const QString& AClef) const {
    const auto trouvee = FValeurs.find(AClef);
    if (trouvee == FValeurs.end()) Invalide(AClef, u"absente");
    return trouvee->second;
}

QList<int> TObjetSkin::Nombres(const QString& AClef, int ACompte) const {
    const QStringList parties = Texte(AClef).split(u',');
    QList<int> nombres;
    for (const QString& partie : parties) {
        bool ok = false;
        nombres.append(partie.trimmed().toInt(&ok));
        if (!ok) Invalide(AClef, u"n'est pas une suite de nombres entiers");
    }
    if (nombres.size() != ACompte) Invalide(AClef, u"n'a pas le nombre de valeurs attendu");
    return nombres;
}

int TObjetSkin::Entier(const QString& AClef) const { return Nombres(AClef, 1)[0]; }

bool TObjetSkin::Booleen(const QString& AClef) const {
    const QString v = Texte(AClef);
    if (v == u"oui") return true;
    if (v != u"non") Invalide(AClef, u"n'est ni « oui » ni « non »");
    return false;
}

QRect TObjetSkin::Rect(const QString& AClef) const {
    const QList<int> n = Nombres(AClef, 4);
    return QRect(n[0], n[1], n[2], n[3]);
}

QMargins TObjetSkin::Marges(const QString& AClef) const {
    const QList<int> n = Nombres(AClef, 4);
    return QMargins(n[0], n[1], n[2], n[3]);
}

QColor TObjetSkin::Couleur(const QString& AClef) const {
    const QString v = Texte(AClef);
    const QColor c = QColor::fromString(v);
    if (!v.startsWith(u'#') || v.size() != 7 || !c.isValid()) Invalide(AClef, u"n'est pas une couleur #rrggbb");
    return c;
}

QFont TObjetSkin::Police(const QString& AClef, QColor* ACouleur) const {
    const QStringList parties = Texte(AClef).split(u',');
    if (parties.size() < 3 || parties.size() > 4) Invalide(AClef, u"n'est pas une police (nom, taille, style)");
    bool ok = false;
    const int taille = parties[1].trimmed().toInt(&ok);
    if (!ok || taille <= 0) Invalide(AClef, u"n'a pas une taille de police valide");
    QFont police(parties[0].trimmed());
    police.setPointSize(taille);
    const QString style = parties[2].trimmed();
    police.setBold(style.contains(u"gras"));
    police.setItalic(style.contains(u"italique"));
    if (ACouleur) {
        const QString couleur = parties.size() == 4 ? parties[3].trimmed() : QString();
        *ACouleur = couleur.isEmpty() || couleur == u"defaut" ? QColor() : QColor::fromString(couleur);
    }
    return police;
}

std::map<QString, TObjetSkin> LirePeau(const QString& ATexte, const QString& ANomFichier) {
    std::map<QString, TObjetSkin> objets;
    TObjetSkin* courant = nullptr;
    const QStringList lignes = ATexte.split(u'\n');
    for (qsizetype i = 0; i < lignes.size(); ++i) {
        QString ligne = lignes[i];
        if (const qsizetype diese = ligne.indexOf(u'#'); diese >= 0 && !ligne.left(diese).contains(u'='))
            ligne.truncate(diese);
        ligne = ligne.trimmed();
        if (ligne.isEmpty()) continue;
        const auto erreur = [&](const char16_t* ARaison) {
            throw EPeauInvalide(u"Peau " + STexte(ANomFichier) + u", ligne " +
                                STexte(QString::number(i + 1)) + u" : " + ARaison);
        };
        if (ligne.startsWith(u'[')) {
            if (!ligne.endsWith(u']') || ligne.size() < 3) erreur(u"section mal fermée");
            const QString nom = ligne.mid(1, ligne.size() - 2).trimmed();
            courant = &objets.try_emplace(nom, nom).first->second;
            continue;
        }
        const qsizetype egal = ligne.indexOf(u'=');
        if (egal <= 0) erreur(u"« clé = valeur » attendu");
        if (!courant) erreur(u"valeur hors de toute section");
        courant->Definir(ligne.left(egal).trimmed(), ligne.mid(egal + 1).trimmed());
    }
    return objets;
}
