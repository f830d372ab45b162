#include "ui/controls/VqEditEntier.h"

#include <QApplication>
#include <QKeyEvent>

TVqEditEntier::TVqEditEntier(QWidget* AParent) : QLineEdit(AParent) {
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    connect(this, &QLineEdit::textChanged, this, [this] { TexteChange(); });
}

void TVqEditEntier::SetValeur(int AValeur) {
    FValeur = AValeur;
    EcrireValeur();
}

void TVqEditEntier::EcrireValeur() {
    FMiseAJour = true;
    setText(QString::number(FValeur));
    FMiseAJour = false;
}

void TVqEditEntier::SetBornes(bool ANegatifAutorise, int AMin, int AMax) {
    FNegatifAutorise = ANegatifAutorise && !(AMin >= 0 && AMin != AMax);
    FMin = AMin;
    FMax = AMax;
}

void TVqEditEntier::AfficherTexteInvalide(const QString& ATexte) {
    if (!ATexte.isEmpty()) FTexteInvalide = ATexte;
    FValeur = 0;
    FMiseAJour = true;
    setText(FTexteInvalide);
    FMiseAJour = false;
}

bool TVqEditEntier::AfficheTexteInvalide() const { return text().compare(FTexteInvalide, Qt::CaseInsensitive) == 0; }

bool TVqEditEntier::MoinsValide(const QString& ATexte) {
    const qsizetype moins = ATexte.indexOf(u'-');
    return moins < 0 || (moins == 0 && ATexte.lastIndexOf(u'-') == 0);
}

bool TVqEditEntier::TexteNumeriqueValide(const QString& ATexte) {
    if (ATexte.isEmpty()) return false;
    // Only the ASCII digits: other scripts' digits do not convert to the value.
    for (QChar c : ATexte)
        if (!(c >= u'0' && c <= u'9') && c != u'-') return false;
    return MoinsValide(ATexte);
}

bool TVqEditEntier::LongueurValide(const QString& ATexte) const {
    if (!AvecBornes() || !TexteNumeriqueValide(ATexte)) return true;
    bool lu = false;
    const int valeur = ATexte.toInt(&lu);
    if (!lu) return true;
    const int reference = FMin >= 0 ? FMax : (FMax > 0 && valeur >= 0 ? FMax : FMin);
    return ATexte.size() <= QString::number(reference).size();
}

bool TVqEditEntier::CaractereAccepte(QChar ACaractere) const {
    QString reste = text();
    if (hasSelectedText()) reste.remove(selectionStart(), selectedText().size());
    const bool signe = ACaractere == u'-' && FNegatifAutorise && !reste.contains(u'-');
    if (!(ACaractere >= u'0' && ACaractere <= u'9') && !signe) return false;
    QString apres = reste;
    apres.insert(hasSelectedText() ? selectionStart() : cursorPosition(), ACaractere);
    return MoinsValide(apres) && LongueurValide(apres);
}

bool TVqEditEntier::event(QEvent* AEvent) {
    // Tab and Shift+Tab come to the key handling instead of moving the focus.
    if (AEvent->type() == QEvent::KeyPress) {
        auto* touche = static_cast<QKeyEvent*>(AEvent);
        if (touche->key() == Qt::Key_Tab || touche->key() == Qt::Key_Backtab) {
            keyPressEvent(touche);
            return true;
        }
    }
    return QLineEdit::event(AEvent);
}

void TVqEditEntier::keyPressEvent(QKeyEvent* AEvent) {
    const QString texte = AEvent->text();
    switch (AEvent->key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_Tab:
    case Qt::Key_Backtab: QLineEdit::keyPressEvent(AEvent); return;
    default: break;
    }
    // Keys without a character (arrows, Delete, Home...) edit as usual; every character,
    // the clipboard's shortcuts among them, goes through the filter.
    if (texte.isEmpty()) {
        QLineEdit::keyPressEvent(AEvent);
        return;
    }
    if (texte.size() != 1 || !CaractereAccepte(texte[0])) {
        QApplication::beep();
        AEvent->accept();
        return;
    }
    QLineEdit::keyPressEvent(AEvent);
}

void TVqEditEntier::TexteChange() {
    if (FMiseAJour) return;
    const QString t = text();
    if (VideAutorise && t.isEmpty()) {
        FValeur = 0;
        return;
    }
    if (TexteNumeriqueValide(t) && LongueurValide(t)) {
        bool lu = false;
        const int valeur = t.toInt(&lu);
        if (lu && valeur != FValeur) FValeur = valeur;
        return;
    }
    // (A lone minus sign passed above: a number on its way.) Anything else shows the value again.
    EcrireValeur();
}

void TVqEditEntier::focusOutEvent(QFocusEvent* AEvent) {
    if (!AfficheTexteInvalide()) EcrireValeur();
    QLineEdit::focusOutEvent(AEvent);
}
