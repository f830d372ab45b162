#include "ui/controls/VclEdit.h"

#include "foundation/rtl/Format.h"
#include "foundation/rtl/FormatSettings.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>

#include <algorithm>
#include <cmath>

namespace {
QChar Separateur() { return QChar(FormatSettings().DecimalSeparator); }
bool EstDecimale(QChar ACar) { return ACar == u'.' || ACar == u','; }
} // namespace

TTlxEdit::TTlxEdit(QWidget* AParent) : QLineEdit(AParent) {
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    resize(73, sizeHint().height());
    SetValue(0);
}

void TTlxEdit::SetDecimals(int AValue) {
    AValue = std::clamp(AValue, 0, 9);
    if (AValue == FDecimals) return;
    const double v = ValeurOuZero();
    FDecimals = AValue;
    SetValue(v);
}

double TTlxEdit::Value() const { return StrToFloat(text().toStdU16String()); }

double TTlxEdit::ValeurOuZero() const {
    double v = 0;
    return TryStrToFloat(text().toStdU16String(), v) ? v : 0;
}

void TTlxEdit::SetValue(double AValue) {
    QString t = QString::number(AValue, 'f', FDecimals);
    t.replace(u'.', Separateur());
    setText(t);
}

int TTlxEdit::IndexSeparateur() const { return FDecimals > 0 ? int(text().size()) - FDecimals - 1 : -1; }

void TTlxEdit::SupprimerCaractere(bool ABackspace) {
    QString t = text();
    const int caret = cursorPosition();
    const int i = ABackspace ? caret - 1 : caret;
    if (i < 0 || i >= t.size()) return;
    const int sep = IndexSeparateur();
    const int finEntiers = sep >= 0 ? sep : int(t.size());
    int nouveau = i;
    if (sep >= 0 && i > sep) {
        // A decimal shifts the others left and a zero comes in at the end.
        t.remove(i, 1);
        t.append(u'0');
    } else if (i == sep) {
        nouveau = ABackspace ? sep : sep + 1; // jumped over
    } else {
        const int debut = t.startsWith(u'-') ? 1 : 0;
        if (finEntiers - debut <= 1)
            t[i] = u'0';
        else
            t.remove(i, 1);
    }
    setText(t);
    setCursorPosition(nouveau);
}

void TTlxEdit::SupprimerSelection() {
    if (!hasSelectedText()) return;
    const int debut = selectionStart(), n = int(selectedText().size());
    setCursorPosition(debut + n);
    for (int k = 0; k < n; ++k) SupprimerCaractere(true);
    setCursorPosition(debut);
}

void TTlxEdit::TraiterCaractere(QChar ACar) {
    if (isReadOnly()) return;
    if (EstDecimale(ACar)) {
        deselect();
        if (FDecimals == 0) return;
        setCursorPosition(int(text().size()) - FDecimals);
        return;
    }
    SupprimerSelection();
    if (ACar == u'\b') {
        SupprimerCaractere(true);
        return;
    }
    if (!ACar.isDigit()) return;
    QString t = text();
    const int caret = cursorPosition();
    if (FDecimals > 0 && caret >= t.size()) return; // the decimals are full
    const int sep = IndexSeparateur();
    if (caret == 0 && t.startsWith(u'0')) {
        t[0] = ACar;
        setText(t);
        setCursorPosition(1);
        return;
    }
    if (FDecimals > 0 && caret != sep) {
        t[caret] = ACar; // overwrite
        setText(t);
        setCursorPosition(caret + 1);
        return;
    }
    t.insert(caret, ACar);
    setText(t);
    setCursorPosition(caret + 1);
}

void TTlxEdit::Couper() {
    if (!hasSelectedText()) return;
    QApplication::clipboard()->setText(selectedText());
    SupprimerSelection();
}

void TTlxEdit::Coller() {
    SupprimerSelection();
    for (QChar c : QApplication::clipboard()->text()) TraiterCaractere(c);
}

void TTlxEdit::keyPressEvent(QKeyEvent* AEvent) {
    if (AEvent->matches(QKeySequence::Copy) || isReadOnly()) {
        QLineEdit::keyPressEvent(AEvent);
        return;
    }
    if (AEvent->matches(QKeySequence::Cut)) return Couper();
    if (AEvent->matches(QKeySequence::Paste)) return Coller();
    switch (AEvent->key()) {
    case Qt::Key_Delete:
        if (hasSelectedText())
            SupprimerSelection();
        else
            SupprimerCaractere(false);
        return;
    case Qt::Key_Backspace: TraiterCaractere(u'\b'); return;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape: QLineEdit::keyPressEvent(AEvent); return;
    default: break;
    }
    const QString t = AEvent->text();
    if (t.size() == 1 && t[0].isPrint()) TraiterCaractere(t[0]);
}

void TTlxEdit::focusInEvent(QFocusEvent* AEvent) {
    QLineEdit::focusInEvent(AEvent);
    if (AutoSelect && !(QApplication::mouseButtons() & Qt::LeftButton)) selectAll();
}

void TTlxEdit::focusOutEvent(QFocusEvent* AEvent) {
    QLineEdit::focusOutEvent(AEvent);
    Sortie();
}

void TTlxEdit::Sortie() {
    if (FMinValue == FMaxValue) return;
    const double v = ValeurOuZero();
    if ((v < FMinValue || v > FMaxValue) && OnInvalidEntry) OnInvalidEntry(this);
}
