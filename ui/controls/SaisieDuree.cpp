#include "ui/controls/SaisieDuree.h"

#include "foundation/objects/GestionMessageSimple.h"
#include "foundation/rtl/FormatSettings.h"
#include "foundation/text/ChainesRessources.h"
#include "ui/controls/ChainesQt.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>

#include <algorithm>
#include <cstdlib>

TLX_RESOURCESTRING(SaisieDuree, RS_HeureCompriseEntre, u"L'heure doit être comprise entre")
TLX_RESOURCESTRING(SaisieDuree, RS_DureeCompriseEntre, u"La durée doit être comprise entre")
TLX_RESOURCESTRING(SaisieDuree, RS_et, u"et")

namespace {

constexpr int32_t cMaxDuree = 30000000;

int32_t VersCentiemes(int32_t AMinutes) { return AMinutes < 0 ? -VersCentiemes(-AMinutes) : (AMinutes * 100 + 30) / 60; }
int32_t VersMinutes(int32_t ACentiemes) { return ACentiemes < 0 ? -VersMinutes(-ACentiemes) : (ACentiemes * 60 + 50) / 100; }

// The registration of a running field, which the field does not own.
class TEnregistrementDuree : public IControleDynamiqueSaisie {
public:
    explicit TEnregistrementDuree(TChampsSaisieDuree* AChamp) : FChamp(AChamp) {}
    void TerminerSaisie(bool AValider) override {
        if (FChamp) FChamp->TerminerSaisie(AValider);
    }
    bool EstEnCours() override { return FChamp && FChamp->SaisieEnCours(); }

private:
    QPointer<TChampsSaisieDuree> FChamp;
};

} // namespace

TChampsSaisieDuree::TChampsSaisieDuree(QWidget* AParent, bool AEnCentiemes, bool ATexteEnHeures, int32_t AMin, int32_t AMax)
    : TTlxEdit(AParent), FEnCentiemes(AEnCentiemes), FTexteEnHeures(ATexteEnHeures) {
    AMax = std::min(AMax, cMaxDuree);
    SetMinValue(AMin);
    SetMaxValue(AMax);
    // The integer digits the bounds' texts allow.
    auto chiffres = [this](int32_t ABorne) { return int(Texte(ABorne).size()) - 3 - (ABorne < 0 ? 1 : 0); };
    FChiffresPositifs = std::max(1, chiffres(std::max(AMax, 0)));
    FChiffresNegatifs = AMin < 0 ? std::max(1, chiffres(AMin)) : 0;
    setMaxLength(std::max(FChiffresPositifs, FChiffresNegatifs + 1) + 3);
    // Out of the tab order: the entry gives it the focus itself.
    setFocusPolicy(Qt::ClickFocus);
    SetValeurSaisie(0);
}

QString TChampsSaisieDuree::Texte(int32_t AValeur) const {
    // Into the text's unit: hundredths or minutes.
    const int32_t v = FTexteEnHeures ? (FEnCentiemes ? AValeur : VersCentiemes(AValeur))
                                     : (FEnCentiemes ? VersMinutes(AValeur) : AValeur);
    const int32_t a = std::abs(v);
    const int base = FTexteEnHeures ? 100 : 60;
    const QChar sep = FTexteEnHeures ? QChar(FormatSettings().DecimalSeparator) : QChar(u'h');
    return (v < 0 ? QStringLiteral("-") : QString()) + QString::number(a / base) + sep +
           QStringLiteral("%1").arg(a % base, 2, 10, QChar(u'0'));
}

int32_t TChampsSaisieDuree::ValeurSaisie() const {
    QString t = text();
    const bool negatif = t.startsWith(u'-');
    if (negatif) t.remove(0, 1);
    if (t.size() < 3) return 0;
    const int32_t entiers = t.left(t.size() - 3).toInt();
    const int32_t decimales = t.right(2).toInt();
    int32_t v = FTexteEnHeures ? entiers * 100 + decimales : entiers * 60 + decimales;
    if (negatif) v = -v;
    return FTexteEnHeures ? (FEnCentiemes ? v : VersMinutes(v)) : (FEnCentiemes ? VersCentiemes(v) : v);
}

void TChampsSaisieDuree::SetValeurSaisie(int32_t AValeur) { setText(Texte(AValeur)); }

bool TChampsSaisieDuree::EstSeparateur(QChar ACar) const {
    return ACar == u'.' || ACar == u',' || (!FTexteEnHeures && (ACar == u'h' || ACar == u'H' || ACar == u':'));
}

