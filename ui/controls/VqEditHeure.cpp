#include "ui/controls/VqEditHeure.h"

#include <QKeyEvent>
#include <QLocale>

#include <cmath>

namespace {

QChar SeparateurSysteme() {
    const QString format = QLocale::system().timeFormat(QLocale::ShortFormat);
    for (QChar c : format)
        if (!c.isLetter() && !c.isSpace()) return c;
    return u':';
}

// The mask's characters that stand for an input class are escaped to be written as such.
QString Litteral(QChar ASeparateur) {
    return QStringLiteral("AaNnXx90Dd#HhBb><!\\[]{}").contains(ASeparateur) ? QStringLiteral("\\") + ASeparateur
                                                                          : QString(ASeparateur);
}

int Nombre(const QString& ADeux, bool& ALu) {
    QString t = ADeux;
    t.replace(u' ', u'0');
    return t.toInt(&ALu);
}

} // namespace

TVqEditHeure::TVqEditHeure(QWidget* AParent) : QLineEdit(AParent) { SetSeparateur(SeparateurSysteme()); }

void TVqEditHeure::SetSeparateur(QChar ASeparateur) {
    const QString heure = displayText();
    FSeparateur = ASeparateur;
    // One optional and one required hour digit, the separator, two required minute digits;
    // blanks shown as spaces.
    setInputMask(QStringLiteral("09") + Litteral(ASeparateur) + QStringLiteral("99; "));
    if (heure.size() == 5) setText(heure.left(2) + ASeparateur + heure.mid(3, 2));
}

void TVqEditHeure::SetHeure(TDateTime AHeure) {
    const double jour = double(AHeure) - std::floor(double(AHeure));
    int minutes = int(std::lround(jour * 1440.0)) % 1440;
    setText(QStringLiteral("%1%2%3").arg(minutes / 60, 2, 10, QChar(u'0')).arg(FSeparateur).arg(minutes % 60, 2, 10, QChar(u'0')));
}

bool TVqEditHeure::LireHeure(const QString& ATexte, int& AHeures, int& AMinutes) {
    if (ATexte.size() < 5) return false;
    bool h = false, m = false;
    AHeures = Nombre(ATexte.mid(0, 2), h);
    AMinutes = Nombre(ATexte.mid(3, 2), m);
    return h && m;
}

TDateTime TVqEditHeure::GetHeure() {
    int heures = 0, minutes = 0;
    LireHeure(displayText(), heures, minutes);
    const TDateTime heure((heures * 60 + minutes) / 1440.0);
    SetHeure(heure);
    return heure;
}

void TVqEditHeure::keyPressEvent(QKeyEvent* AEvent) {
    const QString texte = AEvent->text();
    if (AEvent->key() == Qt::Key_Return || AEvent->key() == Qt::Key_Enter || AEvent->key() == Qt::Key_Backspace ||
        texte.size() != 1 || !texte[0].isDigit()) {
        QLineEdit::keyPressEvent(AEvent);
        return;
    }
    QChar chiffre = texte[0];
    QString actuel = displayText();
    // More than one character selected: the digit replaces the first of them only.
    int position = hasSelectedText() ? selectionStart() : cursorPosition();
    if (position == 2) position = 3; // the separator is skipped
    if (position > 4) {
        AEvent->accept();
        return;
    }
    QString apres = actuel;
    apres[position] = chiffre;
    int heures = 0, minutes = 0;
    if (!LireHeure(apres, heures, minutes)) {
        AEvent->accept();
        return;
    }
    if (!HeureValide(heures, minutes)) {
        // Wrong minutes, or a wrong hour anywhere but on its first digit: dropped.
        if (heures < 24 || position != 0 || !HeureValide(23, minutes)) {
            AEvent->accept();
            return;
        }
        // A first hour digit that passes 23 makes the hour 23.
        if (chiffre >= u'3') chiffre = u'2';
        actuel[1] = u'3';
        setText(actuel);
    }
    setSelection(position, 1);
    QKeyEvent touche(QEvent::KeyPress, Qt::Key_0 + chiffre.digitValue(), AEvent->modifiers(), QString(chiffre));
    QLineEdit::keyPressEvent(&touche);
    AEvent->accept();
}
