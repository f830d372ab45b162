#include "ui/texte/TexteComposant.h"

namespace {

// Reads a string value starting at APos (a quote or a #): quoted parts ('' is a quote) and
// character codes; false when it is not well formed.
bool LireChaine(const QString& ALigne, qsizetype& APos, QString& AValeur) {
    bool lu = false;
    while (APos < ALigne.size()) {
        const QChar c = ALigne[APos];
        if (c == u'\'') {
            ++APos;
            for (;;) {
                if (APos >= ALigne.size()) return false;
                if (ALigne[APos] == u'\'') {
                    if (APos + 1 < ALigne.size() && ALigne[APos + 1] == u'\'') {
                        AValeur += u'\'';
                        APos += 2;
                        continue;
                    }
                    ++APos;
                    break;
                }
                AValeur += ALigne[APos++];
            }
            lu = true;
        } else if (c == u'#') {
            ++APos;
            const qsizetype debut = APos;
            while (APos < ALigne.size() && ALigne[APos].isDigit()) ++APos;
            if (APos == debut) return false;
            bool ok = false;
            const uint code = ALigne.mid(debut, APos - debut).toUInt(&ok);
            if (!ok || code > 0xFFFF) return false;
            AValeur += QChar(char16_t(code));
            lu = true;
        } else {
            break;
        }
    }
    return lu;
}

} // namespace

TTexteComposant LireTexteComposant(const QByteArray& ATexte) {
    const QStringList lignes = QString::fromUtf8(ATexte).split(u'\n');
    TTexteComposant resultat;
    int profondeur = 0;
    bool fini = false;
    for (qsizetype i = 0; i < lignes.size() && !fini; ++i) {
        const QString ligne = lignes[i].trimmed();
        if (ligne.isEmpty()) continue;
        if (ligne.startsWith(QStringLiteral("object ")) || ligne.startsWith(QStringLiteral("inherited "))) {
            if (profondeur == 0) {
                const QString entete = ligne.section(u' ', 1);
                resultat.NomObjet = entete.section(u':', 0, 0).trimmed();
                resultat.Classe = entete.section(u':', 1).trimmed();
                if (resultat.Classe.isEmpty()) throw ETexteComposantInvalide("objet sans classe");
            }
            ++profondeur;
            continue;
        }
        if (profondeur == 0) throw ETexteComposantInvalide("propriété hors de tout objet");
        if (ligne == QStringLiteral("end")) {
            fini = --profondeur == 0;
            continue;
        }
        const qsizetype egal = ligne.indexOf(u'=');
        if (egal <= 0) throw ETexteComposantInvalide("ligne sans « = »");
        TProprieteComposant propriete;
        propriete.Propriete = ligne.left(egal).trimmed();
        QString valeur = ligne.mid(egal + 1).trimmed();
        // A value alone on its next lines.
        if (valeur.isEmpty() && i + 1 < lignes.size()) valeur = lignes[++i].trimmed();
        if (valeur.startsWith(u'\'') || valeur.startsWith(u'#')) {
            propriete.Genre = TProprieteComposant::Chaine;
            for (;;) {
                qsizetype pos = 0;
                if (!LireChaine(valeur, pos, propriete.Valeur)) throw ETexteComposantInvalide("chaîne mal formée");
                const QString reste = valeur.mid(pos).trimmed();
                if (reste.isEmpty()) break;
                if (reste != QStringLiteral("+") || i + 1 >= lignes.size())
                    throw ETexteComposantInvalide("chaîne mal formée");
                valeur = lignes[++i].trimmed();
            }
        } else if (valeur.startsWith(u'[')) {
            if (!valeur.endsWith(u']')) throw ETexteComposantInvalide("ensemble non fermé");
            propriete.Genre = TProprieteComposant::Ensemble;
            for (const QString& element : valeur.mid(1, valeur.size() - 2).split(u',', Qt::SkipEmptyParts))
                propriete.Elements << element.trimmed();
        } else if (!valeur.isEmpty() && (valeur[0].isDigit() || valeur[0] == u'-')) {
            propriete.Genre = TProprieteComposant::Nombre;
            propriete.Valeur = valeur;
        } else if (!valeur.isEmpty()) {
            propriete.Genre = TProprieteComposant::Nom;
            propriete.Valeur = valeur;
        } else {
            throw ETexteComposantInvalide("propriété sans valeur");
        }
        if (profondeur == 1) resultat.Proprietes.push_back(std::move(propriete));
    }
    if (!fini) throw ETexteComposantInvalide("objet non terminé");
    return resultat;
}

QString TitreDeTexteComposant(const QByteArray& ATexte) {
    const QString texte = QString::fromUtf8(ATexte);
    // Resources are stored with either line ending.
    // A title that starts with a letter written as a code starts with "#" rather than a quote.
    static const QString cle = QStringLiteral("\n  Titre = ");
    qsizetype trouve = -1;
    for (qsizetype depuis = 0; (trouve = texte.indexOf(cle, depuis)) >= 0; depuis = trouve + 1) {
        const qsizetype apres = trouve + cle.size();
        if (apres < texte.size() && (texte[apres] == u'\'' || texte[apres] == u'#')) break;
    }
    if (trouve < 0) return {};
    qsizetype pos = trouve + cle.size();
    bool dansCitation = texte[pos] == u'\'';
    if (dansCitation) {
        ++pos;
        if (pos < texte.size() && texte[pos] == u' ') ++pos;
    }
    QString titre;
    while (pos < texte.size()) {
        const QChar c = texte[pos];
        if (dansCitation) {
            ++pos;
            // A doubled quote is a quote of the title, as in every stored string.
            if (c == u'\'' && pos < texte.size() && texte[pos] == u'\'') {
                titre += c;
                ++pos;
            } else if (c == u'\'') dansCitation = false;
            else if (c == u'\r' || c == u'\n') return {};
            else titre += c;
            continue;
        }
        if (c == u'\r' || c == u'\n') break;
        if (c == u'\'') {
            dansCitation = true;
            ++pos;
        } else if (c == u'#') {
            ++pos;
            const qsizetype debut = pos;
            while (pos < texte.size() && texte[pos].isDigit()) ++pos;
            if (pos == debut) return {};
            const uint code = texte.mid(debut, pos - debut).toUInt();
            if (code > 0xFFFF) return {};
            titre += QChar(char16_t(code));
            if (pos < texte.size() && texte[pos] != u'#' && texte[pos] != u'\'' && texte[pos] != u'\r' &&
                texte[pos] != u'\n')
                return {};
        } else {
            return {};
        }
    }
    return titre;
}
