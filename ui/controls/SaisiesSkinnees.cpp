#include "ui/controls/SaisiesSkinnees.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPointer>

#include <cmath>
#include <exception>
#include <memory>

TChampsSkinSaisieDate::TChampsSkinSaisieDate(QWidget* AParent) : TChampsSaisie(AParent) {
    FNomObjet = QStringLiteral("buttoneditinterne");
    Modifie = false;
    auto precedent = Calendrier()->OnNumberClick;
    Calendrier()->OnNumberClick = [this, precedent](TVqbsSkinMonthCalendar* ACalendrier) {
        if (precedent) precedent(ACalendrier);
        if (!EstEnCours()) return;
        ToucheFinale = tvRetour;
        uint8_t& etat = DrapeauxFinSaisie();
        etat = uint8_t((etat | cFinSaisie) & ~cSaisieAbandonnee);
    };
}

bool TChampsSkinSaisieDate::TexteVide() const {
    for (QChar c : text())
        if (c.isDigit() || c.isLetter()) return false;
    return true;
}

bool TChampsSkinSaisieDate::DateAcceptable() const {
    const TDate d = Date();
    return d != 0 && !EstDateInterdite(d);
}

void TChampsSkinSaisieDate::keyPressEvent(QKeyEvent* AEvent) {
    const int cle = AEvent->key();
    if (cle == Qt::Key_Backspace && !text().isEmpty() && selectedText() == displayText()) {
        SetDate(0);
        Modifie = true;
        AEvent->accept();
        return;
    }
    if (cle == Qt::Key_Delete && !Obligatoire) {
        SetDate(0);
        Modifie = true;
        ToucheFinale = tvRetour;
        DrapeauxFinSaisie() |= cFinSaisie;
        AEvent->accept();
        return;
    }
    if (cle != Qt::Key_Escape && !TexteVide() && !DateAcceptable()) {
        // A date still being typed, or one the rules forbid, is not validated by a key.
        TypeToucheDeValidation finale = ToucheFinale;
        if (cle == Qt::Key_Return || cle == Qt::Key_Enter || FonctionTouche(cle, AEvent->modifiers(), false, false, finale)) {
            AEvent->accept();
            return;
        }
    }
    TChampsSaisie::keyPressEvent(AEvent);
}

void TChampsSkinSaisieDate::focusOutEvent(QFocusEvent* AEvent) {
    // The drop-down never takes the focus; while it shows, the entry goes on.
    if (CalendrierOuvert()) {
        TVqbsSkinDateEdit::focusOutEvent(AEvent);
        return;
    }
    TChampsSaisie::focusOutEvent(AEvent);
}

bool SaisirDateSkinnee(QWidget* AControle, const QRect& ARect, TPersonnalisationCalendrier APersonnalisation,
                       bool ADateObligatoire, bool AAvecBoutonCalendrier, const TFonctionToucheSaisie& AFonctionTouche,
                       TypeToucheDeValidation& AToucheFinale, TDateTime& ADate) {
    AToucheFinale = tvAucune;
    if (TerminerSaisieDynamique(false)) return false;
    auto champ = std::make_unique<TChampsSkinSaisieDate>(AControle);
    QPointer<TChampsSkinSaisieDate> garde(champ.get());
    EnregistrerControleDynamique(std::shared_ptr<IControleDynamiqueSaisie>(champ.get(), [](IControleDynamiqueSaisie*) {}));
    struct Fin {
        ~Fin() { EnregistrerControleDynamique(nullptr); }
    } fin;
    champ->setFont(AControle->font());
    if (APersonnalisation) champ->SetPersonnalisation(std::move(APersonnalisation));
    champ->SetDateSansEvenement(ADate == 0 ? TDateTime(0) : TDateTime(std::trunc(double(ADate))));
    champ->SetBoutonCalendrierVisible(AAvecBoutonCalendrier);
    champ->Obligatoire = ADateObligatoire;
    champ->FonctionTouche = AFonctionTouche ? AFonctionTouche : TFonctionToucheSaisie(ToucheValidationParDefaut);
    champ->ToucheFinale = tvAucune;
    DrapeauxFinSaisie() = 0;
    if (ARect.isEmpty()) {
        champ->hide();
    } else {
        champ->setGeometry(ARect.left() + 2, ARect.top() + 1, ARect.width() - 4, champ->height());
        const bool visible = champ->isVisible();
        champ->show();
        champ->raise();
        if (!visible) champ->update();
        champ->setFocus(Qt::OtherFocusReason);
    }
    while (DrapeauxFinSaisie() == 0) {
        try {
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        } catch (const std::exception& e) {
            DrapeauxFinSaisie() |= cErreurSaisie;
            qWarning("saisie : %s", e.what());
        }
        if (!garde) {
            // Its control went away with it.
            (void)champ.release();
            return false;
        }
    }
    champ->FermerCalendrier();
    champ->hide();
    AToucheFinale = champ->ToucheFinale;
    uint8_t& etat = DrapeauxFinSaisie();
    if ((etat & cFinDeLExterieur) && champ->Obligatoire && champ->TexteVide()) etat |= cSaisieAbandonnee;
    if (!champ->TexteVide() && !champ->DateAcceptable()) etat |= cSaisieAbandonnee;
    const bool valide = SaisieValidee(etat);
    if (valide) ADate = TDateTime(std::trunc(double(champ->Date())));
    return valide;
}