void TChampsSaisieDuree::TraiterCaractere(QChar ACar) {
    if (isReadOnly()) return;
    if (EstSeparateur(ACar)) {
        deselect();
        setCursorPosition(int(text().size()) - 2);
        return;
    }
    const bool signe = ACar == u'+' || ACar == u'-';
    if (!ACar.isDigit() && ACar != u'\b' && !signe) return;
    SupprimerSelection();
    if (ACar == u'\b') {
        SupprimerCaractere(true);
        return;
    }
    if (signe && MinValue() >= 0) return;
    // The unsigned part and the caret in it.
    QString t = text();
    bool negatif = t.startsWith(u'-');
    if (negatif) t.remove(0, 1);
    int caret = std::max(0, cursorPosition() - (negatif ? 1 : 0));
    const int sep = int(t.size()) - 3;
    if (signe) {
        negatif = ACar == u'-' ? !negatif : false;
        caret = sep;
    } else {
        if (caret >= t.size()) return;
        if (caret > sep) {
            // Tens of minutes go up to 5.
            if (!FTexteEnHeures && caret == sep + 1 && ACar > u'5') return;
            t[caret] = ACar;
            ++caret;
        } else {
            const int max = negatif ? FChiffresNegatifs : FChiffresPositifs;
            int entiers = sep;
            if (entiers >= max || t.startsWith(u'0')) {
                t.remove(0, 1);
                --entiers;
                caret = std::max(0, caret - 1);
            }
            t.insert(caret, ACar);
            ++entiers;
            if (caret < entiers) ++caret;
            if (entiers >= max && caret >= entiers) caret = entiers + 1;
        }
    }
    setText((negatif ? QStringLiteral("-") : QString()) + t);
    setCursorPosition(caret + (negatif ? 1 : 0));
}

void TChampsSaisieDuree::keyPressEvent(QKeyEvent* AEvent) {
    switch (AEvent->key()) {
    case Qt::Key_Escape: TerminerSaisie(false); return;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (Obligatoire && text().isEmpty()) return;
        DrapeauxFinSaisie() |= uint8_t(cFinSaisie | cFinParDeplacement);
        Sortie();
        return;
    default: break;
    }
    if (AEvent->matches(QKeySequence::Copy) || AEvent->matches(QKeySequence::Cut) || AEvent->matches(QKeySequence::Paste)) {
        QLineEdit::keyPressEvent(AEvent);
        return;
    }
    TTlxEdit::keyPressEvent(AEvent);
}

void TChampsSaisieDuree::TerminerSaisie(bool AValider) {
    if (AValider && !(Obligatoire && text().isEmpty()))
        DrapeauxFinSaisie() |= uint8_t(cFinSaisie | cFinParDeplacement);
    else
        DrapeauxFinSaisie() |= uint8_t(cFinSaisie | cSaisieAbandonnee);
}

void TChampsSaisieDuree::focusOutEvent(QFocusEvent* AEvent) {
    QLineEdit::focusOutEvent(AEvent);
    if (DrapeauxFinSaisie() != 0 || !SaisieEnCours()) return;
    TerminerSaisie(ValiderSurPerteFocus);
    if (ValiderSurPerteFocus) Sortie();
}

QString TChampsSaisieDuree::MessageHorsBornes() const {
    auto borne = [this](double ABorne) {
        // The bounds in the text's mode: hours and hundredths, or hours and minutes.
        const int32_t v = int32_t(ABorne);
        return Texte(v);
    };
    return QTexte(String(MessageHeure ? RS_HeureCompriseEntre : RS_DureeCompriseEntre)) + QStringLiteral("  ") +
           borne(MinValue()) + u' ' + QTexte(String(RS_et)) + u' ' + borne(MaxValue()) + u'.';
}

void TChampsSaisieDuree::Sortie() {
    if (text().isEmpty() || MinValue() == MaxValue()) return;
    const int32_t v = ValeurSaisie();
    if (v >= MinValue() && v <= MaxValue()) return;
    if (DrapeauxFinSaisie() & cErreurSaisie) return;
    DrapeauxFinSaisie() |= cErreurSaisie;
    MessageSimple(true, MessageHorsBornes().toStdU16String(), String(), GMS_Information, {BMS_OK}, nullptr, false, true);
}

bool SaisieDuree(QWidget* AControle, const QRect& ARect, bool AAutoSelect, bool AEnCentiemes, bool ATexteEnHeures,
                 int ABordure, int32_t AMin, int32_t AMax, int32_t& AValeur, bool AMessageHeure, bool AValiderSurPerteFocus) {
    if (SaisieDynamiqueEnCours()) {
        TerminerSaisieDynamique(false);
        return false;
    }
    auto* champ = new TChampsSaisieDuree(AControle, AEnCentiemes, ATexteEnHeures, AMin, AMax);
    champ->setFont(AControle->font());
    champ->setFrame(ABordure > 0);
    champ->MessageHeure = AMessageHeure;
    champ->ValiderSurPerteFocus = AValiderSurPerteFocus;
    champ->AutoSelect = AAutoSelect;
    champ->SetValeurSaisie(AValeur);
    EnregistrerControleDynamique(std::make_shared<TEnregistrementDuree>(champ));
    champ->setGeometry(ARect.x(), ARect.y(), ARect.width() - 1, ARect.height() - 1);
    champ->setTextMargins(2, 0, 2, 0);
    DrapeauxFinSaisie() = 0;
    champ->show();
    champ->setFocus(Qt::OtherFocusReason);
    if (AAutoSelect) champ->selectAll();
    const QPointer<TChampsSaisieDuree> garde(champ);
    while (DrapeauxFinSaisie() == 0 && garde) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const uint8_t fin = DrapeauxFinSaisie();
    const bool valide = (fin & cFinSaisie) && !(fin & (cSaisieAbandonnee | cErreurSaisie));
    if (garde) {
        champ->hide();
        if (valide) AValeur = champ->ValeurSaisie();
    }
    EnregistrerControleDynamique(nullptr);
    delete garde.data();
    return valide;
}
